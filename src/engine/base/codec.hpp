#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/curve.hpp"
#include "engine/base/enum_info.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/geometry.hpp"
#include "engine/base/matrix.hpp"
#include "engine/base/type_info.hpp"

namespace engine {

template <class T>
class Type;
/// The description of a class that declares its own `Describe`, run on first use.
template <class T>
const TypeInfo& DescriptionOf();

namespace detail {
template <class T>
T* DescribedClass(void (*)(Type<T>&));
}

template <class T>
concept HasDescription = requires {
    detail::DescribedClass(&T::Describe);
};
/// `T` itself, or the base whose `Describe` it inherits.
template <HasDescription T>
using DescribedAs = std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>;

/// How a field of type `V` is read and written. Specialise it for a value with a text form of its own:
///
///     static void Read(V& value, const Node& node, LoadContext& context);
///     static Node Write(const V& value);
///     static void Copy(V& to, const V& from, const Remap& remap);  // only if assignment will not do
template <class V>
struct Codec {};

template <class V>
concept Codable = requires {
    &Codec<V>::Read;
};

template <class V>
void ReadValue(V& value, const Node& node, LoadContext& context) {
    Codec<V>::Read(value, node, context);
}

/// Reads a value that names no object of a scene.
template <class V>
V ReadValue(const Node& node) {
    V value{};
    LoadContext context;
    ReadValue(value, node, context);
    return value;
}

template <class V>
Node WriteValue(const V& value) {
    return Codec<V>::Write(value);
}

template <class V>
void CopyValue(V& to, const V& from, const Remap& remap) {
    if constexpr (requires { &Codec<V>::Copy; }) {
        Codec<V>::Copy(to, from, remap);
    } else {
        to = from;
    }
}

template <class V>
const ValueType& ValueTypeOf() {
    static_assert(Codable<V>, "a field's type needs a Codec, or a Describe of its own");
    static constexpr ValueType type{
        typeid(V),
        []() -> std::shared_ptr<void> {
            return {new V(), +[](void* value) { delete static_cast<V*>(value); }};
        },
        [](void* value, const Node& node, LoadContext& context) { ReadValue(*static_cast<V*>(value), node, context); },
        [](const void* value) { return WriteValue(*static_cast<const V*>(value)); },
        [](void* to, const void* from, const Remap& remap) {
            CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), remap);
        }};
    return type;
}

/// Declares the codec of a value that is copied by assignment; its source file defines `Read` and `Write`.
#define ENGINE_CODEC(V)                                                     \
    template <>                                                             \
    struct Codec<V> {                                                       \
        static void Read(V& value, const Node& node, LoadContext& context); \
        static Node Write(const V& value);                                  \
    }

ENGINE_CODEC(bool);
ENGINE_CODEC(float);
ENGINE_CODEC(double);
ENGINE_CODEC(std::string);
ENGINE_CODEC(Vector2);
ENGINE_CODEC(Vector3);
ENGINE_CODEC(Vector4);
ENGINE_CODEC(Vector2Int);
ENGINE_CODEC(Quaternion);
ENGINE_CODEC(Matrix4x4);
ENGINE_CODEC(Rect);
ENGINE_CODEC(Bounds);
ENGINE_CODEC(Color);
ENGINE_CODEC(CurveKey);
ENGINE_CODEC(Curve);
ENGINE_CODEC(Node);

template <std::integral V>
struct Codec<V> {
    static void Read(V& value, const Node& node, LoadContext&) {
        constexpr std::int64_t max = std::min<std::uint64_t>(std::numeric_limits<V>::max(), INT64_MAX);
        value = static_cast<V>(node.AsInteger(std::numeric_limits<V>::min(), max));
    }
    static Node Write(V value) { return Node::Plain(std::to_string(value)); }
};

template <Enumeration V>
struct Codec<V> {
    static void Read(V& value, const Node& node, LoadContext&) { value = static_cast<V>(EnumOf<V>().Read(node)); }
    static Node Write(V value) { return EnumOf<V>().Write(static_cast<int>(value)); }
};

/// A described record: a map of the fields that differ from what it holds.
template <HasDescription V>
requires(!std::is_base_of_v<Object, V>) struct Codec<V> {
    using Record = DescribedAs<V>;
    static Reflected View(const Record& value) { return {&DescriptionOf<Record>(), const_cast<Record*>(&value)}; }

    static void Read(V& value, const Node& node, LoadContext& context) { View(value).Read(node, context); }
    static Node Write(const V& value) { return View(value).Write(); }
    static void Copy(V& to, const V& from, const Remap& remap) {
        View(to).CopyFrom(static_cast<const Record*>(&from), remap);
    }
};

namespace detail {
/// The position that a map's key names in a list of `size` items.
std::size_t ItemIndex(const Node& entry, std::size_t size);

/// A list replaces all the items; a map from positions changes only those.
template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Read(List& list, const Node& node, LoadContext& context) {
        const bool patch = node.IsMap();
        if (!patch && !Reset(list, node.Items().size())) {
            node.Fail("expected at most " + std::to_string(list.size()) + " items");
        }
        std::size_t next = 0;
        std::vector<std::size_t> dropped;
        for (const Node& item : patch ? node.Entries() : node.Items()) {
            const std::size_t index = patch ? ItemIndex(item, list.size()) : next++;
            if (!context.repairs) {
                Edit(list, index, [&](Item& value) { ReadValue(value, item, context); });
            } else if (!ReadStoredItem(list, index, item, context)) {
                dropped.push_back(index);
            }
        }
        if constexpr (kDropsItems) {
            for (auto index = dropped.rbegin(); index != dropped.rend(); ++index) list.erase(list.begin() + *index);
        }
    }
    static Node Write(const List& list) {
        Node node = Node::List();
        for (const auto& item : list) node.Append(WriteValue<Item>(item));
        return node;
    }
    static void Copy(List& to, const List& from, const Remap& remap) {
        Reset(to, from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            Edit(to, i, [&](Item& value) { CopyValue<Item>(value, from[i], remap); });
        }
    }

private:
    /// A record that cannot be read is dropped from a list that can shrink; a plain value, or one in a list that keeps
    /// its size, takes its default, so that the items after it keep their places.
    static constexpr bool kDropsItems = !std::is_scalar_v<Item> && requires(List& list) { list.erase(list.begin()); };

    /// Whether the item stays.
    static bool ReadStoredItem(List& list, std::size_t index, const Node& item, LoadContext& context) {
        const Repairs::Step step(*context.repairs, "[" + std::to_string(index) + "]");
        try {
            Edit(list, index, [&](Item& value) { ReadValue(value, item, context); });
            if constexpr (requires { list[index] == nullptr; }) {
                if (list[index] == nullptr) throw ContentError("it is empty");
            }
            return true;
        } catch (const Error& error) {
            if constexpr (kDropsItems) {
                context.repairs->Add(std::string("cannot be used, and is dropped: ") + error.what());
                return false;
            } else {
                Edit(list, index, [](Item& value) { value = Item(); });
                context.repairs->Add(std::string("cannot be used, and takes its default: ") + error.what());
                return true;
            }
        }
    }

    static bool Reset(List& list, std::size_t size) {
        list = List();
        if constexpr (requires { list.resize(size); }) list.resize(size);
        return size <= list.size();
    }
    template <class F>
    static void Edit(List& list, std::size_t i, F edit) {
        if constexpr (std::is_same_v<Item, bool>) {  // A vector of bools hands out no references.
            bool value = list[i];
            edit(value);
            list[i] = value;
        } else {
            edit(list[i]);
        }
    }
};

/// An owned value that may be absent.
template <class Holder, class V>
struct OptionalCodec {
    static void Read(Holder& holder, const Node& node, LoadContext& context) {
        if (node.IsNull()) return holder.reset();
        if (!holder) holder = Make();
        ReadValue(*holder, node, context);
    }
    static Node Write(const Holder& holder) { return holder ? WriteValue(*holder) : Node(); }
    static void Copy(Holder& to, const Holder& from, const Remap& remap) {
        to = from ? Make() : Holder();
        if (from) CopyValue(*to, *from, remap);
    }

private:
    static Holder Make() {
        if constexpr (std::is_same_v<Holder, std::optional<V>>) {
            return V();
        } else {
            return std::make_shared<V>();
        }
    }
};

struct TypedNode {
    const TypeInfo& type;
    const Node& fields;
};
/// Takes apart "Type" or "Type: {fields}", where the type is a subclass of `base`.
TypedNode ReadTypedNode(const TypeInfo& base, const Node& node);

/// Makes the instance that such a node describes. `adopt` takes it over, as a pointer to `base`, before the fields
/// are read.
void ReadSubclass(const TypeInfo& base, const Node& node, LoadContext& context, FunctionRef<void(void*)> adopt);
Node WriteSubclass(Reflected instance);
void CopySubclass(const TypeInfo& base, Reflected from, const Remap& remap, FunctionRef<void(void*)> adopt);
}  // namespace detail

template <class V>
struct Codec<std::vector<V>> : detail::ListCodec<std::vector<V>> {};
template <class V, std::size_t N>
struct Codec<std::array<V, N>> : detail::ListCodec<std::array<V, N>> {};
template <class V>
struct Codec<std::optional<V>> : detail::OptionalCodec<std::optional<V>, V> {};
/// A record with a stable address. A copy of its holder gets a record of its own.
template <class V>
struct Codec<std::shared_ptr<V>> : detail::OptionalCodec<std::shared_ptr<V>, V> {};

/// An owned instance of any registered subclass of `V`, written like a component: "Type: {fields}".
template <class V>
struct Codec<std::unique_ptr<V>> {
    static void Read(std::unique_ptr<V>& owned, const Node& node, LoadContext& context) {
        if (node.IsNull()) return owned.reset();
        detail::ReadSubclass(TypeOf<V>(), node, context, [&](void* made) { owned.reset(static_cast<V*>(made)); });
    }
    static Node Write(const std::unique_ptr<V>& owned) {
        return owned ? detail::WriteSubclass(Reflected::Of(*owned)) : Node();
    }
    static void Copy(std::unique_ptr<V>& to, const std::unique_ptr<V>& from, const Remap& remap) {
        if (!from) return to.reset();
        detail::CopySubclass(TypeOf<V>(), Reflected::Of(*from), remap,
                             [&](void* made) { to.reset(static_cast<V*>(made)); });
    }
};

/// Reading adds to the entries that the map already holds.
template <class K, class V, class Less>
struct Codec<std::map<K, V, Less>> {
    static void Read(std::map<K, V, Less>& map, const Node& node, LoadContext& context) {
        for (const Node& entry : node.Entries()) {
            ReadValue(map[ReadValue<K>(Node::Plain(entry.key).PlaceAt(entry))], entry, context);
        }
    }
    static Node Write(const std::map<K, V, Less>& map) {
        Node node = Node::Map();
        for (const auto& [key, value] : map) node.Set(WriteValue(key).Text(), WriteValue(value));
        return node;
    }
    static void Copy(std::map<K, V, Less>& to, const std::map<K, V, Less>& from, const Remap& remap) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, remap);
    }
};

/// A path from the object that holds the field, or "!asset Path" for a template.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node, LoadContext& context) {
        const auto fits = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        ref = node.IsNull() ? nullptr : dynamic_cast<T*>(&context.Resolve(node, fits, TypeOf<T>().name));
    }
    static Node Write(const Ref<T>& ref) {
        return ref ? Node::String(ref.template As<const Object>()->Path()) : Node();
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
        to = dynamic_cast<T*>(remap(from.template As<const Object>()));
    }
};

/// The calls that content binds to an event. What code added is never copied.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& event, const Node& node, LoadContext& context) {
        const std::array<const std::type_info*, sizeof...(Args)> arguments{&typeid(std::remove_cvref_t<Args>*)...};
        event.ReadBindings(node, context, arguments);
    }
    static Node Write(const Event<Args...>&) { return Node::List(); }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const Remap& remap) {
        to.CopyBindings(from, remap);
    }
};

}  // namespace engine
