#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/event.hpp"
#include "engine/base/function_ref.hpp"
#include "engine/base/node.hpp"

namespace engine {

/// The class's name in the source, namespace included.
std::string SourceName(const std::type_info& type);

/// What a read of stored data put right. Content is read without one, so that whatever it holds that cannot be used
/// fails with its file and line; stored data is better kept in part than lost whole.
class Repairs {
public:
    /// Names the field or item being read, for as long as it lives.
    class Step {
    public:
        Step(Repairs& repairs, std::string name) : repairs(repairs) { repairs.path.push_back(std::move(name)); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { repairs.path.pop_back(); }

    private:
        Repairs& repairs;
    };

    /// "m_stageDataList[2].m_tag": where the read is now.
    std::string Path() const;
    /// Records what was wrong at the current path, and what became of it.
    void Add(std::string_view what);

    /// Each begins with its path: "m_lastPlayWorld is 40, not 0 to 5: it takes 0".
    std::vector<std::string> done;

private:
    std::vector<std::string> path;
};

/// What reading a value may need from the file around it. This base serves data that can name only templates.
class LoadContext {
public:
    virtual ~LoadContext() = default;

    /// Finds the object that `path` names, and gives the first of it, its transform and its components that `fits`.
    /// `wanted` says what that is, for the error when none does.
    virtual Object& Resolve(const Node& path, FunctionRef<bool(Object&)> fits, std::string_view wanted);

    /// Set while stored data is read: a field that cannot be read, or holds a value that its description does not
    /// accept, takes its default; a record in a list that cannot do without such a field is dropped; an unknown
    /// field is passed over. Each of them is recorded here, and the rest is read as it is.
    Repairs* repairs = nullptr;
};

/// Which copy stands for which original while a tree of objects is copied.
class Remap {
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }
    /// The copy, or `original` itself when it lies outside the tree.
    Object* operator()(const Object* original) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

/// How values of one type are made, read, written and copied, for code that does not know the type.
struct ValueType {
    const std::type_info& id;
    std::shared_ptr<void> (*create)();
    void (*read)(void* value, const Node& node, LoadContext& context);
    Node (*write)(const void* value);
    void (*copy)(void* to, const void* from, const Remap& remap);

    template <class V>
    bool Is() const {
        return id == typeid(V);
    }
};

/// A described data member, or a getter and setter that stand for one.
struct Field {
    std::string name;
    const ValueType* type = nullptr;
    /// False for a value that can be looked at by name but is never loaded, copied or stored.
    bool stored = true;
    std::vector<std::any> annotations;
    std::function<void(void* owner)> onChange;
    /// Whether the game can use a value of it; null when it can use any value of its type. `accepted` says which,
    /// as "0 to 100".
    std::function<bool(const void* value)> accepts;
    std::string accepted;
    /// A stored record is dropped when this field cannot be used, rather than given its default: it says which
    /// record it is.
    bool required = false;

    void (*access)(const Field&, void* owner, bool write, FunctionRef<void(void* value)> visit) = nullptr;
    detail::MemberBytes getter, setter;
};

/// A member function that content may call by name.
struct Operation {
    struct Parameter {
        /// The type of a pointer to it, which a class that is only declared has too.
        const std::type_info* pointerType;
        /// Null when content cannot write such a value.
        const ValueType* type;
    };

    std::string name;
    std::vector<Parameter> parameters;
    /// Null when it returns nothing that content could hold.
    const ValueType* result = nullptr;

    void (*call)(const Operation&, void* owner, void* const* arguments, void* result) = nullptr;
    detail::MemberBytes method;
};

/// The one description of a class, from which it is loaded, copied, stored, animated and called by name.
class TypeInfo {
public:
    /// Every class has one; that of a class with no description holds only its names.
    static TypeInfo& For(const std::type_info& type);
    /// By registered name or former name; null if there is none.
    static const TypeInfo* Find(std::string_view name);
    /// The type that a scalar or a map's key names, which must be one that can be made and derive from `base`.
    static const TypeInfo& Named(std::string_view name, const TypeInfo& base, const Node& where);
    /// Every registered type, by name.
    static std::vector<const TypeInfo*> All();

    void Register(std::string_view registeredName);
    bool IsA(const TypeInfo& other) const;
    /// Turns a pointer to this class into one to its described base `other`.
    void* CastTo(const TypeInfo& other, void* instance) const;

    /// The first annotation of that type on the class itself, or null.
    template <class A>
    const A* FindAnnotation() const {
        for (const std::any& annotation : annotations) {
            if (const A* found = std::any_cast<A>(&annotation)) return found;
        }
        return nullptr;
    }

    /// What content calls it: "SpringPad".
    std::string name;
    /// With its namespace: "kelbot::SpringPad".
    std::string fullName;
    /// Small and dense, for tables by type.
    int index = 0;
    bool described = false;

    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    /// Null for a class that is abstract or has no default constructor.
    void* (*create)() = nullptr;
    /// For a component, the hooks it overrides.
    std::uint32_t hooks = 0;

    /// Its own; those of its bases are in theirs.
    std::deque<Field> fields;
    std::deque<Operation> operations;
    std::vector<std::any> annotations;
    std::function<void(void*)> beforeStore, afterLoad;
    /// Called after a record is read from stored data, to put right what its fields cannot see one by one.
    std::function<void(void*, Repairs&)> mend;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = TypeInfo::For(typeid(T));
    return info;
}

/// One field of one instance. It does not keep the instance alive.
struct BoundField {
    const Field* field = nullptr;
    void* owner = nullptr;

    explicit operator bool() const { return field; }

    /// `V` must be the field's type.
    template <class V>
    V Get() const {
        V result{};
        Look(typeid(V), [&](void* value) { result = *static_cast<V*>(value); });
        return result;
    }
    /// A write while the game runs: the field's change handler hears of it.
    template <class V>
    void Set(const V& newValue) const {
        Change(typeid(V), [&](void* value) { *static_cast<V*>(value) = newValue; });
    }

    void Look(const std::type_info& expected, FunctionRef<void(void*)> visit) const;
    void Change(const std::type_info& expected, FunctionRef<void(void*)> visit) const;
    Node Write() const;
};

/// One operation of one instance. It does not keep the instance alive.
struct BoundOperation {
    const Operation* operation = nullptr;
    void* owner = nullptr;

    explicit operator bool() const { return operation; }

    /// `arguments` point to values of the parameters' types; `result`, if given, to one of the result's.
    void Call(void* const* arguments = nullptr, void* result = nullptr) const {
        operation->call(*operation, owner, arguments, result);
    }
};

/// Constant arguments for an operation, read once from content.
class Arguments {
public:
    Arguments() = default;
    /// `given` is null for none, the value for one, and a list for several.
    Arguments(const Operation& operation, const Node& given, LoadContext& context);

    Arguments Copy(const Remap& remap) const;
    void* const* Pointers() const { return pointers.data(); }

private:
    void* Add(const ValueType& type);

    std::vector<std::pair<const ValueType*, std::shared_ptr<void>>> values;
    std::vector<void*> pointers;
};

/// An instance seen through its description.
struct Reflected {
    const TypeInfo* type = nullptr;
    void* address = nullptr;

    /// As the class it really is.
    template <class T>
    requires std::is_polymorphic_v<T>
    static Reflected Of(const T& instance) {
        return {&TypeInfo::For(typeid(instance)), const_cast<void*>(dynamic_cast<const void*>(&instance))};
    }

    /// These search the bases too, and give an empty result when there is no such name.
    BoundField FindField(std::string_view name) const;
    BoundOperation FindOperation(std::string_view name) const;
    /// These fail at `where`, with the nearest valid name.
    BoundField RequireField(std::string_view name, const Node& where) const;
    BoundOperation RequireOperation(std::string_view name, const Node& where) const;
    /// Those of the bases first, each class's in the order described.
    void ForEachField(FunctionRef<void(BoundField)> visit) const;

    /// Reads the fields that the map names and leaves the others as they are.
    void Read(const Node& map, LoadContext& context) const;
    /// The same for stored data, which `context.repairs` puts right where it must.
    void ReadStored(const Node& map, LoadContext& context) const;
    Node Write() const;
    /// `from` is an instance of the same class.
    void CopyFrom(const void* from, const Remap& remap) const;
};

}  // namespace engine
