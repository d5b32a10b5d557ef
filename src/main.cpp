/*
 * Reads the command line, then sets up the engine and runs the game until the window loop returns.
 * `Play` creates the runtime first, checks the content, and then adds the window, the sound device
 * and the loop. Errors thrown on the way, bad options included, end up in `Fail`, which prints
 * them and gives the failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/host/sound_device.hpp"
#include "engine/host/window_loop.hpp"
#include "engine/scene/runtime.hpp"

namespace {

constexpr const char* kTitle = "Pebblix!";

void Play(const std::string& saveFolder) {
    using namespace engine;
    Log::SetPrintLevel(LogLevel::Warning);
    Runtime runtime(
        {.contentFolders = {}, .saveFolder = saveFolder, .seed = std::random_device()(), .interactive = true});
    // Checked before the window opens, so that missing content shows as a message on the console.
    if (!Resources::FindFile("Settings/Project.asset.yaml") || !Resources::FindFile("Fonts/Regular.otf")) {
        throw Error("the game's content is missing from " + Runtime::ExecutableFolder());
    }
    Window window(Window::Kind::Shown, kTitle, Screen::Width(), Screen::Height());
    SoundDevice sound;
    // Locals go in reverse order, so the loop is destroyed before the window and the runtime that
    // it was given.
    WindowLoop loop(window, runtime);
    runtime.LoadFirstScene();
    loop.Run();
}

int Fail(const std::exception& error) {
    std::cerr << "pebblix: " << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Pebblix!: sweep the dust out of 24 stages with Dodaz and his robot Davoz.", "pebblix");
    std::string saveFolder;
    options.add_option("--save-dir", saveFolder, "Keep progress and settings in this folder")->type_name("DIR");
    options.set_version_flag("--version", "pebblix " PEBBLIX_VERSION);
    options.footer("F11 switches to the full screen and back.");
    try {
        options.parse(argc, argv);
        Play(saveFolder);
    } catch (const CLI::Success& answer) {
        // CLI11 throws a `CLI::Success` for `--help` and `--version`. It is a `std::exception`
        // too, so this handler must stay first, or both would count as failures.
        return options.exit(answer);
    } catch (const std::exception& error) {
        return Fail(error);
    }
    return EXIT_SUCCESS;
}
