#pragma once

#include "core/words/word_tag.hpp"
#include "util/prelude.hpp"

namespace engine {
class RichLabel;
}

namespace kelbot {

/// A sign in a stage, whose label is filled from the word table when it starts.
class Signboard : public Component {
public:
    static void Describe(Type<Signboard>& type);

    WordTag::Tag m_wordTag = WordTag::Tag::COMMON_BUTTON_YES;
    Ref<RichLabel> m_text;

    WordTag::Tag wordTag() const { return m_wordTag; }
    void SetWordTag(WordTag::Tag tag) { m_wordTag = tag; }
    /// That of the label; empty without one.
    std::string text() const;
    void SetText(std::string newText);

private:
    void OnStart() override;
};

}  // namespace kelbot
