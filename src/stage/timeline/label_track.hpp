#pragma once

#include <span>

#include "engine/animation/timeline.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// The game's end of a label track, on the object of the timeline's player. Each event carries the label's name.
class LabelComponent : public Component {
public:
    /// Jumps to the start of that label, with no `OnLabelStart`. Does nothing unless the timeline is running.
    void ChangeLabel(const std::string& labelName) { OnLabelChanged(labelName); }

    Event<const std::string&> OnLabelStart;
    Event<const std::string&> OnLabelEnd;
    Event<const std::string&> OnLabelRepeat;
    Event<const std::string&> OnLabelChanged;
};

/// A named section of a timeline.
class LabelPlayableBehaviour {
public:
    static void Describe(Type<LabelPlayableBehaviour>& type);

    const std::string& LabelName() const { return m_labelName; }
    void SetLabelName(std::string name) { m_labelName = std::move(name); }
    bool IsLoop() const { return m_isLoop; }
    void SetIsLoop(bool loop) { m_isLoop = loop; }

private:
    std::string m_labelName = "New Label";
    bool m_isLoop = false;
};

class LabelClipAsset : public ClipAsset {
public:
    static void Describe(Type<LabelClipAsset>& type);

    /// One player's own copy of the label.
    LabelPlayableBehaviour CreatePlayable() const { return m_labelPlayableBehaviour; }

    LabelPlayableBehaviour m_labelPlayableBehaviour;
};

/// Follows a player through the labels of one track. Every pass ends with one frame at the label's exact end; then a
/// looping label starts again, and any other lets the timeline run on.
class LabelMixerPlayableBehaviour : public TrackMixer {
public:
    /// Throws unless every clip is a label and the player's object has a `LabelComponent`.
    LabelMixerPlayableBehaviour(TimelinePlayer& player, std::span<const TimelineClip> trackClips);

    Ref<TimelinePlayer> Director() const { return director; }
    Ref<LabelComponent> Component() const { return component; }
    std::span<const TimelineClip> Clips() const { return clips; }

    void OnGraphStart() override;
    void OnGraphStop() override;
    void ProcessFrame(TimelinePlayer& player) override;

private:
    static constexpr int kNoLabel = -1;

    void MakeCurrent(int index);
    void JumpTo(const std::string& labelName);

    Ref<TimelinePlayer> director;
    Ref<LabelComponent> component;
    std::span<const TimelineClip> clips;
    /// One for each clip.
    std::vector<LabelPlayableBehaviour> inputs;

    int m_currentIndex = kNoLabel;
    bool m_currentIndexClipLoop = false;
    bool m_isEndFrame = false;
};

/// A track whose clips are labels. List it first, so that the other tracks show the time that it sets.
class LabelTrack : public TimelineTrack {
public:
    std::unique_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player) const override;
};

}  // namespace kelbot
