/*
 * Reads a track from its document entry and evaluates it. An entry becomes either a wave or a list
 * of keys in order, placed by progress through the clip or by a parameter's value. Evaluate blends
 * numbers between keys, while Select picks the last key reached for properties that can only be
 * switched. A `width` of 0 means that some value is not made of numbers, which leaves only Select.
 */
#include "engine/animation/track.hpp"

#include <algorithm>
#include <charconv>

#include "engine/base/color.hpp"
#include "engine/base/text.hpp"

namespace engine {
namespace {

std::optional<float> ParseNumber(std::string_view text) {
    // from_chars accepts no leading plus. It also stops quietly at the first character that does
    // not fit, so the end is checked below: "3px" is no number.
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

float RequireNumber(std::string_view text, const Node& where) {
    const std::optional<float> number = ParseNumber(text);
    if (!number) where.Fail("expected a time, not '" + std::string(text) + "'");
    return *number;
}

/// Splits "0.3 outBack" into the time and the easing, which may be empty.
std::pair<std::string_view, std::string_view> SplitKey(std::string_view key) {
    // Without a space, find gives npos, which is cut to the size so that the easing comes out
    // empty.
    const std::size_t space = std::min(key.find(' '), key.size());
    return {key.substr(0, space), Trim(key.substr(space))};
}

// Under "by" the keys are parameter values, and a wave has none, so neither says anything about
// seconds.
bool HasTimedKeys(const Node& entry) { return entry.IsMap() && !entry.Find("wave") && !entry.Find("by"); }

}  // namespace

float ReadClipTime(std::string_view text, float length, const Node& where) {
    if (text == "end") return length;
    // "50%" of a length of 2 gives 1 s. With a length of 0, percentages and "end" become 0, so in
    // LastKeyTime they never lengthen a clip.
    if (text.ends_with('%')) return RequireNumber(text.substr(0, text.size() - 1), where) / 100 * length;
    return RequireNumber(text, where);
}

float ReadClipProgress(std::string_view text, float length, const Node& where) {
    const float time = ReadClipTime(text, length, where);
    if (time < 0 || time > length) where.Fail(Format("'{0}' lies outside a length of {1} s", text, length));
    // In a clip without length only time 0 gets this far, and it counts as progress 0.
    return length > 0 ? time / length : 0;
}

Easing ReadEasing(std::string_view name, const Node& where) {
    const Easing easing = FindEasing(name);
    if (!easing) where.FailUnknown("easing", name, EasingNames());
    return easing;
}

int ReadParameterIndex(std::string_view name, std::span<const AnimatorParameter> parameters, const Node& where) {
    std::vector<std::string> known;
    for (const AnimatorParameter& parameter : parameters) {
        // One name is noted per parameter passed over, so the count is the index of this one. The
        // names serve the message on failure.
        if (parameter.name == name) return static_cast<int>(known.size());
        known.push_back(parameter.name);
    }
    where.FailUnknown("parameter", name, known);
}

Track::Track(const Node& entry, const TrackSettings& settings) : source(entry) {
    // Comes first because it sets `mode`, which ReadWave and the check at the end depend on.
    ReadTarget();
    if (!entry.IsMap()) {
        // A plain value is a single key, which holds at any progress.
        keys.push_back({0, EaseLinear, ReadNumbers(entry), entry});
    } else if (entry.Find("wave")) {
        if (settings.length <= 0) entry.Fail("a wave needs a state with a length");
        ReadWave();
    } else {
        ReadKeys(settings);
    }
    if (width == 0 && (wave || mode != Mode::Replace)) entry.Fail("expected numbers");
}

float Track::LastKeyTime(const Node& entry) {
    float last = 0;
    if (!HasTimedKeys(entry)) return last;
    for (const Node& key : entry.Entries()) last = std::max(last, ReadClipTime(SplitKey(key.key).first, 0, key));
    return last;
}

void Track::ReadTarget() {
    std::string_view target = source.key;
    if (target.ends_with('+')) mode = Mode::Add;
    if (target.ends_with('*')) mode = Mode::Multiply;
    if (mode != Mode::Replace) target.remove_suffix(1);

    const std::size_t slash = target.rfind('/');
    // The search starts at the last slash, so dots in earlier path parts belong to the path.
    // "Body/Arm.position.x+" gives mode Add, path "Body/Arm" and property "position", "x".
    const std::size_t dot = target.find('.', slash == target.npos ? 0 : slash);
    if (dot == target.npos) source.Fail("expected 'Path.property', not '" + source.key + "'");
    path = target.substr(0, dot);
    property = Split(target.substr(dot + 1), '.');
}

void Track::ReadWave() {
    source.AllowKeys({"wave", "cycles", "phase", "around"});
    wave.emplace();
    wave->amplitude = ReadNumbers(source.At("wave"));
    // The centre defaults to what leaves the value below unchanged. A multiplying wave of 0.1 thus
    // swings between factors of 0.9 and 1.1.
    wave->around.fill(mode == Mode::Multiply ? 1 : 0);
    if (const Node* around = source.Find("around")) wave->around = ReadNumbers(*around);
    if (const Node* cycles = source.Find("cycles")) wave->cycles = cycles->AsFloat();
    if (const Node* phase = source.Find("phase")) wave->phase = phase->AsFloat();
}

void Track::ReadKeys(const TrackSettings& settings) {
    const Node* by = source.Find("by");
    if (by) driver = ReadParameterIndex(by->Text(), settings.parameters, *by);
    const Easing usualEasing = by ? EaseLinear : settings.easing;

    for (const Node& entry : source.Entries()) {
        // "by" sits among the entries it governs, so it is told apart by address.
        if (&entry == by) continue;
        const auto [timeText, easingName] = SplitKey(entry.key);
        // A parameter's keys are plain numbers of any range; a clip's are turned into progress
        // from 0 to 1.
        const float time = by ? RequireNumber(timeText, entry) : ReadClipProgress(timeText, settings.length, entry);
        // Equal times are allowed and make a jump, as KeyAt moves on to the last key of that time.
        if (!keys.empty() && time < keys.back().time) entry.Fail("keys must be in order of time");
        // The easing written at a key shapes the way towards it from the key before.
        const Easing easing = easingName.empty() ? usualEasing : ReadEasing(easingName, entry);
        keys.push_back({time, easing, ReadNumbers(entry), entry});
    }
    if (keys.empty()) source.Fail("a track needs a key");
    if (!by && keys.size() > 1 && settings.length <= 0) source.Fail("these keys need a state with a length");
}

/// Widens the track to hold the value. One number stands for all the elements.
Track::Numbers Track::ReadNumbers(const Node& value) {
    // What a value leaves out keeps these defaults: a list of 1, 2, 3 becomes 1, 2, 3, 1, and a
    // colour without alpha is opaque.
    Numbers numbers{0, 0, 0, 1};
    int count = 0;
    if (value.IsScalar()) {
        if (const std::optional<float> number = ParseNumber(value.Text())) {
            numbers.fill(*number);
            count = 1;
        } else if (const std::optional<Color> color = Color::Parse(value.Text())) {
            numbers = {color->r, color->g, color->b, color->a};
            // Text longer than "#RRGGBB" carries alpha and counts as 4 numbers, otherwise 3.
            count = value.Text().size() > std::string_view("#RRGGBB").size() ? 4 : 3;
        }
    } else if (value.IsList() && value.Items().size() <= numbers.size()) {
        const auto isNumber = [](const Node& item) { return item.IsScalar() && ParseNumber(item.Text()); };
        if (std::ranges::all_of(value.Items(), isNumber)) {
            for (const Node& item : value.Items()) numbers[count++] = item.AsFloat();
        }
    }
    // Once a value is not numeric, the width stays 0 whatever follows; an empty list counts as
    // such. Otherwise the widest value wins: 1, then 3, then 1 gives 3.
    width = count == 0 || width == 0 ? 0 : std::max(width, count);
    return numbers;
}

float Track::KeyTime(float progress, std::span<const double> parameters) const {
    return driver < 0 ? progress : static_cast<float>(parameters[driver]);
}

/// The last key reached, or the first.
std::size_t Track::KeyAt(float time) const {
    std::size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
    return index;
}

Track::Numbers Track::Evaluate(float progress, std::span<const double> parameters) const {
    Numbers result;
    if (wave) {
        // Cycles are counted over the whole clip and the phase in turns: with 1 cycle and no
        // phase, progress 0.25 gives a swing of 1.
        const float swing = std::sin(2 * Math::Pi * (progress * wave->cycles + wave->phase));
        for (std::size_t i = 0; i < result.size(); ++i) result[i] = wave->around[i] + wave->amplitude[i] * swing;
        return result;
    }

    const float time = KeyTime(progress, parameters);
    const std::size_t index = KeyAt(time);
    const Key& from = keys[index];
    // A key's own value is given exactly: code compares a finished fade with 1.
    if (index + 1 == keys.size() || time <= from.time) return from.numbers;

    const Key& to = keys[index + 1];
    // Between keys at 0.2 and 0.6, a time of 0.3 enters the easing as 0.25. The divisor is above
    // 0, since KeyAt passes over keys that share a time. The blend is not clamped, so an easing
    // may overshoot.
    const float blend = to.easing((time - from.time) / (to.time - from.time));
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = Math::LerpUnclamped(from.numbers[i], to.numbers[i], blend);
    }
    return result;
}

const void* Track::Select(float progress, std::span<const double> parameters, const ValueType& type) const {
    // The same key gives the same pointer each time, by which Rig::WriteProperty tells that
    // nothing changed.
    return ValuesAs(type)[KeyAt(KeyTime(progress, parameters))].get();
}

// Reads the keys once per type and keeps the result. A call with a new type may move the lists, so
// use the returned reference before that; the values themselves stay in place.
const std::vector<std::shared_ptr<void>>& Track::ValuesAs(const ValueType& type) const {
    for (const TypedValues& typed : typedValues) {
        if (typed.type == &type) return typed.values;
    }
    if (wave || mode != Mode::Replace) source.Fail("'" + source.key + "' cannot be blended, only switched");

    TypedValues typed{&type, {}};
    LoadContext context;
    // Filled aside and stored only after the last key, so a failed read leaves no partial list
    // behind. There is one value per key, in the same order, as Select relies on.
    for (const Key& key : keys) type.read(typed.values.emplace_back(type.create()).get(), key.value, context);
    return typedValues.emplace_back(std::move(typed)).values;
}

}  // namespace engine
