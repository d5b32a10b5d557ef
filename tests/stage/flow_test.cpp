/*
 * Plays whole stages and checks what the level does around the hero: checkpoints, deaths, pausing,
 * music, the goal, respawn zones and tutorial zones. A test begins a stage, moves characters
 * straight to a position and runs a few physics steps so that the triggers notice them. Results
 * are read from the level's state or by counting log lines. Tests that play several rounds restart
 * the game between them, so that a round doesn't inherit the last one's stage.
 */
#include "character/actor/character.hpp"
#include "character/actor/character_utility.hpp"
#include "character/health/health.hpp"
#include "character/level/check_point.hpp"
#include "core/contracts/object_base.hpp"
#include "core/events/framework_events.hpp"
#include "engine/audio/audio_source.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/robot/character_kelbot.hpp"
#include "stage/flow/kelbot_level_manager.hpp"
#include "stage/zones/finish_level.hpp"
#include "stage/zones/respawn_zone.hpp"
#include "stage/zones/tutorial_zone.hpp"
#include "ui/hud/attempt_test.hpp"
#include "ui/hud/game_over_ui.hpp"

namespace kelbot {
namespace {

/// Counts the deaths that the stage announces.
struct DeathCounter final : QFEventListener<VantorEngineEvent> {
    // The listener is registered for exactly its own lifetime; without the removal the manager
    // would go on calling an object that has left the stack.
    DeathCounter() { QFEventManager::AddListener<VantorEngineEvent>(this); }
    ~DeathCounter() override { QFEventManager::RemoveListener<VantorEngineEvent>(this); }
    // The comparison adds 1 for a death and 0 for the other events of this type.
    void OnQFEvent(VantorEngineEvent event) override { deaths += event.EventType == VantorEngineEventTypes::PlayerDeath; }
    int deaths = 0;
};

/// Counts the pause hooks it hears.
struct PauseProbe : Component, ObjectBase {
    static void Describe(Type<PauseProbe>& type);
    void OnPause() override { ++paused; }
    void OnUnPause() override { ++resumed; }
    int paused = 0, resumed = 0;
};
ENGINE_TYPE(PauseProbe, Component) { (void)type; }

class StageFlow : public AttemptTest {
public:
    static void Place(SceneObject& object, float x, float y = 4.1f) { object.GetTransform().SetPosition({x, y, 0}); }
    static SceneObject& Robot() { return CharacterUtility::FindDavoz()->GetObject(); }
    static KelbotLevelManager& Level() { return *KelbotLevelManager::GetKelbotLevelManager(); }
    // Counts the lines logged so far, so a caller has to compare with an earlier count.
    int Taught() const { return Logged("TutorialEventMessage:Jump"); }
};

TEST_F(StageFlow, CheckpointsAreOrderedStablyAlongTheChosenAxisAndTheFirstPlacesTheHero) {
    struct Case {
        const char* axis;
        const char* direction;
        std::vector<std::string> order;
    };
    // By y descending, Twin at 9 comes before Far at 6, and Start is lowest. By x ascending the
    // start comes first, which changes both the order and where the hero is placed.
    for (const auto& [axis, direction, order] : {Case{"x", "Ascending", {"Start", "Twin", "Far"}},
                                                 {"y", "Descending", {"Twin", "Far", "Start"}}}) {
        SCOPED_TRACE(axis);
        AddFile("Ladder.scene.yaml", Format(R"(
extends: Sprint
objects:
  - {{name: Twin, position: [10, 9], components: [CheckPoint]}}
  - {{name: Far, position: [30, 6], components: [CheckPoint]}}
set:
  Level/KelbotLevelManager: {{CheckpointAttributionAxis: {0}, CheckpointAttributionDirection: {1}}})",
                                            axis, direction));
        Play("stage 0 0 0 Ladder\nuntil GameMainCanvas GameMainUI.m_bUpdate true");
        std::vector<std::string> names;
        // The list is copied by name because the checkpoints are gone after the restart at the end
        // of the round.
        for (const Ref<CheckPoint>& point : Level().Checkpoints()) names.push_back(point->GetObject().Name());
        EXPECT_EQ(names, order);
        EXPECT_EQ(Level().CurrentCheckPoint->GetObject().Name(), order.front());
        EXPECT_EQ(Level().StartPosition(), Level().CurrentCheckPoint->GetTransform().Position());
        Restart();
    }
}

TEST_F(StageFlow, ADeathOpensTheGameOverScreenOnceAndACharacterWithoutHealthIsLeftAlone) {
    Begin();
    DeathCounter counter;
    // A copy of the start point becomes a character that has no Health. Killing it must neither
    // announce a death nor open the screen.
    SceneObject& stone = Instantiate(Find("Start"));
    Character& body = stone.AddComponent<Character>();
    Level().KillPlayer(body);
    EXPECT_EQ(counter.deaths, 0);
    EXPECT_FALSE(Display().gameOverUI->IsOpen());

    for (int kill = 1; kill <= 2; ++kill) {
        Level().KillPlayer(Hero().RequireComponent<Character>());
        // Each kill is announced, even when the hero is dead already; only the opening of the
        // screen and its analytics line happen once.
        EXPECT_EQ(counter.deaths, kill);
        EXPECT_TRUE(Display().gameOverUI->IsOpen());
        EXPECT_EQ(Logged("Analytics event: GAMEOVER"), 1) << "the screen is open already";
    }
}

TEST_F(StageFlow, APauseReachesEachRegistrationAndHoldsTheClock) {
    Begin();
    PauseProbe& twice = Find("Start").AddComponent<PauseProbe>();
    PauseProbe& once = Find("Start").AddComponent<PauseProbe>();
    ObjectBaseUtil::AddValidObject(&twice);
    // Registrations aren't merged: the same object added twice is called twice for one pause.
    ObjectBaseUtil::AddValidObject(&twice);
    ObjectBaseUtil::AddValidObject(&once);
    ObjectBaseUtil::RemoveValidObject(&once);
    // Removing an object that is no longer registered does nothing.
    ObjectBaseUtil::RemoveValidObject(&once);

    Play("tap PauseButton\nready Resume");
    EXPECT_EQ(twice.paused, 2);
    EXPECT_EQ(once.paused, 0);
    EXPECT_EQ(Time::Scale(), 0);
    const float left = Display().timeCounter;
    Wait(1);
    // The wait goes on although the time scale is 0, but the stage's countdown must not move.
    EXPECT_EQ(Display().timeCounter, left);

    Play("tap Resume\nuntil gone PauseMenu");
    EXPECT_EQ(twice.resumed, 2);
    EXPECT_EQ(Time::Scale(), 1);
    // A registration of something destroyed is passed over.
    Destroy(twice);
    Frames();
    Play("tap PauseButton\nready Resume");
    EXPECT_EQ(once.paused, 0);
}

TEST_F(StageFlow, AWorldsLastStagePlaysTheBossMusic) {
    std::vector<std::string> music;
    for (const int stage : {0, 2, 3}) {
        Begin(0, stage);
        // Gives the music time to start before its clip is read.
        Wait(1);
        music.push_back(Get<AudioSource>("SoundManager/BGM").clip->Name());
        Restart();
    }
    // Stages count from 0, so stage 3 is the last of the world and the only one of these with the
    // other track.
    EXPECT_EQ(music, (std::vector<std::string>{"bgm_100", "bgm_100", "bgm_110"}));
}

TEST_F(StageFlow, TheGoalWatchesWhoIsNearAndEndsTheAttemptOnce) {
    Begin();
    const Transform& gaze = Find("Objects/Goal/Gaze").GetTransform();
    const auto gazeX = [&] { return gaze.Position().x; };
    Place(Hero().GetObject(), 40);
    Steps(3);
    EXPECT_NEAR(gazeX(), Hero().GetTransform().Position().x, 0.01f);
    // At 12 he is out of the goal's sight. The eye must neither follow him there nor drift, which
    // the ten further steps confirm.
    Place(Hero().GetObject(), 12);
    Steps(3);
    const float left = gazeX();
    EXPECT_GT(left, 30) << "the eye stays where it last saw him";
    Steps(10);
    EXPECT_EQ(gazeX(), left);

    // Far from any dust, so that the score is what he had when he got there.
    Display().timeCounter = 100.7f;
    // He goes to the goal twice, and the second visit must not end the attempt again.
    for (int entry = 0; entry < 2; ++entry) {
        Place(Hero().GetObject(), 42.5f);
        Steps(3);
        Place(Hero().GetObject(), 46);
        Steps(3);
    }
    EXPECT_EQ(Logged("Goal event call"), 1);
    // The time is cut to whole seconds: about 100.6 is left on the clock, and rounding would give
    // 101.
    EXPECT_EQ(Attempt().Time(), 100);
    EXPECT_EQ(Attempt().Score(), Hero().sweeping->dustTotalStockCount);
}

TEST_F(StageFlow, OnlyTheHeroChoosesTheRespawnZoneAndADisabledOneIsForgotten) {
    Begin();
    RespawnZone* start = RespawnZone::LastActiveRespawnZone();
    ASSERT_TRUE(start) << "the hero begins inside one";
    // The robot enters the later zone first. It is the same place that the hero visits next, so
    // only who enters makes the difference.
    Place(Robot(), 20.5f);
    Steps(5);
    EXPECT_EQ(RespawnZone::LastActiveRespawnZone(), start);

    Place(Hero().GetObject(), 20.5f);
    Steps(5);
    RespawnZone* later = RespawnZone::LastActiveRespawnZone();
    ASSERT_NE(later, start);
    EXPECT_NE(later->guid, start->guid);
    // A GUID in its usual text form has 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(later->guid.size(), 36u);
    later->GetObject().SetActive(false);
    // Nothing takes the disabled zone's place, not even the zone that was active before it, so
    // callers have to expect null.
    EXPECT_FALSE(RespawnZone::LastActiveRespawnZone());
}

TEST_F(StageFlow, ATutorialZoneSpeaksOnEntryOrExitAsOftenAsItsLimitAllows) {
    using enum TutorialZone::RepeatLimit;
    struct Case {
        TutorialZone::RepeatLimit limit;
        bool enter, exit;
        int messages;
    };
    for (const auto& [limit, enter, exit, messages] :
         {Case{Infinity, true, true, 4}, {OncePerPlayStage, true, false, 1}, {OncePerSave, false, true, 1}}) {
        Begin();
        SceneObject& zone = Instantiate(*Resources::LoadTemplate("Stages/Parts/TutorialZone"));
        Place(zone, 30, 0);
        TutorialZone& tutorial = zone.RequireComponent<TutorialZone>();
        // The zone is configured before the hero comes near, since the settings are read when he
        // enters or leaves.
        tutorial.eventId = TutorialEventID::Jump;
        tutorial.repeatLimit = limit;
        tutorial.isEnter = enter;
        tutorial.isExit = exit;
        // The log keeps the messages of earlier rounds, so only the difference belongs to this
        // one.
        const int before = Taught();
        for (int pass = 0; pass < 2; ++pass) {
            Place(Hero().GetObject(), 30);
            Steps(3);
            Place(Hero().GetObject(), 12);
            Steps(3);
        }
        EXPECT_EQ(Taught() - before, messages) << static_cast<int>(limit);
        Restart();
    }
}

}  // namespace
}  // namespace kelbot
