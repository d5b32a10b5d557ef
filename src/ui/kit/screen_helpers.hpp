#pragma once

#include "core/sound/sound_index.hpp"
#include "core/words/word_tag.hpp"
#include "ui/kit/common_ui_button.hpp"

namespace engine {
class Sprite;
}

/// Shorthands for what nearly every screen does.
namespace kelbot::screens {

/// The text in the saved language.
std::string Word(WordTag::Tag tag);
std::string Word(std::string_view key);

void PlaySE(SoundIndex sound);

/// Through the resource loader, inside the call. Empty when there is no such picture.
Asset<Sprite> LoadSprite(const std::string& path);

/// Makes a method with its receiver, or a lambda, the button's only listener.
template <class... Listener>
void Rebind(CommonUIButton& button, Listener&&... listener) {
    button.GetAction().Clear();
    button.GetAction().Add(std::forward<Listener>(listener)...);
}

/// Removes the listeners that code added, unless the button is gone already.
inline void Unbind(const Ref<CommonUIButton>& button) {
    if (button) button->GetAction().Clear();
}

}  // namespace kelbot::screens
