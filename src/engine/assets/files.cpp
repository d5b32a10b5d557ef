/*
 * Finds, lists, reads and parses content files, from a list of folders on disk or from texts held
 * in memory. One `Files` per run holds the folders, the texts, the parsed documents and the sorted
 * names, and the functions below share it. `ReadDocument` builds on `ReadFile`, which builds on
 * `FindFile`; the latter two look in memory first, so an added file hides one of the same name on
 * disk.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/resources.hpp"
#include "engine/base/run_state.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Files {
    Files() {
        // The member initializers have already run, so `folders` holds the run's option here and
        // the two defaults apply just when that is empty.
        if (!folders.empty()) return;
        folders = {Runtime::ExecutableFolder() + "/content", Runtime::ExecutableFolder() + "/baked"};
    }

    /// Every file's name, in order; read from disk on first use.
    const std::set<std::string>& Names() {
        if (std::exchange(listed, true)) return names;
        // With the folder "content", the file "content/UI/Menu.txt" is listed as "UI/Menu.txt". A
        // name present in two folders is listed once, and a folder that cannot be opened adds
        // nothing.
        for (const std::string& folder : folders) {
            std::error_code missing;
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder + "/", missing)) {
                if (entry.is_regular_file()) names.insert(entry.path().native().substr(folder.size() + 1));
            }
        }
        return names;
    }

    std::vector<std::string> folders = Runtime::Options().contentFolders;
    std::map<std::string, std::string, std::less<>> inMemory;
    std::map<std::string, Node, std::less<>> documents;
    std::set<std::string> names;
    bool listed = false;
};

Files& AllFiles() { return RunState<Files>::Get(); }

}  // namespace

std::vector<std::string> Resources::List(std::string_view folder, std::string_view suffix) {
    // The closing slash keeps "UI" from matching "UIOld/Menu.txt". An empty folder gives an empty
    // prefix, which fits all names.
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    const std::set<std::string>& names = AllFiles().Names();
    std::vector<std::string> paths;
    for (auto name = names.lower_bound(prefix); name != names.end() && name->starts_with(prefix); ++name) {
        if (name->ends_with(suffix)) paths.push_back(name->substr(0, name->size() - suffix.size()));
    }
    return paths;
}

std::optional<std::string> Resources::FindFile(std::string_view fileName) {
    // A file in memory has no place on disk, so its own name stands for it.
    if (AllFiles().inMemory.contains(fileName)) return std::string(fileName);
    // No name reaches outside the content.
    if (("/" + std::string(fileName)).find("/../") != std::string::npos) return {};
    // The order of the folders matters: the first that has the file wins.
    for (const std::string& folder : AllFiles().folders) {
        std::error_code unreadable;
        if (std::string file = folder + "/" + std::string(fileName); fs::is_regular_file(file, unreadable)) return file;
    }
    return {};
}

std::optional<std::string> Resources::ReadFile(std::string_view fileName) {
    if (const auto held = AllFiles().inMemory.find(fileName); held != AllFiles().inMemory.end()) return held->second;
    const std::optional<std::string> file = FindFile(fileName);
    if (!file) return {};
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) throw ContentError(*file + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

const Node* Resources::ReadDocument(std::string_view fileName) {
    auto& documents = AllFiles().documents;
    if (const auto kept = documents.find(fileName); kept != documents.end()) return &kept->second;
    const std::optional<std::string> text = ReadFile(fileName);
    if (!text) return nullptr;
    // Stored only after parsing succeeds, so a broken file is parsed again on the next call. Map
    // entries do not move, so the pointer stays good while other documents are added.
    return &documents.emplace(fileName, ParseYaml(*text, std::string(fileName))).first->second;
}

void Resources::AddFile(std::string fileName, std::string text) {
    Files& files = AllFiles();
    // Without this, `ReadDocument` would go on returning the parsed form of the earlier text. It
    // also ends the life of any node pointer handed out for this name.
    files.documents.erase(fileName);
    files.names.insert(fileName);
    files.inMemory[std::move(fileName)] = std::move(text);
}

}  // namespace engine
