#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Marks a widget so that a screen can find it without holding a reference.
class UITag : public Component {
public:
    enum class Tag {
        Unknown = 0,
        HomeGamePlay = 100,
        HomeGunSelect = 101,
        HomeDeco = 102,
        HomeDonation = 103,
        HomeRecord = 104,
        HomeOption = 105,
        HomeCoreAmountIndicator = 106,
        HomeFader = 107,
        Home_NextStage = 108,
        Home_PrevStage = 109,
        Home_Stage01_Button = 110,
        Home_Stage02_Button = 111,
        Home_Stage03_Button = 112,
        Home_Stage04_Button = 113,
        Home_StageBackground_Current = 114,
        Home_StageTitle_Current = 115,
        Home_StageBackground_Next = 116,
        Home_StageTitle_Next = 117,
        Home_Stage01_Image = 118,
        Home_Stage02_Image = 119,
        Home_Stage03_Image = 120,
        Home_Stage04_Image = 121,
        Home_Stage01_DebugText = 122,
        Home_Stage02_DebugText = 123,
        Home_Stage03_DebugText = 124,
        Home_Stage04_DebugText = 125,
        Home_Stage01_NextButton = 126,
        Home_Stage02_NextButton = 127,
        Home_Stage03_NextButton = 128,
        Home_Stage04_NextButton = 129,
        Home_Stage01_NextImage = 130,
        Home_Stage02_NextImage = 131,
        Home_Stage03_NextImage = 132,
        Home_Stage04_NextImage = 133,
        Home_Stage01_NextDebugText = 134,
        Home_Stage02_NextDebugText = 135,
        Home_Stage03_NextDebugText = 136,
        Home_Stage04_NextDebugText = 137,
        TitleStart = 200,
        TitleFader = 201,
        Game_BossIntro_Text = 300,
    };

    static void Describe(Type<UITag>& type);

    /// Those with that tag at or below `parent`, or in the loaded scenes when it is null; inactive ones too.
    static std::vector<UITag*> FindAll(Tag target, const Transform* parent);
    /// Succeeds when there is exactly one. None or several is a warning, except for `Unknown`.
    static bool TryFindUniqueUITag(Tag target, const Transform* parent, UITag*& uiTag);

    Tag uiTag = Tag::Unknown;
};

}  // namespace kelbot
