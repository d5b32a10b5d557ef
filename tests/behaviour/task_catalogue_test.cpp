#include "engine/graph/graph_loader.hpp"
#include "support/graph_test.hpp"

namespace kelbot {
namespace {

using namespace engine;

using TaskCatalogue = GraphTest;

/// Graph files name a task by its class alone, and take its defaults for what they leave out.
TEST_F(TaskCatalogue, EveryTaskLoadsByItsClassNameAndDescribesItselfWithoutAnAgent) {
    int tasks = 0;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (!type->create || !type->IsA(TypeOf<TreeNode>()) || type->name.starts_with(GraphLoader::StockPrefix)) continue;
        SCOPED_TRACE(type->name);
        Start("tree: " + type->name);
        ASSERT_TRUE(owner->Root());
        EXPECT_EQ(&TypeInfo::For(typeid(*owner->Root())), type);
        EXPECT_NO_THROW(owner->Root()->Info());
        ++tasks;
    }
    EXPECT_GT(tasks, 140) << "the game's tasks are all registered";
}

}  // namespace
}  // namespace kelbot
