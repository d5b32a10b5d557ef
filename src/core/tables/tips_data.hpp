#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// One tip of the card that is shown before a stage.
struct KelbotTipsData {
    static void Describe(Type<KelbotTipsData>& type);

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    const std::string& Title() const { return title; }
    void SetTitle(std::string value) { title = std::move(value); }
    const std::string& Jpn() const { return jpn; }
    void SetJpn(std::string value) { jpn = std::move(value); }
    const std::string& Eng() const { return eng; }
    void SetEng(std::string value) { eng = std::move(value); }
    bool HideWhenAdsDisabled() const { return hideWhenAdsDisabled; }
    void SetHideWhenAdsDisabled(bool value) { hideWhenAdsDisabled = value; }

    int index = 0;
    /// The word key of the heading.
    std::string title;
    /// The word key of the text, in whichever language.
    std::string jpn;
    std::string eng;
    bool hideWhenAdsDisabled = false;
};

struct ScriptableTipsData : DataAsset {
    static void Describe(Type<ScriptableTipsData>& type);

    std::vector<KelbotTipsData> TipsList;
};

/// The tips that may be shown before one stage.
struct KelbotStageTipsData {
    static void Describe(Type<KelbotStageTipsData>& type);

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    int World() const { return world; }
    void SetWorld(int value) { world = value; }
    int Stage() const { return stage; }
    void SetStage(int value) { stage = value; }
    const std::vector<int>& TipsList() const { return tipsList; }
    void SetTipsList(std::vector<int> value) { tipsList = std::move(value); }

    int index = 0;
    int world = 0;
    int stage = 0;
    /// Each is the `index` of a `KelbotTipsData`.
    std::vector<int> tipsList;
};

struct ScriptableStageTipsData : DataAsset {
    static void Describe(Type<ScriptableStageTipsData>& type);

    std::vector<KelbotStageTipsData> TipsList;
};

}  // namespace kelbot
