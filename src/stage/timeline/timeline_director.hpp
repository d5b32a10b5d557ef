#pragma once

#include "util/prelude.hpp"

namespace engine {
struct Timeline;
class TimelinePlayer;
}  // namespace engine

namespace kelbot {

/// Controls a timeline's player, if it has one. A player in manual mode is stepped here, never by more than one of the
/// timeline's own frames, so that a slow frame skips nothing.
class TimelineDirector : public Component {
public:
    static void Describe(Type<TimelineDirector>& type);

    void SetPlayableDirector(Ref<TimelinePlayer> director) { m_playableDirector = director; }
    void Play();
    void Resume();
    void Stop();
    bool IsPlaying() const;
    bool IsDone() const;
    /// Calls `m_releaseCallback`, and forgets it.
    void Release();

    Ref<TimelinePlayer> m_playableDirector;
    std::function<void()> m_releaseCallback;
    /// Stored, but never called.
    std::function<void()> m_onStopCallback;

private:
    void OnAfterFrame() override;

    Asset<Timeline> m_timelineAsset;
};

}  // namespace kelbot
