#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound_output.hpp"

namespace engine {

/// How much decoded sound a `SoundDevice` holds.
struct SoundLimits {
    /// Sounds longer than this, in seconds, are decoded as they play.
    double longestKept = 8;
    /// Past this many bytes of kept samples, the silent sounds that were started longest ago are let go.
    std::size_t keptBudget = 8 << 20;
};

/// The machine's sound output. While one exists, the run's audio sources are heard through it; make it after the run
/// has begun and destroy it before the run ends. Without a usable device it warns once and the game runs silent.
///
/// A short sound is decoded whole, on another thread, the first time it is wanted, and kept as 16-bit samples in the
/// file's own channels. A long one, a tune, is never held whole: each playing of it decodes a buffer at a time on the
/// sound thread.
class SoundDevice final : public SoundOutput {
public:
    explicit SoundDevice(SoundLimits limits = {});
    ~SoundDevice() override;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool IsOpen() const { return device != 0; }
    /// The bytes of decoded samples held now.
    std::size_t KeptBytes() const { return keptBytes; }

    void Start(VoiceId voice, const std::string& file, bool loop, float gain) override;
    void Adjust(VoiceId voice, float gain, bool paused) override;
    void Stop(VoiceId voice) override;
    void Flush() override;

private:
    struct Frame {
        float left = 0;
        float right = 0;
    };
    struct Samples;
    class Stream;

    /// What decoding a file came to: its samples, or that it is to be streamed, or neither when it is broken.
    struct Decoded {
        std::shared_ptr<const Samples> samples;
        bool streamed = false;
    };
    struct File {
        std::shared_future<Decoded> decoding;
        std::uint64_t lastStarted = 0;
        bool reported = false;
    };
    using FileEntry = std::map<std::string, File>::value_type;

    struct Channel {
        VoiceId voice = 0;  // 0 when free
        FileEntry* waitingFor = nullptr;
        std::future<std::unique_ptr<Stream>> opening;
        bool loop = false;
        std::atomic<float> gain = 0;

        // Read by the sound thread, and changed only while it is locked out.
        bool sounding = false;
        bool paused = false;
        std::shared_ptr<const Samples> samples;
        std::unique_ptr<Stream> stream;

        // The sound thread's own while the channel sounds.
        std::size_t position = 0;
        float appliedGain = 0;
        std::atomic<bool> ended = false;
    };

    /// Runs on a thread of its own.
    static Decoded Decode(const std::string& file, double longestKept);

    Channel* Find(VoiceId voice);
    void BeginIfDecoded(Channel& channel);
    void Free(Channel& channel);
    void LetGoOfSilentSounds();

    static void Mix(void* device, std::uint8_t* stream, int bytes);
    void MixBuffer(std::span<Frame> out);
    std::size_t Read(Channel& channel, std::span<Frame> into);
    static void ApplyGain(Channel& channel, std::span<Frame> frames);
    void Limit(std::span<Frame> frames);

    SoundLimits limits;
    std::uint32_t device = 0;
    std::array<Channel, 48> channels;
    std::map<std::string, File> files;
    /// Openings of streams whose voice stopped first; dropping one before it is done would wait for it.
    std::vector<std::future<std::unique_ptr<Stream>>> abandoned;
    std::size_t keptBytes = 0;
    std::uint64_t starts = 0;
    // The sound thread's own.
    std::vector<Frame> voiceBuffer;
    float limiterGain = 1;
};

}  // namespace engine
