#pragma once

#include "core/save/kelbot_save.hpp"
#include "engine/widgets/label.hpp"
#include "play/driver/driver.hpp"
#include "support/game_test.hpp"
#include "ui/title/home_ui_selector.hpp"

namespace kelbot {

/// For tests of the real scene "Title".
class TitleSceneTest : public GameTest {
public:
    using Selection = HomeUISelector::Selection;

    void Play(const std::string& script) { drive::Driver(runtime).Play(script); }

    void OpenOn(Selection screen) {
        HomeUISelector::SelectionFromPreviousScene() = screen;
        Scenes::LoadNow("Title");
        Frames();
    }

    /// Home as after that clear (the driver's `cleared`), once it takes presses.
    void ComeHome(const std::string& clear) {
        OpenOn(Selection::Logo);
        Play("cleared " + clear + "\nready TopButton");
    }

    const std::string& Text(std::string_view path) { return Get<Label>(path).text; }
    static KelbotSave& Save() { return *KelbotSave::Instance(); }
};

}  // namespace kelbot
