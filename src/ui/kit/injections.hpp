#pragma once

#include "ui/kit/ui_tag.hpp"

namespace engine {
class Button;
class Image;
class Label;
class RawImage;
class RichLabel;
}  // namespace engine

namespace kelbot {

/// The base of the records by which a screen names a widget: a tag, resolved to a reference when the screen starts.
class Injection {
public:
    static void Describe(Type<Injection>& type);

    UITag::Tag TargetUITag() const { return _targetUiTag; }
    void SetTargetUITag(UITag::Tag tag) { _targetUiTag = tag; }
    /// Tells one record from another, whatever they hold.
    int GetSerializedPropertiesHash() const { return static_cast<int>(std::hash<const void*>()(this)); }

    /// For the holder to call from its own hooks.
    void OnEnable() {}
    void OnDisable() {}

protected:
    /// `Unknown` empties the reference; a tag that is missing or repeated leaves it as it is.
    template <class Widget>
    void ResolveUnique(Ref<Widget>& widget, const Transform* parent) const;
    /// Takes the first match, and changes nothing when there is none.
    template <class Widget>
    void ResolveFirst(Ref<Widget>& widget, const Transform* parent) const;

    UITag::Tag _targetUiTag = UITag::Tag::Unknown;
};

/// An injection whose search can be limited to one branch of the scene.
class ScopedInjection : public Injection {
public:
    static void Describe(Type<ScopedInjection>& type);

    Transform* Parent() const { return _parent; }
    void SetParent(Transform* parent) { _parent = parent; }

protected:
    Ref<Transform> _parent;
};

/// Passes a button's clicks on while its holder is enabled. Changing any property gives the button `Interactable`.
class ButtonInjection : public ScopedInjection {
public:
    static void Describe(Type<ButtonInjection>& type);

    Event<> onClickButton;

    Ref<engine::Button> Button() const { return _button; }
    bool Interactable() const { return _interactable; }
    void SetButton(Ref<engine::Button> button) { Change(_button, button); }
    void SetInteractable(bool interactable) { Change(_interactable, interactable); }
    void SetParent(Transform* parent) { Change(_parent, Ref<Transform>(parent)); }
    void SetTargetUITag(UITag::Tag tag) { Change(_targetUiTag, tag); }

    void ResolveReference();
    void OnEnable();
    void OnDisable();
    ButtonInjection Clone() const { return *this; }

private:
    template <class Value>
    void Change(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        ApplyInteractable();
    }
    void ApplyInteractable();
    void RelayClick() { onClickButton(); }

    Ref<engine::Button> _button;
    bool _interactable = true;
    /// The button that holds the relay, which `_button` may have stopped being.
    Ref<engine::Button> relaying;
};

class ImageInjection : public ScopedInjection {
public:
    static void Describe(Type<ImageInjection>& type);

    Ref<engine::Image> Image() const { return _image; }
    void SetImage(Ref<engine::Image> image) { _image = image; }
    void ResolveReference();
    ImageInjection Clone() const { return *this; }

private:
    Ref<engine::Image> _image;
};

class RichTextInjection : public ScopedInjection {
public:
    static void Describe(Type<RichTextInjection>& type);

    Ref<RichLabel> Text() const { return _text; }
    void SetText(Ref<RichLabel> text) { _text = text; }
    void ResolveReference();
    RichTextInjection Clone() const { return *this; }

private:
    Ref<RichLabel> _text;
};

/// Takes the first widget with the tag, unique or not.
class TextInjection : public ScopedInjection {
public:
    static void Describe(Type<TextInjection>& type);

    Ref<Label> Text() const { return _text; }
    void SetText(Ref<Label> text) { _text = text; }
    void ResolveReference();
    TextInjection Clone() const { return *this; }

private:
    Ref<Label> _text;
};

/// A raw image (the first with the tag) and a fade value from 0 to 1. Applying the value is the holder's business.
class FaderInjection : public Injection {
public:
    static void Describe(Type<FaderInjection>& type);

    bool initialFade = true;

    Ref<engine::RawImage> RawImage() const { return _rawImage; }
    bool TargetFade() const { return _targetFade; }
    float Value() const { return _value; }
    /// Per second of game time.
    float Speed() const { return _speed; }
    void SetRawImage(Ref<engine::RawImage> rawImage) { _rawImage = rawImage; }
    void SetTargetFade(bool fade) { _targetFade = fade; }
    void SetValue(float value) { _value = value; }
    void SetSpeed(float speed) { _speed = speed; }

    void ResolveReference();
    void OnEnable(const SceneObject& owner);
    void OnFrame();
    float CalcTargetValue() const { return _targetFade ? 1 : 0; }
    FaderInjection Clone() const { return *this; }

private:
    Ref<engine::RawImage> _rawImage;
    bool _targetFade = false;
    float _value = 0;
    float _speed = 2;
};

}  // namespace kelbot
