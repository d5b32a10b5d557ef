/*
 * Loads a scene with the hero and the enemies a test asks for, and offers helpers to place him,
 * strike and wait. Meet must run first, since the helpers look objects up by name; it subscribes
 * before it loads, so that pieces spawned during the load are counted too.
 */
#pragma once

#include "engine/animation/animator.hpp"
#include "player/dust/dust.hpp"
#include "player/dust/dust_messages.hpp"
#include "player/hero_test.hpp"

namespace kelbot {

/// The real hero at (-4, 0) on the yard's floor, and real enemies. He neither moves nor sweeps.
class EnemyTest : public HeroTest, public IEventMessageSubscriber<DustSpawnEventMessage> {
protected:
    void Meet(const std::string& objects) {
        EventMessageManager::StartSubscribe<DustSpawnEventMessage>(this);
        LoadHero(objects);
        Find("Dodaz/SweepArea").SetActive(false);
    }

    void PutHero(float x, float y = 0.02f) {
        MoveTo("Dodaz", {x, y});
        // Without this he would go on from the new place at his old speed.
        Body("Dodaz").SetVelocity(Vector2::Zero);
    }
    int HeroLife() { return Get<Health>("Dodaz").CurrentHealth; }
    void Strike(const std::string& enemy) { Get<Health>(enemy).Damage(10, nullptr, 0, 0); }
    bool Plays(const std::string& enemy, const char* state) {
        return Get<Animator>(enemy + "/Model").CurrentState().IsName(state);
    }
    bool Warns(const std::string& enemy) {
        for (const Animator* animator : Find(enemy).GetComponentsInChildren<Animator>()) {
            if (animator->GetObject().Name() == "Alert") return true;
        }
        return false;
    }
    template <class Kind, class State>
    bool Reaches(Kind& kind, State state, double seconds = 5) {
        // Gives false if the state has not come up within the time.
        return Until([&] { return kind.State() == state; }, seconds);
    }

    void OnEvent(DustSpawnEventMessage) override { ++piecesSpawned; }

    /// Dust and parts alike.
    int piecesSpawned = 0;
};

}  // namespace kelbot
