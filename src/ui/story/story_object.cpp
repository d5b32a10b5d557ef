/*
 * Shows one story page: picture, text, page number out of the total, and a finish button captioned
 * by story type. Setup gives the button its caption and action, while ChangeData runs again for
 * each page shown.
 */
#include "ui/story/story_object.hpp"

#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(StoryObject, Component) {
    type.FIELD(m_image).FIELD(m_text).FIELD(m_pageChild).FIELD(m_pageMother);
    type.FIELD(m_FinishButton).FIELD(m_finishButtonText).FIELD(m_button);
}

void StoryObject::Setup(StoryPage::StoryType type, std::function<void()> onFinish) {
    const bool ending = type == StoryPage::StoryType::Ending;
    m_finishButtonText->text = Word(ending ? WordTag::Tag::STORY_ENDING_BTN : WordTag::Tag::STORY_PROLOGUE_BTN);
    Rebind(*m_button, std::move(onFinish));
}

void StoryObject::ChangeData(const StoryPage& page, int now, int max) {
    m_image->sprite = page.image;
    m_text->text = Word(page.msg);
    m_pageChild->text = ToText(now);
    m_pageMother->text = ToText(max);
    // With 5 pages, the button is inactive for 1 to 4 and active at 5.
    m_FinishButton->SetActive(now == max);
}

void StoryObject::ButtonEnabled(bool enabled) {
    if (m_button) m_button->SetEnabled(enabled);
}

}  // namespace kelbot
