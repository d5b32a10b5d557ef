/*
 * Turns six three-way choices into two bit masks, one of flags to hold set and one of flags to
 * hold cleared, and applies them to the listed objects on validation outside play. The list is
 * trimmed before the masks are used. The static helpers let other code change flags within what
 * such a lock allows.
 */
#include "debug/tools/hide_flags_override.hpp"

namespace kelbot {
namespace {

constexpr int hiddenInHierarchy = 1, hiddenInInspector = 2, unsavedInEditor = 4, readOnly = 8, unsavedInBuild = 16,
              keptLoaded = 32;

}  // namespace

ENGINE_ENUM(HideFlagsLockStage, Auto, LockSet, LockUnset);

ENGINE_TYPE(HideFlagsOverride, EditorOnlyComponent) {
    type.FIELD(objects).FIELD(hideInHierarchy).FIELD(hideInInspector).FIELD(dontSaveInEditor).FIELD(notEditable);
    type.FIELD(dontSaveIndBuild).FIELD(dontUnloadUnusedAsset).FIELD(lockSetHideFlags).FIELD(lockUnsetHideFlags);
}

void HideFlagsOverride::SetHideFlags(Object& object, int flags, const HideFlagsOverride* lock) {
    // With flags 3 and a set mask of 9, a listed object gains only 1, while an unlisted one, or
    // any object without a lock, gains both bits.
    object.hideFlags |= lock && lock->Lists(object) ? flags & lock->lockSetHideFlags : flags;
}

void HideFlagsOverride::UnsetHideFlags(Object& object, int flags, const HideFlagsOverride* lock) {
    object.hideFlags &= ~(lock && lock->Lists(object) ? flags & lock->lockUnsetHideFlags : flags);
}

void HideFlagsOverride::OnValidate() {
    if (Runtime::IsPlaying()) return;
    // Comes before the enabled test, so a disabled component still trims its list but leaves masks
    // and flags alone.
    Refresh();
    if (!Enabled()) return;
    lockSetHideFlags = MaskOf(HideFlagsLockStage::LockSet);
    lockUnsetHideFlags = MaskOf(HideFlagsLockStage::LockUnset);
    // Clearing comes last and wins where the masks overlap: `dontSaveInEditor` held set gives 52,
    // and `dontSaveIndBuild` held cleared takes 16 away, which leaves 36. Bits in neither mask
    // keep their value.
    for (const Ref<Object>& object : objects)
        object->hideFlags = (object->hideFlags | lockSetHideFlags) & ~lockUnsetHideFlags;
}

void HideFlagsOverride::Refresh() {
    GetComponents<Component>(allComponents);
    maybeTargets = {&GetObject(), &GetTransform()};
    for (Component* component : allComponents) maybeTargets.emplace_back(component);
    // This component is among the candidates gathered above, so it needs its own test to keep it
    // from locking its own flags.
    std::erase_if(objects, [this](const Ref<Object>& object) {
        return object == this || std::ranges::find(maybeTargets, object) == maybeTargets.end();
    });
}

int HideFlagsOverride::MaskOf(HideFlagsLockStage stage) const {
    // A choice adds its bits only when it equals the stage asked for, so one left at `Auto` enters
    // neither mask.
    return BuildHideFlags(hiddenInHierarchy, hideInHierarchy, stage) |
           BuildHideFlags(hiddenInInspector, hideInInspector, stage) |
           BuildHideFlags(unsavedInEditor | unsavedInBuild | keptLoaded, dontSaveInEditor, stage) |
           BuildHideFlags(readOnly, notEditable, stage) | BuildHideFlags(unsavedInBuild, dontSaveIndBuild, stage) |
           BuildHideFlags(keptLoaded, dontUnloadUnusedAsset, stage);
}

bool HideFlagsOverride::Lists(const Object& object) const {
    return std::ranges::any_of(objects, [&](const Object* listed) { return listed == &object; });
}

}  // namespace kelbot
