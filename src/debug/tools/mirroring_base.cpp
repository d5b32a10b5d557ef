/*
 * Carries values from one field to another, equal or opposite, and reports whether the destination
 * changed. Vectors and colours are split into parts that each have their own binding, and every
 * part ends in the same single-value step.
 */
#include "debug/tools/mirroring_base.hpp"

namespace kelbot {
namespace {

using Binding = MirroringBase::Binding;

template <class T>
bool Sync(T source, T& destination, Binding binding, T (*invert)(T)) {
    // An unbound part is left untouched and counts as unchanged.
    if (binding == Binding::None) return false;
    const T value = binding == Binding::Mirror ? invert(source) : source;
    // The new value is written first and then compared with the old one that `exchange` returns.
    // Mirroring 3 onto 3 stores -3 and reports a change; the same call again reports none. A float
    // that is not a number differs even from itself, so it reports a change each time.
    return std::exchange(destination, value) != value;
}

/// Takes a list so that every axis is brought up to date, not only those up to the first change.
bool Any(std::initializer_list<bool> changes) { return std::ranges::any_of(changes, std::identity{}); }

}  // namespace

ENGINE_ENUM(MirroringBase::Binding, None, Copy, Mirror);
ENGINE_SUBTYPE(MirroringBase);
ENGINE_SUBTYPE(EditorOnlyBoxCollider2DMirroring);
ENGINE_SUBTYPE(EditorOnlyTransformMirroring);

bool MirroringBase::SyncField(bool source, bool& destination, Binding binding) {
    return Sync(source, destination, binding, &BoolInverter);
}

bool MirroringBase::SyncField(int source, int& destination, Binding binding) {
    return Sync(source, destination, binding, &IntInverter);
}

bool MirroringBase::SyncField(float source, float& destination, Binding binding) {
    return Sync(source, destination, binding, &FloatInverter);
}

bool MirroringBase::SyncField(Vector2 source, Vector2& destination, Bindings2D bindings) {
    // With `Copy` for x and `Mirror` for y, a source of (1, 2) turns (0, 0) into (1, -2).
    return Any({SyncField(source.x, destination.x, bindings.x), SyncField(source.y, destination.y, bindings.y)});
}

bool MirroringBase::SyncField(Vector3 source, Vector3& destination, Bindings3D bindings) {
    // Bindings start as `None`, so a z that nobody sets keeps the destination's depth while x and
    // y follow.
    return Any({SyncField(source.x, destination.x, bindings.x), SyncField(source.y, destination.y, bindings.y),
                SyncField(source.z, destination.z, bindings.z)});
}

bool MirroringBase::SyncField(Vector4 source, Vector4& destination, Bindings4D bindings) {
    return Any({SyncField(source.x, destination.x, bindings.x), SyncField(source.y, destination.y, bindings.y),
                SyncField(source.z, destination.z, bindings.z), SyncField(source.w, destination.w, bindings.w)});
}

bool MirroringBase::SyncField(Color source, Color& destination, BindingsColor bindings) {
    // Parts are matched by name. The holder declares `a` first, so a braced list of colour
    // bindings starts with the opacity, unlike the order here.
    return Any({SyncField(source.r, destination.r, bindings.r), SyncField(source.g, destination.g, bindings.g),
                SyncField(source.b, destination.b, bindings.b), SyncField(source.a, destination.a, bindings.a)});
}

}  // namespace kelbot
