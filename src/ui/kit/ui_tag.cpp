/*
 * Finds tagged components by collecting every `UITag` in a branch or in the loaded scenes and
 * dropping those with another tag. Nothing is cached, so each call searches afresh and sees
 * objects added or retagged since. `TryFindUniqueUITag` builds on `FindAll` and logs why a search
 * failed.
 */
#include "ui/kit/ui_tag.hpp"

namespace kelbot {

ENGINE_ENUM(UITag::Tag, Unknown, HomeGamePlay, HomeGunSelect, HomeDeco, HomeDonation, HomeRecord, HomeOption,
            HomeCoreAmountIndicator, HomeFader, Home_NextStage, Home_PrevStage, Home_Stage01_Button,
            Home_Stage02_Button, Home_Stage03_Button, Home_Stage04_Button, Home_StageBackground_Current,
            Home_StageTitle_Current, Home_StageBackground_Next, Home_StageTitle_Next, Home_Stage01_Image,
            Home_Stage02_Image, Home_Stage03_Image, Home_Stage04_Image, Home_Stage01_DebugText, Home_Stage02_DebugText,
            Home_Stage03_DebugText, Home_Stage04_DebugText, Home_Stage01_NextButton, Home_Stage02_NextButton,
            Home_Stage03_NextButton, Home_Stage04_NextButton, Home_Stage01_NextImage, Home_Stage02_NextImage,
            Home_Stage03_NextImage, Home_Stage04_NextImage, Home_Stage01_NextDebugText, Home_Stage02_NextDebugText,
            Home_Stage03_NextDebugText, Home_Stage04_NextDebugText, TitleStart, TitleFader, Game_BossIntro_Text);

ENGINE_TYPE(UITag, Component) { type.FIELD(uiTag); }

std::vector<UITag*> UITag::FindAll(Tag target, const Transform* parent) {
    // Inactive objects are included so that widgets on pages still hidden can be found.
    std::vector<UITag*> found = parent ? parent->GetObject().GetComponentsInChildren<UITag>(Inactive::Include)
                                       : FindComponents<UITag>(Inactive::Include);
    std::erase_if(found, [&](const UITag* candidate) { return candidate->uiTag != target; });
    return found;
}

bool UITag::TryFindUniqueUITag(Tag target, const Transform* parent, UITag*& uiTag) {
    // Cleared first, so the caller gets null on each failing path.
    uiTag = nullptr;
    // `Unknown` is the default of a component nobody has tagged, so it is refused before any
    // search or warning.
    if (target == Tag::Unknown) return false;

    const std::vector<UITag*> candidates = FindAll(target, parent);
    if (candidates.size() == 1) {
        uiTag = candidates.front();
        return true;
    }
    if (candidates.empty()) {
        Log::Warning(Format("一致するUITagが見つかりません。 Target UI Tag:{0}({1})", target, target));
        return false;
    }
    Log::Warning(Format("一致するUITagが複数あります。 Target UI Tag:{0}({1})", target, target));
    // Lists the scene path of each candidate, so that the duplicates can be located.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        Log::Warning(Format("    候補[{0}] : {1}", i, candidates[i]->GetObject().Path()), candidates[i]);
    }
    return false;
}

}  // namespace kelbot
