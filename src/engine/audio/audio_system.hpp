#pragma once

#include <span>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/audio/sound_output.hpp"
#include "engine/base/function_ref.hpp"
#include "engine/base/ref.hpp"

namespace engine {

class AudioClip;
class AudioSource;

/// Everything that is sounding in this run. It keeps the time of each voice, and tells the output, if there is one.
class AudioSystem {
public:
    struct Voice {
        Ref<AudioSource> source;
        Asset<AudioClip> clip;
        bool loop = false;
        bool oneShot = false;

        VoiceId id = 0;
        bool paused = false;
        /// False until the end of the frame that started it, whose time had passed before it began.
        bool underWay = false;
        double position = 0;
    };

    static AudioSystem& Get();

    /// Null for none. Voices that started earlier stay unheard.
    void SetOutput(SoundOutput* newOutput) { output = newOutput; }
    std::span<const Voice> Voices() const { return voices; }

    void Start(Voice voice);
    void StopIf(FunctionRef<bool(const Voice&)> shouldStop);
    void SetPaused(const AudioSource& source, bool paused);

    void Advance(float seconds);
    /// Passes on the gains and pauses, that of the application included.
    void UpdateOutput();

private:
    std::vector<Voice> voices;
    VoiceId lastId = 0;
    SoundOutput* output = nullptr;
};

}  // namespace engine
