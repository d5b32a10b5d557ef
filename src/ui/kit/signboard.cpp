/*
 * Writes the word for `m_wordTag` once at start, replacing any text set before; a later
 * `SetWordTag` does not refresh the label.
 */
#include "ui/kit/signboard.hpp"

#include "core/words/word_data_instance.hpp"
#include "engine/widgets/label.hpp"

namespace kelbot {

ENGINE_TYPE(Signboard, Component) { type.FIELD(m_wordTag).FIELD(m_text); }

std::string Signboard::text() const { return m_text ? m_text->text : std::string(); }

void Signboard::SetText(std::string newText) {
    if (m_text) m_text->text = std::move(newText);
}

void Signboard::OnStart() { SetText(WordDataInstance::Instance()->GetWordData(m_wordTag)); }

}  // namespace kelbot
