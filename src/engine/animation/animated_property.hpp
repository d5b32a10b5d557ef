#pragma once

#include "engine/animation/track.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefetch.hpp"

namespace engine {

/// `root` for an empty path, else the descendant whose path ends so. Fails at `where`.
SceneObject& FindAnimatedObject(SceneObject& root, std::string_view path, const Node& where);

/// One property of one object that tracks write: up to four numbers, or a value that can only be switched.
class AnimatedProperty {
public:
    enum class Kind : std::uint8_t { Position, Rotation, Scale, Active, Field };
    /// The elements of a property that one track drives.
    struct Target;

    /// Fails at the track's line when it does not fit the object.
    static Target Find(SceneObject& root, const Track& track);

    bool operator==(const AnimatedProperty& other) const;
    /// False once its object is destroyed or has left the tree, as a part that breaks off does.
    bool IsBelow(const SceneObject& root) const;
    bool IsRotation() const { return kind == Kind::Rotation; }
    bool IsActiveFlagOf(const SceneObject& object) const { return kind == Kind::Active && holder.Get() == &object; }

    /// Asks for what reading and writing it touches first: its holder, and for a pose the transform.
    void AskAhead() const {
        Prefetch(holder.SlotEntry());
        const Object* target = holder.UncheckedTarget();
        if (kind != Kind::Field && target) target = &static_cast<const SceneObject*>(target)->GetTransform();
        Prefetch(target, 128);
    }

    /// 0 for a switched value.
    int Width() const { return width; }
    Track::Numbers ReadNumbers() const;
    void WriteNumbers(const Track::Numbers& numbers) const;

    Kind GetKind() const { return kind; }
    /// Whether it is the position, rotation or scale of `object` itself.
    bool IsPoseOf(const SceneObject& object) const {
        return kind <= Kind::Scale && holder.UncheckedTarget() == &object;
    }
    /// What ReadNumbers and WriteNumbers do for a position, rotation or scale of that kind, given the transform, which
    /// is not checked.
    static Track::Numbers ReadPose(Kind kind, const Transform& transform);
    static void WritePose(Kind kind, Transform& transform, const Track::Numbers& numbers);

    /// The type of a switched value.
    const ValueType& SwitchedType() const;
    void ReadSwitched(void* value) const;
    void WriteSwitched(const void* value) const;

private:
    AnimatedProperty(Kind kind, Object& holder, int width) : kind(kind), holder(&holder), width(width) {}

    static Target FindOnObject(SceneObject& object, std::span<const std::string>& names, const Node& where);
    static AnimatedProperty FindField(SceneObject& object, std::span<const std::string>& names, const Node& where);

    Kind kind;
    /// The component for a field, else the object.
    Ref<Object> holder;
    int width;
    BoundField field;
};

struct AnimatedProperty::Target {
    AnimatedProperty property;
    int first = 0;
    /// 0 until the track's own width has settled it.
    int count = 0;
};

}  // namespace engine
