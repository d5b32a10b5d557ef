/*
 * Records hook calls for the running test and fires the actions set on them. Probes reach the test
 * through current, which the fixture's constructor sets before any scene can load.
 */
#include "probe.hpp"

namespace engine::test {
namespace {

ProbeTest* current = nullptr;

struct EarlyProbe : Probe {};
ENGINE_SUBTYPE(EarlyProbe);

}  // namespace

ENGINE_TYPE(Probe, Component) { type.FIELD(other).FIELD(number); }

void Probe::Note(const std::string& what) {
    current->notes.push_back(GetObject().Name() + "." + what);
    // extract removes the action before it runs, so it fires once even if it causes the same note
    // again.
    if (auto action = current->actions.extract(current->notes.back())) action.mapped()(*this);
}

ProbeTest::ProbeTest() {
    current = this;
    AddFile("Settings/ExecutionOrder.asset.yaml", "ExecutionOrderSettings: {order: {Probe: 0, EarlyProbe: -5}}");
}

std::string ProbeTest::Trace(std::string_view hooks) {
    std::string trace;
    for (const std::string& note : std::exchange(notes, {})) {
        // Matches by substring, so a hook whose name is part of a listed one passes too.
        if (!hooks.empty() && hooks.find(note.substr(note.find('.') + 1)) == hooks.npos) continue;
        trace += (trace.empty() ? "" : " ") + note;
    }
    return trace;
}

}  // namespace engine::test
