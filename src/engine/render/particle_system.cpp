/*
 * Simulates particles on the CPU and draws each as a sprite or a disc. `Restart` arms the clock
 * and the burst; after each frame `OnAfterFrame` calls `Advance`, which ages and moves the
 * particles and then lets `EmitDue` work out how many new ones `Emit` should add. `Draw` changes
 * none of this state. Random choices come from one sequence per system, seeded in `Restart`, so
 * the order of the draws affects how an effect looks.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

constexpr float kPrewarmStep = 1.0f / 30;
// Bounds the prewarm loop to about 1800 steps.
constexpr float kLongestPrewarm = 60;
/// The share of a life over which a particle without an alpha curve fades away.
constexpr float kFadeShare = 0.3f;

/// Counts the starts of a run, so that each looks different and yet two runs look the same.
RunState<std::uint32_t> starts;

}  // namespace

ENGINE_TYPE(ParticleSystem, Renderer) {
    type.FIELD(playOnEnable).FIELD(looping).FIELD(prewarm).FIELD(unscaledTime).FIELD(worldSpace);
    type.FIELD(delay).FIELD(duration).FIELD(burst).FIELD(rate).FIELD(rateOverDistance).FIELD(maxParticles);
    type.FIELD(radius).FIELD(box).FIELD(direction).FIELD(spread);
    type.FIELD(sprites).FIELD(colors).FIELD(color).FIELD(lifetime).FIELD(speed).FIELD(size);
    type.FIELD(rotation).FIELD(spin).FIELD(alignToVelocity);
    type.FIELD(acceleration).FIELD(drag).FIELD(sizeOverLife).FIELD(alphaOverLife);
    type.OPERATION(Play).OPERATION(Stop).OPERATION(Emit);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // A paused system just resumes, with its clock and particles as they were; any other
        // starts over if it is active.
        if (!std::exchange(system.paused, false) && system.IsActiveAndEnabled()) system.Restart();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    // A stopped system is not marked as paused, so a later `Play` restarts it.
    ForEach(withChildren, [](ParticleSystem& system) { system.paused = !system.IsStopped(); });
}

void ParticleSystem::Stop(bool withChildren) {
    // Only emission ends here; particles already out stay until they expire or are cleared.
    ForEach(withChildren, [](ParticleSystem& system) { system.emitting = system.paused = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!IsStopped()) return true;
    return withChildren && detail::VisitDown(GetObject(), Inactive::Skip, [](Component* component) {
               const auto* system = detail::ComponentCast<ParticleSystem>(component);
               return system && !system->IsStopped();
           });
}

void ParticleSystem::ForEach(bool withChildren, FunctionRef<void(ParticleSystem&)> action) {
    if (!withChildren) return action(*this);
    // Inactive children are included, so that stopping or clearing reaches them; `Play` leaves
    // them out by its own test.
    detail::VisitDown(GetObject(), Inactive::Include, [&](Component* component) {
        if (auto* system = detail::ComponentCast<ParticleSystem>(component)) action(*system);
        return false;
    });
}

void ParticleSystem::Emit(int count) {
    // Whatever exceeds `maxParticles` is dropped, not put off: `EmitDue` deducts it from `owed`
    // all the same.
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0) return;
    // World-space particles take the pose once, at birth. Others stay relative to the object, and
    // `Draw` applies the pose.
    const Affine pose = worldSpace ? Pose() : Affine();
    for (int i = 0; i < count; ++i) {
        // The square root spreads the points evenly over the disc's area. Without it half of them
        // would fall within half the radius, which is only a quarter of the area.
        const float distance = radius * std::sqrt(Between(0, 1));
        const Vector2 inDisc = Vector2::Right.Rotated(Between(0, 360)) * distance;
        const Vector2 inBox{Between(-box.x, box.x) / 2, Between(-box.y, box.y) / 2};
        // `spread` is the whole angle: 30 gives up to 15 degrees either side.
        const Vector2 heading = Vector2::Right.Rotated(direction + Between(-spread, spread) / 2);
        // Without sprites the index is 0, which `Draw` finds out of range and shows as a disc.
        particles.push_back({.position = pose(inDisc + inBox),
                             .velocity = pose.Direction(heading) * Within(speed),
                             .age = 0,
                             .lifetime = Within(lifetime),
                             .size = Within(size),
                             .rotation = Within(rotation),
                             .spin = Within(spin),
                             .color = colors.empty() ? Color::White : colors[IndexBelow(colors.size())],
                             .sprite = IndexBelow(sprites.size())});
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnAfterFrame() {
    if (!IsPlaying()) return;
    // Put off until now, because whoever starts an effect often places it afterwards.
    if (std::exchange(justStarted, false)) {
        // Taken only now, so that being moved into place does not count as distance travelled.
        lastPosition = GetTransform().Position();
        const float warmUp = prewarm ? std::min(delay + lifetime.y, kLongestPrewarm) : 0;
        for (float time = 0; time < warmUp; time += kPrewarmStep) Advance(kPrewarmStep);
    }
    Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Restart() {
    emitting = burstDue = justStarted = true;
    // Negative while the delay runs; emission begins once the clock reaches 0.
    clock = -delay;
    owed = 0;
    randomState = ++*starts * 0x9e3779b9u;
}

void ParticleSystem::Advance(float seconds) {
    // With `drag` at 0 or more this stays above 0 and at most 1, however long the step. Drag 2
    // over one second keeps a third, where 1 - 2 would turn the particle round.
    const float kept = 1 / (1 + drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + acceleration * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes after the ageing, so new particles start at age 0 and first move in the next step.
    if (emitting) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
    const Vector2 position = GetTransform().Position();
    // Updated during the delay as well, so that movement in that time is not charged for later.
    const float moved = Vector2::Distance(std::exchange(lastPosition, position), position);
    clock += seconds;
    if (clock < 0) return;

    if (std::exchange(burstDue, false)) Emit(burst);
    // Only the part of the step after the delay counts: from -0.01 to 0.02 it is 0.02 seconds. The
    // fraction of a particle is carried over, so 2.5 owed emits 2 and leaves 0.5 for the next
    // step.
    owed += rate * std::min(seconds, clock) + rateOverDistance * moved;
    Emit(Math::FloorToInt(owed));
    owed -= std::floor(owed);

    if (clock < duration) return;
    // Keeps the overshoot, so loops do not drift: 2.5 with a duration of 2 becomes 0.5. A duration
    // of 0 must not reach `fmod`, which would return NaN.
    clock = duration > 0 ? std::fmod(clock, duration) : 0;
    // A looping system bursts again on its next step; any other emits no more.
    emitting = burstDue = looping;
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera) {
    if (particles.empty()) return;
    const Affine toScreen = worldSpace ? camera.WorldToScreen() : camera.WorldToScreen() * Pose();
    for (const Particle& particle : particles) {
        const float life = Math::InverseLerp(0, particle.lifetime, particle.age);
        const float width = particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life));
        Color tint = particle.color * color;
        // Without a curve the alpha stays full until 70% of the life, then falls evenly: at 0.85
        // it is 0.15 / 0.3, or half.
        tint.a *= alphaOverLife.keys.empty() ? Math::Clamp01((1 - life) / kFadeShare) : alphaOverLife.Evaluate(life);
        const float heading = alignToVelocity ? Vector2::SignedAngle(Vector2::Right, particle.velocity) : 0;
        list.SetTransform(toScreen * Affine::Translation(particle.position) *
                          Affine::Rotation(particle.rotation + heading));

        // The index is checked at each draw because `sprites` can change after a particle is born.
        if (const Sprite* sprite = particle.sprite < sprites.size() ? sprites[particle.sprite].Get() : nullptr) {
            // Scaled by width, so the proportions hold: a 2 by 1 sprite at width 3 is 1.5 high.
            sprite->Draw(list, sprite->Area(sprite->Size() * (width / sprite->Size().x)), tint);
        } else {
            list.AddQuad(&Texture::Disc(), Rect::FromCenter({}, {width, width}), tint);
        }
    }
}

Affine ParticleSystem::Pose() const {
    const Transform& transform = GetTransform();
    return {transform.Right(), transform.Up(), transform.Position()};
}

float ParticleSystem::Between(float low, float high) {
    std::uint32_t bits = randomState += 0x6d2b79f5u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // The top 24 bits fit a float exactly, so the fraction runs from 0 to just under 1 and is not
    // rounded up to 1.
    return Math::LerpUnclamped(low, high, static_cast<float>(bits >> 8) / (1 << 24));
}

std::size_t ParticleSystem::IndexBelow(std::size_t count) {
    // As that fraction stays below 1, a count of 3 gives 0, 1 or 2. A count of 0 gives 0, so the
    // caller must check before indexing.
    return static_cast<std::size_t>(Between(0, static_cast<float>(count)));
}

}  // namespace engine
