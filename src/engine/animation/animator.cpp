/*
 * Connects script calls and engine hooks to a playback that is made on first need and does the
 * animating. Parameter and state calls go through Playing(), which creates the playback if a
 * controller is set; a name that is not found is ignored or answered with a default. Once a frame
 * UpdateEnabled() advances the animators that OnEnable() put on the list. An event or hook run by
 * a playback may replace that same playback, so one that is still under way stays alive in
 * `replaced` until the pass ends.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/animator_playback.hpp"
#include "engine/animation/enabled_list.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {
namespace {

using enum AnimatorParameterType;

// The type must match as well as the name: a float written to a parameter declared as an int finds
// nothing and is dropped, and reading it as a float gives 0.
double* FindParameter(AnimatorPlayback* playback, AnimatorName name, AnimatorParameterType type) {
    return playback ? playback->FindParameter(name, type) : nullptr;
}

void WriteParameter(AnimatorPlayback* playback, AnimatorName name, AnimatorParameterType type, double value) {
    if (double* parameter = FindParameter(playback, name, type)) *parameter = value;
}

double ReadParameter(AnimatorPlayback* playback, AnimatorName name, AnimatorParameterType type) {
    const double* parameter = FindParameter(playback, name, type);
    return parameter ? *parameter : 0;
}

LayerPlayback* FindLayer(AnimatorPlayback* playback, int layer) {
    return playback ? playback->FindLayer(layer) : nullptr;
}

std::pair<LayerPlayback*, const AnimatorState*> FindState(AnimatorPlayback* playback, AnimatorName name, int layer) {
    if (!playback) return {};
    return playback->FindState(name, layer);
}

/// Playbacks that were replaced while an update of theirs was under way, which goes on with them: kept until the
/// pass over the animators is over.
constinit RunState<std::vector<std::shared_ptr<AnimatorPlayback>>> replaced;

}  // namespace

/// Content names a parameter or a state by its text.
template <>
struct Codec<AnimatorName> {
    static void Read(AnimatorName& name, const Node& node, LoadContext&) { name = node.Text(); }
    // The text is gone once hashed, so the number is what can be written.
    static Node Write(AnimatorName name) { return WriteValue(name.hash); }
};

ENGINE_TYPE(Animator, Component) {
    // Setting the property goes through SetController, so a changed controller also drops the
    // running playback.
    type.Property("controller", &Animator::Controller, &Animator::SetController).FIELD(speed).FIELD(unscaledTime);
    type.Readable("state", &Animator::DescribeStates);
    type.OPERATION(SetTrigger).OPERATION(ResetTrigger).OPERATION(SetBool).OPERATION(SetInteger).OPERATION(SetFloat);
}

ENGINE_PHASE(Animators, UpdateAnimators) { Animator::UpdateEnabled(); }

void Animator::UpdateEnabled() {
    EnabledList<Animator>::ForEach(
        [](Animator& animator) { animator.Update(animator.UnscaledTime() ? Time::UnscaledDelta() : Time::Delta()); },
        [](const Animator& animator, int depth) {
            // Asking ahead does not create a playback; a missing one is made in Update().
            if (!animator.playback) return;
            if (depth == 0) {
                Prefetch(animator.playback.get(), AnimatorPlayback::kSteadyBytes);
            } else {
                animator.playback->AskAhead(depth);
            }
        });
    // Not before the loop is done: until then an update may still be running inside one of these.
    replaced->clear();
}

AnimatorPlayback* Animator::Playing() const {
    // A const reader may be the first to need it, hence the mutable field. The new playback stands
    // in the default states but is not bound yet.
    if (!playback && controller) playback = std::make_shared<AnimatorPlayback>(controller, GetObject());
    return playback.get();
}

void Animator::SetController(Asset<AnimatorController> newController) {
    // Setting the same controller again keeps the states, parameters and triggers as they are.
    if (newController == controller) return;
    controller = std::move(newController);
    // The move leaves `playback` null, so the next Playing() builds one for the new controller. No
    // parameter value or state carries over.
    if (std::shared_ptr<AnimatorPlayback> old = std::move(playback)) {
        old->Reset();
        if (old->UnderWay()) replaced->push_back(std::move(old));
    }
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    if (!controller) return {};
    return controller->parameters;
}

bool Animator::HasParameter(AnimatorName name, AnimatorParameterType parameterType) const {
    return FindParameter(Playing(), name, parameterType) != nullptr;
}

void Animator::SetBool(AnimatorName name, bool value) { WriteParameter(Playing(), name, Bool, value); }

void Animator::SetInteger(AnimatorName name, int value) { WriteParameter(Playing(), name, Int, value); }

void Animator::SetFloat(AnimatorName name, float value) { WriteParameter(Playing(), name, Float, value); }

void Animator::SetTrigger(AnimatorName name) { WriteParameter(Playing(), name, Trigger, 1); }

void Animator::ResetTrigger(AnimatorName name) { WriteParameter(Playing(), name, Trigger, 0); }

bool Animator::GetBool(AnimatorName name) const {
    return ReadParameter(Playing(), name, Bool) != 0 || ReadParameter(Playing(), name, Trigger) != 0;
}


float Animator::GetFloat(AnimatorName name) const { return static_cast<float>(ReadParameter(Playing(), name, Float)); }

void Animator::Play(AnimatorName state, int layer, std::optional<float> normalizedTime) {
    if (const auto [owner, found] = FindState(Playing(), state, layer); found) owner->Play(*found, normalizedTime);
}

void Animator::CrossFade(AnimatorName state, float normalizedDuration, int layer) {
    if (const auto [owner, found] = FindState(Playing(), state, layer); found) {
        // Seconds() is length / speed, without the state's speed parameter or the animator's own
        // speed. A current state of length 1.2 at speed 2 lasts 0.6 seconds, so a duration of 0.5
        // fades over 0.3.
        owner->CrossFade(*found, normalizedDuration * owner->Current()->Seconds());
    }
}

void Animator::CrossFadeSeconds(AnimatorName state, float seconds, int layer) {
    if (const auto [owner, found] = FindState(Playing(), state, layer); found) owner->CrossFade(*found, seconds);
}

int Animator::LayerCount() const { return controller ? static_cast<int>(controller->layers.size()) : 0; }

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const LayerPlayback* found = FindLayer(Playing(), layer);
    return found ? found->CurrentInfo() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    const LayerPlayback* found = FindLayer(Playing(), layer);
    return found ? found->NextInfo() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const {
    const LayerPlayback* found = FindLayer(Playing(), layer);
    return found && found->IsFading();
}

std::string_view Animator::CurrentClipName(int layer) const {
    const LayerPlayback* found = FindLayer(Playing(), layer);
    // `found` is set only if Playing() returned a playback, so the field is not null here.
    return found ? playback->ClipName(*found) : std::string_view();
}

/// The current state of each layer, for scripts: "walk face_right".
std::string Animator::DescribeStates() const {
    std::string text;
    for (int layer = 0; layer < LayerCount(); ++layer) text.append(layer > 0 ? " " : "").append(CurrentClipName(layer));
    return text;
}

void Animator::Update(float seconds) {
    if (!IsActiveAndEnabled() || (!playback && !Playing())) return;
    // Replacing the playback meanwhile keeps it for as long as this needs it.
    playback->Update(std::max(0.0, static_cast<double>(seconds) * speed));
}

bool Animator::IsInitialized() const { return controller && GetObject().IsAwake(); }

void Animator::Rebind() {
    // The copy keeps the playback alive if the reset leads to its replacement. The field is read
    // instead of calling Playing(), as a playback that was never made has nothing to reset.
    if (const std::shared_ptr<AnimatorPlayback> kept = playback) kept->Reset();
}

void Animator::OnValidate() {
    // A throwaway playback is bound, which fails on event paths or operations the object lacks.
    // The one in use is not touched.
    if (controller) AnimatorPlayback(controller, GetObject()).Bind();
}

// Before the game's components can move or add anything.
void Animator::OnCreate() {
    if (Playing()) playback->Bind();
}

void Animator::OnEnable() { EnabledList<Animator>::Add(*this); }

void Animator::OnDisable() { EnabledList<Animator>::Remove(*this); }

void Animator::OnDeactivate() {
    // Switching the object off starts the controller over, while OnDisable() only leaves the list
    // and keeps the playback where it stands.
    if (!GetObject().IsBeingDestroyed()) Rebind();
}

}  // namespace engine
