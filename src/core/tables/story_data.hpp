#pragma once

#include "util/prelude.hpp"

namespace engine {
class Sprite;
}  // namespace engine

namespace kelbot {

/// One page of a picture story.
struct StoryPage {
    static void Describe(Type<StoryPage>& type);

    enum class StoryType { Prologue, Ending };

    Asset<Sprite> image;
    /// The word key of the page's text.
    std::string msg;
    StoryType type = StoryType::Prologue;
};

struct ScriptableStoryData : DataAsset {
    static void Describe(Type<ScriptableStoryData>& type);

    std::vector<StoryPage> StoryList;
};

}  // namespace kelbot
