/*
 * Reads the word for `m_tag` once at start, so a tag changed later leaves the label alone.
 */
#include "ui/kit/localize_text.hpp"

#include "core/words/word_data_instance.hpp"
#include "engine/widgets/label.hpp"

namespace kelbot {

ENGINE_TYPE(LocalizeText, Component) { type.FIELD(m_tag); }

void LocalizeText::OnStart() {
    if (auto* label = GetComponent<RichLabel>()) label->text = WordDataInstance::Instance()->GetWordData(m_tag);
}

}  // namespace kelbot
