#include "ui/kit/words.hpp"

#include "core/save/kelbot_save.hpp"
#include "core/words/word_data_instance.hpp"
#include "engine/widgets/label.hpp"

namespace kelbot {

void Words::Show(Label* label, WordTag::Tag tag) {
    if (label) label->text = WordDataInstance::Instance()->GetWordData(tag);
}

void Words::Show(Label* label, std::string_view key) {
    if (label) label->text = WordDataInstance::Instance()->GetWordData(key);
}

bool Words::InJapanese() { return KelbotSave::Instance()->SystemData().Language() == SELECT_LANGUAGE_TYPE::Japanese; }

}  // namespace kelbot
