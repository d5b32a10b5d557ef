#pragma once

#include "engine/animation/lone_track.hpp"

namespace engine {

/// Everything that changes while one animator plays one controller. What a steady update of a lone track reads comes
/// first, in its first line of memory.
class alignas(64) AnimatorPlayback {
public:
    /// The bytes at its start that a steady update reads, to be asked for ahead.
    static constexpr std::size_t kSteadyBytes = 64;

    AnimatorPlayback(Asset<AnimatorController> controller, SceneObject& root);

    /// Finds what the tracks and the events name, once. Fails at the line of the first that does not fit the object.
    void Bind();
    void Update(double seconds) {
        // What a hook asks for in the middle of a pose waits for the next update.
        if (writing) return;
        if (!lone.Held()) return UpdateLayers(seconds);
        // Nothing else can have changed since it was taken, and no events are due: they come only from the layers.
        writing = true;
        Guarded(&root, [&] { lone.Update(seconds, parameters, root); });
        writing = false;
    }
    /// Asks for what an update reads beyond its first kSteadyBytes, in two steps: 1 for the rest of it, the layers and
    /// the rig's lists, then 2 for what they lead to.
    void AskAhead(int depth) const {
        if (!lone.Held()) return AskAheadForLayers(depth);
        if (depth == 1) lone.AskAhead();
    }
    /// Back to the default states and parameter values, and the objects to their rest values.
    void Reset();
    /// Whether it is writing or raising events, and so must outlast being replaced.
    bool UnderWay() const { return writing || raising; }

    /// Null unless a parameter has that name and type.
    double* FindParameter(AnimatorName name, AnimatorParameterType type);
    /// Null when there is no such layer.
    LayerPlayback* FindLayer(int index);
    /// Null when no layer, or not that one, has the state.
    std::pair<LayerPlayback*, const AnimatorState*> FindState(AnimatorName name, int layer);
    std::string_view ClipName(const LayerPlayback& layer) const;

private:
    struct Call {
        Ref<Component> receiver;
        BoundOperation operation;
        Arguments arguments;
    };

    std::vector<Call> BindEvent(const AnimationEvent& event) const;
    void UpdateLayers(double seconds);
    void AskAheadForLayers(int depth) const;
    /// Before anything reads or changes the layers, the parameters or the rig.
    void GiveBackLoneTrack();
    void ChooseStates();
    void WritePose();
    void RaiseEvents();

    SceneObject& root;
    bool writing = false;
    LoneTrack lone;
    std::vector<double> parameters;
    Asset<AnimatorController> controller;
    std::vector<LayerPlayback> layers;

    /// Empty until it is bound, and for good when that failed.
    std::optional<Rig> rig;
    bool bindingTried = false;
    /// For each of the controller's events.
    std::vector<std::vector<Call>> calls;

    Pose pose;
    std::vector<const AnimatorTransition*> taken;
    /// A queue, which an update from inside an event goes on with.
    std::vector<LayerPlayback::DueEvent> dueEvents;
    std::size_t nextEvent = 0;
    std::optional<LayerPlayback::DueEvent> raising;
};

}  // namespace engine
