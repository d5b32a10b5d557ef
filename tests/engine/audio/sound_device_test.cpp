/*
 * Listens to what a SoundDevice really puts out by letting SDL write its output to a file and
 * measuring peaks in it. The fixture sets SDL's environment and a looping source; a test then
 * opens its own device, changes the source and calls Listen, which runs frames until enough new
 * output is in the file. The later tests compare the bytes a device keeps with the size of the
 * clips, to tell sounds held in memory from streamed ones.
 */
#include "engine/host/sound_device.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/resources.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/runtime.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Plays through the real mixer, whose "disk" driver writes what would be heard to a file.
class SoundDeviceTest : public GameTest {
protected:
    SoundDeviceTest() {
        // SDL reads these variables when audio is opened, so they must be set before a test body
        // makes its SoundDevice. The last argument of 1 replaces values set earlier.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        source.clip = alarm;
        source.loop = true;
    }
    // The device is local to the test body and so is closed before this removes its file.
    ~SoundDeviceTest() override { std::filesystem::remove(recording); }

    /// The peak of the next second of output, once earlier changes have reached the file.
    float Listen() {
        // A second is 44100 frames of two float channels, 352800 bytes.
        constexpr std::uintmax_t second = 44100 * 2 * sizeof(float);
        // Skips a quarter of a second so that sound mixed before the latest change is not
        // measured. The offset is rounded down to a whole float, for the file may be caught at a
        // size that is no multiple of four, and reading from there would yield nonsense.
        const std::uintmax_t from = RunUntilRecorded(second / 4) / sizeof(float) * sizeof(float);
        RunUntilRecorded(second);

        // One sample less than a second, which keeps the read inside what has been recorded.
        std::vector<float> samples(second / sizeof(float) - 1);
        std::ifstream(recording, std::ios::binary)
            .seekg(static_cast<std::streamoff>(from))
            .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * std::streamsize{sizeof(float)});
        // The projection compares magnitudes but max returns the sample with its sign, hence the
        // outer abs: of -0.8 and 0.5 it picks -0.8 and gives 0.8.
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    /// What a clip of one channel takes as 16-bit samples.
    static double BytesOf(const AudioClip& clip) { return std::round(clip.Length() * 44100) * sizeof(std::int16_t); }
    static double Kept(const SoundDevice& device) { return static_cast<double>(device.KeptBytes()); }

    /// Gives the clip time to be decoded.
    float ListenUntilHeard() {
        // Gives up after 100 silent seconds of output. The first second heard may begin in
        // silence, so the result comes from a fresh one after it.
        for (int tries = 0; tries < 100 && Listen() == 0; ++tries) {
        }
        return Listen();
    }

    // The process id keeps test processes that run side by side from writing to one file.
    std::filesystem::path recording =
        std::filesystem::temp_directory_path() / ("pebblix-sound-" + std::to_string(getpid()) + ".raw");
    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    const Asset<AudioClip> alarm = Resources::Require<AudioClip>("Sound/SE/Alarm[loop]");

private:
    // Returns the file size it waited for, which is at least that many bytes beyond the size after
    // the first frame. That frame lets the engine hand pending changes to the device. An open
    // device is required, since the loop ends only when the file grows.
    std::uintmax_t RunUntilRecorded(std::uintmax_t bytes) {
        Frames(1);
        const std::uintmax_t wanted = std::filesystem::file_size(recording) + bytes;
        while (std::filesystem::file_size(recording) < wanted) {
            Frames(1);
            // Output is written on SDL's own thread, which gets time to work here.
            std::this_thread::sleep_for(1ms);
        }
        return wanted;
    }
};

TEST_F(SoundDeviceTest, ASoundIsHeardAtItsLevelAndIsGoneWhenMutedPausedOrStopped) {
    SoundDevice device;
    ASSERT_TRUE(device.IsOpen());
    source.Play();
    const float full = ListenUntilHeard();
    // -17.8 dB is a peak of about 0.129 of full scale.
    EXPECT_NEAR(20 * std::log10(full), -17.8, 1) << "the peak of the baked file";

    const auto mixer = Resources::Require<AudioMixer>("Sound/KelbotAudioMixer");
    mixer->SetFloat("SE", -20);
    source.outputGroup = mixer->FindGroup("SE");
    source.volume = 0.5f;
    // -20 dB is a factor of 0.1, and with the volume of 0.5 that makes 0.05. Dividing by the
    // earlier peak takes the clip's own level out of the comparison.
    EXPECT_NEAR(Listen() / full, 0.05, 0.001);

    source.mute = true;
    EXPECT_EQ(Listen(), 0);
    source.mute = false;

    source.Pause();
    EXPECT_EQ(Listen(), 0);
    source.Resume();
    EXPECT_GT(Listen(), 0);

    // Pausing the whole runtime must silence a source that is itself still playing.
    Runtime::SetPaused(true);
    EXPECT_EQ(Listen(), 0);
    Runtime::SetPaused(false);
    EXPECT_GT(Listen(), 0);

    Destroy(source.GetObject());
    EXPECT_EQ(Listen(), 0);
}

TEST_F(SoundDeviceTest, ChannelsAreReusedAndAPileOfSoundsDoesNotClip) {
    SoundDevice device;
    source.Play();
    ListenUntilHeard();
    source.Stop();
    // Three rounds start 48 one-shots in all. Each Listen lets a round run out before the next one
    // needs channels.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 16; ++i) source.PlayOneShot(source.clip);
        Listen();
    }
    EXPECT_EQ(Listen(), 0) << "one-shots end by themselves";

    // Forty peaks of about 0.129 could add up to about 5. The output has to come close to 1 yet
    // stay below it, so the sum is limited before it reaches the file.
    for (int i = 0; i < 40; ++i) Instantiate(source).Play();
    const float peak = Listen();
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1);
}

TEST_F(SoundDeviceTest, AShortSoundIsKeptAsSixteenBitSamplesAndALongOneIsStreamedAlike) {
    float kept = 0;
    {
        SoundDevice device;
        source.Play();
        kept = ListenUntilHeard();
        // The margin of 4 bytes allows the rounded length to be two samples off.
        EXPECT_NEAR(Kept(device), BytesOf(*source.clip), 4) << "one channel, as in the file";

        source.clip = Resources::Require<AudioClip>("Sound/BGM/bgm_001");
        source.Play();
        EXPECT_GT(ListenUntilHeard(), 0);
        // The tune is heard while the kept bytes still match the alarm alone, so the tune must
        // have been streamed.
        EXPECT_NEAR(Kept(device), BytesOf(*alarm), 4) << "a tune is never held whole";
        source.Stop();
    }

    // With a longest kept length of 0 even the short alarm is streamed, and it must sound as loud
    // as the kept one did. The first device is closed by now, at the end of the block above.
    SoundDevice streaming({.longestKept = 0});
    source.clip = alarm;
    source.Play();
    EXPECT_NEAR(ListenUntilHeard(), kept, 0.001);
    EXPECT_NEAR(Listen(), kept, 0.001) << "a streamed sound loops";
    EXPECT_EQ(streaming.KeptBytes(), 0u);
    source.Stop();
    // A one-shot does not loop although source.loop is still true. The first Listen lets it play
    // out and the second must find silence.
    source.PlayOneShot(source.clip);
    Listen();
    EXPECT_EQ(Listen(), 0) << "and ends when it does not";
}

TEST_F(SoundDeviceTest, OverTheBudgetTheSilentSoundsStartedLongestAgoAreLetGo) {
    // A budget of 1 is smaller than any of these clips, so whatever is silent may go as soon as
    // another sound is loaded.
    SoundDevice device({.keptBudget = 1});
    source.Play();
    ListenUntilHeard();
    const auto click = Resources::Require<AudioClip>("Sound/SE/USER_INTERFACE_Click_04");
    const auto gun = Resources::Require<AudioClip>("Sound/SE/WEAPON_Gun");

    source.PlayOneShot(click);
    Listen();
    EXPECT_NEAR(Kept(device), BytesOf(*alarm) + BytesOf(*click), 8) << "what plays is kept";
    source.PlayOneShot(gun);
    Listen();
    // The alarm is older than the click but loops on and may not be dropped; the click is silent
    // by now and makes room for the gun.
    EXPECT_NEAR(Kept(device), BytesOf(*alarm) + BytesOf(*gun), 8) << "the click had ended";
    source.Stop();
    source.PlayOneShot(click);
    Listen();
    // With the alarm stopped and the gun run out, both go when the click is loaded again.
    EXPECT_NEAR(Kept(device), BytesOf(*click), 4);
}

TEST_F(SoundDeviceTest, WithoutADeviceThereIsOneWarningAndSourcesStillPlay) {
    // Replaces the driver chosen by the fixture, so it must come before the device is made.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    int warnings = 0;
    Log::OnEntry().Add(&source, [&](const LogEntry& entry) { warnings += entry.level == LogLevel::Warning; });

    SoundDevice device;
    source.Play();
    Frames(3);
    EXPECT_FALSE(device.IsOpen());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(warnings, 1);
    // The log listener counts into a local variable and is tied to the source, so the source goes
    // while that variable still exists.
    DestroyImmediate(source);
}

}  // namespace
}  // namespace engine
