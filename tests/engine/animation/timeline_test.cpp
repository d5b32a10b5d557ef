/*
 * Plays timelines loaded from YAML on a TimelinePlayer, once driven by frames and once by hand.
 * The first test follows an animated and an activated child through pause, resume and the end of
 * the timeline. The second uses RewindTrack, whose mixer writes the time back into the player
 * during ProcessFrame, and counts the log lines its start and stop leave.
 */
#include "engine/animation/constraints.hpp"
#include "engine/animation/timeline_player.hpp"
#include "support/game_test.hpp"

using namespace engine;

namespace {

/// Sends the player back to the start of its first clip at that clip's end.
class RewindTrack : public TimelineTrack {
    struct Mixer : TrackMixer {
        explicit Mixer(const TimelineClip& clip) : clip(clip) {}
        void OnGraphStart() override { Log::Message("graph started"); }
        void OnGraphStop() override { Log::Message("graph stopped"); }
        void ProcessFrame(TimelinePlayer& player) override {
            // The new time is set on the player itself, so the next Evaluate counts on from
            // clip.start.
            if (player.Time() >= clip.end) player.SetTime(clip.start);
        }
        // Refers into the track's clips, so the track must outlive the mixer and its list must
        // stay as it is meanwhile.
        const TimelineClip& clip;
    };
    std::unique_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer&) const override {
        // Needs at least one clip, because front() of an empty vector is undefined. Later clips
        // have no effect.
        return std::make_unique<Mixer>(clips.front());
    }
};

ENGINE_SUBTYPE(RewindTrack);

using TimelineTest = GameTest;

TEST_F(TimelineTest, PlaysItsTracksAndStopsAtTheEnd) {
    Load(R"(
- name: Block
  components:
    - TimelinePlayer:
        timeline:
          tracks:
            - AnimationTrack: {tracks: {Lid.y: {0: 0, 1: 2}}}
            - ActivationTrack: {target: Crack, clips: [{start: 0.5, end: 1}]}
  children: [{name: Lid}, {name: Crack}]
)");
    TimelinePlayer& player = Get<TimelinePlayer>("Block");
    Frames(16);
    // On a straight line from 0 to 2 over one second, 0.5 is reached at 0.25 s, which is before
    // Crack's clip begins at 0.5.
    EXPECT_NEAR(Find("Lid").GetTransform().LocalPosition().y, 0.5f, 1e-4);
    EXPECT_FALSE(Find("Crack").ActiveSelf());

    player.Pause();
    Wait(2);
    EXPECT_FALSE(player.IsDone());
    player.Resume();
    Wait(1);
    EXPECT_EQ(Find("Lid").GetTransform().LocalPosition().y, 2);
    EXPECT_TRUE(Find("Crack").ActiveSelf());
    EXPECT_TRUE(player.IsDone());
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(TimelineTest, AMixerMayMoveTheTimeEvenAtTheVeryEnd) {
    Load(R"(
- name: Block
  components:
    - TimelinePlayer: {updateMode: Manual, timeline: {tracks: [{RewindTrack: {clips: [{start: 1, end: 2}]}}]}}
)");
    TimelinePlayer& player = Get<TimelinePlayer>("Block");
    player.Evaluate();
    Frames(10);
    // In Manual mode ten frames leave the time alone; Evaluate alone moves it.
    EXPECT_EQ(player.Time(), 0);
    player.Evaluate(5);
    player.Evaluate(0.25);
    // The step of 5 runs past the end at 2, where the mixer sets the time to 1 and so keeps the
    // player going; 0.25 more gives 1.25.
    EXPECT_EQ(player.Time(), 1.25);
    EXPECT_TRUE(player.IsPlaying());

    player.SetEnabled(false);
    EXPECT_EQ(Logged("graph started"), 1);
    EXPECT_EQ(Logged("graph stopped"), 1);
}

using ConstraintTest = GameTest;

TEST_F(ConstraintTest, FollowsTheWeightedSourcesThatAreLeft) {
    Load(R"(
- {name: A, position: [0, 0]}
- {name: B, position: [4, 8]}
- name: Point
  components: [{PositionConstraint: {sources: [{sourceTransform: A}, {sourceTransform: B, weight: 3}]}}]
- name: Rider
  components: [{ParentConstraint: {sources: [{sourceTransform: B}]}}]
)");
    Find("B").GetTransform().SetEulerAngles({0, 0, 30});
    Frames();
    EXPECT_EQ(Find("Point").GetTransform().Position(), Vector3(3, 6));
    EXPECT_NEAR(Find("Rider").GetTransform().EulerAngles().z, 30, 1e-3);

    DestroyImmediate(Find("B"));
    Frames();
    EXPECT_EQ(Find("Point").GetTransform().Position(), Vector3::Zero);
    EXPECT_EQ(Find("Rider").GetTransform().Position(), Vector3(4, 8));
}

}  // namespace
