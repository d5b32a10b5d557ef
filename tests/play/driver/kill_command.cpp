#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core/save/kelbot_save.hpp"
#include "engine/services/json.hpp"
#include "engine/services/services.hpp"
#include "play/driver/driver.hpp"

namespace drive {

using namespace kelbot;

namespace {

namespace fs = std::filesystem;

/// Writes a count into three of the blocks, each in its own way, so that a save read back tells which state it holds.
void Stamp(KelbotSave& save, int count) {
    save.GameData().SetTotalGoal(count);
    save.GameData().SetTotalDust(count);
    save.SystemData().SetSfxVolumeLevel(count % 101);
    save.SystemData().SetBgmVolumeLevel(count / 101 % 101);
    save.StageData().AddStageData(0, 0, 0, count, 60);
}

template <class T>
T StoredBlock(const PreferenceStore& store, const char* key) {
    return ReadValue<T>(ParseJson(KelbotSave::AES2Json(store.Get(key))));
}

/// The count that the save in the folder holds; fails unless every stamped block holds the same one.
int StampInFile(const fs::path& folder) {
    const FilePreferenceStore store(folder);
    const auto game = StoredBlock<SaveGameData>(store, KelbotSave::SAVE_GAME_DATA);
    const auto system = StoredBlock<SaveSystemData>(store, KelbotSave::SAVE_SYSTEM_KEY);
    const auto stage = StoredBlock<SaveStageData>(store, KelbotSave::SAVE_STAGE_KEY);
    const int count = game.TotalGoal();
    const StageData* record = stage.GetStageData(0, 0, 0);
    if (game.TotalDust() != count || system.SfxVolumeLevel() != count % 101 ||
        system.BgmVolumeLevel() != count / 101 % 101 || !record || record->Score() != count) {
        throw Error(Format("the save mixes two states (the game's block holds {0})", count));
    }
    return count;
}

int SaveMicroseconds(KelbotSave& save, int times) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) save.AllSave();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count() /
                            times);
}

/// Saves over and over from `count` on, and tells `report` each count once its save has returned. Never returns.
[[noreturn]] void SaveUntilKilled(KelbotSave& save, int count, int report) {
    for (;; ++count) {
        Stamp(save, count);
        save.AllSave();
        if (::write(report, &count, sizeof count) != sizeof count) ::_exit(1);
    }
}

}  // namespace

/// `kills COUNT`: COUNT times, a copy of the game saves over and over, a count in its blocks, and is killed at a
/// random moment. Fails unless the save then holds one whole state, and none older than the last save that returned.
/// Every fiftieth time, and at the end, the game starts again from that save and goes home.
DRIVER_COMMAND(kills) {
    const fs::path folder = Runtime::Options().saveFolder;
    if (folder.empty()) throw Error("the run has no save folder");
    std::mt19937_64 random(Runtime::Options().seed);
    const int saveMicroseconds = SaveMicroseconds(*KelbotSave::Instance(), 5);

    int count = 0, caughtWriting = 0, afterSave = 0;
    const int total = command.Integer(0);
    for (int kill = 1; kill <= total; ++kill) {
        KelbotSave& save = *KelbotSave::Instance();
        Stamp(save, ++count);
        save.AllSave();

        int pipe[2];
        if (::pipe(pipe) != 0) throw Error("cannot make a pipe");
        const pid_t child = ::fork();
        if (child < 0) throw Error("cannot start a copy of the game");
        if (child == 0) {
            ::close(pipe[0]);
            SaveUntilKilled(save, count + 1, pipe[1]);
        }
        ::close(pipe[1]);
        ::usleep(static_cast<useconds_t>(random() % (3 * saveMicroseconds + 1)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        int reported = count;
        for (int heard = 0; ::read(pipe[0], &heard, sizeof heard) == sizeof heard;) reported = heard;
        ::close(pipe[0]);

        caughtWriting += fs::exists(folder / "prefs.json.new") || fs::exists(folder / "prefs.json.bak.new");
        const int found = StampInFile(folder);
        if (found < reported) throw Error(Format("kill {0}: the save went back from {1} to {2}", kill, reported, found));
        if (found > reported + 1) throw Error(Format("kill {0}: the save holds {1}, never written", kill, found));
        afterSave += found > reported;
        count = found;
        if (kill % 50 == 0 || kill == total) {
            driver.Restart();
            driver.Until([] { return KelbotSave::HasInstance(); }, 5, "the save to load");
            if (KelbotSave::Instance()->GameData().TotalGoal() != count) throw Error("the game does not load the save");
            GoHome(driver);
        }
    }
    fmt::print("{} kills, a save taking {} us: {} left a file half written, {} found a save that had not returned\n",
               total, saveMicroseconds, caughtWriting, afterSave);
}

}  // namespace drive
