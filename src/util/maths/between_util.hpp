#pragma once

#include <type_traits>

namespace kelbot {

/// Negative, zero or positive. The order is total: NaN equals itself and sorts below every number.
template <class T>
constexpr int CompareTotal(const T& left, const T& right) {
    if (left < right) return -1;
    if (right < left) return 1;
    if constexpr (std::is_floating_point_v<T>) return (left == left) - (right == right);
    return 0;
}

/// Range tests. The suffix says whether the minimum, then the maximum, is Included or Excluded.
namespace BetweenUtil {

template <class T>
constexpr bool IsBetweenII(const T& value, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max) {
    return CompareTotal(min, value) <= 0 && CompareTotal(value, max) <= 0;
}

template <class T>
constexpr bool IsBetweenIE(const T& value, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max) {
    return CompareTotal(min, value) <= 0 && CompareTotal(value, max) < 0;
}

template <class T>
constexpr bool IsBetweenEI(const T& value, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max) {
    return CompareTotal(min, value) < 0 && CompareTotal(value, max) <= 0;
}

template <class T>
constexpr bool IsBetweenEE(const T& value, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max) {
    return CompareTotal(min, value) < 0 && CompareTotal(value, max) < 0;
}

}  // namespace BetweenUtil
}  // namespace kelbot
