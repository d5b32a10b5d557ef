#pragma once

#include <unistd.h>

#include <filesystem>

#include "engine/engine.hpp"

namespace engine {

/// A new empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "pebblix-XXXXXX") {
        if (!mkdtemp(path.data())) throw Error("Cannot make a temporary folder");
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// The options of a run that sees the game's content and that of tests/fixtures.
inline RunOptions TestRunOptions(std::string saveFolder, std::uint64_t seed = 1) {
    const std::string beside = Runtime::ExecutableFolder();
    return {{beside + "/content", beside + "/baked", beside + "/fixtures"}, std::move(saveFolder), seed};
}

/// Replaces the active scene with one written as a scene file, or as just its list of objects.
inline void LoadSceneText(std::string_view yaml, const std::string& name = "Test") {
    const bool onlyObjects = ParseYaml(yaml, name + ".scene.yaml").IsList();
    Resources::AddFile(name + ".scene.yaml", (onlyObjects ? "objects:\n" : "") + std::string(yaml));
    Scenes::LoadNow(name);
}

}  // namespace engine
