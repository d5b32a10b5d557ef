#pragma once

#include "core/sound/sound_index.hpp"
#include "ui/title/selector_screen.hpp"

namespace kelbot {

/// The maker's logo, which plays once and hands over to the title.
class LogoUI : public SelectorScreen {
public:
    void OnStateEnter();
    void OnStateExecute();
};

/// Plays the sounds that the logo's animation asks for.
class LogoUIAnimEvent : public Component {
public:
    static void Describe(Type<LogoUIAnimEvent>& type);

    void _PlaySE(SoundIndex sound);
};

}  // namespace kelbot
