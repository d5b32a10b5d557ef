/*
 * Loads one asset of a given kind into a variant and hands it out through typed getters. A load
 * stores the kind and path, then Finish reads the asset and sets an error if nothing was stored;
 * an asynchronous MultiSprite load gets the error at once. Either way IsLoadEnd becomes true,
 * which is how a waiting caller learns that the load is over.
 */
#include "core/resources/resource_file.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"

namespace kelbot {
namespace {

constexpr const char* loadError = "LoadResource Error";

std::optional<std::string> ReadTextAsset(const std::string& path) {
    // The ".bytes" file is tried only when there is no ".txt". An empty ".txt" still counts as
    // found, since the test is on the optional and not on its text.
    std::optional<std::string> text = Resources::ReadFile(path + ".txt");
    return text ? text : Resources::ReadFile(path + ".bytes");
}

/// The picture at the path itself, then those in the folder of that name.
ResourceFile::Sprites LoadSprites(const std::string& path) {
    ResourceFile::Sprites sprites;
    if (Asset<Sprite> single = Resources::Load<Sprite>(path)) sprites.push_back(single);
    for (const std::string& each : Resources::List(path, ".svg")) sprites.push_back(Resources::Require<Sprite>(each));
    return sprites;
}

}  // namespace

ENGINE_ENUM(ResourceType, Text, Bytes, Texture, Sprite, MultiSprite, Audio, Prefab);

std::string ResourceFile::PathEscape(std::string_view path) {
    // Searching for a dot or a slash keeps dots in folder names: "/ui/icon.png" becomes "ui/icon",
    // while "/a.b/c" becomes "a.b/c" because its last match is the slash.
    const std::size_t dot = path.find_last_of("./");
    if (dot != std::string_view::npos && path[dot] == '.') path = path.substr(0, dot);
    if (path.starts_with('/')) path.remove_prefix(1);
    return std::string(path);
}

void ResourceFile::LoadResource(kelbot::ResourceType type, std::string loadPath) {
    m_resourceType = type;
    m_fileName = std::move(loadPath);
    Finish();
}

// The path is taken by value, since the routine goes on after the caller's string may be gone.
Routine ResourceFile::LoadResourceAsync(kelbot::ResourceType type, std::string loadPath) {
    m_resourceType = type;
    m_fileName = std::move(loadPath);
    if (type == ResourceType::MultiSprite) {
        SetError(loadError);
        co_return;
    }
    // Only the start is put off by a frame; the read itself then runs in one step.
    co_await NextFrame();
    Finish();
}

void ResourceFile::Finish() {
    // A broken file is logged and then counts as a miss, so that whoever waits for it is still answered.
    Guarded(nullptr, [this] { Read(PathEscape(m_fileName)); });
    if (!HasData()) SetError(loadError);
}

template <class T>
void ResourceFile::Keep(T asset) {
    // A null handle is not stored, because even a null one would make HasData true and hide the
    // miss.
    if (asset) m_Data = std::move(asset);
}

void ResourceFile::Read(const std::string& path) {
    switch (m_resourceType) {
        case ResourceType::Text:
            if (auto text = ReadTextAsset(path)) m_Data = std::move(*text);
            break;
        case ResourceType::Bytes:
            if (const auto text = ReadTextAsset(path)) m_Data = Bytes(text->begin(), text->end());
            break;
        case ResourceType::Texture: Keep(Resources::Load<Texture>(path)); break;
        case ResourceType::Sprite: Keep(Resources::Load<Sprite>(path)); break;
        case ResourceType::MultiSprite:
            // An empty list is left out for the same reason, so a path with no pictures ends in an
            // error.
            if (Sprites sprites = LoadSprites(path); !sprites.empty()) m_Data = std::move(sprites);
            Log::Message("-LoadResource MultipleSprite読み込み : " + path);
            break;
        case ResourceType::Audio: Keep(Resources::Load<AudioClip>(path)); break;
        case ResourceType::Prefab: Keep(Resources::LoadTemplate(path)); break;
    }
}

template <class T>
const T* ResourceFile::View() const {
    const T* asset = std::get_if<T>(&m_Data);
    // A mismatch throws only when there is data; after a failed load or Unload the result is null,
    // whatever the kind asked for.
    if (!asset && HasData()) throw CastError(Format("'{0}' was loaded as {1}", m_fileName, m_resourceType));
    return asset;
}

template <class T>
T ResourceFile::Handle() const {
    const T* asset = View<T>();
    return asset ? *asset : nullptr;
}

const std::string* ResourceFile::GetText() const { return View<std::string>(); }
const ResourceFile::Bytes* ResourceFile::GetBytes() const { return View<Bytes>(); }
Asset<Texture> ResourceFile::GetTexture() const { return Handle<Asset<Texture>>(); }
Asset<Sprite> ResourceFile::GetSprite() const { return Handle<Asset<Sprite>>(); }
const ResourceFile::Sprites* ResourceFile::GetMultiSprite() const { return View<Sprites>(); }
Asset<AudioClip> ResourceFile::GetAudioClip() const { return Handle<Asset<AudioClip>>(); }
SceneObject* ResourceFile::GetPrefab() const { return Handle<SceneObject*>(); }

}  // namespace kelbot
