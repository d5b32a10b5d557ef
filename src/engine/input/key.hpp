#pragma once

namespace engine {

/// A key of the keyboard. Letters go by their place on the board, so that WASD stays a cluster in every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Home, End,
    Space, Enter, Tab, Backspace, Delete, Shift, Control,
    /// Also a phone's back key.
    Escape,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Escape) + 1;

}  // namespace engine
