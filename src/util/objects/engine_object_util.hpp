#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Tells the two kinds of empty reference apart.
namespace EngineObjectUtil {

/// Never assigned.
template <class T>
bool IsNone(const Ref<T>& obj) {
    return obj.InstanceId() == 0;
}

/// Its target was destroyed.
template <class T>
bool IsMissing(const Ref<T>& obj) {
    return !IsNone(obj) && !obj;
}

template <class T>
bool IsNoneOrMissing(const Ref<T>& obj) {
    return !obj;
}

}  // namespace EngineObjectUtil

/// The authoring marks of an object.
namespace HideFlagsUtil {

inline constexpr int NotEditable = 8;

/// Any bit of `flag` will do.
inline bool Has(const Object& obj, int flag) { return (obj.hideFlags & flag) != 0; }
inline void Set(Object& obj, int flag, bool value) {
    obj.hideFlags = value ? obj.hideFlags | flag : obj.hideFlags & ~flag;
}

inline bool HasNotEditable(const Object& obj) { return Has(obj, NotEditable); }
inline void SetNotEditable(Object& obj, bool value) { Set(obj, NotEditable, value); }

}  // namespace HideFlagsUtil
}  // namespace kelbot
