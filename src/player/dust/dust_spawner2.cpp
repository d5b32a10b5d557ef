/*
 * Emits dust from a zone, driven by a clock that `Simulate` advances while the spawner is playing.
 * Rate and bursts each work out how many emissions are due by now and make up the difference from
 * those already counted. A piece is drawn by weight, taken from a pool, spawned, placed in the
 * zone and given a velocity within a cone. `DustSpawner2Settings` writes its template into the
 * spawner before each advance, and `DustSpawner2OnDeath` plays and advances it on demand.
 */
#include "player/dust/dust_spawner2.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/debug_lines.hpp"
#include "player/dust/dust.hpp"
#include "player/dust/dust_prefab_database.hpp"
#include "util/collections/list_util.hpp"
#include "util/components/gizmos_ex.hpp"
#include "util/components/lifetime.hpp"
#include "util/components/rect_zone.hpp"
#include "util/maths/vector_util.hpp"

namespace kelbot {
namespace {

/// A random place between two edges that are each moved in by `margin`, or the middle if they would cross.
float RandomInside(float min, float max, float margin) {
    // Between -3 and 3 a margin of 1 gives -2 to 2. A margin of 4 would cross the edges, so the
    // reach becomes 0 and the result is the middle.
    const float reach = std::max((max - min) / 2 - margin, 0.f);
    const float middle = (min + max) / 2;
    return Random::Range(middle - reach, middle + reach);
}

// Writes the body as well as the transform, because a transform may not reach the physics until
// the next sync.
void Place(Dust& dust, Vector3 position) {
    dust.GetTransform().SetPosition(position);
    dust.cachedRigidbody2D()->SetPosition(position);
}

}  // namespace

void DustSpawner2::Main::Describe(Type<Main>& type) {
    type.FIELD(playOnAwake).FIELD(startDelay).FIELD(looping).FIELD(speedRange);
}

void DustSpawner2::Burst::Describe(Type<Burst>& type) { type.FIELD(time).FIELD(count).FIELD(cycles).FIELD(interval); }

void DustSpawner2::Emission::Describe(Type<Emission>& type) { type.FIELD(enabled).FIELD(rateOverTime).FIELD(bursts); }

int DustSpawner2::Burst::RoundsDue(float timePassed) const {
    // With neither an interval nor a limit it would never end, so that comes to one round.
    if (interval <= 0) return cycles < 0 ? 1 : cycles;
    // The first round falls one interval after `time`, not at it. With time 0, interval 2 and 3
    // cycles, 1.9 seconds give 0 rounds, 4.5 give 2 and 9 give 3. Before `time` the result is
    // negative, which emits nothing.
    const int rounds = Math::FloorToInt((timePassed - time) / interval);
    return cycles < 0 ? rounds : std::min(rounds, cycles);
}

ENGINE_TYPE(DustSpawner2, Component) {
    type.FIELD(settings).FIELD(prefabDatabase).FIELD(rectZone).FIELD(spawnAngle).FIELD(spawnAngleWidth);
    type.FIELD(main).FIELD(emission).READABLE(isPlaying).OPERATION(Play).OPERATION(Simulate);
}

void DustSpawner2::OnStart() {
    // Must come before `playOnAwake` is read, since the template may set it.
    Initialize();
    if (main.playOnAwake) Play();
}

void DustSpawner2::Initialize() {
    if (initialized) return;
    initialized = true;
    if (settings) settings->ApplyTemplate(*this);
}

void DustSpawner2::Play() {
    // Play may come before `OnStart`, as with a spawner that is kept disabled until a death.
    Initialize();
    isPlaying = true;
    rateOverTimeEmittedCount = 0;
    // A delay of 2 starts the clock at -2, and emission waits until it reaches 0.
    fixedTimePassed = -main.startDelay;
}

void DustSpawner2::Simulate(float time) {
    if (settings) {
        // Applied again on each call, so edits to the settings take effect while playing, and
        // values set directly on the spawner are overwritten unless the template is `Manual`. The
        // angle is copied even then.
        settings->ApplyTemplate(*this);
        settings->ApplyAngle(*this);
    }
    if (!isPlaying) return;
    fixedTimePassed += time;
    // Zero already counts, so `Simulate(0)` can emit at once when there is no delay. The clock
    // runs on while emission is disabled, and what fell due meanwhile comes out together once it
    // is enabled.
    if (fixedTimePassed < 0 || !emission.enabled) return;
    EmitOverTime();
    EmitBursts();
}

void DustSpawner2::EmitOverTime() {
    if (emission.rateOverTime <= 0) return;
    // Worked out from the total time, so fractions are not lost between steps. At a rate of 3,
    // half a second gives 1 piece, and a full second gives 3, so two more follow.
    const int due = Math::FloorToInt(emission.rateOverTime * fixedTimePassed);
    while (rateOverTimeEmittedCount < due) {
        // Counted before the attempt, so a failed spawn is not tried again and the loop still
        // ends.
        ++rateOverTimeEmittedCount;
        SpawnInsideOfZone();
    }
}

void DustSpawner2::EmitBursts() {
    for (Burst& burst : emission.bursts) {
        const int due = burst.RoundsDue(fixedTimePassed);
        while (burst._burstedCount < due) {
            ++burst._burstedCount;
            for (int i = 0; i < burst.count; ++i) SpawnInsideOfZone();
        }
    }
}

Dust* DustSpawner2::SpawnInsideOfZone() {
    Dust* const dust = TakeRandomPiece();
    if (!dust) return nullptr;
    // Only once it is spawned does the piece have the size that decides where it fits.
    dust->poolableObject->TriggerSpawnEvent();
    Place(*dust, RandomPointFor(*dust));
    DeterminateRigidbodySpeed(dust->cachedRigidbody2D());
    // Called last, so the listener gets a piece that is already spawned, placed and moving.
    if (onDustSpawned) onDustSpawned(*dust);
    return dust;
}

Dust* DustSpawner2::TakeRandomPiece() {
    if (!settings || settings->prefabSelections.empty()) {
        Log::Error(
            "[DustSpawner2] "
            "出現するDustの種類が未指定です。(このエラーメッセージをクリックして問題のDustSpawner2に移動)",
            this);
        return nullptr;
    }
    const auto& selections = settings->prefabSelections;
    // The draw works on a copy of the shared random state, which is written back afterwards so
    // that later draws do not start from the same state.
    Random::State generator = Random::GetState();
    const int index =
        ListUtil::GetRandomWeightedIndex(selections, DustSpawner2Settings::PrefabSelection::WeightPicker, generator);
    Random::SetState(generator);

    Dust* prefab = nullptr;
    std::string itemCollectionId;
    // Gives up without a log when no index was drawn, the id has no record or the template did not
    // load. A record can be found and still have no template, hence the last test.
    if (index < 0 || !prefabDatabase->FindPrefab(selections[index].prefabID, prefab, itemCollectionId) || !prefab) {
        return nullptr;
    }
    // Only a provisional place: the final one depends on the size, which is not known until the
    // spawn event.
    Dust* const dust = SpawnAt(*prefab, GetTransform().Position());
    dust->itemCollectionId = std::move(itemCollectionId);
    return dust;
}

// The zone lies in the spawner's own space, so it moves and turns with it. Each edge is moved in
// by the piece's full size along that axis.
Vector3 DustSpawner2::RandomPointFor(const Dust& dust) const {
    const Rect zone = rectZone->zone;
    const Vector3 size = dust.boxCollider2D->WorldBounds().Size();
    return GetTransform().TransformPoint(
        {RandomInside(zone.XMin(), zone.XMax(), size.x), RandomInside(zone.YMin(), zone.YMax(), size.y)});
}

// Takes the piece from the pool shared by all users of the template. It does not raise the spawn
// event itself; `SpawnInsideOfZone` does that after this returns.
Dust* DustSpawner2::Spawn(const Dust& prefab) {
    Dust& dust = SharedObjectPoolByPrefab::GetGlobal(&prefab)->GetPooledSceneObject()->RequireComponent<Dust>();
    // Removes any time limit the piece carries, so a caller that wants one must set it afterwards.
    dust.lifetime->timeLength = Math::Infinity;
    return &dust;
}

Dust* DustSpawner2::SpawnAt(const Dust& prefab, Vector3 position) {
    Dust* const dust = Spawn(prefab);
    Place(*dust, position);
    return dust;
}

Vector2 DustSpawner2::CalcSpeedVector() const {
    // The width is split evenly about the angle: 30 with a width of 40 draws from 10 to 50. An
    // angle of 0 points straight up.
    const float angle = Random::Range(spawnAngle - spawnAngleWidth / 2, spawnAngle + spawnAngleWidth / 2);
    return CalcSpeedVector(angle, main.speedRange.RandomValue());
}

Vector2 DustSpawner2::CalcSpeedVector(float angle, float speed) {
    return VectorUtil::Rotate(Vector2::Up, angle) * speed;
}

void DustSpawner2::DeterminateRigidbodySpeed(Rigidbody2D* body) const {
    if (body) body->SetVelocity(CalcSpeedVector());
}

/// Shows the cone among the debug lines.
void DustSpawner2::OnFrame() {
    if (!DebugLines::Shown()) return;
    const Vector3 origin = GetTransform().Position();
    const float firstEdge = spawnAngle - spawnAngleWidth / 2;
    for (const float edge : {firstEdge, firstEdge + spawnAngleWidth}) {
        DebugLines::Add(origin, origin + Vector3(CalcSpeedVector(edge, 1)));
    }
    GizmosEx::DrawArc(origin, Vector3::Up, Vector3::Forward, 1, firstEdge, spawnAngleWidth);
}

ENGINE_ENUM(DustSpawner2Settings::SpawnTemplateType, OneTimeBurst, RepeatOverTime, RepeatBurst, Manual, OnDeath);

void DustSpawner2Settings::PrefabSelection::Describe(Type<PrefabSelection>& type) {
    type.FIELD(weight).FIELD(prefabID);
}

ENGINE_TYPE(DustSpawner2Settings, Component) {
    type.FIELD(dustSpawner).FIELD(templateType).FIELD(burstCount).FIELD(burstCycles).FIELD(burstInterval);
    type.FIELD(speedRange).FIELD(angle).FIELD(angleWidth).FIELD(prefabSelections);
}

void DustSpawner2Settings::ApplyTemplate(DustSpawner2& spawner) const {
    using enum SpawnTemplateType;
    // `Manual` leaves the main values, the emission and the enabled state as they were set on the
    // spawner.
    if (templateType == Manual) return;
    spawner.main.looping = false;
    spawner.main.playOnAwake = templateType != OnDeath;
    spawner.emission.enabled = true;
    spawner.emission.rateOverTime = 0;
    // Resizing keeps the first burst and its count of rounds already emitted. Replacing it would
    // reset that count, and the rounds would be emitted again at the next advance.
    spawner.emission.bursts.resize(1);

    const bool repeats = templateType == RepeatOverTime || templateType == RepeatBurst;
    DustSpawner2::Burst& burst = spawner.emission.bursts.front();
    burst.time = 0;
    burst.count = templateType == RepeatOverTime ? 1 : burstCount;
    burst.cycles = repeats ? burstCycles : 1;
    // `RepeatBurst` with 5 pieces, 3 cycles and an interval of 2 emits five pieces at 2, 4 and 6
    // seconds. `RepeatOverTime` emits one each time. For the others an interval of 0 makes their
    // single round due as soon as the clock reaches 0.
    burst.interval = repeats ? burstInterval : 0;
    // With `OnDeath` the spawner stays disabled, and `DustSpawner2OnDeath` calls it directly.
    spawner.SetEnabled(templateType != OnDeath);
}

void DustSpawner2Settings::ApplyAngle(DustSpawner2& spawner) const {
    spawner.spawnAngle = angle;
    spawner.spawnAngleWidth = angleWidth;
}

ENGINE_TYPE(DustSpawner2OnDeath, Component) {
    type.FIELD(dustSpawner).FIELD(ignoreCollisionToSelfCharacter).FIELD(character).OPERATION(OnDeath);
}

void DustSpawner2OnDeath::OnValidate() {
    // Fills only empty references, so those chosen by hand are kept.
    if (!dustSpawner) dustSpawner = GetComponent<DustSpawner2>();
    if (!character) character = GetComponentInParent<CharacterPhysics2D>();
}

void DustSpawner2OnDeath::OnDeath() {
    // Set before `Simulate`, which may spawn pieces during the call. The spawner keeps this
    // function and may outlive the component, so it holds a reference that can be tested rather
    // than a bare pointer.
    dustSpawner->onDustSpawned = [self = Ref<DustSpawner2OnDeath>(this)](Dust& dust) {
        if (self) self->OnDustSpawned(dust);
    };
    // Must come first, since `Simulate` emits nothing unless the spawner is playing.
    dustSpawner->Play();
    dustSpawner->Simulate(0);
}

void DustSpawner2OnDeath::OnDustSpawned(Dust& dust) const {
    if (!ignoreCollisionToSelfCharacter || !character) return;
    for (const Ref<Collider2D>& collider : character->controllerPhysics2d->GetColliders()) {
        // Applies to this piece and this collider alone, so the dust can leave the dying
        // character's body and still hit others.
        if (collider) Physics2D::IgnoreCollision(*dust.boxCollider2D, *collider);
    }
}

}  // namespace kelbot
