#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of one clip. Never 0, and never used twice in a run.
using VoiceId = std::uint64_t;

/// Makes voices audible. It is only told what to do: what is playing is decided by the clock, never by the output.
/// A voice that does not loop ends by itself, and calls about a voice that has ended do nothing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Gains are linear. A new voice is not heard before the next `Flush`.
    virtual void Start(VoiceId voice, const std::string& file, bool loop, float gain) = 0;
    virtual void Adjust(VoiceId voice, float gain, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;

    /// Called once a frame, after the voices have been adjusted.
    virtual void Flush() = 0;
};

}  // namespace engine
