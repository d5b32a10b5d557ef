#pragma once

#include "core/state_machine/qf_state_machine.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// The two kinds of state that a character shares with its abilities.
struct CharacterStates {
    enum class MovementStates {
        Null,
        Idle,
        Walking,
        Falling,
        Running,
        Jumping,
        DoubleJumping,
        WallJumping,
        Flying,
        HitTheGround,
    };
    enum class CharacterConditions { Normal, ControlledMovement, Frozen, Paused, Dead };
};

using MovementStates = CharacterStates::MovementStates;
using CharacterConditions = CharacterStates::CharacterConditions;

/// A state machine that an ability can hold by `Ref`.
template <class T>
class CharacterStateMachine : public QFStateMachine<T>, public Object {
public:
    /// Starts over in the enumeration's first state.
    void Initialize(SceneObject& target, bool triggerEvents) {
        static_cast<QFStateMachine<T>&>(*this) = QFStateMachine<T>(&target, triggerEvents);
    }
    bool Is(T state) const { return this->CurrentState() == state; }
};

}  // namespace kelbot
