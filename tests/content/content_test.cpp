/*
 * Loads every content file and checks that scene names and execution order entries can be
 * resolved.
 */
#include "engine/assets/project_settings.hpp"
#include "engine/assets/scene_builder.hpp"
#include "support/game_test.hpp"

using namespace engine;

namespace {

using Content = GameTest;

TEST_F(Content, EveryFileLoads) {
    for (const std::string& file : Resources::List("", "")) {
        Guarded(nullptr, [&] {
            const bool known = Resources::Check(file);
            // Files of an unknown kind are accepted unless they end in .yaml.
            EXPECT_TRUE(known || !file.ends_with(".yaml")) << "No kind of asset has the suffix of " << file;
        });
        Frames();
    }
}

TEST_F(Content, SceneNamesAreUnique) {
    std::set<std::string> names;
    for (const std::string& path : Resources::List("", sceneSuffix)) {
        // Folders are cut off because scenes are looked up by bare name, so two folders must not
        // share one.
        EXPECT_TRUE(names.insert(path.substr(path.rfind('/') + 1)).second) << path;
    }
    EXPECT_TRUE(Scenes::Exists(ProjectSettings::Get().firstScene));
}

TEST_F(Content, ExecutionOrderNamesComponents) {
    for (const auto& [name, order] : ExecutionOrderSettings::Get().order) {
        const TypeInfo* type = TypeInfo::Find(name);
        EXPECT_TRUE(type && type->IsA(TypeOf<Component>())) << name;
    }
}

}  // namespace
