#include "engine/host/sound_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>

#include "engine/audio/audio_system.hpp"
#include "engine/base/log.hpp"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr float ceiling = 0.98f;
constexpr float limiterRecovery = 4.0f / sampleRate;  // gain regained per sample frame

struct StereoFrame {
    float left;
    float right;
};

std::span<StereoFrame> Frames(void* stream, int bytes) {
    return {static_cast<StereoFrame*>(stream), bytes / sizeof(StereoFrame)};
}

}  // namespace

SoundDevice::SoundDevice() {
    // No change of format is allowed, so the callbacks always see stereo floats.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
        Log::Warning(std::string("No sound device, so the game runs silent: ") + Mix_GetError());
        return;
    }
    open = true;
    Mix_AllocateChannels(static_cast<int>(channels.size()));
    Mix_SetPostMix(Limit, this);
    AudioSystem::Get().SetOutput(this);
}

SoundDevice::~SoundDevice() {
    if (!open) return;
    AudioSystem::Get().SetOutput(nullptr);
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [file, samples] : files) {
        Mix_FreeChunk(samples.decoding.valid() ? samples.decoding.get() : samples.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Start(VoiceId voice, const std::string& file, bool loop, float gain) {
    Channel* channel = Find(0);
    if (!channel) return;

    auto [entry, isNew] = files.try_emplace(file);
    if (isNew) entry->second.decoding = std::async(std::launch::async, [file] { return Mix_LoadWAV(file.c_str()); });

    channel->voice = voice;
    channel->waitingFor = &*entry;
    channel->loop = loop;
    channel->paused = false;
    channel->gain = gain;
}

void SoundDevice::Adjust(VoiceId voice, float gain, bool paused) {
    Channel* channel = Find(voice);
    if (!channel) return;
    channel->gain = gain;
    if (paused == channel->paused) return;
    channel->paused = paused;
    if (paused) {
        Mix_Pause(NumberOf(*channel));
    } else {
        Mix_Resume(NumberOf(*channel));
    }
}

void SoundDevice::Stop(VoiceId voice) {
    Channel* channel = Find(voice);
    if (!channel) return;
    Mix_HaltChannel(NumberOf(*channel));
    channel->voice = 0;
    channel->waitingFor = nullptr;
}

void SoundDevice::Flush() {
    for (Channel& channel : channels) {
        if (channel.waitingFor && !channel.paused) BeginIfDecoded(channel);
        if (channel.voice != 0 && !channel.waitingFor && !Mix_Playing(NumberOf(channel))) channel.voice = 0;
    }
}

SoundDevice::Channel* SoundDevice::Find(VoiceId voice) {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return found == channels.end() ? nullptr : &*found;
}

void SoundDevice::BeginIfDecoded(Channel& channel) {
    auto& [file, samples] = *channel.waitingFor;
    if (samples.decoding.valid()) {
        if (samples.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        samples.chunk = samples.decoding.get();
        if (!samples.chunk) Log::Error("Cannot decode the sound " + file);
    }
    channel.waitingFor = nullptr;
    if (!samples.chunk) return;

    // The mixer's own volume has only 128 steps and changes with a click, so the gain is applied as an effect.
    channel.appliedGain = channel.gain;
    Mix_RegisterEffect(NumberOf(channel), ApplyGain, nullptr, &channel);
    Mix_PlayChannel(NumberOf(channel), samples.chunk, channel.loop ? -1 : 0);
}

/// Glides to a new gain over one buffer.
void SoundDevice::ApplyGain(int, void* stream, int bytes, void* data) {
    Channel& channel = *static_cast<Channel*>(data);
    const std::span frames = Frames(stream, bytes);
    const float target = channel.gain;
    const float step = (target - channel.appliedGain) / bufferFrames;
    float gain = channel.appliedGain;
    for (StereoFrame& frame : frames) {
        gain += step;
        frame.left *= gain;
        frame.right *= gain;
    }
    channel.appliedGain = frames.size() < bufferFrames ? gain : target;
}

/// Turns the whole mix down for a moment when loud effects coincide, so that they do not clip.
void SoundDevice::Limit(void* device, unsigned char* stream, int bytes) {
    float& gain = static_cast<SoundDevice*>(device)->limiterGain;
    for (StereoFrame& frame : Frames(stream, bytes)) {
        const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
        gain = std::min(gain + limiterRecovery, 1.0f);
        if (peak * gain > ceiling) gain = ceiling / peak;
        frame.left *= gain;
        frame.right *= gain;
    }
}

}  // namespace engine
