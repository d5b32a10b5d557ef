/*
 * Passes play, resume and stop requests to a player that may be absent, and after each frame steps
 * a player that runs in manual mode.
 */
#include "stage/timeline/timeline_director.hpp"

#include "engine/animation/timeline_player.hpp"

namespace kelbot {

ENGINE_TYPE(TimelineDirector, Component) {
    type.FIELD(m_playableDirector).READABLE(IsPlaying).READABLE(IsDone);
    type.OPERATION(Play).OPERATION(Resume).OPERATION(Stop).OPERATION(Release);
}

void TimelineDirector::Play() {
    if (m_playableDirector) m_playableDirector->Play();
}

void TimelineDirector::Resume() {
    if (m_playableDirector) m_playableDirector->Resume();
}

void TimelineDirector::Stop() {
    if (m_playableDirector) m_playableDirector->Stop();
}

bool TimelineDirector::IsPlaying() const { return m_playableDirector && m_playableDirector->IsPlaying(); }

bool TimelineDirector::IsDone() const { return m_playableDirector && m_playableDirector->IsDone(); }

void TimelineDirector::Release() {
    // The callback is moved out before it runs, so one that sets a new callback does not have it
    // wiped on return.
    if (const auto release = std::exchange(m_releaseCallback, nullptr)) release();
}

void TimelineDirector::OnAfterFrame() {
    TimelinePlayer* player = m_playableDirector;
    if (!player || !player->IsStarted() || player->updateMode != TimelinePlayer::UpdateMode::Manual) return;
    if (!m_timelineAsset) m_timelineAsset = player->timeline;

    // With a timeline of 60 frames per second, a game frame of 0.1 s advances it by only 1/60 s:
    // it falls behind real time instead of jumping.
    player->Evaluate(std::min<double>(Time::Delta(), 1 / m_timelineAsset->frameRate));
    if (player->Time() >= player->Duration()) player->Stop();
}

}  // namespace kelbot
