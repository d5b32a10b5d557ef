/*
 * Declares a table of text settings, one row per kind of dialog text, with accessors that store
 * values unchecked.
 */
#pragma once

#include "engine/widgets/alignment.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// How the options' text dialog sets one kind of text.
struct OptionDialogSizeData {
    // Qualified because the accessors `Type()` and `Alignment()` hide the engine's types of the
    // same names inside this struct. The asset below has no such accessor and can write `Type`
    // plainly.
    static void Describe(engine::Type<OptionDialogSizeData>& type);

    enum class OPTION_DIALOG_TYPE { RIGHT_NOTATION, CREDIT };

    OPTION_DIALOG_TYPE Type() const { return type; }
    void SetType(OPTION_DIALOG_TYPE value) { type = value; }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    engine::Alignment Alignment() const { return alignment; }
    void SetAlignment(engine::Alignment value) { alignment = value; }

    OPTION_DIALOG_TYPE type = OPTION_DIALOG_TYPE::RIGHT_NOTATION;
    float fontSize = 0;
    engine::Alignment alignment = engine::Alignment::TopLeft;
};

struct ScriptableOptionDialogSizeData : DataAsset {
    static void Describe(Type<ScriptableOptionDialogSizeData>& type);

    std::vector<OptionDialogSizeData> rateList;
};

}  // namespace kelbot
