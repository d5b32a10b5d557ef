#pragma once

#include "util/prelude.hpp"

namespace engine {
class BoxCollider2D;
}  // namespace engine

namespace kelbot {

/// Keeps a field of one component equal or opposite to a field of another, for authoring. Every operation tells
/// whether it changed anything.
class MirroringBase : public Component {
public:
    enum class Binding { None, Copy, Mirror };

    struct Bindings2D {
        Binding x{}, y{};
        bool operator==(const Bindings2D&) const = default;
    };
    struct Bindings3D {
        Binding x{}, y{}, z{};
        bool operator==(const Bindings3D&) const = default;
    };
    struct Bindings4D {
        Binding x{}, y{}, z{}, w{};
        bool operator==(const Bindings4D&) const = default;
    };
    struct BindingsColor {
        Binding a{}, r{}, g{}, b{};
        bool operator==(const BindingsColor&) const = default;
    };

    static bool BoolInverter(bool value) { return !value; }
    static int IntInverter(int value) { return -value; }
    static float FloatInverter(float value) { return -value; }

    /// For a single binding or a holder of them.
    template <class Bindings>
    static bool SyncBinding(const Bindings& source, Bindings& destination) {
        return std::exchange(destination, source) != source;
    }

    static bool SyncField(bool source, bool& destination, Binding binding);
    static bool SyncField(int source, int& destination, Binding binding);
    static bool SyncField(float source, float& destination, Binding binding);
    static bool SyncField(Vector2 source, Vector2& destination, Bindings2D bindings);
    static bool SyncField(Vector3 source, Vector3& destination, Bindings3D bindings);
    static bool SyncField(Vector4 source, Vector4& destination, Bindings4D bindings);
    static bool SyncField(Color source, Color& destination, BindingsColor bindings);

    /// Calls `setter` once with the new value, if there is one.
    template <class Value, class Bindings, class Setter>
    static bool SyncProperty(Value source, Value destination, Bindings bindings, Setter&& setter) {
        if (!SyncField(source, destination, bindings)) return false;
        setter(destination);
        return true;
    }
};

/// The mirror of one kind of component.
template <class T>
class MirroringBaseOf : public MirroringBase {};

class EditorOnlyBoxCollider2DMirroring : public MirroringBaseOf<BoxCollider2D> {};
class EditorOnlyTransformMirroring : public MirroringBaseOf<Transform> {};

}  // namespace kelbot
