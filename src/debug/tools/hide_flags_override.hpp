#pragma once

#include "util/components/editor_only_component.hpp"

namespace kelbot {

enum class HideFlagsLockStage { Auto, LockSet, LockUnset };

/// Holds the authoring marks of its object or components set or cleared. It does nothing while the game plays.
class HideFlagsOverride : public EditorOnlyComponent {
public:
    static void Describe(Type<HideFlagsOverride>& type);

    /// Where `lock` lists the object, only the flags that it holds set are set. It may be null.
    static void SetHideFlags(Object& object, int flags, const HideFlagsOverride* lock);
    /// Where `lock` lists the object, only the flags that it holds cleared are cleared. It may be null.
    static void UnsetHideFlags(Object& object, int flags, const HideFlagsOverride* lock);
    static int BuildHideFlags(int hideFlag, HideFlagsLockStage flagsLock, HideFlagsLockStage buildTarget) {
        return flagsLock == buildTarget ? hideFlag : 0;
    }

    /// Of its own object and that object's other components; anything else is dropped.
    std::vector<Ref<Object>> objects;
    HideFlagsLockStage hideInHierarchy = HideFlagsLockStage::Auto;
    HideFlagsLockStage hideInInspector = HideFlagsLockStage::Auto;
    HideFlagsLockStage dontSaveInEditor = HideFlagsLockStage::Auto;
    HideFlagsLockStage notEditable = HideFlagsLockStage::Auto;
    HideFlagsLockStage dontSaveIndBuild = HideFlagsLockStage::Auto;
    HideFlagsLockStage dontUnloadUnusedAsset = HideFlagsLockStage::Auto;

private:
    void OnValidate() override;

    void Refresh();
    int MaskOf(HideFlagsLockStage stage) const;
    bool Lists(const Object& object) const;

    int lockSetHideFlags = 0;
    int lockUnsetHideFlags = 0;
    std::vector<Ref<Component>> allComponents;
    std::vector<Ref<Object>> maybeTargets;
};

}  // namespace kelbot
