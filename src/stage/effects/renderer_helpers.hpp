#pragma once

#include "util/prelude.hpp"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace kelbot {

/// Writes a vector to the renderer's own material every frame, so that a clip can animate it.
class RendererSetVector2 : public Component {
public:
    static void Describe(Type<RendererSetVector2>& type);

    Ref<Renderer> targetRenderer;
    std::string propertyName = "_MainTex";
    Vector4 value{0, 0, 1, 1};

private:
    void OnValidate() override;
    void OnAfterFrame() override;
};

/// Slides and zooms the picture of one sprite, without a material of its own.
class SpriteRendererUVScroll : public Component {
public:
    static void Describe(Type<SpriteRendererUVScroll>& type);

    Ref<SpriteRenderer> spriteRenderer;
    Vector2 uvScroll;
    Vector2 uvZoom = Vector2::One;

private:
    void OnFrame() override;
};

/// Frees the material copies of a tree of renderers when their objects go. Shared materials are left alone.
class AutoDestroyMaterial : public Component {
public:
    static void Describe(Type<AutoDestroyMaterial>& type);

    /// A root hands one of these to every renderer below it.
    bool IsRoot = true;

private:
    void OnStart() override;
    void OnDestroy() override;
};

class ColorScheme : public DataAsset {
public:
    static void Describe(Type<ColorScheme>& type);

    Color GetRandomColor() const { return colors.at(Random::Range(0, static_cast<int>(colors.size()))); }

    std::vector<Color> colors{Color::White};
};

}  // namespace kelbot
