/*
 * Looks up widgets by tag and keeps the references through which a holder works. Buttons, images
 * and rich texts need a unique match, while plain texts and faders take the first. A button has to
 * be resolved or set before `OnEnable`, which attaches the click relay to whatever `_button`
 * refers to then.
 */
#include "ui/kit/injections.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"

namespace kelbot {

ENGINE_TYPE(Injection) { type.FIELD(_targetUiTag); }
ENGINE_TYPE(ScopedInjection, Injection) { type.FIELD(_parent); }
ENGINE_TYPE(ButtonInjection, ScopedInjection) { type.FIELD(_button).FIELD(_interactable); }
ENGINE_TYPE(ImageInjection, ScopedInjection) { type.FIELD(_image); }
ENGINE_TYPE(RichTextInjection, ScopedInjection) { type.FIELD(_text); }
ENGINE_TYPE(TextInjection, ScopedInjection) { type.FIELD(_text); }
ENGINE_TYPE(FaderInjection, Injection) {
    type.FIELD(_rawImage).FIELD(initialFade).FIELD(_targetFade).FIELD(_value).FIELD(_speed);
}

template <class Widget>
void Injection::ResolveUnique(Ref<Widget>& widget, const Transform* parent) const {
    if (_targetUiTag == UITag::Tag::Unknown) {
        widget = nullptr;
    } else if (UITag* tag = nullptr; UITag::TryFindUniqueUITag(_targetUiTag, parent, tag)) {
        widget = tag->GetComponent<Widget>();
    }
}

template <class Widget>
void Injection::ResolveFirst(Ref<Widget>& widget, const Transform* parent) const {
    // Unlike in `ResolveUnique`, `Unknown` keeps a reference that was set directly.
    if (_targetUiTag == UITag::Tag::Unknown) return;
    const std::vector<UITag*> tags = UITag::FindAll(_targetUiTag, parent);
    if (!tags.empty()) widget = tags.front()->GetComponent<Widget>();
}

void ButtonInjection::ResolveReference() { ResolveUnique(_button, _parent); }
void ImageInjection::ResolveReference() { ResolveUnique(_image, _parent); }
void RichTextInjection::ResolveReference() { ResolveUnique(_text, _parent); }
void TextInjection::ResolveReference() { ResolveFirst(_text, _parent); }
void FaderInjection::ResolveReference() { ResolveFirst(_rawImage, nullptr); }

void ButtonInjection::OnEnable() {
    // `OnDisable` goes by this copy, so a button replaced while enabled still loses its relay.
    relaying = _button;
    if (relaying) relaying->onClick.Add(this, &ButtonInjection::RelayClick);
}

void ButtonInjection::OnDisable() {
    if (relaying) relaying->onClick.Remove(this, &ButtonInjection::RelayClick);
}

void ButtonInjection::ApplyInteractable() {
    if (_button) _button->interactable = _interactable;
}

void FaderInjection::OnEnable(const SceneObject&) {
    if (!Runtime::IsPlaying()) return;
    // Set first, because `CalcTargetValue` reads it. The value then starts at its target, so
    // enabling begins no fade.
    _targetFade = initialFade;
    _value = CalcTargetValue();
}

// At speed 2, a frame of 0.1 seconds moves the value by 0.2, and it stops at the target.
void FaderInjection::OnFrame() { _value = Math::MoveTowards(_value, CalcTargetValue(), _speed * Time::Delta()); }

}  // namespace kelbot
