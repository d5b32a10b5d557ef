/*
 * Looks a word up only when there is a label to take it, and reads the saved language anew at each
 * `InJapanese` call.
 */
#include "ui/kit/words.hpp"

#include "core/save/kelbot_save.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {

void Words::Show(Label* label, WordTag::Tag tag) {
    if (label) label->text = screens::Word(tag);
}

void Words::Show(Label* label, std::string_view key) {
    if (label) label->text = screens::Word(key);
}

bool Words::InJapanese() { return KelbotSave::Instance()->SystemData().Language() == SELECT_LANGUAGE_TYPE::Japanese; }

}  // namespace kelbot
