/*
 * Plays label clips on a timeline and compares the events they raise with the frames that have
 * passed. LoadLabels writes a timeline and a scene that plays it, and listens to the label
 * component. Run advances the game and hands over what was raised since the last call, so an
 * expectation covers its own frames alone.
 */
#include "engine/animation/timeline_player.hpp"
#include "stage/timeline/label_track.hpp"
#include "stage/timeline/timeline_director.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;

class LabelTrackTest : public GameTest {
protected:
    // Writes one clip as YAML. The comma at the end lets several results be joined with + into one
    // list.
    static std::string Label(const std::string& name, const std::string& span, bool loop = false) {
        return "{" + span + ", asset: {LabelClipAsset: {m_labelPlayableBehaviour: {m_labelName: " + name +
               ", m_isLoop: " + (loop ? "true" : "false") + "}}}}, ";
    }

    void LoadLabels(const std::string& clips, const std::string& mode = "GameTime") {
        AddFile("Labels.timeline.yaml", "{duration: 4, frameRate: 20, tracks: [LabelTrack: {clips: [" + clips + "]}]}");
        Load("objects: [{name: T, components: [LabelComponent, TimelineDirector: {m_playableDirector: .}, "
             "TimelinePlayer: {timeline: !asset Labels, updateMode: " + mode + "}]}]");
        // Listening after the load is early enough, since even a label at time 0 is raised in a
        // frame and not during the load.
        Labels().OnLabelStart.Add([this](const std::string& name) { events.push_back("start " + name); });
        Labels().OnLabelEnd.Add([this](const std::string& name) { events.push_back("end " + name); });
        Labels().OnLabelRepeat.Add([this](const std::string& name) { events.push_back("repeat " + name); });
    }

    /// What is raised in that many frames of 0.09 s.
    std::vector<std::string> Run(int frames) {
        Frames(frames, 0.09);
        // Empties the list as it returns it, so no event is counted twice.
        return std::exchange(events, {});
    }

    LabelComponent& Labels() { return Get<LabelComponent>("T"); }
    TimelinePlayer& Player() { return Get<TimelinePlayer>("T"); }

    std::vector<std::string> events;
};

// The first frame leaves the time at 0, so three frames reach 0.18. The fourth comes to 0.27, past
// 0.3 - 0.06 = 0.24 where the ease out begins, and the time is set to exactly 0.3. The clip
// "never" blends out over its whole length and raises nothing.
TEST_F(LabelTrackTest, EachPassEndsWithOneFrameAtTheLabelsEnd) {
    LoadLabels(Label("a", "start: 0, end: 0.3, easeOut: 0.06") + Label("never", "start: 0.3, end: 0.6, blendOut: 0.3") +
               Label("b", "start: 0.3, end: 0.6", true));
    EXPECT_THAT(Run(3), ElementsAre("start a"));
    EXPECT_THAT(Run(1), ElementsAre("end a"));
    EXPECT_EQ(Player().Time(), 0.3);
    // Three steps from 0.3 reach 0.57, so the next one crosses the end at 0.6. From there a pass
    // takes five frames: one that raises the end, and four with a single repeat among them.
    EXPECT_THAT(Run(3), ElementsAre("start b"));
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_THAT(Run(1), ElementsAre("end b"));
        EXPECT_THAT(Run(4), ElementsAre("repeat b"));
    }
}

TEST_F(LabelTrackTest, AJumpIsSilentAndNeedsAKnownLabelAndARunningTimeline) {
    LoadLabels(Label("a", "start: 0, end: 1") + Label("b", "start: 2, end: 2.5"));
    Run(3);
    // Names are compared with their case, so "B" is unknown and the time stays at 0.18.
    Labels().ChangeLabel("B");
    EXPECT_NEAR(Player().Time(), 0.18, 1e-6);
    Labels().ChangeLabel("a");
    EXPECT_EQ(Player().Time(), 0);

    Labels().OnLabelEnd.Add([&](const std::string& name) { Labels().ChangeLabel(name == "a" ? "b" : "?"); });
    // At 0.09 s a frame, "a" takes 12 frames and "b" 6. No start is listed, because both labels
    // were entered by a jump, and the jump to "?" does nothing.
    EXPECT_THAT(Run(20), ElementsAre("end a", "end b"));

    Player().Stop();
    Labels().ChangeLabel("b");
    EXPECT_EQ(Player().Time(), 0);
}

TEST_F(LabelTrackTest, TheDirectorStepsAManualTimelineAFrameAtATime) {
    LoadLabels(Label("a", "start: 0, end: 1"), "Manual");
    auto& director = Get<TimelineDirector>("T");
    // Each step is 1/20 s whatever the frame lasts: after the first frame, ten steps make 0.5 s.
    // With 75 more frames the steps add up to 4.25 s, past the duration of 4.
    Run(11);
    EXPECT_NEAR(Player().Time(), 0.5, 1e-6);
    EXPECT_TRUE(director.IsPlaying());
    Run(75);
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_TRUE(director.IsDone());

    int releases = 0;
    director.m_releaseCallback = [&] { ++releases; };
    director.Release();
    director.Release();
    EXPECT_EQ(releases, 1);

    director.SetPlayableDirector(nullptr);
    director.Play();
    EXPECT_FALSE(Player().IsPlaying());
}

}  // namespace
}  // namespace kelbot
