#pragma once

#include "core/tables/story_data.hpp"

namespace engine {
class Image;
class Label;
class RichLabel;
}  // namespace engine

namespace kelbot {

class CommonUIButton;

/// The view of one page of a picture story.
class StoryObject : public Component {
public:
    static void Describe(Type<StoryObject>& type);

    void Setup(StoryPage::StoryType type, std::function<void()> onFinish);
    /// `now` counts from 1. Only the last page has the finish button.
    void ChangeData(const StoryPage& page, int now, int max);
    void ButtonEnabled(bool enabled);

    Ref<Image> m_image;
    Ref<RichLabel> m_text;
    /// The page's number, and how many there are.
    Ref<Label> m_pageChild, m_pageMother;
    Ref<SceneObject> m_FinishButton;
    Ref<Label> m_finishButtonText;
    Ref<CommonUIButton> m_button;
};

}  // namespace kelbot
