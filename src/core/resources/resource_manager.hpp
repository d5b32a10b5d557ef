#pragma once

#include "core/resources/resource_file.hpp"
#include "core/singleton/persistent_singleton.hpp"

namespace kelbot {

/// Loads assets by path, at once or through a queue, and keeps each under the path it was asked for.
class ResourceManager : public PersistentSingleton<ResourceManager> {
public:
    struct LoadingObject {
        ResourceType type = ResourceType::Text;
        std::string fileName;
        std::function<void()> callback;
    };

    struct LoadedFile {
        void Initialize() { *this = {}; }
        void Unload();

        /// How often `GetLoadedFile` gave it out, less the releases.
        int useCount = 0;
        /// Shared with a load under way, which may outlast the entry.
        std::shared_ptr<ResourceFile> file;
    };

    /// Queues a request. `callback` runs in a later frame, also when the load failed, and maybe after a scene change:
    /// let it capture `Ref`s.
    static void Load(ResourceType type, std::string fileName, std::function<void()> callback);
    /// Loads inside the call, unless the path is in the table already.
    static void Load(ResourceType type, const std::string& fileName);
    /// Queues the release of one use of the path.
    static void UnLoad(std::string fileName);

    /// Counts one more use. Null, with a log line, for a path that is not in the table.
    ResourceFile* GetLoadedFile(std::string_view fileName);
    bool ExistLoad(std::string_view fileName) const { return m_stackFiles.contains(fileName); }
    /// In the table or in the queue.
    bool ExistFiles(std::string_view fileName) const;
    /// Drops every entry of that kind, whatever its use count.
    void UnloadFileType(ResourceType type);

private:
    void OnStart() override;
    void OnFrame() override;

    void ServeRequests();
    void ServeReleases();
    Routine LoadEntry(ResourceType type, std::string fileName);
    /// Null when the path has an entry already.
    std::shared_ptr<ResourceFile> AddEntry(const std::string& fileName);

    std::vector<LoadingObject> m_loadFileList;
    std::vector<std::string> m_unloadFileList;
    std::map<std::string, LoadedFile, std::less<>> m_stackFiles;
};

}  // namespace kelbot
