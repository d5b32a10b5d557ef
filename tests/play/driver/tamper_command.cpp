#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "core/save/kelbot_save.hpp"
#include "engine/base/data_limits.hpp"
#include "engine/services/services.hpp"
#include "play/driver/driver.hpp"

namespace drive {

using namespace kelbot;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::array kBlocks{KelbotSave::SAVE_SYSTEM_KEY, KelbotSave::SAVE_STAGE_KEY,
                             KelbotSave::SAVE_ITEM_COLLECTION_KEY, KelbotSave::SAVE_GAME_DATA,
                             KelbotSave::SAVE_ANALYTICS_DATA};

/// The stage block's positions, which are made to agree with one another: a change to one may move the others.
constexpr std::array<std::string_view, 8> kPositions{
    "m_lastPlayWorld",    "m_lastPlayLevel",   "m_HighestClearWorld", "m_HighestClearStage",
    "m_HighestClearLevel", "m_HighestOpenWorld", "m_HighestOpenStage",  "m_HighestOpenLevel"};

enum class Kind {
    OutOfRange,
    Extreme,
    WrongType,
    EmptyText,
    HugeText,
    EmptyList,
    HugeList,
    RepeatedKey,
    RepeatedRecord,
    UnknownField,
    DeepNesting,
};
constexpr std::array<const char*, 11> kKindNames{"numbers out of range", "extremes",      "wrong types",
                                                  "empty texts",          "huge texts",    "empty lists",
                                                  "huge lists",           "repeated keys", "repeated records",
                                                  "unknown fields",       "deep nesting"};

/// A field of a block that a change reached, or one record of a list field; no field at all is the whole block.
struct Touch {
    std::string block;
    std::string field;
    std::optional<std::size_t> record;
};

/// The blocks of a save as JSON, with the changes made to them.
struct TamperedSave {
    std::map<std::string, Json> blocks;
    /// Members written after the others, for keys that a block's object already has, which `Json` cannot hold.
    std::map<std::string, std::string> repeated;
    std::vector<Touch> touched;

    bool Touched(const std::string& block, const std::string& field, std::optional<std::size_t> record = {}) const {
        return std::ranges::any_of(touched, [&](const Touch& touch) {
            return touch.block == block &&
                   (touch.field.empty() || (touch.field == field && (!touch.record || touch.record == record)));
        });
    }
    bool TouchedRecordsOf(const std::string& block, const std::string& field) const {
        return std::ranges::any_of(touched, [&](const Touch& touch) {
            return touch.block == block && touch.field == field && touch.record;
        });
    }

    std::string Text(const std::string& block) const {
        std::string text = blocks.at(block).dump();
        const auto extra = repeated.find(block);
        if (extra != repeated.end()) text.insert(text.size() - 1, extra->second);
        return text;
    }
};

std::string ReadFile(const fs::path& path) {
    std::ifstream input(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

/// The blocks as the store holds them now, once it has stored them.
std::map<std::string, Json> StoredBlocks() {
    KelbotSave::Instance()->AllSave();
    std::map<std::string, Json> blocks;
    for (const char* key : kBlocks) {
        const std::string stored = Services::Get().preferences->Get(key);
        blocks[key] = Json::parse(KelbotSave::AES2Json(stored));
    }
    return blocks;
}

/// Replaces values of a save's blocks by what the game never writes, knowing the blocks' shapes from the save itself.
class Tamperer {
public:
    explicit Tamperer(std::uint64_t seed) : random(seed) {}

    Kind Change(TamperedSave& save) {
        const std::string block = kBlocks[Below(kBlocks.size())];
        Json& object = save.blocks[block];
        const Kind kind = static_cast<Kind>(Below(kKindNames.size()));
        if (kind == Kind::DeepNesting) {
            save.repeated[block] += R"(,"m_deep":)" + std::string(5000, '[') + std::string(5000, ']');
            save.touched.push_back({block, "", {}});
            return kind;
        }
        if (kind == Kind::UnknownField) {
            const std::string name = Format("m_unknown{0}", Below(1000));
            Json* record = RandomRecord(object, save, block);
            if (!record) save.touched.push_back({block, name, {}});
            (record ? *record : object)[name] = Value(Json(0));
            return kind;
        }
        if (kind == Kind::RepeatedKey) {
            const std::string& field = FieldName(object);
            save.repeated[block] += "," + Json(field).dump() + ":" + Value(object[field]).dump();
            save.touched.push_back({block, field, {}});
            return kind;
        }
        if (kind == Kind::RepeatedRecord) {
            const std::string list = ListOfRecords(object);
            if (list.empty()) return Change(save);
            Json& records = object[list];
            Json copy = records[Below(records.size())];
            if (Below(2) == 0) copy[FieldName(copy)] = Value(Json(0));
            records.push_back(std::move(copy));
            save.touched.push_back({block, list, records.size() - 1});
            return kind;
        }

        // The rest replace one value: of a field of the block, or of a field of one of its records.
        std::string field = FieldName(object);
        Json* target = &object[field];
        if (const std::string list = ListOfRecords(object); !list.empty() && Below(2) == 0) {
            field = list;
            const std::size_t record = Below(object[list].size());
            Json& inner = object[list][record];
            target = &inner[FieldName(inner)];
            save.touched.push_back({block, field, record});
        } else {
            save.touched.push_back({block, field, {}});
        }
        *target = Replacement(kind, *target);
        return kind;
    }

    int Below(std::size_t count) { return static_cast<int>(random() % std::max<std::size_t>(count, 1)); }

private:
    const std::string& FieldName(const Json& object) {
        auto member = object.begin();
        std::advance(member, Below(object.size()));
        return member.key();
    }
    /// A field whose value is a list of records, if the block has one that is not empty.
    std::string ListOfRecords(const Json& object) {
        std::vector<std::string> lists;
        for (const auto& [name, value] : object.items()) {
            if (value.is_array() && !value.empty() && value.front().is_object()) lists.push_back(name);
        }
        return lists.empty() ? "" : lists[Below(lists.size())];
    }

    Json* RandomRecord(Json& object, TamperedSave& save, const std::string& block) {
        const std::string list = ListOfRecords(object);
        if (list.empty() || Below(2) == 0) return nullptr;
        const std::size_t record = Below(object[list].size());
        save.touched.push_back({block, list, record});
        return &object[list][record];
    }

    /// Some value that the game does not write, of any kind.
    Json Value(const Json& was) { return Replacement(static_cast<Kind>(Below(7)), was); }

    Json Replacement(Kind kind, const Json& was) {
        switch (kind) {
        case Kind::OutOfRange: {
            static constexpr std::array numbers{-1, -2, -5, -100, 3, 4, 6, 7, 24, 40, 50, 77, 101, 1000, 1000000001};
            return numbers[Below(numbers.size())];
        }
        case Kind::Extreme: {
            const std::array<Json, 9> extremes{Json(INT32_MIN), Json(INT32_MAX),       Json(INT64_MIN),
                                               Json(INT64_MAX), Json(UINT64_MAX),      Json(1e300),
                                               Json(-0.0),      Json(0.5),             Json(-1e-300)};
            return extremes[Below(extremes.size())];
        }
        case Kind::WrongType: {
            const std::array<Json, 8> others{Json("text"), Json("12"),        Json(true),           Json(nullptr),
                                             Json::object(), Json::array({1}), Json(1.5),          Json(12)};
            Json other = others[Below(others.size())];
            return other.type() == was.type() ? Json("not " + was.dump()) : other;
        }
        case Kind::EmptyText: return "";
        case Kind::HugeText: {
            static constexpr std::array<std::string_view, 6> pieces{"ほ", "0", "a", "\"", "[", "{"};
            std::string text;
            for (int i = 2000 + Below(8000); i > 0; --i) text += pieces[Below(pieces.size())];
            return text;
        }
        case Kind::EmptyList: return Json::array();
        case Kind::HugeList: {
            Json list = Json::array();
            const Json item = was.is_array() && !was.empty() ? was.front() : Json(Below(3));
            for (int i = 100 + Below(400); i > 0; --i) list.push_back(item);
            return list;
        }
        default: return was;
        }
    }

    std::mt19937_64 random;
};

/// Fails unless every field and record that no change touched is stored as it was given.
void ExpectUntouchedKept(const TamperedSave& save, const std::map<std::string, Json>& stored) {
    for (const auto& [block, given] : save.blocks) {
        if (save.Touched(block, "")) continue;
        const bool positionTouched = std::ranges::any_of(
            kPositions, [&](std::string_view field) { return save.Touched(block, std::string(field)); });
        const Json& now = stored.at(block);
        for (const auto& [field, value] : given.items()) {
            if (save.Touched(block, field) && !save.TouchedRecordsOf(block, field)) continue;
            if (positionTouched && std::ranges::count(kPositions, field)) continue;
            if (!now.contains(field)) throw Error(Format("{0}.{1} is lost", block, field));
            if (!save.TouchedRecordsOf(block, field)) {
                if (now[field] != value) {
                    throw Error(Format("{0}.{1} was {2} and is {3}", block, field, value.dump(), now[field].dump()));
                }
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (save.Touched(block, field, i)) continue;
                if (std::ranges::find(now[field], value[i]) == now[field].end()) {
                    throw Error(Format("{0}.{1}[{2}] {3} is lost", block, field, i, value[i].dump()));
                }
            }
        }
    }
}

/// From home into the first open stage of the page shown, as a player would, and home again.
void PlayAStage(Driver& driver) {
    GoHome(driver);
    int open = 1;
    while (open <= 4 && Driver::IsShown(Format("Shown/Stage{0}/Lock", open))) ++open;
    if (open > 4) throw Error("the home screen shows no stage that can be played");
    driver.Play(Format("ready Shown/Stage{0}/Play\ntap Shown/Stage{0}/Play\nready StartPlain\ntap StartPlain\n", open));
    driver.Until([] { return Scenes::Active().name.starts_with("Stage_"); }, 20, "the stage to load");
    driver.Wait(1);
    GoHome(driver);
}

/// `<N*TEXT>` in `text` stands for TEXT N times over.
std::string Expand(std::string text) {
    for (std::size_t open; (open = text.find('<')) != std::string::npos;) {
        const std::size_t times = text.find('*', open), close = text.find('>', open);
        if (times == std::string::npos || close == std::string::npos || times > close) throw Error("expected <N*TEXT>");
        const int count = Node::Plain(text.substr(open + 1, times - open - 1)).AsInt();
        const std::string piece = text.substr(times + 1, close - times - 1);
        std::string repeated;
        repeated.reserve(piece.size() * count);
        for (int i = 0; i < count; ++i) repeated += piece;
        text.replace(open, close - open + 1, repeated);
    }
    return text;
}

}  // namespace

/// `outing`: from home into the first open stage of the page shown, by the taps a player would make, and home again.
DRIVER_COMMAND(outing) { PlayAStage(driver); }

/// `wrong KEY JSON`: stores JSON, enciphered, as the block KEY in the save file, its copy left as it is, and starts
/// again from cold. `<N*TEXT>` in it stands for TEXT N times over. Fails unless the game warns of the block and keeps
/// it aside as it was: under the key followed by "_DAMAGED_" and a number, or, when it is too large to be read at all,
/// in the file set aside.
DRIVER_COMMAND(wrong) {
    const std::string key = command.Word(0), value = KelbotSave::Json2AES(Expand(command.Rest(1)));
    const fs::path folder = Runtime::Options().saveFolder, file = folder / "prefs.json";
    KelbotSave::Instance()->AllSave();
    nlohmann::json values = nlohmann::json::parse(ReadFile(file));
    values[key] = value;
    const std::string text = values.dump(2) + "\n";
    std::ofstream(file, std::ios::binary) << text;

    std::vector<std::string> warnings;
    const ListenerId listener = Log::OnEntry().Add([&](const LogEntry& entry) {
        if (entry.level == LogLevel::Warning) warnings.push_back(entry.text);
    });
    driver.SkipLogged();
    driver.Restart();
    driver.Until([] { return KelbotSave::HasInstance(); }, 5, "the save to load");
    Log::OnEntry().Remove(listener);
    const auto warned = [&](const std::string& text) {
        return std::ranges::any_of(warnings, [&](const std::string& it) { return it.find(text) != it.npos; });
    };
    if (value.size() > DataLimits::kPreferenceValue) {
        if (!warned("is kept as prefs.json.unreadable-1")) throw Error("no warning that the file is set aside");
        if (ReadFile(folder / "prefs.json.unreadable-1") != text) throw Error("the file is not kept aside as it was");
        fs::remove(folder / "prefs.json.unreadable-1");
        return;
    }
    if (!warned("The saved block " + key)) throw Error("no warning of the block " + key);
    for (int number = 1;; ++number) {
        const std::string aside = Format("{0}_DAMAGED_{1}", key, number);
        if (!Services::Get().preferences->Has(aside)) throw Error("the block is not kept aside as it was");
        if (Services::Get().preferences->Get(aside) == value) break;
    }
}

/// `tamper COUNT`: starts COUNT times from cold, each time with the save as it is now changed in one to four of its
/// blocks' values, fields or records: numbers out of their range, extremes, other types, empty and huge texts and
/// lists, repeated keys and records, unknown fields, nesting deeper than any reader takes. Fails unless each start
/// keeps every field that no change touched through a save and a restart, needs nothing put right after that, gets
/// home, plays a stage and gets home again. Ends with a line of figures.
DRIVER_COMMAND(tamper) {
    const std::map<std::string, Json> base = StoredBlocks();
    const fs::path folder = Runtime::Options().saveFolder, file = folder / "prefs.json";
    const std::string whole = ReadFile(file);

    int warnings = 0, damaged = 0;
    const ListenerId listener = Log::OnEntry().Add([&](const LogEntry& entry) {
        if (entry.level != LogLevel::Warning || !entry.text.starts_with("The saved block")) return;
        ++warnings;
        if (entry.text.find(" is damaged ") != std::string::npos) ++damaged;
    });
    struct Unlisten {
        ListenerId id;
        ~Unlisten() { Log::OnEntry().Remove(id); }
    } unlisten{listener};

    Tamperer tamperer(Runtime::Options().seed);
    std::array<int, kKindNames.size()> kinds{};
    int corrected = 0, keptAside = 0, asTheyWere = 0;
    const int count = command.Integer(0);
    for (int n = 1; n <= count; ++n) {
        TamperedSave save{.blocks = base};
        for (int changes = 1 + tamperer.Below(4); changes > 0; --changes) ++kinds[static_cast<int>(tamperer.Change(save))];
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        nlohmann::json values;
        bool tooLarge = false;
        for (const auto& [key, block] : save.blocks) {
            const std::string value = KelbotSave::Json2AES(save.Text(key));
            // The file is then set aside, and its other blocks are read from their lines.
            if (value.size() > DataLimits::kPreferenceValue) {
                save.touched.push_back({key, "", {}});
                tooLarge = true;
            }
            values[key] = value;
        }
        const std::string text = values.dump(2) + "\n";
        std::ofstream(file, std::ios::binary) << text;
        std::ofstream(folder / "prefs.json.bak", std::ios::binary) << text;

        try {
            warnings = damaged = 0;
            driver.Restart();
            driver.Until([] { return KelbotSave::HasInstance(); }, 5, "the save to load");
            ++(damaged || tooLarge ? keptAside : warnings ? corrected : asTheyWere);
            const std::map<std::string, Json> stored = StoredBlocks();
            ExpectUntouchedKept(save, stored);

            warnings = 0;
            driver.Restart();
            driver.Until([] { return KelbotSave::HasInstance(); }, 5, "the save to load again");
            if (warnings) throw Error("what was put right and saved needs putting right again");
            if (StoredBlocks() != stored) throw Error("what was saved reads back otherwise");
            PlayAStage(driver);
        } catch (const std::exception& error) {
            std::string changed;
            for (const Touch& touch : save.touched) {
                changed += Format(" {0}.{1}{2}", touch.block, touch.field.empty() ? "*" : touch.field,
                                  touch.record ? Format("[{0}]", *touch.record) : "");
            }
            std::string blocks;
            for (const char* key : kBlocks) blocks += Format("\n  {0}: {1}", key, save.Text(key).substr(0, 2000));
            throw Error(Format("save {0} of {1}: {2}; changed:{3}; the save was:{4}", n, count, error.what(), changed,
                               blocks));
        }
    }
    std::string tally;
    for (std::size_t i = 0; i < kinds.size(); ++i) tally += Format("{0}{1} {2}", i ? ", " : "", kinds[i], kKindNames[i]);
    fmt::print("tamper: {} saves, none stranded; {} put right, {} with a block kept aside whole, {} read as they were; "
               "changes: {}\n",
               count, corrected, keptAside, asTheyWere, tally);

    std::ofstream(file, std::ios::binary) << whole;
    fs::remove(folder / "prefs.json.bak");
    driver.Restart();
}

}  // namespace drive
