#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"

namespace engine {

class SceneObject;

/// The resource store: content by its path, without the extension. What is loaded once is shared from then on.
/// A miss gives nothing and raises no error; a broken file throws a `ContentError`.
namespace Resources {

template <class T>
Asset<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(
        detail::LoadAsset(detail::AssetTypeOf<T>(), std::is_base_of_v<DataAsset, T>, path));
}

/// As `Load`, but a miss throws.
template <class T>
Asset<T> Require(std::string_view path) {
    Asset<T> asset = Load<T>(path);
    if (!asset) throw ContentError("there is no " + TypeOf<T>().name + " at '" + std::string(path) + "'");
    return asset;
}

/// The root of "path.template.yaml", or null. A template never runs, and lasts as long as the run.
SceneObject* LoadTemplate(std::string_view path);

/// The paths, without `suffix`, of the files with that suffix in or below a folder ("" for all), in order.
std::vector<std::string> List(std::string_view folder, std::string_view suffix);

/// These three take a path with its extension.
std::optional<std::string> FindFile(std::string_view fileName);
std::optional<std::string> ReadFile(std::string_view fileName);
/// A parsed YAML file, kept for the run; null when there is none.
const Node* ReadDocument(std::string_view fileName);

/// Adds a file that exists only in memory, for this run, in front of those on disk.
void AddFile(std::string fileName, std::string text);

/// Forgets the data assets that nothing else holds.
void ReleaseUnused();
/// How many assets the store keeps now, of every kind.
std::size_t KeptCount();

/// Loads a file as everything it can be, to find its faults. False when no kind of asset has its suffix.
bool Check(std::string_view fileName);

}  // namespace Resources

/// `fileName` is what errors call the text.
Node ParseYaml(std::string_view text, std::string fileName);

/// Builds an object from its authored form (`use`, `set`, `components` and so on) under `parent`, or as a root of the
/// active scene. Called from `OnValidate`, it wakes with the rest of what is being loaded; otherwise inside the call.
SceneObject& BuildObject(const Node& description, SceneObject* parent);

}  // namespace engine
