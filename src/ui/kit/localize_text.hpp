#pragma once

#include "core/words/word_tag.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// Fills the rich label beside it from the word table when it starts.
class LocalizeText : public Component {
public:
    static void Describe(Type<LocalizeText>& type);

    WordTag::Tag m_tag{};

private:
    void OnStart() override;
};

}  // namespace kelbot
