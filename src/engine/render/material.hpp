#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset.hpp"

namespace engine {

class Texture;

/// The colour that multiplies whatever a material draws.
inline constexpr std::string_view kTintProperty = "_Color";
/// As a texture, what lines, trails and meshes show. As a vector, (offset x, offset y, scale x, scale y).
inline constexpr std::string_view kMainTextureProperty = "_MainTex";

/// The text of a "Name.glsl" file.
class Shader {
public:
    Shader(std::string name, std::string source) : name(std::move(name)), source(std::move(source)) {}

    const std::string& Name() const { return name; }
    const std::string& Source() const { return source; }

private:
    std::string name;
    std::string source;
};

/// Named values for a shader. One that was never set reads as zero. Floats, colours and vectors share their names;
/// textures have their own.
class MaterialProperties {
public:
    bool IsEmpty() const { return numbers.empty() && textures.empty(); }
    bool HasProperty(std::string_view name) const { return numbers.contains(name) || textures.contains(name); }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const { return Math::ToInt(GetFloat(name)); }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vector4 value);
    void SetTexture(std::string_view name, Asset<Texture> texture);

    const std::map<std::string, Vector4, std::less<>>& Numbers() const { return numbers; }
    const std::map<std::string, Asset<Texture>, std::less<>>& Textures() const { return textures; }

protected:
    std::map<std::string, Vector4, std::less<>> numbers;
    std::map<std::string, Asset<Texture>, std::less<>> textures;
};

enum class Blend { Alpha, Additive };

/// How something is drawn. It is shared: a write shows on everything that uses it, so write to a `Copy`.
class Material : public DataAsset, public MaterialProperties {
public:
    static void Describe(Type<Material>& type);

    /// Draws plainly, in white.
    Material();

    Asset<Material> Copy() const { return MakeAsset<Material>(*this); }

    Vector2 MainTextureOffset() const;
    Vector2 MainTextureScale() const;
    void SetMainTextureOffset(Vector2 offset);
    void SetMainTextureScale(Vector2 scale);

    /// Without one the texture is simply tinted, and batches with everything else.
    Asset<Shader> shader;
    Blend blend = Blend::Alpha;
    /// The shader computes with texture coordinates, which must then run from 0 to 1 and not into an atlas.
    bool movesUvs = false;

private:
    Node AuthoredValues() const;
    void SetAuthoredValues(const Node& values);
};

}  // namespace engine
