/*
 * Keeps one shared board of switches that gameplay queries through plain getters. The setters all
 * go through `Change`, which ignores a value that is already there and otherwise stores it and
 * then calls `OnValueChanged`; `skin` and `expand` are public and bypass that path. `Reset` copies
 * a fresh object over the shared one, so a pointer from `Instance` still points at the board
 * afterwards, and the initializers at the end of the class are the defaults that come back.
 */
#pragma once

#include "util/prelude.hpp"

namespace engine {
// The name alone is enough to declare the `skin` handle below.
class GUISkin;
}  // namespace engine

namespace kelbot {

// `Allow` is 0 and `Disallow` is 1, so a cast to int gives 0 for the permitted case. As a scoped
// enum it does not turn into a bool by itself, so callers compare it with a named value.
enum class Permission { Allow, Disallow };

/// The development switches that gameplay reads, and the panel with which a tester changes them. Never saved.
class DebugFlags {
public:
    /// Never null.
    static DebugFlags* Instance() { return &RunState<DebugFlags>::Get(); }
    /// Back to the defaults, skin included. It happens in place, so the panel may ask for it while it is drawn.
    static void Reset() { *Instance() = DebugFlags(); }

    /// A button that folds the panel away, and the panel.
    void OnGUIExpandable();
    void OnGUI();
    /// The rows alone.
    void OnGUIMain();

    Permission spawnDust() const { return _spawnDust; }
    void SetSpawnDust(Permission value) { Change(_spawnDust, value); }
    Permission spawnEnemy() const { return _spawnEnemy; }
    void SetSpawnEnemy(Permission value) { Change(_spawnEnemy, value); }
    Permission spawnStageGimmick() const { return _spawnStageGimmick; }
    void SetSpawnStageGimmick(Permission value) { Change(_spawnStageGimmick, value); }
    Permission dodazInfinityJump() const { return _dodazInfinityJump; }
    void SetDodazInfinityJump(Permission value) { Change(_dodazInfinityJump, value); }
    Permission dodazSuperHeal() const { return _dodazSuperHeal; }
    void SetDodazSuperHeal(Permission value) { Change(_dodazSuperHeal, value); }
    Permission davozSuperHeal() const { return _davozSuperHeal; }
    void SetDavozSuperHeal(Permission value) { Change(_davozSuperHeal, value); }
    Permission davozSpawnTypeOverride() const { return _davozSpawnTypeOverride; }
    void SetDavozSpawnTypeOverride(Permission value) { Change(_davozSpawnTypeOverride, value); }
    // Stored apart from `davozSpawnTypeOverride`: setting the number does not turn the override
    // on, and no range is checked.
    int davozSpawnType() const { return _davozSpawnType; }
    void SetDavozSpawnType(int value) { Change(_davozSpawnType, value); }
    bool DeleteSave() const { return _DeleteSave; }
    // Only records the wish. Nothing is deleted by the call itself.
    void SetDeleteSave(bool value) { Change(_DeleteSave, value); }
    Permission StageUnlock() const { return _StageUnlock; }
    void SetStageUnlock(Permission value) { Change(_StageUnlock, value); }
    Permission TutorialDebug() const { return _TutorialDebug; }
    void SetTutorialDebug(Permission value) { Change(_TutorialDebug, value); }
    int Goal() const { return _Goal; }
    void SetGoal(int value) { Change(_Goal, value); }
    int TotalDust() const { return _TotalDust; }
    void SetTotalDust(int value) { Change(_TotalDust, value); }
    int PartsNum() const { return _PartsNum; }
    void SetPartsNum(int value) { Change(_PartsNum, value); }
    int RankS() const { return _RankS; }
    void SetRankS(int value) { Change(_RankS, value); }
    bool AchievementButton() const { return _AchievementButton; }
    void SetAchievementButton(bool value) { Change(_AchievementButton, value); }
    bool AchievementDelete() const { return _AchievementDelete; }
    void SetAchievementDelete(bool value) { Change(_AchievementDelete, value); }
    Permission adsLifeplus() const { return _adsLifeplus; }
    void SetAdsLifeplus(Permission value) { Change(_adsLifeplus, value); }
    Permission adsTimeplus() const { return _adsTimeplus; }
    void SetAdsTimeplus(Permission value) { Change(_adsTimeplus, value); }
    Permission adsBomb() const { return _adsBomb; }
    void SetAdsBomb(Permission value) { Change(_adsBomb, value); }
    bool DebugAds() const { return _DebugAds; }
    void SetDebugAds(bool value) { Change(_DebugAds, value); }
    Permission timeInfinity() const { return _timeInfinity; }
    void SetTimeInfinity(Permission value) { Change(_timeInfinity, value); }

    /// Empty draws with whichever skin is current.
    Asset<GUISkin> skin;
    // `Reset` brings this back to true along with the switches.
    bool expand = true;

private:
    // `T` is deduced from both arguments, so the field and the value must have exactly the same
    // type; an int offered for a `Permission` does not compile.
    template <class T>
    void Change(T& field, T value) {
        // Writing the same value again, even every frame, does not call the hook.
        if (field == value) return;
        field = value;
        // Comes after the assignment, so the hook would read the new value from the field.
        OnValueChanged();
    }
    /// Nothing needs telling: gameplay reads a switch each time it matters.
    void OnValueChanged() {}

    Permission _spawnDust = Permission::Allow;
    Permission _spawnEnemy = Permission::Allow;
    Permission _spawnStageGimmick = Permission::Allow;
    // The initializer matters: `DebugFlags()` zeroes the members first, so a `Permission` without
    // one would come out of `Reset` as `Allow`.
    Permission _dodazInfinityJump = Permission::Disallow;
    Permission _dodazSuperHeal = Permission::Disallow;
    Permission _davozSuperHeal = Permission::Disallow;
    Permission _davozSpawnTypeOverride = Permission::Disallow;
    int _davozSpawnType = 0;
    bool _DeleteSave = false;
    Permission _StageUnlock = Permission::Disallow;
    // Starts as `Allow`, unlike the other switches from here down.
    Permission _TutorialDebug = Permission::Allow;
    int _Goal = 0;
    int _TotalDust = 0;
    int _PartsNum = 0;
    int _RankS = 0;
    bool _AchievementButton = false;
    bool _AchievementDelete = false;
    Permission _adsLifeplus = Permission::Disallow;
    Permission _adsTimeplus = Permission::Disallow;
    Permission _adsBomb = Permission::Disallow;
    bool _DebugAds = false;
    Permission _timeInfinity = Permission::Disallow;
};

}  // namespace kelbot
