/*
 * Describes the story pages, their two kinds and the asset that lists them.
 */
#include "core/tables/story_data.hpp"

#include "engine/render/sprite.hpp"

namespace kelbot {

ENGINE_ENUM(StoryPage::StoryType, Prologue, Ending);
ENGINE_TYPE(StoryPage) { type.FIELD(image).FIELD(msg).FIELD(type); }
ENGINE_TYPE(ScriptableStoryData, DataAsset) { type.FIELD(StoryList); }

}  // namespace kelbot
