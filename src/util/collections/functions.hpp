/*
 * Small stateless templates, to be passed where a callback or predicate is expected.
 */
#pragma once

/// Ready-made functions for callers that need a function value.
namespace kelbot::Functions {

template <class T>
T Identity(T value) {
    return value;
}

template <class T>
T Default() {
    return T{};
}

// T2 cannot be deduced, so both types are named, as in Default<int, bool>, which gives false.
template <class T1, class T2>
T2 Default(const T1&) {
    return T2{};
}

template <class T>
bool True(const T&) {
    return true;
}

template <class T>
bool False(const T&) {
    return false;
}

template <class T>
bool IsNull(const T* entity) {
    return entity == nullptr;
}

template <class T>
bool IsNonNull(const T* entity) {
    return entity != nullptr;
}

}  // namespace kelbot::Functions

namespace kelbot::Actions {

template <class... Args>
void Empty(const Args&...) {}

}  // namespace kelbot::Actions
