/*
 * Turns the path and property names of an animation track into a target that can be read and
 * written: a property, its first float and a count of floats. Find resolves the object, then a
 * built-in name or a component's field, then an optional element such as x. A property's width
 * decides how it is used afterwards. With a width above 0 it goes through ReadNumbers and
 * WriteNumbers as up to four floats; with width 0 it is switched as a whole value through
 * ReadSwitched and WriteSwitched. The kind tells whether the holder is a component or a scene
 * object, which the casts rely on.
 */
#include "engine/animation/animated_property.hpp"

#include <cstring>

#include "engine/assets/object_path.hpp"

namespace engine {
namespace {

/// How many floats a value of that type is made of; 0 for any other type.
int FloatCount(const ValueType& type) {
    if (type.Is<float>()) return 1;
    if (type.Is<Vector2>()) return 2;
    if (type.Is<Vector3>()) return 3;
    if (type.Is<Vector4>() || type.Is<Color>()) return 4;
    return 0;
}

// Both spellings work for any type, so "b" and "z" each give 2. The width limits the search: "z"
// on a Vector2 fails, and with width 0 every name does. By the time it fails, `known` holds all
// the names that would have been accepted.
int ElementIndex(const std::string& name, int width, const Node& where) {
    std::vector<std::string> known;
    for (int i = 0; i < width; ++i) {
        known.insert(known.end(), {std::string(1, "xyzw"[i]), std::string(1, "rgba"[i])});
        if (name == known[2 * i] || name == known[2 * i + 1]) return i;
    }
    where.FailUnknown("element", name, known);
}

Track::Numbers ToNumbers(Vector3 vector) { return {vector.x, vector.y, vector.z, 0}; }

// The types' copy function asks for a Remap; this empty one serves copies in which no reference is
// to be redirected.
const Remap& Unmapped() {
    static const Remap remap;
    return remap;
}

}  // namespace

SceneObject& FindAnimatedObject(SceneObject& root, std::string_view path, const Node& where) {
    return ResolveDescendant(path, &root, root.GetScene(), where);
}

AnimatedProperty::Target AnimatedProperty::Find(SceneObject& root, const Track& track) {
    const Node& where = track.source;
    std::span<const std::string> names = track.property;
    Target target = FindOnObject(FindAnimatedObject(root, track.path, where), names, where);
    const int width = target.property.width;

    // A count of 0 means that the whole property is still meant. Names such as "x" and "angle"
    // arrive with a count of 1 and take no further element, so "x" followed by "y" fails below.
    if (!names.empty() && target.count == 0) {
        target.first = ElementIndex(names.front(), width, where);
        target.count = 1;
        names = names.subspan(1);
    }
    if (!names.empty()) where.Fail("'" + where.key + "' has no element '" + names.front() + "'");

    // A value not made of floats cannot be blended, so the track's keys are prepared in the
    // property's own type instead.
    if (width == 0) {
        track.Prepare(target.property.SwitchedType());
        target.count = 1;
        return target;
    }
    // With a whole Vector3, `most` is 3: a track of one number drives x and y, and one of three
    // drives all. A colour has 4, so one number drives r, g and b. A Vector2 gets its one number
    // in both places, and a single element takes exactly one.
    const int most = target.count > 0 ? target.count : width;
    if (track.Width() == 0 || track.Width() > most) {
        where.Fail(Format("'{0}' takes numbers, at most {1} a value", where.key, most));
    }
    // One number for a whole vector or colour leaves out z and alpha.
    target.count = track.Width() > 1 || most <= 2 ? std::max(track.Width(), std::min(most, 2)) : most - 1;
    return target;
}

/// Takes the names it uses off the front of `names`.
AnimatedProperty::Target AnimatedProperty::FindOnObject(SceneObject& object, std::span<const std::string>& names,
                                                        const Node& where) {
    // `first` and `count` pick floats out of the property: "angle" is float 2 of the rotation, its
    // z. A count of 0 takes the whole.
    struct Builtin {
        std::string_view name;
        Kind kind;
        int first, count;
    };
    static constexpr Builtin builtins[] = {
        {"position", Kind::Position, 0, 0}, {"x", Kind::Position, 0, 1},     {"y", Kind::Position, 1, 1},
        {"rotation", Kind::Rotation, 0, 0}, {"angle", Kind::Rotation, 2, 1}, {"scale", Kind::Scale, 0, 0},
        {"active", Kind::Active, 0, 0},
    };
    // Expects at least one name. Built-in names win over fields, so a component's own field called
    // "scale" is reached only by putting the component's type in front.
    for (const Builtin& builtin : builtins) {
        if (builtin.name != names.front()) continue;
        names = names.subspan(1);
        return {{builtin.kind, object, builtin.kind == Kind::Active ? 0 : 3}, builtin.first, builtin.count};
    }
    return {FindField(object, names, where)};
}

AnimatedProperty AnimatedProperty::FindField(SceneObject& object, std::span<const std::string>& names,
                                             const Node& where) {
    // A lone name is never taken for a type. With two or more, the first is tried as one, and if
    // it is no type it must be a field, as in a field followed by "x".
    const TypeInfo* wanted = names.size() > 1 ? TypeInfo::Find(names.front()) : nullptr;
    if (wanted) {
        if (!object.GetComponent(*wanted)) where.Fail(object.Path() + " has no " + wanted->name);
        names = names.subspan(1);
    }
    // Components of a derived type count too. Without a type, all components are searched and the
    // first one with a stored field of that name wins.
    const auto isCandidate = [&](const Component* component) { return !wanted || component->GetType().IsA(*wanted); };

    for (Component* component : object.Components()) {
        const BoundField field =
            isCandidate(component) ? Reflected::Of(*component).FindField(names.front()) : BoundField();
        if (!field || !field.field->stored) continue;
        names = names.subspan(1);
        // A field of another type, such as an int, gets width 0 here and so becomes a switched
        // property.
        AnimatedProperty property(Kind::Field, *component, FloatCount(*field.field->type));
        property.field = field;
        return property;
    }

    std::vector<std::string> known{"position", "rotation", "angle", "scale", "active"};
    for (const Component* component : object.Components()) {
        if (!isCandidate(component)) continue;
        Reflected::Of(*component).ForEachField([&](BoundField field) {
            if (field.field->stored) known.push_back(field.field->name);
        });
    }
    where.FailUnknown("property of " + object.Path(), names.front(), known);
}

// Leaves out which floats are driven, so tracks on "x" and "y" of one object share the same
// property. For built-in kinds the fields are both empty and the holder decides.
bool AnimatedProperty::operator==(const AnimatedProperty& other) const {
    return kind == other.kind && holder == other.holder && field.field == other.field.field;
}

bool AnimatedProperty::IsBelow(const SceneObject& root) const {
    if (!holder) return false;
    const SceneObject& object =
        kind == Kind::Field ? static_cast<Component&>(*holder).GetObject() : static_cast<SceneObject&>(*holder);
    return object.IsWithin(root);
}

Track::Numbers AnimatedProperty::ReadNumbers() const {
    if (kind == Kind::Field) {
        // Floats beyond the width stay 0. The copy relies on the type being nothing but `width`
        // floats in a row.
        Track::Numbers numbers{};
        field.Look(field.field->type->id, [&](void* value) { std::memcpy(&numbers, value, width * sizeof(float)); });
        return numbers;
    }
    return ReadPose(kind, static_cast<SceneObject&>(*holder).GetTransform());
}

Track::Numbers AnimatedProperty::ReadPose(Kind kind, const Transform& transform) {
    if (kind == Kind::Position) return ToNumbers(transform.LocalPosition());
    if (kind == Kind::Scale) return ToNumbers(transform.LocalScale());

    Track::Numbers angles = ToNumbers(transform.LocalEulerAngles());
    // Brings each angle to the shortest signed turn from 0, so 350 is read as -10 and blending
    // does not go the long way round.
    for (float& angle : angles) angle = Math::DeltaAngle(0, angle);
    return angles;
}

void AnimatedProperty::WriteNumbers(const Track::Numbers& numbers) const {
    if (kind == Kind::Field) {
        field.Change(field.field->type->id, [&](void* value) { std::memcpy(value, &numbers, width * sizeof(float)); });
        return;
    }
    WritePose(kind, static_cast<SceneObject&>(*holder).GetTransform(), numbers);
}

// Writes all three components. A caller that drives only x has to pass y and z as they were read,
// or they are overwritten.
void AnimatedProperty::WritePose(Kind kind, Transform& transform, const Track::Numbers& numbers) {
    const Vector3 vector(numbers[0], numbers[1], numbers[2]);
    if (kind == Kind::Position) return transform.SetLocalPosition(vector);
    if (kind == Kind::Scale) return transform.SetLocalScale(vector);

    // Angles do not survive the way through a quaternion exactly, so an unchanged rotation is noticed here.
    const Quaternion rotation = Quaternion::Euler(vector);
    const Quaternion current = transform.LocalRotation();
    // The comparison is bitwise, so a quaternion and its negative count as different although they
    // turn alike.
    if (std::memcmp(&rotation, &current, sizeof rotation) != 0) transform.SetLocalRotation(rotation);
}

const ValueType& AnimatedProperty::SwitchedType() const {
    return kind == Kind::Active ? ValueTypeOf<bool>() : *field.field->type;
}

// `value` must point to an object of SwitchedType. For Active it is the object's own flag,
// whatever its parents are.
void AnimatedProperty::ReadSwitched(void* value) const {
    if (kind == Kind::Active) {
        *static_cast<bool*>(value) = static_cast<SceneObject&>(*holder).ActiveSelf();
    } else {
        field.Look(SwitchedType().id, [&](void* current) { SwitchedType().copy(value, current, Unmapped()); });
    }
}

void AnimatedProperty::WriteSwitched(const void* value) const {
    if (kind == Kind::Active) {
        static_cast<SceneObject&>(*holder).SetActive(*static_cast<const bool*>(value));
    } else {
        field.Change(SwitchedType().id, [&](void* current) { SwitchedType().copy(current, value, Unmapped()); });
    }
}

}  // namespace engine
