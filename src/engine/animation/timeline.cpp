/*
 * Describes the fields of the timeline types and loads a timeline document, refusing a frame rate
 * of 0 or less and empty tracks.
 */
#include "engine/animation/timeline.hpp"

#include "engine/assets/asset.hpp"

namespace engine {

ENGINE_TYPE(ClipAsset) {}
ENGINE_TYPE(TimelineClip) { type.FIELD(start).FIELD(end).FIELD(blendOut).FIELD(easeOut).FIELD(asset); }
ENGINE_TYPE(TimelineTrack) { type.FIELD(clips); }
ENGINE_TYPE(Timeline) { type.FIELD(duration).FIELD(frameRate).FIELD(tracks); }

ENGINE_ASSET(Timeline, ".timeline.yaml") {
    auto timeline = std::make_shared<Timeline>(ReadValue<Timeline>(source.document));
    if (timeline->frameRate <= 0) source.document.Fail("the frame rate must be above 0");
    double end = 0;
    for (const auto& track : timeline->tracks) {
        if (!track) source.document.Fail("a track is empty");
        end = std::max(end, track->End());
    }
    // Tracks that end at 2 and 3.5 make it 3.5. A duration above 0 stands, even when clips run
    // past it.
    if (timeline->duration <= 0) timeline->duration = end;
    return timeline;
}

// Gives 0 without clips; a track that keeps its content elsewhere overrides this.
double TimelineTrack::End() const {
    double end = 0;
    for (const TimelineClip& clip : clips) end = std::max(end, clip.end);
    return end;
}

}  // namespace engine
