#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "core/save/kelbot_save.hpp"
#include "engine/services/services.hpp"
#include "play/driver/driver.hpp"

namespace drive {

using namespace kelbot;

namespace {

namespace fs = std::filesystem;

constexpr std::array kBlocks{KelbotSave::SAVE_SYSTEM_KEY, KelbotSave::SAVE_STAGE_KEY,
                             KelbotSave::SAVE_ITEM_COLLECTION_KEY, KelbotSave::SAVE_GAME_DATA,
                             KelbotSave::SAVE_ANALYTICS_DATA};

std::string ReadFile(const fs::path& path) {
    std::ifstream input(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

/// The stored strings, or nothing when the text is not a JSON object of strings.
std::optional<std::map<std::string, std::string>> StoredValues(const std::string& text) {
    try {
        return nlohmann::json::parse(text).get<std::map<std::string, std::string>>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Damage as a disk, a crash or a meddling hand would do it: to the file's bytes, or to the values of a few blocks.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    bool Coin() { return Below(2) == 0; }

    std::string Damage(std::string text) {
        const int times = 1 + Below(3);
        for (int time = 0; time < times; ++time) {
            auto values = StoredValues(text);
            if (values && Below(3) > 0) {
                std::string& value = (*values)[kBlocks[Below(kBlocks.size())]];
                value = Below(8) == 0 ? std::string() : DamageBytes(value, kBase64);
                // A value that is no longer UTF-8 makes the file unreadable, which the other branch does.
                for (char& c : value) c = static_cast<unsigned char>(c) < 0x80 ? c : '#';
                text = nlohmann::json(*values).dump(Below(2) ? 2 : -1);
            } else {
                text = DamageBytes(text, "{}[]\":,0123456789 \nnulltrue\xff\xc3");
            }
        }
        return text;
    }

private:
    static constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

    int Below(std::size_t count) { return static_cast<int>(random() % std::max<std::size_t>(count, 1)); }

    std::string DamageBytes(std::string bytes, std::string_view alphabet) {
        const auto at = [&] { return static_cast<std::size_t>(Below(bytes.size() + 1)); };
        const auto some = [&] {
            std::string added(1 + Below(8), ' ');
            for (char& c : added) c = Below(4) == 0 ? static_cast<char>(random()) : alphabet[Below(alphabet.size())];
            return added;
        };
        switch (Below(6)) {
        case 0: return bytes.substr(0, at());
        case 1: {
            const std::size_t from = at();
            return bytes.erase(from, 1 + Below(16));
        }
        case 2: return bytes.insert(at(), some());
        case 3:
            if (!bytes.empty()) bytes[Below(bytes.size())] ^= static_cast<char>(1 << Below(8));
            return bytes;
        case 4: {
            const std::size_t from = at();
            return bytes.insert(at(), bytes.substr(from, 1 + Below(32)));
        }
        default:
            if (!bytes.empty()) bytes[Below(bytes.size())] = alphabet[Below(alphabet.size())];
            return bytes;
        }
    }

    std::mt19937_64 random;
};

/// Fails unless every block that the damage left as it was is read back whole.
void ExpectIntactBlocksKept(const std::map<std::string, std::string>& before,
                            const std::map<std::string, std::string>& damaged) {
    KelbotSave& save = *KelbotSave::Instance();
    save.AllSave();
    for (const char* key : kBlocks) {
        const auto was = before.find(key), now = damaged.find(key);
        if (was == before.end() || now == damaged.end() || was->second != now->second) continue;
        if (Services::Get().preferences->Get(key) != was->second) throw Error(Format("the whole block {0} is lost", key));
    }
}

/// The lines of a text, without the blanks and the comma at their ends.
std::vector<std::string> EntryLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string_view line : Split(text, '\n')) {
        line = Trim(line);
        if (line.ends_with(',')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

/// Fails unless a file that cannot be read is set aside as it was, and its blocks are read back: all of them from an
/// intact copy, else each whose line the damage left whole and whose key it wrote on no other line.
void ExpectUnreadableFileSalvaged(const std::string& whole, const std::string& damaged, bool withCopy) {
    const fs::path folder = Runtime::Options().saveFolder;
    if (ReadFile(folder / "prefs.json.unreadable-1") != damaged) throw Error("the unreadable file is not kept as it was");
    const std::vector<std::string> before = EntryLines(whole), after = EntryLines(damaged);
    KelbotSave::Instance()->AllSave();
    const auto stored = StoredValues(ReadFile(folder / "prefs.json"));
    if (!stored) throw Error("the save cannot be read after a new save");
    for (const char* key : kBlocks) {
        const std::string name = Format("\"{0}\"", key);
        const auto line = std::ranges::find_if(before, [&](const std::string& it) { return it.starts_with(name); });
        if (line == before.end()) continue;
        const bool intact = std::ranges::count(after, *line) == 1 &&
                           std::ranges::count_if(after, [&](const std::string& it) {
                               return it.find(name) != it.npos;
                           }) == 1;
        if (!withCopy && !intact) continue;
        const auto value = stored->find(key);
        if (value == stored->end() || line->find(Format("\"{0}\"", value->second)) == line->npos) {
            throw Error(Format("the block {0} is lost, though {1}", key, withCopy ? "the copy is whole" : "its line is"));
        }
    }
}

}  // namespace

/// `mutate COUNT`: starts COUNT times from cold, each time with the save as it is now damaged at random and, half the
/// time, its copy whole beside it. Fails unless each gets home and keeps the blocks that were not damaged; when the
/// file cannot be read, unless it keeps the file aside and takes what the copy, or else its whole lines, still hold.
DRIVER_COMMAND(mutate) {
    KelbotSave::Instance()->AllSave();
    const fs::path folder = Runtime::Options().saveFolder, file = folder / "prefs.json";
    const std::string whole = ReadFile(file);
    const auto before = StoredValues(whole);
    if (!before) throw Error("the save cannot be read to begin with");

    Mutator mutator(Runtime::Options().seed);
    for (int left = command.Integer(0); left > 0; --left) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        const std::string damaged = mutator.Damage(whole);
        WriteFile(file, damaged);
        const bool withCopy = mutator.Coin();
        if (withCopy) WriteFile(folder / "prefs.json.bak", whole);
        driver.Restart();
        driver.Until([] { return KelbotSave::HasInstance(); }, 5, "the save to load");
        if (const auto values = StoredValues(damaged)) {
            ExpectIntactBlocksKept(*before, *values);
        } else {
            ExpectUnreadableFileSalvaged(whole, damaged, withCopy);
        }
        GoHome(driver);
    }
    WriteFile(file, whole);
    driver.Restart();
}

}  // namespace drive
