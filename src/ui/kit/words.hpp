#pragma once

#include <string_view>

#include "core/words/word_tag.hpp"

namespace engine {
class Label;
}

/// How screens put the word table's texts on their labels. A label that is absent is skipped.
namespace kelbot::Words {

void Show(engine::Label* label, WordTag::Tag tag);
void Show(engine::Label* label, std::string_view key);
/// Decides between the two forms of a picture that has writing in it.
bool InJapanese();

}  // namespace kelbot::Words
