#pragma once

#include "engine/widgets/image.hpp"
#include "ui/kit/design_controller.hpp"
#include "util/containers/serializable_dictionary.hpp"

namespace kelbot {

/// Shows designs on a widget's image.
class ImageController : public DesignController {
public:
    struct ImageDesign : PosedSprite {
        static void Describe(Type<ImageDesign>& type);

        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 anchoredPosition;
        Vector2 sizeDelta{100, 100};
        Vector2 pivot{0.5f, 0.5f};
    };

    static void Describe(Type<ImageController>& type);

    /// No design disables the image.
    static void LoadTo(Image& image, RectTransform& rectTransform, const ImageDesign* design);
    static void SaveTo(ImageDesign& design, const Image& image);

    Ref<Image> image;
    Ref<RectTransform> cachedRectTransform;

    void Apply(const ImageDesign* design);
    void ResolveSpriteRendererReference() override;

protected:
    ImageController() = default;
};

/// Picks its design by a character, and shows nothing for one that has none.
class CharImageController : public ImageController {
public:
    struct CharImageDesign : ImageDesign {};

    static void Describe(Type<CharImageController>& type);

    SerializableDictionaryBase<std::string, CharImageDesign> designs;

    const std::string& value() const { return _value; }
    /// Refreshes only when the character is another.
    void SetValue(const std::string& newValue) {
        if (newValue != _value) Reflesh(newValue);
    }
    void Reflesh(const std::string& newValue);
    void Reflesh() { Reflesh(_value); }

    /// Null while it is hidden.
    const Sprite* GetCurrentSprite() const { return image && image->Enabled() ? image->sprite.Get() : nullptr; }
    Image* GetImage() const { return image; }
    RectTransform& rectTransform() const { return RectTransform::Of(GetObject()); }

private:
    std::string _value = "?";
};

}  // namespace kelbot
