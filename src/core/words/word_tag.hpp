#pragma once

namespace kelbot {

struct WordTag {
    /// The ids of the word table's rows.
    enum class Tag : int {
#define WORD(name, id) name = id,
#include "core/words/word_tags.inc"
#undef WORD
    };
};

}  // namespace kelbot
