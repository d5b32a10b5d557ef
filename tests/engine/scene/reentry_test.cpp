#include "probe.hpp"

namespace engine::test {
namespace {

/// Each change is made to "a" from inside one of its own calls, while "b" still has its turn to come.
struct Reentry : ProbeTest {
    Event<> signal;

    /// Gives what the first frame noted.
    std::string Prepare() {
        AddFile("Quiet.scene.yaml", "objects: [{name: q, components: [Probe]}]");
        Load("- {name: a, components: [Probe]}\n- {name: b, components: [Probe]}");
        Frames(1, 0);
        return Trace("Create Enable Start Disable Destroy");
    }

    /// Makes `change` happen inside the creation hook, a frame hook, a listener or a routine of "a", and runs two
    /// frames. What happens during the scene's loading comes before a "|".
    std::string Run(const std::string& where, const std::function<void(Probe&)>& change) {
        if (where == "creation") On("a.Create", change);
        const std::string loading = Prepare();
        if (where == "creation") {
            Frames(2, 0);
            return loading + " | " + Trace("Create Enable Start Frame Disable Destroy");
        }

        Probe& a = Get<Probe>("a");
        Probe& b = Get<Probe>("b");
        if (where == "hook") On("a.Frame", change);
        if (where == "listener") {
            signal.Add(&a, [&a, change] {
                a.Note("Heard");
                change(a);
            });
            signal.Add(&b, [&b] { b.Note("Heard"); });
            On("a.Frame", [this](Probe&) { signal(); });
        }
        if (where == "routine") {
            a.Start([](Probe& self, std::function<void(Probe&)> then) -> Routine {
                co_await NextFrame();
                self.Note("Step");
                then(self);
                self.Note("StepEnd");
                co_await NextFrame();
                self.Note("Again");
            }(a, change));
        }
        Frames(2, 0);
        return Trace("Create Enable Start Frame Heard Step StepEnd Again Disable Destroy");
    }
};

TEST_F(Reentry, ChangesMadeInsideAHookAListenerOrARoutineAreSafe) {
    const auto destroy = [](Probe& self) { Destroy(self.GetObject()); };
    const auto destroyNow = [](Probe& self) { DestroyImmediate(self.GetObject()); };
    const auto deactivate = [](Probe& self) { self.GetObject().SetActive(false); };
    const auto copy = [](Probe& self) { Instantiate(self.GetObject()).SetName("c"); };
    const auto load = [](Probe&) { Scenes::Load("Quiet"); };

    struct Case {
        const char* where;
        std::function<void(Probe&)> change;
        const char* expected;
    };
    // A copy's hooks run inside the call, before it is renamed "c".
    const Case cases[] = {
        {"hook", destroy, "a.Frame b.Frame a.Disable a.Destroy b.Frame"},
        {"hook", destroyNow, "a.Frame a.Disable a.Destroy b.Frame b.Frame"},
        {"hook", deactivate, "a.Frame a.Disable b.Frame b.Frame"},
        {"hook", copy, "a.Frame a.Create a.Enable b.Frame c.Start a.Frame b.Frame c.Frame"},
        {"hook", load,
         "a.Frame b.Frame a.Disable b.Disable a.Destroy b.Destroy q.Create q.Enable q.Start q.Frame"},

        // The rest of the scene still wakes, and the change waits for it where it must.
        {"creation", destroy, "a.Create b.Create b.Enable b.Start a.Destroy | b.Frame b.Frame"},
        {"creation", destroyNow, "a.Create a.Destroy b.Create b.Enable b.Start | b.Frame b.Frame"},
        {"creation", deactivate, "a.Create b.Create b.Enable b.Start | b.Frame b.Frame"},
        {"creation", copy,
         "a.Create a.Create a.Enable a.Enable b.Create b.Enable a.Start b.Start c.Start | "
         "a.Frame b.Frame c.Frame a.Frame b.Frame c.Frame"},
        {"creation", load,
         "a.Create a.Enable b.Create b.Enable a.Disable b.Disable a.Destroy b.Destroy q.Create q.Enable q.Start | "
         "q.Frame q.Frame"},

        // A listener that is called after the change still hears the raise it belongs to, unless its receiver is gone.
        {"listener", destroy, "a.Frame a.Heard b.Heard b.Frame a.Disable a.Destroy b.Frame"},
        {"listener", destroyNow, "a.Frame a.Heard a.Disable a.Destroy b.Heard b.Frame b.Frame"},
        {"listener", deactivate, "a.Frame a.Heard a.Disable b.Heard b.Frame b.Frame"},
        {"listener", copy,
         "a.Frame a.Heard a.Create a.Enable b.Heard b.Frame c.Start a.Frame b.Frame c.Frame"},
        {"listener", load,
         "a.Frame a.Heard b.Heard b.Frame a.Disable b.Disable a.Destroy b.Destroy q.Create q.Enable q.Start q.Frame"},

        // A routine goes on to its next wait after its object stops, and no further; a copy has no routines.
        {"routine", destroy, "a.Frame b.Frame a.Step a.StepEnd a.Disable a.Destroy b.Frame"},
        {"routine", destroyNow, "a.Frame b.Frame a.Step a.Disable a.Destroy a.StepEnd b.Frame"},
        {"routine", deactivate, "a.Frame b.Frame a.Step a.Disable a.StepEnd b.Frame"},
        {"routine", copy,
         "a.Frame b.Frame a.Step a.Create a.Enable a.StepEnd c.Start a.Frame b.Frame c.Frame a.Again"},
        {"routine", load,
         "a.Frame b.Frame a.Step a.StepEnd a.Disable b.Disable a.Destroy b.Destroy q.Create q.Enable q.Start q.Frame"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Run(each.where, each.change), each.expected) << each.where;
        Restart();
        Trace();
    }
}

TEST_F(Reentry, HooksOfAnUnloadingSceneMayReachIntoTheRestOfIt) {
    Prepare();
    SceneObject& a = Find("a");
    SceneObject& b = Find("b");
    On("a.Disable", [&](Probe&) { b.SetActive(false); });
    On("a.Destroy", [&](Probe&) { Instantiate(b).SetName("late"); });
    On("b.Destroy", [&](Probe&) { DestroyImmediate(a); });
    Scenes::Load("Quiet");
    Frames(2, 0);
    EXPECT_EQ(Trace("Disable Destroy Create"), "a.Disable b.Disable a.Destroy b.Destroy q.Create");
    EXPECT_FALSE(FindObject("late", Inactive::Include));
}

}  // namespace
}  // namespace engine::test
