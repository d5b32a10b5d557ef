/*
 * Passes short calls on to the word table, the sound manager and the resource manager, whose
 * instances must exist by then.
 */
#include "ui/kit/screen_helpers.hpp"

#include "core/resources/resource_manager.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "core/words/word_data_instance.hpp"
#include "engine/render/sprite.hpp"

namespace kelbot::screens {

std::string Word(WordTag::Tag tag) { return WordDataInstance::Instance()->GetWordData(tag); }

std::string Word(std::string_view key) { return WordDataInstance::Instance()->GetWordData(key); }

void PlaySE(SoundIndex sound) { KelbotSoundManager::Instance()->PlaySE(sound); }

Asset<Sprite> LoadSprite(const std::string& path) {
    // The load has to come first, since the lookup below only finds files already loaded under
    // this path.
    ResourceManager::Load(ResourceType::Sprite, path);
    const ResourceFile* file = ResourceManager::Instance()->GetLoadedFile(path);
    return file ? file->GetSprite() : Asset<Sprite>();
}

}  // namespace kelbot::screens
