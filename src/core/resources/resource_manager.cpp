/*
 * Keeps files in a table by path and works through two queues each frame, requests before
 * releases. A request whose path has no entry starts a load and stays queued; once the file has
 * loaded or failed, the request is removed and its callback runs. GetLoadedFile counts a use and
 * UnLoad queues its return, and the release of the last use drops the entry.
 */
#include "core/resources/resource_manager.hpp"

namespace kelbot {

ENGINE_SUBTYPE(ResourceManager);

void ResourceManager::LoadedFile::Unload() {
    --useCount;
    file->Unload();
}

void ResourceManager::Load(ResourceType type, std::string fileName, std::function<void()> callback) {
    if (!callback) throw ArgumentNullError("callback");
    Instance()->m_loadFileList.push_back({type, std::move(fileName), std::move(callback)});
}

void ResourceManager::Load(ResourceType type, const std::string& fileName) {
    // AddEntry gives null for a known path, so an existing entry keeps its kind and data, even if
    // its load is still under way.
    if (const auto file = Instance()->AddEntry(fileName)) file->LoadResource(type, fileName);
}

void ResourceManager::UnLoad(std::string fileName) { Instance()->m_unloadFileList.push_back(std::move(fileName)); }

ResourceFile* ResourceManager::GetLoadedFile(std::string_view fileName) {
    const auto entry = m_stackFiles.find(fileName);
    if (entry == m_stackFiles.end()) {
        Log::Message("file not exist");
        return nullptr;
    }
    ++entry->second.useCount;
    // The table keeps ownership, so the pointer must not be used after the entry is dropped.
    return entry->second.file.get();
}

bool ResourceManager::ExistFiles(std::string_view fileName) const {
    return ExistLoad(fileName) ||
           std::ranges::any_of(m_loadFileList, [&](const LoadingObject& request) { return request.fileName == fileName; });
}

void ResourceManager::UnloadFileType(ResourceType type) {
    for (auto entry = m_stackFiles.begin(); entry != m_stackFiles.end();) {
        if (entry->second.file->ResourceType() == type) {
            entry->second.Unload();
            entry = m_stackFiles.erase(entry);
        } else {
            ++entry;
        }
    }
}

void ResourceManager::OnStart() { GetObject().SetName("ResourceManager"); }

void ResourceManager::OnFrame() {
    ServeRequests();
    ServeReleases();
}

void ResourceManager::ServeRequests() {
    // Newest first and by position, since a callback may queue more; those wait for the next frame.
    for (std::size_t i = m_loadFileList.size(); i-- > 0;) {
        LoadingObject& request = m_loadFileList[i];
        const auto entry = m_stackFiles.find(request.fileName);
        if (entry == m_stackFiles.end()) {
            // Two requests for one path do not load it twice, since AddEntry gives the second
            // routine null.
            Start(LoadEntry(request.type, request.fileName));
        } else if (entry->second.file->IsLoadEnd()) {
            // The callback is moved out and the request erased before the call, because a callback
            // that queues another load may reallocate the list and leave the reference dangling.
            const std::function<void()> callback = std::move(request.callback);
            m_loadFileList.erase(m_loadFileList.begin() + i);
            Guarded(this, callback);
        }
    }
}

void ResourceManager::ServeReleases() {
    for (std::size_t i = m_unloadFileList.size(); i-- > 0;) {
        const auto entry = m_stackFiles.find(m_unloadFileList[i]);
        // A release whose path has no entry stays queued and is tried again in the next frame.
        if (entry == m_stackFiles.end()) continue;
        // With a count of 2 the first release leaves 1 and the second drops the entry. An entry
        // that was never given out has 0 and goes at the first release.
        if (entry->second.useCount > 1) {
            --entry->second.useCount;
        } else {
            entry->second.Unload();
            m_stackFiles.erase(entry);
        }
        m_unloadFileList.erase(m_unloadFileList.begin() + i);
    }
}

Routine ResourceManager::LoadEntry(ResourceType type, std::string fileName) {
    if (const auto file = AddEntry(fileName)) co_await file->LoadResourceAsync(type, fileName);
}

std::shared_ptr<ResourceFile> ResourceManager::AddEntry(const std::string& fileName) {
    const auto [entry, added] = m_stackFiles.try_emplace(fileName);
    if (!added) return nullptr;
    return entry->second.file = std::make_shared<ResourceFile>();
}

}  // namespace kelbot
