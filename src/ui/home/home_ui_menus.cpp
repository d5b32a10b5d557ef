/*
 * Moves the home screen between its main view, the options and the collection, and shows a timed
 * message for the buttons that lead to no menu. An accepted press goes to ChangeMenu, which locks
 * input, fires the animator trigger, records the new state and picks the figure to show. The
 * animation events then swap the button pictures, using the sprites that LoadMenuSprites fills,
 * and _FinishChangeAnime lifts the lock.
 */
#include "engine/animation/animator.hpp"
#include "engine/widgets/image.hpp"
#include "ui/collection/collection_menu.hpp"
#include "ui/home/ads_item_ui.hpp"
#include "ui/home/home_ui.hpp"
#include "ui/home/stage_object.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/options/option.hpp"
#include "util/gui/gui_layout_ex.hpp"

namespace kelbot {

using namespace screens;

void HomeUI::LoadMenuSprites() {
    // A picture that fails to load leaves the sprite as it was instead of clearing it.
    const auto keep = [](Asset<Sprite>& sprite, const char* path) {
        if (Asset<Sprite> loaded = LoadSprite(path)) sprite = std::move(loaded);
    };
    keep(collectionSprite, "Texture/UI/Home/button_collection");
    keep(optionSprite, "Texture/UI/Home/button_option");
    keep(homeDownSprite, "Texture/UI/collection/button_home_down");
    keep(homeUpSprite, "Texture/UI/collection/button_home_up");
}

bool HomeUI::AcceptsMenuButtons() const { return !m_adsItemUI->Enable() && !lockdown && !m_isUnlockButtonClick; }

// Does nothing in the collection, whose way back is the other button.
void HomeUI::OnClickDecoButton() {
    if (!AcceptsMenuButtons()) return;
    if (m_menuState == MenuState::Main) {
        ChangeMenu(MenuState::Library, "Library_IN");
    } else if (m_menuState == MenuState::Option && !m_option->IsLock()) {
        ChangeMenu(MenuState::Main, "Option_OUT");
        m_option->Close();
    }
}

void HomeUI::OnClickOptionButton() {
    if (!AcceptsMenuButtons() || (m_collectionMenu && m_collectionMenu->IsInfoOpen())) return;
    if (m_menuState == MenuState::Main) {
        ChangeMenu(MenuState::Option, "Option_IN");
    } else if (m_menuState == MenuState::Library) {
        ChangeMenu(MenuState::Main, "Library_OUT");
    }
}

void HomeUI::ChangeMenu(MenuState menu, std::string_view trigger) {
    // Stays set until the _FinishChangeAnime event, so a second press can't fire another trigger
    // in the middle of the animation.
    lockdown = true;
    PlaySE(SoundIndex::SE_CHANGE_MENU);
    for (const StageObjects* page : {&m_stageObjectList, &m_stageObjectList2}) {
        // Both pages are switched, so neither one's stage buttons take presses behind a menu.
        for (const Ref<StageObject>& button : *page) button->SetButtonEnabled(menu == MenuState::Main);
    }
    cachedAnimator->SetTrigger(trigger);
    m_menuState = menu;
    RandomDecoChara(menu);
}

void HomeUI::OptionIn() {
    m_option->In();
    m_buttonDownImage->sprite = homeDownSprite;
}

void HomeUI::OptionOut() { m_buttonDownImage->sprite = collectionSprite; }

void HomeUI::CollectionIn() { m_buttonUpImage->sprite = homeUpSprite; }

void HomeUI::CollectionOut() { m_buttonUpImage->sprite = optionSprite; }

void HomeUI::RandomDecoChara(MenuState menu) {
    // Only a return to the main view uses up the flag: the menu is tested first, so opening the
    // options or the collection leaves it set.
    if (menu == MenuState::Main && std::exchange(m_isRandomDecoCharaStory, false)) return;
    // Index of the pair's first figure. The collection gives 4, so exactly one of entries 4 and 5
    // is shown, and the list needs six entries.
    const int pair = menu == MenuState::Option ? 0 : menu == MenuState::Main ? 2 : 4;
    const bool first = Random::Range(0, 2) == 0;
    m_DecorationCharacters.at(pair)->SetActive(first);
    m_DecorationCharacters.at(pair + 1)->SetActive(!first);
}

void HomeUI::OnClickGunSelectButton() {
    if (!lockdown) ShowPlaceholder("Click:OnClickGunSelectButton");
}

void HomeUI::OnClickDonationButton() {
    if (lockdown) return;
    const std::string message = "Click:OnClickDonationButton";
    Log::Message(message);
    ShowPlaceholder(message);
}

void HomeUI::ShowPlaceholder(std::string message) {
    LockdownAllButons(true);
    // A non-empty text is what makes OnPanel draw the box; the routine clears it after two
    // seconds.
    debugMessage = std::move(message);
    Start(DebugHelper_WaitAndUnlockAllButtons());
}

Routine HomeUI::DebugHelper_WaitAndUnlockAllButtons() {
    cachedAnimator->SetBool("Open", false);
    Log::Message(debugMessage);
    co_await Seconds(2);
    LockdownAllButons(false);
    lockdown = false;
    debugMessage.clear();
    cachedAnimator->SetBool("Open", true);
}

void HomeUI::OnPanel() {
    if (debugMessage.empty()) return;
    const Vector2 screen = Screen::Size();
    GUILayoutEx::BeginCentering({GUILayoutOption::Height(screen.y)}, {GUILayoutOption::Width(screen.x)});
    PanelLayout::Box("[仮機能] : " + debugMessage);
    GUILayoutEx::EndCentering();
}

}  // namespace kelbot
