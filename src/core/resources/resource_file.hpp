#pragma once

#include <variant>

#include "util/prelude.hpp"

namespace engine {
class AudioClip;
class Sprite;
class Texture;
}  // namespace engine

namespace kelbot {

enum class ResourceType { Text, Bytes, Texture, Sprite, MultiSprite, Audio, Prefab };

/// One asset of the resource loader's table, or the failure to load it.
class ResourceFile {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Sprites = std::vector<Asset<Sprite>>;

    /// The path as the resource store wants it: with no extension and no leading "/".
    static std::string PathEscape(std::string_view path);

    void LoadResource(kelbot::ResourceType type, std::string loadPath);
    /// The file must outlive the routine. `MultiSprite` cannot be loaded this way.
    Routine LoadResourceAsync(kelbot::ResourceType type, std::string loadPath);
    /// Lets go of the asset, which lasts as long as anything else still holds it.
    void Unload() { m_Data = {}; }
    bool IsLoadEnd() const { return HasData() || !m_errorMsg.empty(); }

    /// Each gives nothing when there is no asset, and throws `CastError` when the asset is of another kind.
    const std::string* GetText() const;
    const Bytes* GetBytes() const;
    Asset<Texture> GetTexture() const;
    Asset<Sprite> GetSprite() const;
    const Sprites* GetMultiSprite() const;
    Asset<AudioClip> GetAudioClip() const;
    SceneObject* GetPrefab() const;

    const std::string& GetError() const { return m_errorMsg; }
    void SetError(std::string msg) { m_errorMsg = std::move(msg); }
    kelbot::ResourceType ResourceType() const { return m_resourceType; }
    const std::string& FileName() const { return m_fileName; }

private:
    bool HasData() const { return m_Data.index() != 0; }
    void Read(const std::string& path);
    void Finish();
    template <class T>
    void Keep(T asset);
    template <class T>
    const T* View() const;
    template <class T>
    T Handle() const;

    kelbot::ResourceType m_resourceType = kelbot::ResourceType::Text;
    /// As the caller gave it.
    std::string m_fileName;
    std::variant<std::monostate, std::string, Bytes, Asset<Texture>, Asset<Sprite>, Sprites, Asset<AudioClip>, SceneObject*>
        m_Data;
    std::string m_errorMsg;
};

}  // namespace kelbot
