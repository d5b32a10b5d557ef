#include "util/objects/application_util.hpp"

#include "util/prelude.hpp"

namespace kelbot::ApplicationUtil {
namespace {

/// An `Object`, so that its listener goes with the run.
struct QuitWatcher : Object {
    void OnQuit() { quitting = true; }

    bool quitting = false;
};

constinit RunState<QuitWatcher> watcher;

}  // namespace

bool IsQuitting() { return watcher->quitting; }

void Initialize() { Runtime::OnQuitting().Add(&*watcher, &QuitWatcher::OnQuit); }

ENGINE_PHASE(Startup, WatchForQuitting) { Initialize(); }

}  // namespace kelbot::ApplicationUtil
