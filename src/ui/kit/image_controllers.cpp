/*
 * Moves image designs between stored data and a live widget. LoadTo writes a design and SaveTo
 * reads one back; Apply aims LoadTo at the controller's image, and CharImageController chooses the
 * design by its string. A field added to ImageDesign has to go into both directions.
 */
#include "ui/kit/image_controllers.hpp"

namespace kelbot {

ENGINE_TYPE(ImageController::ImageDesign, PosedSprite) {
    type.FIELD(anchorMin).FIELD(anchorMax).FIELD(anchoredPosition).FIELD(sizeDelta).FIELD(pivot);
}

ENGINE_TYPE(ImageController, DesignController) { type.FIELD(image).FIELD(cachedRectTransform); }

ENGINE_TYPE(CharImageController, ImageController) { type.FIELD(designs).FIELD(_value).OPERATION(SetValue); }

void ImageController::LoadTo(Image& image, RectTransform& rectTransform, const ImageDesign* design) {
    image.SetEnabled(design != nullptr);
    if (!design) return;
    image.sprite = design->sprite;
    design->LoadPoseTo(rectTransform.GetTransform());
    // The rect values follow the pose, so where both place the widget these have the last word.
    rectTransform.SetAnchorMin(design->anchorMin);
    rectTransform.SetAnchorMax(design->anchorMax);
    rectTransform.SetAnchoredPosition(design->anchoredPosition);
    rectTransform.SetSize(design->sizeDelta);
    rectTransform.SetPivot(design->pivot);
}

void ImageController::SaveTo(ImageDesign& design, const Image& image) {
    const RectTransform& rect = image.GetRectTransform();
    design.sprite = image.sprite;
    design.SavePoseOf(image.GetTransform());
    design.anchorMin = rect.AnchorMin();
    design.anchorMax = rect.AnchorMax();
    design.anchoredPosition = rect.AnchoredPosition();
    design.sizeDelta = rect.Size();
    design.pivot = rect.Pivot();
}

void ImageController::Apply(const ImageDesign* design) {
    // Without an image nothing happens, so the reference has to be resolved first.
    if (image) LoadTo(*image, image->GetRectTransform(), design);
}

void ImageController::ResolveSpriteRendererReference() {
    // This is the controller's own rectangle; designs go to the image's, which may be on a child.
    cachedRectTransform = &RectTransform::Of(GetObject());
    Resolve(image, "Image");
}

void CharImageController::Reflesh(const std::string& newValue) {
    // Kept even when no design matches, so SetValue with the same string does not look again;
    // Reflesh does.
    _value = newValue;
    Apply(designs.TryGetValue(_value));
}

}  // namespace kelbot
