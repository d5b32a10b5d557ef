/*
 * Plays voices by mixing up to 48 channels into SDL's audio callback. `Start` claims a channel and
 * has the file decoded on another thread; `Flush` has to be called again and again, since it sets
 * decoded channels sounding and frees ended ones. The callback then runs `Mix`, which reads,
 * scales and sums the channels and limits the result. `sounding` hands a channel over: while it is
 * false the callback leaves the channel alone, and it changes only under the device lock.
 */
#include "engine/host/sound_device.hpp"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/base/log.hpp"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr std::size_t bufferFrames = 1024;
constexpr float ceiling = 0.98f;
// This is a gain of 4 per second, so climbing back from 0.5 to 1 takes about 5500 frames, an
// eighth of a second.
constexpr float limiterRecovery = 4.0f / sampleRate;  // gain regained per sample frame
constexpr float sampleScale = 1.0f / 32768;

template <class Future>
bool IsReady(const Future& future) {
    // Waiting for zero seconds only polls, so the caller is never held up. The future must be
    // valid.
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

/// A whole sound at the device's rate, in one channel or two.
struct SoundDevice::Samples {
    int channels = 1;
    std::vector<std::int16_t> data;

    std::size_t Frames() const { return data.size() / channels; }
    std::size_t Bytes() const { return data.size() * sizeof(std::int16_t); }

    // `from` counts frames, not values, and the caller keeps the range within `Frames()`.
    void Copy(std::size_t from, std::span<Frame> into) const {
        const std::int16_t* sample = data.data() + from * channels;
        for (Frame& frame : into) {
            frame.left = sample[0] * sampleScale;
            // In mono `channels - 1` is 0, so both sides get the same sample; in stereo it picks
            // the second of the pair.
            frame.right = sample[channels - 1] * sampleScale;
            sample += channels;
        }
    }

    /// Brings samples at another rate to the device's.
    void Resample(int rate) {
        SDL_AudioCVT conversion;
        // SDL returns 0 when there is nothing to convert and a negative number on failure; either
        // way `data` stays as it is.
        if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, channels, rate, AUDIO_S16SYS, channels, sampleRate) <= 0) {
            return;
        }
        conversion.len = static_cast<int>(Bytes());
        // SDL converts in place, so the buffer needs room for the largest intermediate size,
        // `len_mult` times the input. `len_cvt` then tells how many bytes are real.
        std::vector<std::int16_t> converted(data.size() * conversion.len_mult);
        std::ranges::copy(data, converted.begin());
        conversion.buf = reinterpret_cast<Uint8*>(converted.data());
        if (SDL_ConvertAudio(&conversion) != 0) return;
        converted.resize(conversion.len_cvt / sizeof(std::int16_t));
        converted.shrink_to_fit();
        data = std::move(converted);
    }
};

/// One playing of a long sound, decoded a buffer at a time as the sound thread asks for it.
class SoundDevice::Stream {
public:
    /// Null when the file cannot be decoded.
    static std::unique_ptr<Stream> Open(const std::string& file) {
        int error = 0;
        stb_vorbis* decoder = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
        if (!decoder) return nullptr;
        // The constructor is private, out of reach of `std::make_unique`. The stream now owns the
        // decoder and closes it.
        return std::unique_ptr<Stream>(new Stream(decoder));
    }

    ~Stream() {
        if (resampler) SDL_FreeAudioStream(resampler);
        stb_vorbis_close(decoder);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Fills `into` as far as the sound goes, from its start again when it loops. At most `bufferFrames` at a time.
    std::size_t Read(std::span<Frame> into, bool loop) {
        std::size_t filled = 0;
        // Set after a rewind and cleared by the next frames that arrive. A looping file that
        // yields nothing even from its start thus ends the loop instead of spinning on the sound
        // thread.
        bool restarted = false;
        while (filled < into.size()) {
            const std::size_t got = Next(into.subspan(filled));
            filled += got;
            if (got > 0) {
                restarted = false;
                continue;
            }
            if (!loop || restarted) break;
            stb_vorbis_seek_start(decoder);
            restarted = true;
        }
        return filled;
    }

private:
    explicit Stream(stb_vorbis* decoder) : decoder(decoder), mono(bufferFrames), decoded(bufferFrames) {
        const stb_vorbis_info info = stb_vorbis_get_info(decoder);
        channels = info.channels;
        if (info.sample_rate != sampleRate) {
            resampler =
                SDL_NewAudioStream(AUDIO_F32SYS, 2, static_cast<int>(info.sample_rate), AUDIO_F32SYS, 2, sampleRate);
        }
    }

    /// Frames at the device's rate; none at the end of the file.
    std::size_t Next(std::span<Frame> into) {
        if (!resampler) return Decode(into);
        // Decodes until the resampler can fill the request or the file runs out. For 1024 frames
        // from a 22050 Hz file, one decode of 1024 gives about 2048, and the surplus waits for the
        // next call.
        while (SDL_AudioStreamAvailable(resampler) < static_cast<int>(into.size_bytes())) {
            const std::size_t got = Decode(decoded);
            if (got == 0) break;
            SDL_AudioStreamPut(resampler, decoded.data(), static_cast<int>(got * sizeof(Frame)));
        }
        const int bytes = SDL_AudioStreamGet(resampler, into.data(), static_cast<int>(into.size_bytes()));
        // SDL reports an error as -1, which counts as no frames.
        return std::max(bytes, 0) / sizeof(Frame);
    }

    /// Frames at the file's rate.
    std::size_t Decode(std::span<Frame> into) {
        // Asked for two channels of a mono file, the decoder would leave the right one silent, so
        // mono takes the path below and is copied to both sides. `Frame` is filled here as a plain
        // pair of floats: the size passed counts floats, the result counts frames.
        if (channels != 1) {
            return std::max(0, stb_vorbis_get_samples_float_interleaved(decoder, 2, &into.front().left,
                                                                        static_cast<int>(into.size() * 2)));
        }
        // A request beyond the mono buffer comes back short, and `Read` asks again for the rest.
        const int count = std::min(into.size(), mono.size());
        const int got = std::max(0, stb_vorbis_get_samples_float_interleaved(decoder, 1, mono.data(), count));
        std::transform(mono.begin(), mono.begin() + got, into.begin(), [](float sample) {
            return Frame{sample, sample};
        });
        return got;
    }

    stb_vorbis* decoder;
    int channels = 2;
    SDL_AudioStream* resampler = nullptr;
    std::vector<float> mono;
    std::vector<Frame> decoded;
};

SoundDevice::SoundDevice(SoundLimits limits) : limits(limits) {
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = bufferFrames;
    wanted.callback = Mix;
    wanted.userdata = this;
    // No change of format is allowed, so the mix is always of stereo floats.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device, so the game runs silent: ") + SDL_GetError());
        return;
    }
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        Log::Warning(std::string("No sound device, so the game runs silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused, so the callback cannot run until the unpausing below, when this
    // buffer is ready.
    voiceBuffer.resize(bufferFrames);
    AudioSystem::Get().SetOutput(this);
    SDL_PauseAudioDevice(device, 0);
}

SoundDevice::~SoundDevice() {
    if (!device) return;
    // Unhooked first so that no new calls arrive. Closing the device then ends the callback before
    // the channels it reads are destroyed.
    AudioSystem::Get().SetOutput(nullptr);
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDevice::Decoded SoundDevice::Decode(const std::string& file, double longestKept) {
    int error = 0;
    stb_vorbis* decoder = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    // An empty result, neither samples nor streamed, is how `BeginIfDecoded` recognises a broken
    // file.
    if (!decoder) return {};
    const stb_vorbis_info info = stb_vorbis_get_info(decoder);
    const unsigned length = stb_vorbis_stream_length_in_samples(decoder);
    // The length counts frames: with a limit of 8 seconds, a 48000 Hz file is streamed once it
    // exceeds 384000.
    if (length > longestKept * info.sample_rate) {
        stb_vorbis_close(decoder);
        return {.streamed = true};
    }
    auto samples = std::make_shared<Samples>();
    samples->channels = info.channels == 1 ? 1 : 2;
    samples->data.resize(std::size_t{length} * samples->channels);
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder, samples->channels, samples->data.data(),
                                                                static_cast<int>(samples->data.size()));
    stb_vorbis_close(decoder);
    // Cuts the data to what was really decoded, should the file give less than its stated length.
    samples->data.resize(std::size_t(std::max(frames, 0)) * samples->channels);
    if (info.sample_rate != sampleRate) samples->Resample(static_cast<int>(info.sample_rate));
    return {std::move(samples)};
}

void SoundDevice::Start(VoiceId voice, const std::string& file, bool loop, float gain) {
    // Free channels have voice 0. With all of them taken the sound is dropped, and later calls for
    // its voice find no channel and do nothing.
    Channel* channel = Find(0);
    if (!channel) return;

    // Starting the same file again shares the one decoding, finished or not.
    auto [entry, isNew] = files.try_emplace(file);
    if (isNew)
        entry->second.decoding = std::async(std::launch::async, [file, longest = limits.longestKept] {
                                     return Decode(file, longest);
                                 }).share();
    entry->second.lastStarted = ++starts;

    channel->voice = voice;
    // Map entries stay in place as others come and go, and one that is waited for is not let go,
    // so this pointer holds.
    channel->waitingFor = &*entry;
    channel->loop = loop;
    channel->paused = false;
    channel->gain = gain;
}

void SoundDevice::Adjust(VoiceId voice, float gain, bool paused) {
    Channel* channel = Find(voice);
    if (!channel) return;
    // The gain is atomic and needs no lock; the lock below is taken only when the pause really
    // changes.
    channel->gain = gain;
    if (paused == channel->paused) return;
    SDL_LockAudioDevice(device);
    channel->paused = paused;
    SDL_UnlockAudioDevice(device);
}

void SoundDevice::Stop(VoiceId voice) {
    if (Channel* channel = Find(voice)) Free(*channel);
}

void SoundDevice::Flush() {
    const auto freeIfOver = [this](Channel& channel) {
        // A channel that neither waits nor sounds is one whose decoding failed.
        if (channel.voice != 0 && !channel.waitingFor && (!channel.sounding || channel.ended)) Free(channel);
    };
    // Ended sounds give up their samples first, so that a sound that begins now can let them go.
    std::ranges::for_each(channels, freeIfOver);
    for (Channel& channel : channels) {
        // A voice paused before it began stays waiting, and starts from its beginning once
        // resumed.
        if (!channel.waitingFor || channel.paused) continue;
        BeginIfDecoded(channel);
        freeIfOver(channel);  // one that could not be decoded
    }
    std::erase_if(abandoned, [](const auto& opening) { return IsReady(opening); });
}

SoundDevice::Channel* SoundDevice::Find(VoiceId voice) {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return found == channels.end() ? nullptr : &*found;
}

// A streamed sound can need several calls: one finds that it is to be streamed and starts the
// opening, a later one collects the stream.
void SoundDevice::BeginIfDecoded(Channel& channel) {
    auto& [file, entry] = *channel.waitingFor;
    if (!IsReady(entry.decoding)) return;
    const Decoded& decoded = entry.decoding.get();
    std::unique_ptr<Stream> stream;
    if (decoded.streamed) {
        if (!channel.opening.valid()) {
            channel.opening = std::async(std::launch::async, [file] { return Stream::Open(file); });
        }
        if (!IsReady(channel.opening)) return;
        stream = channel.opening.get();
    }
    // Cleared on failure too, which lets `Flush` free the channel.
    channel.waitingFor = nullptr;
    if (!decoded.samples && !stream) {
        // The flag lives in the file's entry, so a broken file that is started repeatedly is
        // logged once.
        if (!std::exchange(entry.reported, true)) Log::Error("Cannot decode the sound " + file);
        return;
    }

    channel.samples = decoded.samples;
    channel.stream = std::move(stream);
    channel.position = 0;
    // Starts at the wanted gain, with no glide from that of the channel's previous voice.
    channel.appliedGain = channel.gain;
    channel.ended = false;
    // All that the callback reads is set before `sounding` turns true under the lock.
    SDL_LockAudioDevice(device);
    channel.sounding = true;
    SDL_UnlockAudioDevice(device);
    if (channel.samples) LetGoOfSilentSounds();
}

void SoundDevice::Free(Channel& channel) {
    // Once this has been cleared under the lock, the callback is past the channel and skips it
    // from then on, so the samples and stream can go without locking.
    if (channel.sounding) {
        SDL_LockAudioDevice(device);
        channel.sounding = false;
        SDL_UnlockAudioDevice(device);
    }
    if (channel.opening.valid()) abandoned.push_back(std::move(channel.opening));
    channel.samples.reset();
    channel.stream.reset();
    channel.waitingFor = nullptr;
    channel.ended = false;
    channel.voice = 0;
}

void SoundDevice::LetGoOfSilentSounds() {
    const auto keptSamples = [](const File& file) -> const Samples* {
        // Null also for streamed and broken files, which hold no samples and so are neither
        // counted nor let go.
        return IsReady(file.decoding) ? file.decoding.get().samples.get() : nullptr;
    };
    keptBytes = 0;
    for (const auto& [name, file] : files) {
        if (const Samples* samples = keptSamples(file)) keptBytes += samples->Bytes();
    }
    while (keptBytes > limits.keptBudget) {
        auto stalest = files.end();
        for (auto entry = files.begin(); entry != files.end(); ++entry) {
            const Samples* samples = keptSamples(entry->second);
            // A use count of 1 means that only the file's entry holds the samples; a sounding
            // channel has a share of its own. A channel still waiting has none yet, so it is
            // checked for separately.
            const bool silent =
                samples && entry->second.decoding.get().samples.use_count() == 1 &&
                std::ranges::none_of(channels, [&](const Channel& channel) { return channel.waitingFor == &*entry; });
            if (silent && (stalest == files.end() || entry->second.lastStarted < stalest->second.lastStarted)) {
                stalest = entry;
            }
        }
        // What is left is in use, so the budget is overrun rather than a sound cut off. At 44100
        // Hz, five seconds of stereo take 882000 bytes, so the default budget holds nine such
        // sounds.
        if (stalest == files.end()) return;
        keptBytes -= keptSamples(stalest->second)->Bytes();
        // A later start of this file decodes it afresh.
        files.erase(stalest);
    }
}

void SoundDevice::Mix(void* device, std::uint8_t* stream, int bytes) {
    const std::span out(reinterpret_cast<Frame*>(stream), bytes / sizeof(Frame));
    // `voiceBuffer` holds `bufferFrames`, so larger requests are split: 2500 frames become 1024,
    // 1024 and 452.
    for (std::size_t from = 0; from < out.size(); from += bufferFrames) {
        static_cast<SoundDevice*>(device)->MixBuffer(out.subspan(from, std::min(bufferFrames, out.size() - from)));
    }
}

void SoundDevice::MixBuffer(std::span<Frame> out) {
    // Voices are added on top, so the buffer has to begin as silence.
    std::ranges::fill(out, Frame{});
    for (Channel& channel : channels) {
        if (!channel.sounding || channel.paused || channel.ended) continue;
        const std::span voice = std::span(voiceBuffer).first(out.size());
        const std::size_t filled = Read(channel, voice);
        // A short read means the sound is over. The channel is only marked here; `Flush` frees it
        // outside the callback.
        if (filled < out.size()) channel.ended = true;
        ApplyGain(channel, voice.first(filled));
        for (std::size_t i = 0; i < filled; ++i) {
            out[i].left += voice[i].left;
            out[i].right += voice[i].right;
        }
    }
    Limit(out);
}

std::size_t SoundDevice::Read(Channel& channel, std::span<Frame> into) {
    if (channel.stream) return channel.stream->Read(into, channel.loop);
    const Samples& samples = *channel.samples;
    std::size_t filled = 0;
    while (filled < into.size()) {
        // A loop wraps within one buffer: 100 looping frames fill 1024 with ten rounds and 24
        // frames more. The check for an empty sound keeps this from running forever.
        if (channel.position == samples.Frames()) {
            if (!channel.loop || samples.Frames() == 0) break;
            channel.position = 0;
        }
        const std::size_t count = std::min(into.size() - filled, samples.Frames() - channel.position);
        samples.Copy(channel.position, into.subspan(filled, count));
        channel.position += count;
        filled += count;
    }
    return filled;
}

/// Glides to a new gain over one buffer.
void SoundDevice::ApplyGain(Channel& channel, std::span<Frame> frames) {
    // Read once, so an `Adjust` in the middle of a buffer waits for the next one.
    const float target = channel.gain;
    const float step = (target - channel.appliedGain) / bufferFrames;
    float gain = channel.appliedGain;
    for (Frame& frame : frames) {
        gain += step;
        frame.left *= gain;
        frame.right *= gain;
    }
    // After a full buffer the target is stored exactly, without rounding drift; after a shorter
    // one the glide goes on from where it got to.
    channel.appliedGain = frames.size() < bufferFrames ? gain : target;
}

/// Turns the whole mix down for a moment when loud effects coincide, so that they do not clip.
void SoundDevice::Limit(std::span<Frame> frames) {
    for (Frame& frame : frames) {
        const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
        // Recovery comes before the check, so the check has the last word and no frame passes the
        // ceiling. A peak of 1.96 at full gain drops the gain to 0.5 at once and comes out at
        // 0.98. Both sides share one gain, which keeps the stereo balance.
        limiterGain = std::min(limiterGain + limiterRecovery, 1.0f);
        if (peak * limiterGain > ceiling) limiterGain = ceiling / peak;
        frame.left *= limiterGain;
        frame.right *= limiterGain;
    }
}

}  // namespace engine
