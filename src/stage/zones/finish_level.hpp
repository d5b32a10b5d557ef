#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
}

namespace kelbot {

class AnimatorEyeController;
class CharacterPhysics2D;
class Rigidbody2DMessageRelay;

/// The goal. It watches the player come near, and ends the stage when he arrives.
class FinishLevel : public Component {
public:
    static void Describe(Type<FinishLevel>& type);

    /// Stores the attempt's result and raises "Goal", once.
    void PlayLevelCompleteAnimation();

    Ref<Animator> animator;
    Ref<AnimatorEyeController> animatorEyeController;
    Ref<Rigidbody2DMessageRelay> stageClearArea;
    Ref<Rigidbody2DMessageRelay> playerSensorArea;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnClearAreaEnter(Collider2D& other);
    void OnSensorEnter(Collider2D& other);
    void OnSensorExit(Collider2D& other);
    void Watch(CharacterPhysics2D* character);

    Ref<CharacterPhysics2D> playerCharacter;
    bool bGoal = false;
};

}  // namespace kelbot
