/*
 * Runs a controller on one object tree: it holds the parameter values and a playback for each
 * layer, and turns elapsed time into a written pose and raised events. An update binds on first
 * use, lets layers choose states, advances them, writes the pose and then raises what fell due.
 * Pose writes and event calls can lead back into Reset() or another update, so `writing`,
 * `raising` and `nextEvent` record what is in progress. The Find methods call GiveBackLoneTrack()
 * first, because `lone` may have taken over a single layer between updates.
 */
#include "engine/animation/animator_playback.hpp"

#include <algorithm>

namespace engine {

// Members are set up in the order of their declaration, so `parameters` has to be declared before
// `controller`, whose initializer moves from `played`.
AnimatorPlayback::AnimatorPlayback(Asset<AnimatorController> played, SceneObject& root)
    : root(root), parameters(played->parameters.size()), controller(std::move(played)) {
    for (const AnimatorLayer& layer : controller->layers) layers.emplace_back(*controller, layer);
    taken.reserve(layers.size());
    dueEvents.reserve(controller->events.size());
    Reset();
}

void AnimatorPlayback::Bind() {
    // Marked before the work, so a bind that failed is not tried again. `rig` then stays empty and
    // UpdateLayers() does nothing.
    if (std::exchange(bindingTried, true)) return;
    for (const AnimationEvent& event : controller->events) calls.push_back(BindEvent(event));
    rig.emplace(root, controller->tracks);
}

// If several components have the operation, each gets the call. If none has it, this fails and
// offers the operations of their types and base types.
std::vector<AnimatorPlayback::Call> AnimatorPlayback::BindEvent(const AnimationEvent& event) const {
    const SceneObject& object = FindAnimatedObject(root, event.path, event.source);
    std::vector<Call> found;
    LoadContext context;
    for (Component* component : object.Components()) {
        if (const BoundOperation operation = Reflected::Of(*component).FindOperation(event.operation)) {
            found.push_back({component, operation, Arguments(*operation.operation, event.argument, context)});
        }
    }
    if (!found.empty()) return found;

    std::vector<std::string> known;
    for (const Component* component : object.Components()) {
        for (const TypeInfo* type = &component->GetType(); type; type = type->base) {
            for (const Operation& operation : type->operations) known.push_back(operation.name);
        }
    }
    event.source.FailUnknown("operation of " + object.Path(), event.operation, known);
}

// Called from within an event, it ends RaiseEvents() by moving `nextEvent` to the end: with five
// events due and two raised, the other three are dropped.
void AnimatorPlayback::Reset() {
    // Dropped and not given back, since the layers and parameters are set afresh below.
    lone.Drop();
    for (std::size_t i = 0; i < parameters.size(); ++i) parameters[i] = controller->parameters[i].defaultValue;
    for (LayerPlayback& layer : layers) layer.Reset();
    // A clip that switches its own object off still raises the events it has reached.
    if (!writing) nextEvent = dueEvents.size();
    if (rig) rig->Release();
}

void AnimatorPlayback::UpdateLayers(double seconds) {
    if (!bindingTried) Bind();
    if (!rig) return;

    // A wriggle that plays for good has nothing to choose, frame after frame.
    if (std::ranges::any_of(layers, [](const LayerPlayback& layer) { return layer.HasChoice(); })) ChooseStates();
    for (LayerPlayback& layer : layers) layer.Advance(seconds, parameters, dueEvents);
    WritePose();
    if (dueEvents.empty()) {
        nextEvent = 0;
        if (layers.size() == 1) lone.Take(layers.front(), *rig, root, parameters);
    } else {
        RaiseEvents();
    }
}

// Keeps the size of the remainder asked for below from being 0 or wrapping around.
static_assert(sizeof(AnimatorPlayback) > AnimatorPlayback::kSteadyBytes);

void AnimatorPlayback::AskAheadForLayers(int depth) const {
    if (depth == 1) {
        const auto* start = reinterpret_cast<const char*>(this);
        Prefetch(start + kSteadyBytes, sizeof(AnimatorPlayback) - kSteadyBytes);
        Prefetch(layers.data(), sizeof(LayerPlayback));
    }
    // Looks into the first layer, whose memory depth 1 asks for.
    if (!layers.empty() && depth == 2) layers.front().AskAhead();
    if (rig) rig->AskAhead(depth);
}

void AnimatorPlayback::GiveBackLoneTrack() {
    if (lone.Held()) lone.GiveBack(layers.front(), *rig, parameters);
}

/// Triggers are cleared last, so that one can move several layers.
void AnimatorPlayback::ChooseStates() {
    taken.clear();
    for (LayerPlayback& layer : layers) {
        if (!layer.HasChoice()) continue;
        // At most one transition per layer, which is the room the constructor reserved.
        if (const AnimatorTransition* transition = layer.ChooseState(parameters)) taken.push_back(transition);
    }
    if (taken.empty()) return;
    for (const AnimatorTransition* transition : taken) {
        for (const TransitionTerm& term : transition->terms) {
            if (term.kind == TransitionTerm::Kind::Trigger) parameters[term.parameter] = 0;
        }
    }
}

void AnimatorPlayback::WritePose() {
    for (LayerPlayback& layer : layers) layer.Claim(*rig);
    const Pose* written = &pose;
    // A layer that shows alone needs no blending, so its own pose is written. Otherwise the layers
    // are applied in order, starting from the rest pose.
    if (layers.size() == 1 && layers.front().ShowsAlone(parameters)) {
        written = &layers.front().ApplyAlone(*rig, parameters);
    } else {
        rig->Rest(pose);
        for (LayerPlayback& layer : layers) layer.Apply(*rig, parameters, pose);
    }

    // The write may switch the animator's own object off, which leads to Reset(); this flag makes
    // it leave `nextEvent` alone.
    writing = true;
    Guarded(&root, [&] { rig->Write(*written); });
    writing = false;
}

// An event may run another update of this playback. That one raises the remaining events, clears
// the list and sets `nextEvent` to 0, which ends this loop too. `raising` is then put back for the
// event still in progress outside.
void AnimatorPlayback::RaiseEvents() {
    const auto outer = raising;
    while (nextEvent < dueEvents.size() && !root.IsBeingDestroyed()) {
        raising = dueEvents[nextEvent++];
        for (const Call& call : calls[raising->event]) {
            if (call.receiver) Guarded(call.receiver, [&] { call.operation.Call(call.arguments.Pointers()); });
        }
    }
    raising = outer;
    dueEvents.clear();
    nextEvent = 0;
}

double* AnimatorPlayback::FindParameter(AnimatorName name, AnimatorParameterType type) {
    GiveBackLoneTrack();
    const std::vector<AnimatorParameter>& declared = controller->parameters;
    for (std::size_t i = 0; i < declared.size(); ++i) {
        if (declared[i].nameHash == name.hash && declared[i].type == type) return &parameters[i];
    }
    return nullptr;
}

LayerPlayback* AnimatorPlayback::FindLayer(int index) {
    GiveBackLoneTrack();
    return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
}

std::pair<LayerPlayback*, const AnimatorState*> AnimatorPlayback::FindState(AnimatorName name, int layer) {
    GiveBackLoneTrack();
    // With AnyLayer the first layer that has the state wins: if 0 and 1 both have `idle`, 0 is
    // returned. `layers` was built in the controller's order, so one index serves both.
    for (int i = 0; i < std::ssize(layers); ++i) {
        if (layer != i && layer != Animator::AnyLayer) continue;
        if (const AnimatorState* state = controller->layers[i].Find(name)) return {&layers[i], state};
    }
    return {};
}

std::string_view AnimatorPlayback::ClipName(const LayerPlayback& layer) const {
    // The layer may have moved on since the event fell due, so the event's own state is named, and
    // only for the layer it came from.
    return (raising && raising->layer == &layer ? raising->state : layer.Current())->name;
}

}  // namespace engine
