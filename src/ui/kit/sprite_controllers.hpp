#pragma once

#include "ui/kit/design_controller.hpp"
#include "util/containers/serializable_dictionary.hpp"

namespace engine {
class SpriteRenderer;
}

namespace kelbot {

/// Shows designs on a sprite renderer in the world.
class SpriteController : public DesignController {
public:
    struct SpriteDesign : PosedSprite {
        static void Describe(Type<SpriteDesign>& type);

        bool flipX = false;
        bool flipY = false;
    };

    static void Describe(Type<SpriteController>& type);

    /// No design hides the renderer.
    static void LoadTo(SpriteRenderer& renderer, Transform& transform, const SpriteDesign* design);
    static void SaveTo(SpriteDesign& design, const SpriteRenderer& renderer);

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Transform> cachedTransform;

    void Apply(const SpriteDesign* design);
    void ResolveSpriteRendererReference() override;

protected:
    SpriteController() = default;
};

class SingleSpriteController : public SpriteController {
public:
    static void Describe(Type<SingleSpriteController>& type);

    SpriteDesign design;

    void Reflesh() { Apply(&design); }
};

/// Picks its design by an index.
class DigitSpriteController : public SpriteController {
public:
    static void Describe(Type<DigitSpriteController>& type);

    std::vector<SpriteDesign> designs;
    int value = 0;

    /// Throws when there is no such design.
    void Reflesh(int newValue);
    void Reflesh() { Reflesh(value); }
};

/// Picks its design by a character, and shows nothing for one that has none.
class CharSpriteController : public SpriteController {
public:
    struct CharSpriteDesign : SpriteDesign {};

    static void Describe(Type<CharSpriteController>& type);

    SerializableDictionaryBase<std::string, CharSpriteDesign> designs;

    const std::string& value() const { return _value; }
    /// Refreshes only when the character is another.
    void SetValue(const std::string& newValue);
    void Reflesh(const std::string& newValue);
    void Reflesh() { Reflesh(_value); }
    /// Null while it is hidden.
    const Sprite* GetCurrentSprite() const;

private:
    std::string _value = "?";
};

}  // namespace kelbot
