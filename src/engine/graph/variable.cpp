/*
 * Turns the type names in content into variables, and decides which types may exchange values.
 * Registration fills one table of plain types, which Create, Name and TypeNames read. Get and Set
 * call Require before they touch the value, and it throws when Fits says no.
 */
#include "engine/graph/variable.hpp"

#include <algorithm>

#include "engine/scene/component.hpp"

namespace engine {
namespace {

struct PlainType {
    std::string name;
    const TypeInfo* storage;
    detail::VariableFactory factory;
};

// Made at the first call, so a registration that runs during static initialisation finds the table
// whatever the order of the files.
std::vector<PlainType>& PlainTypes() {
    static std::vector<PlainType> types;
    return types;
}

bool IsVector(const TypeInfo* storage) { return storage == &TypeOf<Vector2>() || storage == &TypeOf<Vector3>(); }

/// Only the bases of scene classes are known. An object of any class may implement an interface.
bool MayNameOneObject(const TypeInfo& a, const TypeInfo& b) {
    // Two scene classes fit only if one derives from the other, since no object could be both
    // otherwise. With another class on either side the answer is yes, and a mismatch shows only
    // when Get casts the object.
    const auto isSceneClass = [](const TypeInfo& type) {
        return type.IsA(TypeOf<Component>()) || &type == &TypeOf<SceneObject>() || &type == &TypeOf<Transform>();
    };
    return !isSceneClass(a) || !isSceneClass(b) || a.IsA(b) || b.IsA(a);
}

}  // namespace

ENGINE_REGISTRATION = RegisterVariableType<bool>("bool") && RegisterVariableType<int>("int") &&
                      RegisterVariableType<float>("float") && RegisterVariableType<std::string>("string") &&
                      RegisterVariableType<Vector2>("Vector2") && RegisterVariableType<Vector3>("Vector3") &&
                      RegisterVariableType<Color>("Color");

bool detail::RegisterVariableFactory(const char* typeName, const TypeInfo& storage, VariableFactory factory) {
    PlainTypes().push_back({typeName, &storage, factory});
    // A false here would end the `&&` chain of registrations early.
    return true;
}

std::string detail::ReferenceText(const Object* target) { return target ? target->Path() : "|NULL|"; }

Ref<Object> detail::ReadReference(const TypeInfo& target, const Node& node, LoadContext& context) {
    if (node.IsNull()) return nullptr;
    const auto fits = [&](Object& candidate) { return Reflected::Of(candidate).type->IsA(target); };
    return &context.Resolve(node, fits, target.name);
}

bool VariableType::Fits(const VariableType& other) const {
    // References are judged by their targets alone. For the rest all three fields must agree, so
    // an int does not fit an enumeration although both are stored as int. Vector2 and Vector3 fit
    // each other because Get and Set convert between them.
    if (target && other.target) return target == other.target || MayNameOneObject(*target, *other.target);
    return *this == other || (IsVector(storage) && IsVector(other.storage));
}

std::string VariableType::Name() const {
    // Storage cannot tell these apart: it is int for every enumeration and Ref<Object> for every
    // reference.
    if (enumeration) return enumeration->name;
    if (target) return target->name;
    const auto plain = std::ranges::find(PlainTypes(), storage, &PlainType::storage);
    return plain == PlainTypes().end() ? storage->name : plain->name;
}

std::unique_ptr<Variable> Variable::Create(std::string name, std::string_view typeName) {
    // The order settles a name that occurs twice: a plain type wins over an enumeration, and that
    // over a class.
    for (const PlainType& plain : PlainTypes()) {
        if (plain.name == typeName) return plain.factory(std::move(name));
    }
    if (const EnumInfo* enumeration = EnumInfo::Find(typeName)) {
        return std::make_unique<detail::StoredVariable<int>>(std::move(name),
                                                             VariableType{&TypeOf<int>(), enumeration});
    }
    if (const TypeInfo* target = TypeInfo::Find(typeName)) {
        const VariableType type{&TypeOf<Ref<Object>>(), nullptr, target};
        return std::make_unique<detail::StoredVariable<Ref<Object>>>(std::move(name), type);
    }
    return nullptr;
}

std::vector<std::string> Variable::TypeNames() {
    std::vector<std::string> names;
    for (const PlainType& plain : PlainTypes()) names.push_back(plain.name);
    for (const TypeInfo* type : TypeInfo::All()) names.push_back(type->name);
    return names;
}

void Variable::Require(const VariableType& wanted) const {
    if (!type.Fits(wanted))
        throw CastError(Format("variable '{0}' is a {1}, not a {2}", name, type.Name(), wanted.Name()));
}

}  // namespace engine
