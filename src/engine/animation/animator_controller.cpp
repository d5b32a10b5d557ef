/*
 * Turns a document into the lists an animator plays from: parameters, layers of states, and the
 * tracks and events that states refer to by position. The constructor reads the parameters first,
 * since layers look them up by name, then hands each layer's map to a LayerReader with the
 * defaults that hold there. Transition targets and parameter names become positions while reading,
 * so an unknown one fails at load and not during play. Loaded files are also remembered through
 * weak pointers, from which LoadedClips() lists their states with a size.
 */
#include "engine/animation/animator_controller.hpp"

#include <algorithm>

#include "engine/animation/loaded_clips.hpp"
#include "engine/assets/asset.hpp"
#include "engine/base/run_state.hpp"
#include "engine/base/text.hpp"

namespace engine {
namespace {

using Comparison = TransitionTerm::Comparison;

/// What a file passes down to its layers, and a layer to its states.
struct Defaults {
    Easing easing = EaseLinear;
    float fade = 0;
    bool hold = false;

    // Works on a copy, so one layer's keys do not leak into the next. With `fade: 0.2` in the file
    // and none in a layer, that layer's transitions get 0.2, while one written as [walk, 0.5] has
    // its own.
    Defaults OverriddenBy(const Node& map) const {
        Defaults result = *this;
        if (const Node* node = map.Find("ease")) result.easing = ReadEasing(node->Text(), *node);
        if (const Node* node = map.Find("fade")) result.fade = node->AsFloat();
        if (const Node* node = map.Find("hold")) result.hold = node->AsBool();
        return result;
    }
};

const std::vector<Node>& EntriesOf(const Node& map, std::string_view key) {
    // Static because a reference to its empty list is returned. Callers can loop over a missing
    // key as over an empty one.
    static const Node nothing;
    const Node* found = map.Find(key);
    return (found ? *found : nothing).Entries();
}

// Changes `text` only on a match, so several prefixes can be tried in turn on the same term.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text = Trim(text.substr(prefix.size()));
    return true;
}

float ReadFloat(std::string_view text, const Node& where) {
    // Placed at `where`, so that a bad number is reported at the entry it was cut from.
    return Node::Plain(std::string(Trim(text))).PlaceAt(where).AsFloat();
}

// The text is either a type, which starts at 0, or a default value that implies the type. `true`
// gives a Bool at 1, `3` an Int and `3.0` a Float. The point alone decides between the last two,
// so SetFloat does not find a parameter declared as `3`.
AnimatorParameter ReadParameter(const Node& entry) {
    using enum AnimatorParameterType;
    AnimatorParameter parameter{entry.key, AnimatorName(entry.key).hash};
    const std::string& text = entry.Text();
    const std::pair<const char*, AnimatorParameterType> kinds[] = {
        {"float", Float}, {"int", Int}, {"bool", Bool}, {"trigger", Trigger}, {"false", Bool}, {"true", Bool}};
    for (const auto& [name, kind] : kinds) {
        if (text != name) continue;
        parameter.type = kind;
        parameter.defaultValue = text == "true";
        return parameter;
    }
    parameter.type = text.find('.') == text.npos ? Int : Float;
    parameter.defaultValue = entry.AsFloat();
    return parameter;
}

/// Reads one layer into the controller.
class LayerReader {
public:
    // Keeps references to both, so the controller and the map must outlive the reader.
    LayerReader(AnimatorController& controller, const Node& map, Defaults defaults)
        : controller(controller), map(map), defaults(defaults) {}

    // Good for one call, as the layer is moved out at the end. The layer's name is set before the
    // states are read because it goes into their full path hashes.
    AnimatorLayer Read() {
        const Node* name = map.Find("name");
        layer.name = name ? name->Text() : "base";
        layer.hold = defaults.hold;
        if (const Node* weight = map.Find("weight")) ReadWeight(*weight);

        // The names are gathered before any state is read, so that a transition can point to a
        // state further down.
        for (const Node& entry : map.At("states").Entries()) stateNames.push_back(entry.key);
        if (stateNames.empty()) map.Fail("a layer needs a state");
        for (const Node& entry : map.At("states").Entries()) layer.states.push_back(ReadState(entry));
        for (const Node& entry : EntriesOf(map, "any")) layer.anyState.push_back(ReadTransition(entry));
        return std::move(layer);
    }

private:
    int ParameterIndex(std::string_view name, const Node& where) const {
        return ReadParameterIndex(name, controller.parameters, where);
    }

    // The position in `stateNames` is also the one in `layer.states`, since both follow the order
    // of the file.
    int StateIndex(const Node& name) const {
        const auto found = std::ranges::find(stateNames, name.Text());
        if (found == stateNames.end()) name.FailUnknown("state", name.Text(), stateNames);
        return static_cast<int>(found - stateNames.begin());
    }

    void ReadWeight(const Node& weight) {
        // Digits and points mean a fixed weight: `0.5` is a number, while `aim` is looked up as a
        // parameter. Because of its sign, `-1` is looked up as a name too.
        if (weight.Text().find_first_not_of("0123456789.") == std::string::npos) {
            layer.weight = weight.AsFloat();
        } else {
            layer.weightParameter = ParameterIndex(weight.Text(), weight);
        }
    }

    AnimatorState ReadState(const Node& entry) {
        entry.AllowKeys({"length", "loop", "tracks", "events", "on", "ease", "speed", "speedBy", "like", "reverse"});
        AnimatorState state;
        // Comes first, so that the state's own keys replace what it inherits.
        if (const Node* like = entry.Find("like")) state = Inherited(*like);
        state.name = entry.key;
        state.nameHash = AnimatorName(state.name).hash;
        state.fullPathHash = AnimatorName(layer.name + "." + state.name).hash;

        if (const Node* node = entry.Find("loop")) state.loop = node->AsBool();
        if (const Node* node = entry.Find("reverse")) state.reverse = node->AsBool();
        if (const Node* node = entry.Find("speedBy")) state.speedParameter = ParameterIndex(node->Text(), *node);
        if (const Node* node = entry.Find("speed")) state.speed = node->AsFloat();
        // Seconds() divides by the speed, so 0 must not get through.
        if (state.speed <= 0) entry.Fail("a state's speed must be above 0");
        const Node* length = entry.Find("length");
        // Without a given length the state lasts until its last key or event, but no shorter than
        // the state it is like. With 1 inherited, a last key at 1.5 gives 1.5 and one at 0.4
        // leaves 1.
        state.length = length ? length->AsFloat() : std::max(state.length, LastTime(entry));
        if (state.length < 0) entry.Fail("a state's length must not be negative");

        // The length must be final by now, as both tracks and events are read against it.
        ReadTracks(entry, state);
        ReadEvents(entry, state);
        for (const Node& transition : EntriesOf(entry, "on")) state.transitions.push_back(ReadTransition(transition));
        return state;
    }

    AnimatorState Inherited(const Node& like) const {
        const std::size_t index = StateIndex(like);
        // `stateNames` covers the whole layer, `layer.states` only what has been read so far. With
        // idle, walk and run, walk is read when one state is there: idle (0) passes, but walk
        // itself (1) and run (2) fail. This also rules out cycles.
        if (index >= layer.states.size()) like.Fail("'like' must name an earlier state");
        AnimatorState state = layer.states[index];
        // Tracks, length, speeds and flags carry over; events and transitions must be written
        // again.
        state.events.clear();
        state.transitions.clear();
        return state;
    }

    static float LastTime(const Node& entry) {
        float last = 0;
        for (const Node& track : EntriesOf(entry, "tracks")) last = std::max(last, Track::LastKeyTime(track));
        for (const Node& event : EntriesOf(entry, "events")) last = std::max(last, ReadClipTime(event.key, 0, event));
        return last;
    }

    void ReadTracks(const Node& entry, AnimatorState& state) {
        const TrackSettings settings{state.length, defaults.OverriddenBy(entry).easing, controller.parameters};
        for (const Node& track : EntriesOf(entry, "tracks")) {
            // A track with the same key takes the place of the inherited one in this state's list.
            // The old track stays in the controller, where the earlier state still refers to it.
            std::erase_if(state.tracks,
                          [&](int inherited) { return controller.tracks[inherited].source.key == track.key; });
            // The position the next line fills. Positions stay valid while the vector grows, which
            // pointers to its elements would not.
            state.tracks.push_back(static_cast<int>(controller.tracks.size()));
            controller.tracks.emplace_back(track, settings);
        }
    }

    void ReadEvents(const Node& entry, AnimatorState& state) {
        for (const Node& calls : EntriesOf(entry, "events")) {
            const float progress = ReadClipProgress(calls.key, state.length, calls);
            for (const Node& call : calls.IsList() ? calls.Items() : std::vector<Node>{calls}) {
                state.events.push_back(static_cast<int>(controller.events.size()));
                controller.events.push_back(ReadEvent(call, progress));
            }
        }
        // Stable, so that calls at the same moment keep the order they are written in.
        std::ranges::stable_sort(state.events, {}, [&](int event) { return controller.events[event].progress; });
    }

    // `Body/Arm.Play 3` becomes path `Body/Arm`, operation `Play` and argument `3`. The name is
    // cut at the first space before a dot is looked for, so the point in `SetSpeed 0.5` does not
    // split it. Without a dot the path stays empty, which stands for the animator's own object.
    static AnimationEvent ReadEvent(const Node& call, float progress) {
        AnimationEvent event;
        event.progress = progress;
        event.source = call;
        const std::string& text = call.Text();
        const std::size_t space = text.find(' ');
        if (space != text.npos) event.argument = Node::Plain(std::string(Trim(text.substr(space))));
        event.argument.PlaceAt(call);

        event.operation = text.substr(0, space);
        if (const std::size_t dot = event.operation.rfind('.'); dot != text.npos) {
            event.path = event.operation.substr(0, dot);
            event.operation.erase(0, dot + 1);
        }
        return event;
    }

    // The key is the condition and the value the target. `speed > 1 and grounded: walk` has two
    // terms and the default fade; `end: [idle, 0.2]` has one term and its own fade.
    AnimatorTransition ReadTransition(const Node& entry) const {
        if (entry.IsList() && entry.Items().size() != 2) entry.Fail("expected [state, fade seconds]");
        AnimatorTransition transition;
        transition.target = StateIndex(entry.IsList() ? entry.Items()[0] : entry);
        transition.fade = entry.IsList() ? entry.Items()[1].AsFloat() : defaults.fade;

        constexpr std::string_view joint = " and ";
        std::string_view rest = entry.key;
        for (std::size_t cut = 0; cut != rest.npos;) {
            // For the last term `cut` is npos, which makes substr take the whole rest and then
            // ends the loop.
            cut = rest.find(joint);
            transition.terms.push_back(ReadTerm(Trim(rest.substr(0, cut)), entry));
            if (cut != rest.npos) rest.remove_prefix(cut + joint.size());
        }
        return transition;
    }

    // Word prefixes are tried first, then signs, then a bare name. `not armed` compares with the
    // default value of 0, so it holds while the parameter is 0. A trigger under `not` or beside a
    // sign makes an ordinary parameter term, so taking the transition does not clear it.
    TransitionTerm ReadTerm(std::string_view text, const Node& where) const {
        using Kind = TransitionTerm::Kind;
        if (text == "end") return {Kind::End};
        if (TakePrefix(text, "after ")) return {Kind::After, -1, Comparison::GreaterOrEqual, ReadFloat(text, where)};
        if (TakePrefix(text, "not ")) return {Kind::Parameter, ParameterIndex(text, where), Comparison::Equal};

        const Kind kind = TakePrefix(text, "abs ") ? Kind::ParameterSize : Kind::Parameter;
        // The two-character signs must come before `<` and `>`. Otherwise `speed <= 2` would be
        // cut at `<` and leave `= 2` to be read as the number.
        constexpr std::pair<std::string_view, Comparison> signs[] = {
            {"==", Comparison::Equal},          {"!=", Comparison::NotEqual}, {"<=", Comparison::LessOrEqual},
            {">=", Comparison::GreaterOrEqual}, {"<", Comparison::Less},      {">", Comparison::Greater}};
        for (const auto& [sign, comparison] : signs) {
            const std::size_t at = text.find(sign);
            if (at == text.npos) continue;
            return {kind, ParameterIndex(Trim(text.substr(0, at)), where), comparison,
                    ReadFloat(text.substr(at + sign.size()), where)};
        }
        const int parameter = ParameterIndex(text, where);
        // Comparison and value keep their defaults, so a bare parameter holds when it is not 0. A
        // trigger gets its own kind, by which the playback knows what to clear.
        return {controller.parameters[parameter].type == AnimatorParameterType::Trigger ? Kind::Trigger : kind,
                parameter};
    }

    AnimatorController& controller;
    const Node& map;
    const Defaults defaults;
    AnimatorLayer layer;
    std::vector<std::string> stateNames;
};

}  // namespace

namespace {

using ControllerFiles = std::vector<std::pair<std::string, std::weak_ptr<const AnimatorController>>>;

// An estimate: text held by the state and its events outside their structs is not counted. A track
// shared through `like` counts in full for each state that uses it.
std::size_t ClipSize(const AnimatorController& controller, const AnimatorState& state) {
    std::size_t size = sizeof(state) + state.events.size() * sizeof(AnimationEvent);
    for (const int track : state.tracks) size += controller.tracks[track].MemorySize();
    return size;
}

}  // namespace

ENGINE_ASSET(AnimatorController, ".animator.yaml") {
    auto controller = std::make_shared<AnimatorController>(source.document);
    // The weak pointer keeps this list from holding a controller in memory. A document without a
    // path is not listed.
    if (!source.path.empty()) RunState<ControllerFiles>::Get().emplace_back(source.Name(), controller);
    return controller;
}

std::vector<LoadedClip> LoadedClips() {
    std::vector<LoadedClip> clips;
    for (const auto& [name, file] : RunState<ControllerFiles>::Get()) {
        const auto controller = file.lock();
        // The controller is gone, though its entry stays in the list.
        if (!controller) continue;
        for (const AnimatorLayer& layer : controller->layers) {
            for (const AnimatorState& state : layer.states) {
                clips.push_back({name + "/" + state.name, ClipSize(*controller, state)});
            }
        }
    }
    return clips;
}

// `value` is a float widened to double, like what SetFloat stores. So `== 0.1` matches a parameter
// set to 0.1f, although 0.1 as a double is a different number.
bool TransitionTerm::Accepts(double given) const {
    switch (comparison) {
        case Comparison::Equal: return given == value;
        case Comparison::NotEqual: return given != value;
        case Comparison::Less: return given < value;
        case Comparison::LessOrEqual: return given <= value;
        case Comparison::Greater: return given > value;
        case Comparison::GreaterOrEqual: return given >= value;
    }
    return false;
}

bool AnimatorTransition::UsesTrigger() const {
    return std::ranges::find(terms, TransitionTerm::Kind::Trigger, &TransitionTerm::kind) != terms.end();
}

// The first match in file order wins. The pointer leads into `states`, so it lasts only while the
// layer and that list stay as they are.
const AnimatorState* AnimatorLayer::Find(AnimatorName state) const {
    for (const AnimatorState& candidate : states) {
        if (candidate.nameHash == state.hash || candidate.fullPathHash == state.hash) return &candidate;
    }
    return nullptr;
}

AnimatorController::AnimatorController(const Node& document) {
    for (const Node& entry : EntriesOf(document, "parameters")) parameters.push_back(ReadParameter(entry));
    const Defaults defaults = Defaults().OverriddenBy(document);

    const Node* layerList = document.Find("layers");
    if (!layerList) {
        // The document itself is the single layer. `name` and `weight` are not accepted here, so
        // the layer is called "base" with weight 1, and the full path of its state idle is
        // "base.idle".
        document.AllowKeys({"parameters", "ease", "fade", "hold", "states", "any", "layers"});
        layers.push_back(LayerReader(*this, document, defaults).Read());
        return;
    }
    document.AllowKeys({"parameters", "ease", "fade", "hold", "layers"});
    for (const Node& layer : layerList->Items()) {
        layer.AllowKeys({"name", "weight", "ease", "fade", "hold", "states", "any"});
        layers.push_back(LayerReader(*this, layer, defaults.OverriddenBy(layer)).Read());
    }
}

}  // namespace engine
