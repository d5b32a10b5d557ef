/*
 * Loads assets by path, shares them for the length of the run and reads or writes references to
 * them. Data assets share one map and are made from their described fields; the other kinds are
 * kept by type and made by loaders that registered a suffix. `ReadAsset` sends a scalar node to
 * the store as a path and builds other nodes in place, outside the store. Both loaders enter an
 * asset in the store before reading it, which is how they notice or allow references that lead
 * back to it.
 */
#include "engine/assets/resources.hpp"

#include <algorithm>

#include "engine/assets/scene_builder.hpp"
#include "engine/base/run_state.hpp"

namespace engine {
namespace {

constexpr std::string_view dataSuffix = ".asset.yaml";

struct AssetKind {
    const TypeInfo* type;
    std::string_view suffix;
    detail::AssetLoader load;

    bool IsYaml() const { return suffix.ends_with(".yaml"); }
};

// A function's static is made on first call, so kinds can register during static initialization
// whatever the order of the source files.
std::vector<AssetKind>& Kinds() {
    static std::vector<AssetKind> kinds;
    return kinds;
}

template <class T>
using ByPath = std::map<std::string, std::shared_ptr<T>, std::less<>>;

struct Store {
    ByPath<DataAsset> data;
    /// By the index of their type. An empty entry is still being loaded.
    std::map<int, ByPath<void>> others;
};

Store& Loaded() { return RunState<Store>::Get(); }

std::shared_ptr<DataAsset> MakeData(const TypeInfo& type) {
    // `create` gives an untyped address, which `CastTo` turns into that of the `DataAsset` base;
    // the two may differ.
    return std::shared_ptr<DataAsset>(static_cast<DataAsset*>(type.CastTo(TypeOf<DataAsset>(), type.create())));
}

void ReadData(DataAsset& asset, const Node& fields) {
    LoadContext context;
    Reflected::Of(asset).Read(fields, context);
    asset.OnLoaded();
}

/// Null when the asset is no `type`.
std::shared_ptr<void> CastData(const std::shared_ptr<DataAsset>& asset, const TypeInfo& type) {
    if (!asset) return nullptr;
    const Reflected instance = Reflected::Of(*asset);
    // The result points at the `type` part but shares the asset's count, so handles to any part of
    // it keep the whole alive and are seen by `ReleaseUnused`.
    void* cast = instance.type->CastTo(type, instance.address);
    return cast ? std::shared_ptr<void>(asset, cast) : nullptr;
}

std::shared_ptr<DataAsset> LoadData(std::string_view path) {
    ByPath<DataAsset>& loaded = Loaded().data;
    if (const auto kept = loaded.find(path); kept != loaded.end()) return kept->second;
    const Node* document = Resources::ReadDocument(std::string(path).append(dataSuffix));
    if (!document) return nullptr;

    const auto [type, fields] = detail::ReadTypedNode(TypeOf<DataAsset>(), *document);
    // Stored before its fields are read, so data assets may refer to each other in a circle: the
    // inner request gets this same object, whose fields may not all be set yet.
    const auto entry = loaded.emplace(path, MakeData(type)).first;
    entry->second->SetAssetName(std::string(path.substr(path.rfind('/') + 1)));
    try {
        ReadData(*entry->second, fields);
    } catch (...) {
        // A later request must try the file again instead of getting a half-read asset.
        loaded.erase(entry);
        throw;
    }
    return entry->second;
}

std::shared_ptr<void> LoadOther(const TypeInfo& type, std::string_view path) {
    ByPath<void>& loaded = Loaded().others[type.index];
    if (const auto kept = loaded.find(path); kept != loaded.end()) {
        // These assets do not exist until their loader returns, so unlike data assets they cannot
        // be handed out early, and a circle is an error.
        if (!kept->second) throw ContentError(std::string(path) + ": this " + type.name + " uses itself");
        return kept->second;
    }
    for (const AssetKind& kind : Kinds()) {
        // The type must be the very one registered; a base or derived class does not count. Among
        // several suffixes of one type, the first registered that has a file wins.
        if (kind.type != &type) continue;
        const std::string fileName = std::string(path).append(kind.suffix);
        const std::optional<std::string> file = Resources::FindFile(fileName);
        if (!file) continue;

        const Node nothing;
        // Parsed before the entry is made, so a YAML error leaves no mark in the store. The file
        // was just found, so the pointer is not null.
        const Node& document = kind.IsYaml() ? *Resources::ReadDocument(fileName) : nothing;
        const auto entry = loaded.emplace(path, nullptr).first;
        try {
            entry->second = kind.load({std::string(path), *file, document});
        } catch (...) {
            loaded.erase(entry);
            throw;
        }
        // When a loader returns null, the entry is taken out again; left in, it would look like an
        // asset still being loaded.
        return entry->second ? entry->second : loaded.extract(entry).mapped();
    }
    return nullptr;
}

/// An asset written out in a field, as its file would be. A data asset of just the field's type may leave that out.
std::shared_ptr<void> ReadInPlace(const TypeInfo& type, bool isData, const Node& node) {
    if (!isData) {
        for (const AssetKind& kind : Kinds()) {
            // The empty path marks an asset written in place, and the node's position stands in
            // for the file in messages.
            if (kind.type == &type && kind.IsYaml()) return kind.load({"", node.Where(), node});
        }
        node.Fail("expected the path of a " + type.name);
    }
    // For a field of type Weapon, {Sword: {damage: 3}} is read as a Sword if that is a Weapon,
    // while {damage: 3} is read as the Weapon's own fields because "damage" names no such type. A
    // type that cannot be created must always be named.
    const TypeInfo* named = node.Entries().size() == 1 ? TypeInfo::Find(node.Entries()[0].key) : nullptr;
    const bool typed = !type.create || (named && named->IsA(type));
    const auto [actual, fields] = typed ? detail::ReadTypedNode(type, node) : detail::TypedNode{type, node};
    const std::shared_ptr<DataAsset> asset = MakeData(actual);
    ReadData(*asset, fields);
    return CastData(asset, type);
}

std::vector<std::string> PathsOf(const TypeInfo& type, bool isData) {
    if (isData) return Resources::List("", dataSuffix);
    std::vector<std::string> paths;
    for (const AssetKind& kind : Kinds()) {
        if (kind.type == &type) std::ranges::move(Resources::List("", kind.suffix), std::back_inserter(paths));
    }
    return paths;
}

}  // namespace

ENGINE_TYPE(DataAsset) {}

bool detail::RegisterAssetKind(const std::type_info& type, const char* suffix, AssetLoader load) {
    Kinds().push_back({&TypeInfo::For(type), suffix, load});
    return true;
}

std::shared_ptr<void> detail::LoadAsset(const TypeInfo& type, bool isData, std::string_view path) {
    return isData ? CastData(LoadData(path), type) : LoadOther(type, path);
}

std::shared_ptr<void> detail::ReadAsset(const TypeInfo& type, bool isData, const Node& node) {
    if (node.IsNull()) return nullptr;
    if (!node.IsScalar()) return ReadInPlace(type, isData, node);
    if (std::shared_ptr<void> asset = LoadAsset(type, isData, node.Text())) return asset;
    // Tells a wrong type from a missing file. The asset is already in the store by now, so this
    // second call is a lookup.
    if (isData && LoadData(node.Text())) node.Fail("'" + node.Text() + "' is not a " + type.name);
    node.FailUnknown(type.name, node.Text(), PathsOf(type, isData));
}

Node detail::WriteAsset(const void* asset) {
    if (!asset) return {};
    // Searches by address, as assets do not carry their full path. One built in place is in
    // neither map and ends as "(unnamed)".
    for (const auto& [path, data] : Loaded().data) {
        if (data.get() == asset) return Node::String(path);
    }
    for (const auto& [type, loaded] : Loaded().others) {
        for (const auto& [path, other] : loaded) {
            if (other.get() == asset) return Node::String(path);
        }
    }
    return Node::String("(unnamed)");
}

void Resources::ReleaseUnused() {
    // A count of 1 is the store's own. This is a single pass, so an asset held by another that is
    // dropped later in the pass stays until the next call.
    std::erase_if(Loaded().data, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t Resources::KeptCount() {
    std::size_t count = Loaded().data.size();
    // Entries still being loaded are counted as well.
    for (const auto& [type, byPath] : Loaded().others) count += byPath.size();
    return count;
}

bool Resources::Check(std::string_view fileName) {
    bool known = false;
    const auto check = [&](std::string_view suffix, FunctionRef<void(std::string_view)> load) {
        if (!fileName.ends_with(suffix)) return;
        // Set before loading, so that a matching suffix counts as known whatever the load returns.
        // "UI/Menu.asset.yaml" is loaded as "UI/Menu".
        known = true;
        load(fileName.substr(0, fileName.size() - suffix.size()));
    };
    check(dataSuffix, [](std::string_view path) { LoadData(path); });
    check(templateSuffix, [](std::string_view path) { LoadTemplate(path); });
    check(sceneSuffix, [](std::string_view path) { CheckScene(path); });
    // There is no early exit, so a suffix shared by several kinds is tried with each of them.
    // Errors leave as exceptions.
    for (const AssetKind& kind : Kinds())
        check(kind.suffix, [&](std::string_view path) { LoadOther(*kind.type, path); });
    return known;
}

}  // namespace engine
