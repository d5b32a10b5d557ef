#pragma once

#include <array>
#include <atomic>
#include <future>
#include <map>
#include <string>

#include "engine/audio/sound_output.hpp"

struct Mix_Chunk;

namespace engine {

/// The machine's sound output. While one exists, the run's audio sources are heard through it; make it after the run
/// has begun and destroy it before the run ends. Without a usable device it warns once and the game runs silent.
class SoundDevice final : public SoundOutput {
public:
    SoundDevice();
    ~SoundDevice() override;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool IsOpen() const { return open; }

    void Start(VoiceId voice, const std::string& file, bool loop, float gain) override;
    void Adjust(VoiceId voice, float gain, bool paused) override;
    void Stop(VoiceId voice) override;
    void Flush() override;

private:
    /// A file's samples. They are decoded on another thread, since a tune takes several frames, and kept for the run.
    struct Samples {
        std::future<Mix_Chunk*> decoding;
        Mix_Chunk* chunk = nullptr;
    };

    struct Channel {
        VoiceId voice = 0;  // 0 when free
        std::map<std::string, Samples>::value_type* waitingFor = nullptr;
        bool loop = false;
        bool paused = false;
        std::atomic<float> gain = 0;
        float appliedGain = 0;  // belongs to the sound thread while the channel plays
    };

    Channel* Find(VoiceId voice);
    int NumberOf(const Channel& channel) const { return static_cast<int>(&channel - channels.data()); }
    void BeginIfDecoded(Channel& channel);

    static void ApplyGain(int number, void* stream, int bytes, void* channel);
    static void Limit(void* device, unsigned char* stream, int bytes);

    bool open = false;
    std::array<Channel, 48> channels;
    std::map<std::string, Samples> files;
    float limiterGain = 1;  // belongs to the sound thread
};

}  // namespace engine
