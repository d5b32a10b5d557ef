#pragma once

#include <array>

#include "core/tables/story_data.hpp"
#include "ui/kit/injections.hpp"
#include "ui/title/selector_screen.hpp"

namespace kelbot {

class AdsItemUI;
class CollectionMenu;
class Option;
class ReviewMenu;
class StageListDatabase;
class StageObject;
class UnlockInfoMenu;
struct KelbotStageLockData;
struct ScriptableStageLockData;

/// The home screen: one world's stages at a time, with the ways into a stage, the options and the collection. It also
/// plays the stories and opens the next stage when they are due. Its animator sets the pace: the code fires a trigger
/// and goes on at the event that ends the animation.
class HomeUI : public SelectorScreen {
public:
    enum class MenuState { Main, Option, Library };

    /// The widgets of one stage button, found by their tags.
    struct SubStageInjectionGroup {
        static void Describe(Type<SubStageInjectionGroup>& type);

        void OnEnable();
        void OnDisable();

        ButtonInjection button;
        ImageInjection image;
        TextInjection debugText;
    };

    static void Describe(Type<HomeUI>& type);

    void Show() override;
    void OnStateEnter();
    void OnStateExecute() {}

    bool IsCollectionMenu() const { return m_menuState == MenuState::Library; }
    /// Selects a difficulty and draws its tab in front.
    void LevelUIChange(int level);
    /// Whether the lock table's rank rule lets that stage open.
    bool StageUnlockCheck(int world, int stage) const;

    void OnClickLevelButton(int level);
    void OnClickNextStageButton();
    void OnClickPrevStageButton();
    void OnClickSubStageButton(int stage);
    void OnClick_UnlockInfo(int stageIndex);
    /// The bottom button leads to the collection and back from the options; the top one the other way round.
    void OnClickDecoButton();
    void OnClickOptionButton();
    /// Placeholders for menus that the game does not have.
    void OnClickGunSelectButton();
    void OnClickDonationButton();

    /// Animation events. The first opens the stage that is due, if any.
    void OnInAnimationFinish();
    void _NextWorldButtonFinish();
    void _FinishWorldChange() { m_isWorldChangeWaitAnim = false; }
    void _FinishChangeAnime() { lockdown = false; }
    void OptionIn();
    void OptionOut();
    void CollectionIn();
    void CollectionOut();

    /// Optional.
    Ref<Animator> m_lenFlareAnim;
    ButtonInjection gamePlayButton, decoButton, optionButton, nextStageButton, prevStageButton;
    ImageInjection currentStageBackgroundImage, nextStageBackgroundImage;

    /// The shown page.
    Ref<Label> currentTitle;
    std::vector<Ref<StageObject>> m_stageObjectList;
    Ref<Image> m_mainNormalLevelTag, m_mainHardLevelTag, m_mainVeryHardLevelTag;
    /// The page that slides in while the world changes.
    Ref<Label> nextTitle;
    std::vector<Ref<StageObject>> m_stageObjectList2;
    Ref<Image> m_subNormalLevelTag, m_subHardLevelTag, m_subVeryHardLevelTag;

    Asset<Sprite> m_activeLevelTag, m_nonactiveLevelTag;
    Ref<Image> m_nextArrow, m_beforeArrow;
    /// The tabs, by difficulty.
    std::vector<Ref<SceneObject>> m_LevelButtonList;
    Asset<StageListDatabase> stageListDatabase;
    /// Optional.
    Asset<ScriptableStageLockData> m_stageLockData;
    /// Its root carries a `Story`.
    Ref<SceneObject> m_storyTemplate;
    Ref<Option> m_option;
    Ref<CollectionMenu> m_collectionMenu;
    Ref<UnlockInfoMenu> m_unlockInfo;
    Ref<AdsItemUI> m_adsItemUI;
    Ref<ReviewMenu> m_reviewMenu;
    /// Three pairs, of which one figure each is shown: for the options, the main view and the collection.
    std::vector<Ref<SceneObject>> m_DecorationCharacters;
    /// Swallows every press while it is active.
    Ref<SceneObject> m_frontGuard;
    Ref<Image> m_buttonUpImage, m_buttonDownImage;

private:
    using Tags = std::array<Ref<Image>, 3>;
    using StageObjects = std::vector<Ref<StageObject>>;

    void OnEnable() override;
    void OnDisable() override;
    void OnPanel() override;

    // Coming in, and opening stages: home_ui.cpp.
    std::array<ButtonInjection*, 4> ButtonSet() { return {&decoButton, &optionButton, &nextStageButton, &prevStageButton}; }
    void LockdownAllButons(bool on);
    void StartStory(StoryPage::StoryType type);
    void FinishStory(StoryPage::StoryType type);
    void StartReview();
    void StartHome();
    Routine _CoNextWorldOpen();
    Routine _CoOpenLock();
    void _StartStage(int stage);
    Routine CoStartStage(int stage);

    // The two pages: home_ui_pages.cpp.
    bool HasWorld(int world) const;
    void FillShownHeading(int world);
    void FillIncomingHeading(int world);
    void FillArrows(int world);
    void FillTags(const Tags& tags, int world);
    void FillShownStages(int world);
    void FillIncomingStages(int world);
    void FillStages(const StageObjects& page, int world);
    void BindUnlockInfo(const StageObjects& page, int world, void (HomeUI::*open)(int));
    Routine CoNextStage() { return CoChangeWorld(1, "Stage Next"); }
    Routine CoPrevStage() { return CoChangeWorld(-1, "Stage Return"); }
    Routine CoChangeWorld(int step, std::string_view trigger);
    const KelbotStageLockData* FindLockRow(int stageIndex) const;
    void ShowUnlockInfo(int stageIndex);
    void _OnClickCloseUnlockInfo();

    // The options, the collection and the placeholders: home_ui_menus.cpp.
    void LoadMenuSprites();
    bool AcceptsMenuButtons() const;
    void ChangeMenu(MenuState menu, std::string_view trigger);
    void RandomDecoChara(MenuState menu);
    void ShowPlaceholder(std::string message);
    Routine DebugHelper_WaitAndUnlockAllButtons();

    /// The shown world, and the one shown before it.
    int currentStageIndex = 0;
    int prevStageIndex = 0;
    /// The selected difficulty.
    int m_level = 0;
    /// The arrows, the menu buttons and the stage buttons ignore presses.
    bool lockdown = false;
    MenuState m_menuState = MenuState::Main;
    /// The stage that is due to open is the first of the next world.
    bool m_isNextWorld = false;
    bool m_isWorldChangeWaitAnim = false;
    /// The main view's figure was picked when a story began, and is to stay for the coming-in.
    bool m_isRandomDecoCharaStory = false;
    /// The unlock information is open.
    bool m_isUnlockButtonClick = false;
    Ref<SceneObject> m_storyObj;
    Asset<Sprite> collectionSprite, optionSprite, homeDownSprite, homeUpSprite;
    std::string debugMessage;
};

}  // namespace kelbot
