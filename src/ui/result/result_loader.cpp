/*
 * Queues two prefab loads and places each screen in its own callback. Neither callback uses the
 * other's result. If the template or the root canvas is not there when a callback runs, that
 * screen is silently left out.
 */
#include "ui/result/result_loader.hpp"

#include "core/resources/resource_manager.hpp"
#include "engine/widgets/canvas.hpp"
#include "ui/result/result_ui.hpp"

namespace kelbot {
namespace {

constexpr const char* resultPath = "UI/ResultUI/ResultUI.prefab";
constexpr const char* dialogPath = "UI/ResultUI/NextStageDialog.prefab";

SceneObject* LoadedTemplate(std::string_view path) {
    const ResourceFile* file = ResourceManager::Instance()->GetLoadedFile(path);
    return file ? file->GetPrefab() : nullptr;
}

SceneObject* FindResultRoot() {
    SceneObject* found = nullptr;
    for (const Canvas* canvas : FindComponents<Canvas>()) {
        if (canvas->GetObject().Name() == "ResultRoot") found = &canvas->GetObject();
    }
    return found;
}

void OpenResult(const std::string& sceneName) {
    const SceneObject* screen = LoadedTemplate(resultPath);
    SceneObject* root = FindResultRoot();
    if (screen && root) Instantiate(*screen, root).RequireComponent<ResultUI>().Initialize(sceneName);
}

void CreateNextStageDialog() {
    const SceneObject* dialog = LoadedTemplate(dialogPath);
    const SceneObject* root = FindResultRoot();
    // The dialog becomes a sibling of the root, while the result screen becomes its child.
    if (dialog && root) Instantiate(*dialog, root->Parent());
}

}  // namespace

void LoadResultScreen(std::string sceneName) {
    // The lambda owns the name, because the load may finish after this function has returned.
    ResourceManager::Load(ResourceType::Prefab, resultPath, [name = std::move(sceneName)] { OpenResult(name); });
    ResourceManager::Load(ResourceType::Prefab, dialogPath, &CreateNextStageDialog);
}

}  // namespace kelbot
