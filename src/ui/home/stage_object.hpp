#pragma once

#include "core/contracts/total_rating.hpp"
#include "util/prelude.hpp"

namespace engine {
class Animator;
class Image;
class Label;
class RichLabel;
class Sprite;
}  // namespace engine

namespace kelbot {

class CommonUIButton;
class StageData;
struct SubStage;

/// One stage's button on the home screen: its picture, title, record and rank, and the lock over it.
class StageObject : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Type<StageObject>& type);

    void Initialize() { m_isUnlockAnim = false; }
    /// Shows that stage as the save has it. An empty `callback` leaves the button's listeners alone.
    void UpdateStageData(int world, int stage, int difficult, const SubStage& subStage, Action callback = {});

    /// Each replaces or removes the listeners that the button had.
    void SetupCallBack(Action action);
    void ReleaseCallBack();
    void SetOnClickUnLockInfo(Action action);

    /// Enabling lets one of the two buttons work, according to the lock.
    void SetButtonEnabled(bool enabled);
    /// Plays the unlock animation, after which the stage can be chosen.
    void OpenLock();

    /// `Max` for a stage with no record.
    TotalRating GetRate() const { return m_rate; }
    bool IsUnlockAnim() const { return m_isUnlockAnim; }
    /// The number of marks on the button.
    static int GetStageLevel(int /*world*/, int stage, int /*level*/) { return stage + 1; }
    /// True when the stage lies beyond the furthest open one.
    static bool CheckLock(int world, int stage, int difficult);

    Ref<CommonUIButton> m_stageButton;
    Ref<Image> m_stageImage;
    Ref<RichLabel> m_stageTitleText;
    /// Tinted with the difficulty's entry of `m_levelColor`.
    Ref<Image> m_titleBase;
    std::vector<Color> m_levelColor;
    /// Holds the marks, which are copies of its inactive child `m_levelIcon`.
    Ref<Transform> m_levelParent;
    Ref<SceneObject> m_levelIcon;
    Ref<Image> m_RankIcon;
    /// By rating, the best first.
    std::vector<Asset<Sprite>> m_RankIconList;
    Ref<SceneObject> m_best;
    Ref<Label> m_bestTitle, m_totalText;
    /// Marks an open stage that has no record.
    Ref<SceneObject> m_tryIcon;
    Ref<SceneObject> m_LockObject;
    Ref<Animator> m_LockAnimator;
    Ref<CommonUIButton> m_UnlockInfoButton;
    Ref<Label> m_unlockText;

private:
    void ShowMarks(int count);
    void ShowRank(TotalRating rate);
    void ShowLock(bool locked);
    void ShowRecord(const StageData* record);
    void EnableButtons(bool stageButton, bool unlockInfoButton);
    Routine CoOpenLock();

    std::string m_sceneName;
    std::string m_titleName;
    TotalRating m_rate = TotalRating::Amazing;
    bool m_isUnlockAnim = false;
};

}  // namespace kelbot
