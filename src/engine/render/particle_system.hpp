#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/affine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// Throws out, moves and draws short-lived sprites. It takes its object's position and rotation but not its scale, and
/// has random numbers of its own, so that effects never change the course of the game.
///
/// A field of type `Vector2` whose comment says "range" is drawn anew for each particle, between x and y.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts over, or goes on after `Pause`.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Stops emitting; the particles that exist live out their time.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    /// True from `Play`, before any particle exists, until emission is over and the last one has died.
    bool IsAlive(bool withChildren = true) const;
    bool IsEmitting() const { return emitting && !paused; }
    bool IsPaused() const { return paused; }
    bool IsPlaying() const { return !paused && !IsStopped(); }
    bool IsStopped() const { return !emitting && particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    bool playOnEnable = true;
    bool looping = false;
    bool prewarm = false;  ///< Starts as if it had been playing for a while.
    bool unscaledTime = false;
    bool worldSpace = true;  ///< Particles stay behind when the object moves.
    float delay = 0;
    float duration = 1;
    int burst = 0;               ///< Emitted at the start of each loop.
    float rate = 0;              ///< Particles a second.
    float rateOverDistance = 0;  ///< Particles a unit moved.
    int maxParticles = 200;

    float radius = 0;  ///< Particles start within this disc, plus this box.
    Vector2 box;
    float direction = 90;  ///< Degrees from the object's x axis.
    float spread = 360;    ///< The whole angle of the fan round `direction`.

    std::vector<Asset<Sprite>> sprites;  ///< One at random; a plain disc without any.
    std::vector<Color> colors;           ///< One at random, times `color`.
    Color color = Color::White;
    Vector2 lifetime{1, 1};    ///< Range, in seconds.
    Vector2 speed{1, 1};       ///< Range.
    Vector2 size{0.2f, 0.2f};  ///< Range: the width in units.
    Vector2 rotation;          ///< Range, in degrees.
    Vector2 spin;              ///< Range, in degrees a second.
    bool alignToVelocity = false;

    Vector2 acceleration;
    float drag = 0;
    /// Factors over a life from 0 to 1. Without keys the size stays and the alpha fades at the end.
    Curve sizeOverLife;
    Curve alphaOverLife;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
        std::size_t sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void Draw(DrawList& list, const Camera& camera) override;
    void Restart();
    void Advance(float seconds);
    void EmitDue(float seconds);
    Affine Pose() const;
    float Between(float low, float high);
    float Within(Vector2 range) { return Between(range.x, range.y); }
    std::size_t IndexBelow(std::size_t count);
    void ForEach(bool withChildren, FunctionRef<void(ParticleSystem&)> action);

    std::vector<Particle> particles;
    bool emitting = false;
    bool paused = false;
    bool burstDue = false;
    bool justStarted = false;
    float clock = 0;  // within the loop; negative during the delay
    float owed = 0;   // the fraction of a particle that the rates have not yet emitted
    Vector2 lastPosition;
    std::uint32_t randomState = 0;
};

}  // namespace engine
