#pragma once

#include "util/maths/min_max.hpp"
#include "util/prelude.hpp"

namespace engine {
class Rigidbody2D;
}

namespace kelbot {

class CharacterPhysics2D;
class Dust;
class DustPrefabDatabase;
class DustSpawner2Settings;
class RectZone;

/// Emits dust as a particle system would: at a rate and in bursts, at random points of a zone, into a cone.
class DustSpawner2 : public Component {
public:
    struct Main {
        static void Describe(Type<Main>& type);

        bool playOnAwake = true;
        float startDelay = 0;
        /// Only stored: emission goes on for as long as the spawner plays.
        bool looping = true;
        MinMax speedRange{1, 1};
    };

    struct Burst {
        static void Describe(Type<Burst>& type);

        /// How many rounds should be done, that long after `Play`.
        int RoundsDue(float timePassed) const;

        float time = 0;
        /// Pieces in a round.
        int count = 1;
        /// Rounds; negative for no limit.
        int cycles = -1;
        /// Before each round, the first too. At 0 all come at once.
        float interval = 0.01f;
        int _burstedCount = 0;
    };

    struct Emission {
        static void Describe(Type<Emission>& type);

        bool enabled = false;
        /// Pieces a second.
        float rateOverTime = 0;
        std::vector<Burst> bursts;
    };

    static void Describe(Type<DustSpawner2>& type);

    void Initialize();
    /// Restarts the time and the rate, but not the bursts: one that has run its cycles does not come again.
    void Play();
    /// `Simulate(0)` straight after `Play` emits at once all that is due at the start.
    void Simulate(float time);

    /// Emits one piece. Null when there is nothing to emit.
    Dust* SpawnInsideOfZone();
    /// These two only take a piece from the pool; the caller triggers its spawn event.
    Dust* SpawnAt(const Dust& prefab, Vector3 position);
    Dust* Spawn(const Dust& prefab);

    Vector2 CalcSpeedVector() const;
    static Vector2 CalcSpeedVector(float angle, float speed);
    void DeterminateRigidbodySpeed(Rigidbody2D* body) const;

    /// Optional. It rewrites the modules below at every step, and lists what is emitted.
    Ref<DustSpawner2Settings> settings;
    Asset<DustPrefabDatabase> prefabDatabase;
    /// Its rectangle is read in this object's space.
    Ref<RectZone> rectZone;
    /// The centre and the whole width of the cone, in degrees anticlockwise from straight up.
    float spawnAngle = 0;
    float spawnAngleWidth = 0;
    Main main;
    Emission emission;
    std::function<void(Dust&)> onDustSpawned;

    bool isPlaying = false;
    /// Negative during the start delay.
    float fixedTimePassed = 0;

private:
    void OnStart() override;
    void OnFixedStep() override { Simulate(Time::FixedDelta()); }
    void OnFrame() override;

    void EmitOverTime();
    void EmitBursts();
    Dust* TakeRandomPiece();
    Vector3 RandomPointFor(const Dust& dust) const;

    int rateOverTimeEmittedCount = 0;
    bool initialized = false;
};

/// A preset for the spawner beside it, and the kinds of dust that it emits.
class DustSpawner2Settings : public Component {
public:
    enum class SpawnTemplateType { OneTimeBurst, RepeatOverTime, RepeatBurst, Manual, OnDeath };

    struct PrefabSelection {
        static void Describe(Type<PrefabSelection>& type);
        static int WeightPicker(const PrefabSelection& selection) { return selection.weight; }

        int weight = 1000;
        /// A record of the spawner's database.
        int prefabID = 0;
    };

    static void Describe(Type<DustSpawner2Settings>& type);

    void ApplyTemplate(DustSpawner2& spawner) const;
    void ApplyAngle(DustSpawner2& spawner) const;

    Ref<DustSpawner2> dustSpawner;
    SpawnTemplateType templateType = SpawnTemplateType::OneTimeBurst;
    int burstCount = 1;
    int burstCycles = 1;
    float burstInterval = 0.01f;
    /// Only stored: the speed is the spawner's `main.speedRange`.
    MinMax speedRange{1, 1};
    float angle = 0;
    float angleWidth = 0;
    std::vector<PrefabSelection> prefabSelections;
};

/// Fires a spawner when whatever carries it dies or breaks.
class DustSpawner2OnDeath : public Component {
public:
    static void Describe(Type<DustSpawner2OnDeath>& type);

    /// Emits the whole burst inside the call.
    void OnDeath();

    Ref<DustSpawner2> dustSpawner;
    bool ignoreCollisionToSelfCharacter = true;
    /// Optional.
    Ref<CharacterPhysics2D> character;

private:
    void OnValidate() override;
    void OnDustSpawned(Dust& dust) const;
};

}  // namespace kelbot
