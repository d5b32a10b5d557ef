/*
 * Runs the labels of a timeline track, one current label at a time. Entering a clip reports a
 * start and reaching its end reports an end; in a later frame the clip either repeats from its
 * start or is let go. A label change raised on the component moves the player to the named clip.
 * The current index, loop flag and end flag carry this state from frame to frame.
 */
#include "stage/timeline/label_track.hpp"

#include <algorithm>

#include "engine/animation/timeline_player.hpp"

namespace kelbot {

ENGINE_SUBTYPE(LabelComponent);
ENGINE_TYPE(LabelPlayableBehaviour) { type.FIELD(m_labelName).FIELD(m_isLoop); }
ENGINE_TYPE(LabelClipAsset, ClipAsset) { type.FIELD(m_labelPlayableBehaviour); }
ENGINE_SUBTYPE(LabelTrack);

std::unique_ptr<TrackMixer> LabelTrack::CreateTrackMixer(TimelinePlayer& player) const {
    return std::make_unique<LabelMixerPlayableBehaviour>(player, clips);
}

LabelMixerPlayableBehaviour::LabelMixerPlayableBehaviour(TimelinePlayer& player,
                                                         std::span<const TimelineClip> trackClips)
    : director(&player), component(&player.RequireComponent<LabelComponent>()), clips(trackClips) {
    // Makes one input per clip in the same order, because a single index serves both lists.
    // Skipping a clip of the wrong kind would shift them apart, so it throws instead.
    for (const TimelineClip& clip : clips) {
        const auto* label = dynamic_cast<const LabelClipAsset*>(clip.asset.get());
        if (!label) throw CastError("A clip of a LabelTrack needs a LabelClipAsset");
        inputs.push_back(label->CreatePlayable());
    }
}

void LabelMixerPlayableBehaviour::OnGraphStart() {
    // Removed first, so that starting twice does not bind the handler twice.
    component->OnLabelChanged.RemoveAll(this);
    component->OnLabelChanged.Add(this, &LabelMixerPlayableBehaviour::JumpTo);
}

void LabelMixerPlayableBehaviour::OnGraphStop() {
    if (component) component->OnLabelChanged.RemoveAll(this);
}

void LabelMixerPlayableBehaviour::ProcessFrame(TimelinePlayer& player) {
    // Read once: after a repeat, a label that adjoins the loop is still judged by the old time.
    const double time = player.Time();
    for (int i = 0; i < std::ssize(inputs); ++i) {
        const TimelineClip& clip = clips[i];
        const std::string& name = inputs[i].LabelName();
        // The label ends where its fade-out begins: an end of 10 with a blend of 2 gives 8. The
        // ease counts when there is no blend.
        const double end = clip.end - (clip.blendOut > 0 ? clip.blendOut : clip.easeOut);

        if (i != m_currentIndex) {
            if (time < clip.start || time >= end) continue;
            MakeCurrent(i);
            component->OnLabelStart(name);
        } else if (time < end) {
            continue;
        } else if (!m_isEndFrame) {
            // Holds the player at the clip's full end until the next frame, which repeats the clip
            // or lets it go.
            player.SetTime(clip.end);
            m_isEndFrame = true;
            // Last of all, since a listener may jump.
            component->OnLabelEnd(name);
            return;
        } else if (m_currentIndexClipLoop) {
            player.SetTime(clip.start);
            m_isEndFrame = false;
            component->OnLabelRepeat(name);
        } else {
            // The time stays as it is, and a clip further on in this same pass can still become
            // current.
            m_currentIndex = kNoLabel;
        }
    }
}

void LabelMixerPlayableBehaviour::MakeCurrent(int index) {
    m_currentIndex = index;
    m_currentIndexClipLoop = inputs[index].IsLoop();
    // An end flag left over from the former label would make the new one skip its end report.
    m_isEndFrame = false;
}

void LabelMixerPlayableBehaviour::JumpTo(const std::string& labelName) {
    const auto found = std::ranges::find(inputs, labelName, &LabelPlayableBehaviour::LabelName);
    if (found == inputs.end()) return;
    // Being current already, the clip is not taken by ProcessFrame for a new entry that needs
    // OnLabelStart. With duplicate names, the first clip is used.
    MakeCurrent(static_cast<int>(found - inputs.begin()));
    director->SetTime(clips[m_currentIndex].start);
}

}  // namespace kelbot
