#pragma once

namespace engine {

namespace detail {
void AtRunEnd(void (*release)(void*), void* state);
/// Releases every `RunState`, the newest first.
void ReleaseRunStates();
}  // namespace detail

/// What would otherwise be a static variable: made on first use, and gone when the run ends, after the scenes.
/// Either one per type, `RunState<Registry>::Get()`, or a named one, `static inline RunState<int> count;`.
template <class T>
class RunState {
public:
    constexpr RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    static T& Get() {
        static constinit RunState shared;
        return *shared;
    }

    T& operator*() { return value ? *value : Make(); }
    T* operator->() { return &**this; }

private:
    T& Make() {
        value = new T();
        detail::AtRunEnd(&Release, this);
        return *value;
    }

    static void Release(void* state) {
        T*& held = static_cast<RunState*>(state)->value;
        delete held;
        held = nullptr;
    }

    T* value = nullptr;
};

}  // namespace engine
