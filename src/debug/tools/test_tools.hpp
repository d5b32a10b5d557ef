#pragma once

#include "util/prelude.hpp"

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

// Small components for development scenes.
namespace kelbot {

/// Puts the game in a window of a given size.
class StandaloneScreenResolution : public Component {
public:
    static void Describe(Type<StandaloneScreenResolution>& type);

    static void Change(int width, int height);

    int screenWidth = 1024;
    int screenHeight = 1024;

private:
    void OnStart() override { Change(screenWidth, screenHeight); }
};

/// Copies the state of a particle system into fields that can be looked at by name.
class ParticleSystemDebugger : public Component {
public:
    static void Describe(Type<ParticleSystemDebugger>& type);

    Ref<ParticleSystem> targetParticleSystem;
    bool isAlive = false;
    bool isEmitting = false;
    bool isPaused = false;
    bool isPlaying = false;
    bool isStopped = false;
    int particleCount = 0;

private:
    void OnFrame() override;
};

class UITestTool : public Component {
public:
    static void Describe(Type<UITestTool>& type);

    /// Optional.
    Ref<SceneObject> setActiveOnStart;

private:
    void OnStart() override;
};

/// Opens the result screen with no stage before it.
class ResultTest : public Component {
private:
    void OnStart() override;
};

/// A label with today's date.
class BuildVersionText : public Component {
public:
    static void Describe(Type<BuildVersionText>& type);

    void Reflesh();

    Ref<Label> text;
};

}  // namespace kelbot
