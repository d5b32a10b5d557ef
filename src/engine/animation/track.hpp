#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator_name.hpp"
#include "engine/animation/easing.hpp"
#include "engine/base/type_info.hpp"

namespace engine {

/// What the tracks of one clip are read against.
struct TrackSettings {
    /// Seconds.
    float length = 0;
    Easing easing = EaseLinear;
    std::span<const AnimatorParameter> parameters;
};

/// How one property changes through a clip. It knows the property only by name, so objects of any make can share it.
class Track {
public:
    using Numbers = std::array<float, 4>;
    enum class Mode { Replace, Add, Multiply };

    /// `entry` is "Path.property: value".
    Track(const Node& entry, const TrackSettings& settings);

    /// The latest time in seconds that an entry's keys name.
    static float LastKeyTime(const Node& entry);

    /// Whether its keys follow a parameter in place of time.
    bool ReadsParameters() const { return driver >= 0; }
    /// How many numbers its values have; 0 when they are not numbers.
    int Width() const { return width; }
    /// `progress` runs from 0 to 1 through the clip.
    Numbers Evaluate(float progress, std::span<const double> parameters) const;
    /// What one of its numbers makes of the value it is laid over.
    float LayOver(float below, float number) const {
        switch (mode) {
            case Mode::Add: return below + number;
            case Mode::Multiply: return below * number;
            default: return number;
        }
    }
    /// The last key reached, as a value of `type`, for a property that cannot be blended.
    const void* Select(float progress, std::span<const double> parameters, const ValueType& type) const;
    /// Fails unless every key can be read as a `type`.
    void Prepare(const ValueType& type) const { ValuesAs(type); }

    /// In bytes.
    std::size_t MemorySize() const { return sizeof(Track) + keys.size() * sizeof(Key); }

    Node source;
    std::string path;
    /// What follows the path, split at the dots.
    std::vector<std::string> property;
    Mode mode = Mode::Replace;

private:
    struct Key {
        float time = 0;
        Easing easing = EaseLinear;
        Numbers numbers{};
        Node value;
    };
    struct Wave {
        Numbers amplitude{}, around{};
        float cycles = 1, phase = 0;
    };
    struct TypedValues {
        const ValueType* type;
        std::vector<std::shared_ptr<void>> values;
    };

    void ReadTarget();
    void ReadWave();
    void ReadKeys(const TrackSettings& settings);
    Numbers ReadNumbers(const Node& value);
    float KeyTime(float progress, std::span<const double> parameters) const;
    std::size_t KeyAt(float time) const;
    const std::vector<std::shared_ptr<void>>& ValuesAs(const ValueType& type) const;

    std::vector<Key> keys;
    std::optional<Wave> wave;
    /// The parameter that takes the place of time, or -1.
    int driver = -1;
    int width = 1;
    mutable std::vector<TypedValues> typedValues;
};

/// Reads "0.3", "50%" or "end" as seconds in a clip of that length.
float ReadClipTime(std::string_view text, float length, const Node& where);
/// The same as a part of the clip, from 0 to 1. Fails outside the clip.
float ReadClipProgress(std::string_view text, float length, const Node& where);
Easing ReadEasing(std::string_view name, const Node& where);
/// The parameter's position; fails when there is none of that name.
int ReadParameterIndex(std::string_view name, std::span<const AnimatorParameter> parameters, const Node& where);

}  // namespace engine
