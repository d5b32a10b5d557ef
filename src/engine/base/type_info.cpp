/*
 * Holds one description for each class asked about, and uses these descriptions to load, store,
 * copy and look into objects whose C++ type the caller does not know. TypeInfo::For makes a
 * description on first request, and Register then lets it be found by name. Reflected pairs a
 * description with an address; a walk towards the bases moves both together, so members reach the
 * subobject that declares them. Reading takes a strict or a repairing path, depending on
 * context.repairs. Storing and copying first let the source prepare itself through beforeStore,
 * and a load or copy ends by telling the target through afterLoad.
 */
#include "engine/base/type_info.hpp"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeindex>

#include "engine/base/errors.hpp"

namespace engine {
namespace {

// The first map owns the descriptions and the second points into it. This holds because an
// unordered_map keeps its elements in place when it grows, so pointers and references handed out
// earlier stay valid.
struct Registry {
    std::unordered_map<std::type_index, TypeInfo> byType;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

// Made on first use, so that static initializers in any source file can register with it, and left
// undeleted, so that code running at exit can still look types up.
Registry& Types() {
    static Registry& registry = *new Registry;
    return registry;
}

// The address must go through toBase, because a base subobject need not start where the whole
// object does. Above the topmost class the result is empty, which is what ends the loops that
// climb with it. The given type must not be null.
Reflected BaseOf(Reflected instance) {
    return instance.type->base ? Reflected{instance.type->base, instance.type->toBase(instance.address)} : Reflected{};
}

// Searches the nearest class first, so a member hides one of the same name in a base. The result
// is bound to the address of the class that declares the member, not to that of the instance first
// asked.
template <class Bound, class Member>
Bound FindMember(Reflected instance, std::deque<Member> TypeInfo::*members, std::string_view name) {
    for (; instance.type; instance = BaseOf(instance)) {
        for (const Member& member : instance.type->*members) {
            if (member.name == name) return {&member, instance.address};
        }
    }
    return {};
}

template <class Member>
std::vector<std::string> MemberNames(const TypeInfo* type, std::deque<Member> TypeInfo::*members) {
    std::vector<std::string> names;
    for (; type; type = type->base) {
        for (const Member& member : type->*members) names.push_back(member.name);
    }
    return names;
}

/// Calls the nearest class's callback; one that wants its base's too calls that itself.
void Notify(Reflected instance, std::function<void(void*)> TypeInfo::*callback) {
    while (instance.type && !(instance.type->*callback)) instance = BaseOf(instance);
    // The address has climbed along with the type, so the callback gets a pointer to the class
    // that set it. Nothing is called when no class in the chain has one.
    if (instance.type) (instance.type->*callback)(instance.address);
}

// Both sides climb in step and the fields are taken from the target's type alone, so the two must
// be of the same class. The copy is made inside both visits, the one place where the two values
// are at hand together.
void CopyFields(Reflected to, Reflected from, const Remap& remap) {
    if (to.type->base) CopyFields(BaseOf(to), BaseOf(from), remap);
    for (const Field& field : to.type->fields) {
        if (!field.stored) continue;
        field.access(field, from.address, false, [&](void* source) {
            field.access(field, to.address, true, [&](void* target) { field.type->copy(target, source, remap); });
        });
    }
}

/// A value as it would be written, cut short: a stored text may be as long as the store allows.
std::string Clipped(const Node& value) {
    // The quotes count too: a text of 45 characters becomes 47 with them, and is shown as the
    // opening quote, 39 characters and "... (47 characters)".
    constexpr std::size_t shown = 40;
    std::string text = value.IsNull() ? "null" : value.IsString() ? "\"" + value.Text() + "\"" : value.ToText();
    if (text.size() > shown) text = text.substr(0, shown) + fmt::format("... ({} characters)", text.size());
    return text;
}

// The match must be exact. Callers cast the visited pointer straight to the expected type, so not
// even a related type may pass.
void CheckType(const Field& field, const std::type_info& expected) {
    if (field.type->id == expected) return;
    throw CastError(
        fmt::format("'{}' is a {}, not a {}", field.name, SourceName(field.type->id), SourceName(expected)));
}

}  // namespace

std::string SourceName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it is released with free. It gives null
    // for a name it cannot read, and the raw name then serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string Repairs::Path() const {
    std::string joined;
    // A dot goes before a step unless it is the first or an index: "a", "[2]" and "b" give
    // "a[2].b".
    for (const std::string& step : path) joined += (joined.empty() || step.starts_with('[') ? "" : ".") + step;
    return joined;
}

void Repairs::Add(std::string_view what) {
    // An error may quote a stored text whole.
    constexpr std::size_t longest = 200;
    const std::string where = Path();
    done.push_back(fmt::format("{}{}{}{}", where, where.empty() ? "" : " ", what.substr(0, longest),
                               what.size() > longest ? "..." : ""));
}

// Null comes back as null, since Add takes references and so can never have entered it as an
// original.
Object* Remap::operator()(const Object* original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? const_cast<Object*>(original) : found->second;
}

TypeInfo& TypeInfo::For(const std::type_info& type) {
    const auto [entry, added] = Types().byType.try_emplace(type);
    TypeInfo& info = entry->second;
    if (added) {
        // The new entry is already counted, so the first type gets 0 and the next 1.
        info.index = static_cast<int>(Types().byType.size()) - 1;
        info.fullName = SourceName(type);
        // Takes what follows the last colon before any template arguments: "kelbot::SpringPad"
        // gives "SpringPad", and "a::Box<b::Item>" gives "Box<b::Item>". With no colon, rfind
        // gives npos, which plus 1 wraps to 0 and keeps the whole name.
        info.name = info.fullName.substr(info.fullName.rfind(':', info.fullName.find('<')) + 1);
    }
    return info;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Named(std::string_view name, const TypeInfo& base, const Node& where) {
    // The same test serves the lookup and the list of names for the error, so a name suggested
    // there is one that would have been taken.
    const auto usable = [&](const TypeInfo* type) { return type && type->create && type->IsA(base); };
    if (const TypeInfo* type = Find(name); usable(type)) return *type;

    std::vector<std::string> names;
    for (const TypeInfo* type : All()) {
        if (usable(type)) names.push_back(type->name);
    }
    where.FailUnknown(base.name, name, names);
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Types().byName) {
        // A type registered under several names has an entry for each. The one that matches its
        // current name is kept, so it is listed once.
        if (name == type->name) all.push_back(type);
    }
    return all;
}

void TypeInfo::Register(std::string_view registeredName) {
    name = registeredName;
    // An existing entry is left alone, so registering the same class twice under one name does no
    // harm, while a second class under it throws. Registering "A" and then "B" on one class leaves
    // both names leading to it, with "B" as its name.
    if (Types().byName.try_emplace(name, this).first->second != this) {
        throw InvalidOperationError("Two classes are registered as " + name);
    }
}

bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

// Adjusts the address at each step up, and gives null when `other` is not among the bases.
void* TypeInfo::CastTo(const TypeInfo& other, void* instance) const {
    if (this == &other) return instance;
    return base ? base->CastTo(other, toBase(instance)) : nullptr;
}

void BoundField::Look(const std::type_info& expected, FunctionRef<void(void*)> visit) const {
    CheckType(*field, expected);
    field->access(*field, owner, false, visit);
}

void BoundField::Change(const std::type_info& expected, FunctionRef<void(void*)> visit) const {
    CheckType(*field, expected);
    if (!field->stored) throw InvalidOperationError("'" + field->name + "' can only be read");
    field->access(*field, owner, true, visit);
    // Runs after the new value is in place. Loading and copying use the field's access directly,
    // so they do not come through here; they end with afterLoad instead.
    if (field->onChange) field->onChange(owner);
}

Node BoundField::Write() const {
    Node node;
    field->access(*field, owner, false, [&](void* value) { node = field->type->write(value); });
    return node;
}

Arguments::Arguments(const Operation& operation, const Node& given, LoadContext& context) {
    const std::size_t wanted = operation.parameters.size();
    // With one parameter the whole node is the value, so a list counts as one argument. With two,
    // the node must hold two items. Null counts as no argument, even where one is wanted.
    const std::size_t count = given.IsNull() ? 0 : wanted > 1 ? given.Items().size() : 1;
    if (count != wanted) given.Fail(fmt::format("'{}' takes {} argument(s), not {}", operation.name, wanted, count));

    for (std::size_t i = 0; i < wanted; ++i) {
        const ValueType* type = operation.parameters[i].type;
        if (!type) given.Fail(fmt::format("content cannot give argument {} of '{}'", i + 1, operation.name));
        // Add makes an empty value of the type, and read fills it in place.
        type->read(Add(*type), wanted > 1 ? given.Items()[i] : given, context);
    }
}

Arguments Arguments::Copy(const Remap& remap) const {
    Arguments copy;
    // Each value gets storage of its own, and the remap lets references into a copied tree lead to
    // the copies.
    for (const auto& [type, value] : values) type->copy(copy.Add(*type), value.get(), remap);
    return copy;
}

void* Arguments::Add(const ValueType& type) {
    // The pointer kept is to the value itself, not to its slot in `values`, so it stays good when
    // that vector grows. Both lists keep the order of the parameters.
    return pointers.emplace_back(values.emplace_back(&type, type.create()).second.get());
}

BoundField Reflected::FindField(std::string_view name) const {
    return FindMember<BoundField>(*this, &TypeInfo::fields, name);
}

BoundOperation Reflected::FindOperation(std::string_view name) const {
    return FindMember<BoundOperation>(*this, &TypeInfo::operations, name);
}

BoundField Reflected::RequireField(std::string_view name, const Node& where) const {
    if (const BoundField found = FindField(name)) return found;
    where.FailUnknown("field of " + type->name, name, MemberNames(type, &TypeInfo::fields));
}

BoundOperation Reflected::RequireOperation(std::string_view name, const Node& where) const {
    if (const BoundOperation found = FindOperation(name)) return found;
    where.FailUnknown("operation of " + type->name, name, MemberNames(type, &TypeInfo::operations));
}

void Reflected::ForEachField(FunctionRef<void(BoundField)> visit) const {
    if (type->base) BaseOf(*this).ForEachField(visit);
    for (const Field& field : type->fields) visit({&field, address});
}

void Reflected::Read(const Node& map, LoadContext& context) const {
    if (context.repairs) return ReadStored(map, context);
    for (const Node& entry : map.Entries()) {
        const BoundField bound = RequireField(entry.key, entry);
        const Field& field = *bound.field;
        if (!field.stored) entry.Fail("'" + field.name + "' can only be read");
        field.access(field, bound.owner, true, [&](void* value) {
            field.type->read(value, entry, context);
            // Judged after the read, because the test works on the typed value and not on the
            // node.
            if (field.accepts && !field.accepts(value)) {
                entry.Fail(fmt::format("expected {} for '{}', found {}", field.accepted, field.name, Clipped(entry)));
            }
        });
    }
    Notify(*this, &TypeInfo::afterLoad);
}

void Reflected::ReadStored(const Node& map, LoadContext& context) const {
    Repairs& repairs = *context.repairs;
    for (const Node& entry : map.Entries()) {
        // Lives for one turn of the loop, so repairs noted by nested reads carry this entry in
        // their path, and it is taken off again on `continue` or a throw.
        const Repairs::Step step(repairs, entry.key);
        const BoundField bound = FindField(entry.key);
        if (!bound || !bound.field->stored) {
            repairs.Add(fmt::format("is no field of {}: it is passed over", type->name));
            continue;
        }
        const Field& field = *bound.field;
        field.access(field, bound.owner, true, [&](void* value) {
            // A failed read may leave the value half changed, so what the instance held before is
            // set aside. That earlier value is the default a repair falls back on.
            const std::shared_ptr<void> before = field.type->create();
            field.type->copy(before.get(), value, Remap());
            std::string problem;
            try {
                field.type->read(value, entry, context);
                if (!field.accepts || field.accepts(value)) return;
                problem = "not " + field.accepted;
            } catch (const Error&) {
                problem = "unreadable";
            }
            field.type->copy(value, before.get(), Remap());
            const std::string was = Clipped(entry);
            // A record is dropped rather than given a default that says which record it is, or that does not fit.
            if (field.required || (field.accepts && !field.accepts(value))) {
                throw ContentError(fmt::format("'{}' is {}, {}", field.name, was, problem));
            }
            repairs.Add(fmt::format("is {}, {}: it takes {}", was, problem, Clipped(field.type->write(value))));
        });
    }
    // What the record has not given must do too.
    ForEachField([&](BoundField bound) {
        const Field& field = *bound.field;
        // Entries in the map were dealt with above. A missing required field always fails; another
        // passes if the value the instance already holds is accepted.
        if (!field.stored || !(field.required || field.accepts) || map.Find(field.name)) return;
        bool usable = !field.required;
        if (usable) field.access(field, bound.owner, false, [&](void* value) { usable = field.accepts(value); });
        if (!usable) throw ContentError(fmt::format("'{}' is missing", field.name));
    });
    Notify(*this, &TypeInfo::afterLoad);
    // Comes after afterLoad, so it sees what that has set up. The nearest class's handler alone is
    // called, as with the other callbacks.
    for (Reflected at = *this; at.type; at = BaseOf(at)) {
        if (at.type->mend) {
            at.type->mend(at.address, repairs);
            break;
        }
    }
}

Node Reflected::Write() const {
    // Must come before the fields are visited, so that what it brings up to date is what gets
    // written. It may therefore change the instance.
    Notify(*this, &TypeInfo::beforeStore);
    Node map = Node::Map();
    ForEachField([&](BoundField bound) {
        if (bound.field->stored) map.Set(bound.field->name, bound.Write());
    });
    return map;
}

// Follows the same order as storing and loading again, but without nodes in between. The source
// loses its const because the callbacks take a plain pointer, and its beforeStore may change it.
void Reflected::CopyFrom(const void* from, const Remap& remap) const {
    const Reflected source{type, const_cast<void*>(from)};
    Notify(source, &TypeInfo::beforeStore);
    CopyFields(*this, source, remap);
    Notify(*this, &TypeInfo::afterLoad);
}

}  // namespace engine
