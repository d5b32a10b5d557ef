/*
 * Parses the command line, builds a game from a save folder and a random seed, and lets a driver
 * play a script in it. The driver is given the still empty runtime, so frame timing is set up
 * before the game exists; then the runtime is made, its first scene loaded and the script played.
 * A standard exception on the way becomes a message on standard error and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "play/driver/driver.hpp"

int main(int argc, char** argv) {
    std::string script, saveFolder;
    std::uint64_t seed = 1;
    std::string frameTimes;
    bool verbose = false;

    CLI::App app("Plays a script against the real game, with no window.");
    app.add_option("script", script, "The script, or - for standard input")->required();
    app.add_option("--save-dir", saveFolder, "Where the save lives; a new empty folder by default");
    app.add_option("--seed", seed, "Seeds the random generator");
    app.add_option("--frame-times", frameTimes, "Writes each frame's scene, microseconds and processor microseconds, draw list included, and screens filled");
    app.add_flag("--verbose", verbose, "Prints the log's messages as well as its warnings and errors");
    CLI11_PARSE(app, argc, argv);

    try {
        std::ifstream file(script);
        if (script != "-" && !file) throw engine::Error("cannot read " + script);
        engine::Log::SetPrintLevel(verbose ? engine::LogLevel::Message : engine::LogLevel::Warning);

        // Declared before the runtime and so destroyed after it: the default save folder outlasts
        // the game that uses it.
        const engine::TemporaryFolder emptyFolder;
        std::optional<engine::Runtime> runtime;
        drive::Driver driver(runtime);
        std::ofstream frameTimesFile;
        if (!frameTimes.empty()) {
            frameTimesFile.open(frameTimes);
            if (!frameTimesFile) throw engine::Error("cannot write " + frameTimes);
            driver.TimeFrames(frameTimesFile);
        }
        runtime.emplace(engine::TestRunOptions(saveFolder.empty() ? emptyFolder.Path() : saveFolder, seed));
        runtime->LoadFirstScene();
        driver.Play(script == "-" ? std::cin : file, script);
        driver.Finish();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
