#pragma once

#include "core/tables/story_data.hpp"

namespace engine {
class Animator;
}

namespace kelbot {

/// Leafs through the prologue or the ending. When it is finished it saves that it was seen, and destroys its object.
class Story : public Component {
public:
    static void Describe(Type<Story>& type);

    void SetFinishCallack(std::function<void()> callback) { m_callback = std::move(callback); }
    void Setup(StoryPage::StoryType type);

    void OnClick_LeftArrow() { Turn(-1, "prev"); }
    void OnClick_RightArrow() { Turn(1, "next"); }
    void OnClick_Finish();

    /// Animation events: the end of a page turn, and of the going out.
    void AniamtionEnd();
    void EndMenu();

    Asset<ScriptableStoryData> m_storyData;
    Ref<Animator> m_animator;
    /// The page at rest and the one that slides in. Each has its `StoryObject` on its first child.
    Ref<SceneObject> m_current, m_next;
    Ref<SceneObject> m_LeftArrow, m_RightArrow;

private:
    int PageCount() const { return static_cast<int>(m_storyList.size()); }
    bool HasPage(int index) const { return index >= 0 && index < PageCount(); }
    void Turn(int step, std::string_view trigger);
    void ShowPage(const SceneObject& pageObject, int index);
    void UpdateArrows();

    int m_currentIndex = 0;
    /// False while a page is turning.
    bool m_bNext = true;
    std::function<void()> m_callback;
    StoryPage::StoryType m_type = StoryPage::StoryType::Prologue;
    std::vector<StoryPage> m_storyList;
};

}  // namespace kelbot
