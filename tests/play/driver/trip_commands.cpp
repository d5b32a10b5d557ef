#include <unistd.h>

#include <fstream>

#include "core/events/subscriber_list.hpp"
#include "core/pools/object_pool.hpp"
#include "core/pools/poolable_object.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/texture.hpp"
#include "play/driver/driver.hpp"

namespace drive {

using namespace kelbot;

namespace {

/// The same few seconds of play each time, so that each trip uses the same things and what it leaves shows.
constexpr const char* kPlay = R"(
wait 1
key down D
wait 1.5
key down Space
wait 0.3
key up Space
key down E
wait 1
key up E
key up D
wait 0.5
)";

/// What the run holds now. Each is a count that a leak would make grow, but the last, which is in MiB.
struct Counts {
    std::array<std::int64_t, 9> values{};

    static constexpr std::array kNames{"objects",     "in scenes", "components", "pools",   "pooled",
                                       "subscribers", "assets",    "textures",   "voices"};

    static Counts Now() {
        Counts counts;
        auto& [objects, inScenes, components, pools, pooled, subscribers, assets, textures, voices] = counts.values;
        objects = static_cast<std::int64_t>(Object::LiveCount());
        const auto visit = [&](const SceneObject& object, auto& self) -> void {
            ++inScenes;
            components += std::ssize(object.Components());
            pools += object.GetComponent<ObjectPool>() != nullptr;
            pooled += object.GetComponent<PoolableObject>() != nullptr;
            for (const SceneObject* child : object.Children()) self(*child, self);
        };
        for (const Scene* scene : {&Scenes::Persistent(), &Scenes::Active()}) {
            for (const SceneObject* root : scene->Roots()) visit(*root, visit);
        }
        subscribers = SubscriberList::TotalCount();
        assets = static_cast<std::int64_t>(Resources::KeptCount());
        textures = std::ssize(Texture::Loaded());
        voices = std::ssize(AudioSystem::Get().Voices());
        return counts;
    }

    std::string Text() const {
        std::string text;
        for (std::size_t i = 0; i < values.size(); ++i) text += Format("{0}{1} {2}", i ? ", " : "", kNames[i], values[i]);
        return text;
    }
};

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

/// `counts`: prints what the run holds: objects, those in the scenes and their components, pools and pooled objects,
/// the buses' subscribers, the store's assets and textures, the voices, and the resident memory.
DRIVER_COMMAND(counts) { fmt::print("{}, resident {:.1f} MiB\n", Counts::Now().Text(), ResidentMiB()); }

/// `trips COUNT WORLD STAGE DIFFICULTY [SETTLE]`: COUNT times from home into that stage, a few seconds of walking,
/// jumping and lifting there, and home again. Fails if, back home, any count is higher than it ever was in the first SETTLE trips (3 by default).
DRIVER_COMMAND(trips) {
    const int total = command.Integer(0), settle = command.words.size() > 4 ? command.Integer(4) : 3;
    const std::string stage = Format("stage {0} {1} {2}", command.Word(1), command.Word(2), command.Word(3));
    Counts highest;
    double firstResident = 0;
    GoHome(driver);
    for (int trip = 1; trip <= total; ++trip) {
        driver.Play(stage + kPlay);
        GoHome(driver);
        driver.Frames(30);
        const Counts now = Counts::Now();
        const double resident = ResidentMiB();
        if (trip == settle) firstResident = resident;
        if (trip == 1 || trip == settle || trip == total) {
            fmt::print("trip {}: {}, resident {:.1f} MiB\n", trip, now.Text(), resident);
        }
        for (std::size_t i = 0; i < now.values.size(); ++i) {
            if (trip <= settle) {
                highest.values[i] = std::max(highest.values[i], now.values[i]);
            } else if (now.values[i] > highest.values[i]) {
                throw Error(Format("after trip {0}, {1} grew from {2} to {3}", trip, Counts::kNames[i],
                                   highest.values[i], now.values[i]));
            }
        }
    }
    if (total > settle) fmt::print("resident memory from trip {} to {}: {:+.1f} MiB\n", settle, total, ResidentMiB() - firstResident);
}

}  // namespace drive
