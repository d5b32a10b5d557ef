/*
 * Turns raw reports of keys, pointers, wheel and text into a state that changes once a frame.
 * `InputFeed` only queues reports or adds to pending sums. `AdvanceInput` then has `Advance` apply
 * as many reports as the frame allows, and the queries in `Input` compare what is held with what
 * was held before. Everything goes through the one `InputState` that `State` gives, and a claim on
 * a pointer is the only change made through `Input`.
 */
#include "engine/input/input.hpp"

#include <bitset>

#include "engine/engine.hpp"

namespace engine {

ENGINE_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Left, Right, Up, Down,
            Home, End, Space, Enter, Tab, Backspace, Delete, Shift, Control, Escape);

ENGINE_TYPE(InputSettings, DataAsset) { type.FIELD(buttons); }

namespace {

using KeySet = std::bitset<kKeyCount>;

// Keys and pointers share one queue, so their order among each other is kept.
struct Report {
    enum class Kind { PressKey, ReleaseKey, PressPointer, MovePointer, ReleasePointer, CancelPointer };

    Kind kind;
    /// A key or a pointer.
    int id;
    // Stays zero for keys and for `CancelPointer`, so it must not be read for those.
    Vector2 position{};
};

struct InputState {
    void Advance();
    /// False when the report has to wait for a later frame.
    bool Apply(const Report& report);
    bool ApplyToKey(int key, bool pressed);
    bool ApplyToPointer(const Report& report);
    Pointer* FindPointer(int id);

    Asset<InputSettings> settings = Resources::Load<InputSettings>("Settings/Input");
    std::vector<Report> reports;
    float pendingWheel = 0;
    std::string pendingText;

    KeySet held, heldBefore;
    std::vector<Pointer> pointers;
    Vector2 lastPosition;
    float wheel = 0;
    std::string text;
};

InputState& State() { return RunState<InputState>::Get(); }

// Has to take the old state over before it applies reports, since `ApplyToKey` tells by
// `heldBefore` whether a key has already changed in this frame.
void InputState::Advance() {
    heldBefore = held;
    // A pointer that went up has now been listed for one whole frame. Dropping it here lets a
    // waiting press with the same id add a new one below.
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.wentUp; });
    for (Pointer& pointer : pointers) {
        pointer.wentDown = false;
        pointer.delta = {};
    }
    // Wheel and text are sums outside the queue, so they arrive in full even while reports wait.
    wheel = std::exchange(pendingWheel, 0.f);
    text = pendingText;
    pendingText.clear();

    // What comes after a report that waits must wait too, or events would overtake each other.
    auto next = reports.begin();
    while (next != reports.end() && Apply(*next)) ++next;
    reports.erase(reports.begin(), next);
    if (!pointers.empty()) lastPosition = pointers.front().position;
}

bool InputState::Apply(const Report& report) {
    switch (report.kind) {
        case Report::Kind::PressKey: return ApplyToKey(report.id, true);
        case Report::Kind::ReleaseKey: return ApplyToKey(report.id, false);
        default: return ApplyToPointer(report);
    }
}

// A key that has changed in this frame cannot change back until the next. When a press and a
// release arrive together, the first frame has `held` true and `heldBefore` false, and the release
// waits for the second. A repeated press changes nothing and is used up.
bool InputState::ApplyToKey(int key, bool pressed) {
    if (held[key] != pressed && held[key] != heldBefore[key]) return false;
    held[key] = pressed;
    return true;
}

bool InputState::ApplyToPointer(const Report& report) {
    Pointer* pointer = FindPointer(report.id);
    const bool press = report.kind == Report::Kind::PressPointer;
    if (!pointer) {
        // The braces follow the order of the fields in `Pointer`, up to `wentDown`. A release or
        // cancel of an unknown pointer is dropped.
        if (press) pointers.push_back({report.id, report.position, report.position, {}, true});
        if (report.kind == Report::Kind::MovePointer && report.id == Pointer::kMouse) lastPosition = report.position;
        return true;
    }
    // A new press waits until the old entry is gone; other reports for a lifted pointer are
    // dropped.
    if (pointer->wentUp) return !press;
    // Even a move waits, so in its first frame a pointer stays where it was pressed.
    if (pointer->wentDown) return false;

    pointer->cancelled = report.kind == Report::Kind::CancelPointer;
    pointer->wentUp = pointer->cancelled || report.kind == Report::Kind::ReleasePointer;
    if (!pointer->cancelled) {
        // Moves within a frame add up: from x 10 to 14 and then 11 gives 1.
        pointer->delta += report.position - pointer->position;
        pointer->position = report.position;
    }
    return true;
}

// The result points into `pointers`, so it holds only until that vector is next changed.
Pointer* InputState::FindPointer(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

bool AnyKeyOf(std::string_view button, const KeySet& keys) {
    const Asset<InputSettings>& settings = State().settings;
    if (!settings) return false;
    const auto found = settings->buttons.find(button);
    return found != settings->buttons.end() &&
           std::ranges::any_of(found->second, [&](Key key) { return keys.test(static_cast<int>(key)); });
}

bool WasHeld(Key key) { return State().heldBefore[static_cast<int>(key)]; }

void Queue(Report::Kind kind, int id, Vector2 position = {}) { State().reports.push_back({kind, id, position}); }

}  // namespace

ENGINE_PHASE(Input, AdvanceInput) { State().Advance(); }

// This only queues the releases; they show after the next `AdvanceInput`.
ENGINE_PHASE(PauseChanged, ReleaseInputOnPause) {
    if (Runtime::IsPaused()) InputFeed::ReleaseAll();
}

bool Input::KeyHeld(Key key) { return State().held[static_cast<int>(key)]; }
bool Input::KeyDown(Key key) { return KeyHeld(key) && !WasHeld(key); }

bool Input::ButtonHeld(std::string_view name) { return AnyKeyOf(name, State().held); }
// The keys count as one button: pressing a second while the first is held is no new "down".
bool Input::ButtonDown(std::string_view name) { return ButtonHeld(name) && !AnyKeyOf(name, State().heldBefore); }
bool Input::ButtonUp(std::string_view name) { return !ButtonHeld(name) && AnyKeyOf(name, State().heldBefore); }

// The span looks into the live list, so it must not be kept past the frame.
std::span<const Pointer> Input::Pointers() { return State().pointers; }
const Pointer* Input::PrimaryPointer() { return Pointers().empty() ? nullptr : &Pointers().front(); }
bool Input::PrimaryPointerDown() { return PrimaryPointer() && PrimaryPointer()->wentDown; }
Vector2 Input::PointerPosition() { return State().lastPosition; }

void Input::ClaimPointer(int id) {
    if (Pointer* pointer = State().FindPointer(id)) pointer->claimed = true;
}

float Input::Wheel() { return State().wheel; }
const std::string& Input::TypedText() { return State().text; }

void InputFeed::PressKey(Key key) { Queue(Report::Kind::PressKey, static_cast<int>(key)); }
void InputFeed::ReleaseKey(Key key) { Queue(Report::Kind::ReleaseKey, static_cast<int>(key)); }
void InputFeed::PressPointer(int id, Vector2 position) { Queue(Report::Kind::PressPointer, id, position); }
void InputFeed::MovePointer(int id, Vector2 position) { Queue(Report::Kind::MovePointer, id, position); }
void InputFeed::ReleasePointer(int id, Vector2 position) { Queue(Report::Kind::ReleasePointer, id, position); }
void InputFeed::TurnWheel(float notches) { State().pendingWheel += notches; }
void InputFeed::TypeText(std::string_view text) { State().pendingText += text; }

// Reports still waiting are dropped first, or a queued press could follow the release.
void InputFeed::ReleaseAll() {
    InputState& state = State();
    state.reports.clear();
    for (int key = 0; key < kKeyCount; ++key) {
        if (state.held[key]) Queue(Report::Kind::ReleaseKey, key);
    }
    for (const Pointer& pointer : state.pointers) Queue(Report::Kind::CancelPointer, pointer.id);
}

}  // namespace engine
