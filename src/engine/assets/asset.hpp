#pragma once

#include <memory>
#include <string>

#include "engine/base/type.hpp"

namespace engine {

/// A shared, counted handle to something loaded or made at run time. Using an empty one throws.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Asset(std::shared_ptr<U> shared) : shared(std::move(shared)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Asset(const Asset<U>& other)
        : shared(other.Shared()) {}

    T* Get() const { return shared.get(); }
    const std::shared_ptr<T>& Shared() const { return shared; }
    explicit operator bool() const { return shared != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!shared) detail::ThrowEmptyReference(typeid(T*));
        return shared.get();
    }

    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> shared;
};

template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// The base of a described class whose instances are files: "Name.asset.yaml" holds "Type: {fields}".
class DataAsset {
public:
    static void Describe(Type<DataAsset>& type);
    virtual ~DataAsset() = default;

    /// Its file's base name.
    const std::string& AssetName() const { return assetName; }
    void SetAssetName(std::string name) { assetName = std::move(name); }

    /// Called once its fields are read.
    virtual void OnLoaded() {}

private:
    std::string assetName;
};

/// What the loader of a kind of asset is given.
struct AssetSource {
    /// The resource path, with no extension; empty for an asset written in place in a field.
    std::string path;
    /// The file that was found.
    std::string file;
    /// What it holds, for a kind whose files are YAML.
    const Node& document;

    /// The last part of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

namespace detail {
using AssetLoader = std::shared_ptr<void> (*)(const AssetSource&);
bool RegisterAssetKind(const std::type_info& type, const char* suffix, AssetLoader load);

/// These give a pointer to a `type`, which `isData` says is a `DataAsset`.
std::shared_ptr<void> LoadAsset(const TypeInfo& type, bool isData, std::string_view path);
std::shared_ptr<void> ReadAsset(const TypeInfo& type, bool isData, const Node& node);
Node WriteAsset(const void* asset);

template <class T>
const TypeInfo& AssetTypeOf() {
    if constexpr (std::is_base_of_v<DataAsset, T>) DescriptionOf<DescribedAs<T>>();
    return TypeOf<T>();
}
}  // namespace detail

/// A resource path, with or without "!asset". An asset whose file would be YAML may be written in place instead.
template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& asset, const Node& node, LoadContext&) {
        asset = std::static_pointer_cast<T>(
            detail::ReadAsset(detail::AssetTypeOf<std::remove_const_t<T>>(), std::is_base_of_v<DataAsset, T>, node));
    }
    static Node Write(const Asset<T>& asset) { return detail::WriteAsset(asset.Get()); }
};

}  // namespace engine

/// Defines how files with `suffix` become assets of a class that is no `DataAsset`. The body is given `source`:
///
///     ENGINE_ASSET(AudioClip, ".ogg") { return std::make_shared<AudioClip>(source.Name(), source.file); }
#define ENGINE_ASSET(T, suffix) ENGINE_ASSET_(T, suffix, ENGINE_JOIN(LoadAssetKind, __LINE__))
#define ENGINE_ASSET_(T, suffix, Load)                                                                             \
    static std::shared_ptr<T> Load(const ::engine::AssetSource& source);                                           \
    ENGINE_REGISTRATION = ::engine::detail::RegisterAssetKind(                                                     \
        typeid(T), suffix, [](const ::engine::AssetSource& from) -> std::shared_ptr<void> { return Load(from); }); \
    static std::shared_ptr<T> Load(const ::engine::AssetSource& source)
