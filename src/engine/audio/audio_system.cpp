/*
 * Keeps the time of each voice and passes changes to an optional output. In the audio phase
 * positions advance first and gains and pauses go out after, so voices that have just run out get
 * no more updates. A change of the application's pause sends an update without moving time.
 */
#include "engine/audio/audio_system.hpp"

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

ENGINE_PHASE(Audio, AdvanceVoices) {
    AudioSystem::Get().Advance(Time::UnscaledDelta());
    AudioSystem::Get().UpdateOutput();
}

ENGINE_PHASE(PauseChanged, PauseVoices) { AudioSystem::Get().UpdateOutput(); }

AudioSystem& AudioSystem::Get() { return RunState<AudioSystem>::Get(); }

// Ids start at 1. The output is told before the voice is moved into the list.
void AudioSystem::Start(Voice voice) {
    voice.id = ++lastId;
    if (output) output->Start(voice.id, voice.clip->File(), voice.loop, voice.source->Gain());
    voices.push_back(std::move(voice));
}

void AudioSystem::StopIf(FunctionRef<bool(const Voice&)> shouldStop) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (!shouldStop(voice)) return false;
        if (output) output->Stop(voice.id);
        return true;
    });
}

// The output learns of it at the next UpdateOutput.
void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : voices) {
        if (voice.source == &source) voice.paused = paused;
    }
}

void AudioSystem::Advance(float seconds) {
    for (Voice& voice : voices) {
        // With frames of 0.02 s, a new voice is at 0 after its first Advance and at 0.02 after its
        // second.
        if (voice.underWay && !voice.paused) voice.position += seconds;
        voice.underWay = true;
        // At 3.1 s, a loop of 3 s goes back to 0.1. A length of 0 would make fmod give NaN.
        if (voice.loop && voice.clip->Length() > 0) voice.position = std::fmod(voice.position, voice.clip->Length());
    }
    // The output runs a little behind the clock, so a voice that has run out is left to end there by itself.
    std::erase_if(voices, [](const Voice& voice) { return !voice.loop && voice.position >= voice.clip->Length(); });
}

void AudioSystem::UpdateOutput() {
    if (!output) return;
    for (const Voice& voice : voices) {
        output->Adjust(voice.id, voice.source->Gain(), voice.paused || Runtime::IsPaused());
    }
    output->Flush();
}

}  // namespace engine
