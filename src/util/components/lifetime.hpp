#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Raises `onTimeout` once its time is up, and again every frame until a listener ends or restarts the object.
class Lifetime : public Component {
public:
    using TimeoutEvent = Event<>;

    static void Describe(Type<Lifetime>& type);

    /// Starts the clock; until then it counts from the start of the run.
    void Initialize() { _startLifetime = Time::Now(); }
    void CalcTimeRemain() { timeRemain = timeLength - (Time::Now() - _startLifetime); }
    /// As last calculated.
    float GetTimeRemain() const { return timeRemain; }
    void ConsumeTimeRemain(float time) { _startLifetime -= time; }
    void OnTimeout() { onTimeout(); }

    float timeLength = Math::Infinity;
    float timeRemain = 0;

private:
    // Beside the two above, which the frame hook reads with it.
    float _startLifetime = 0;

public:
    TimeoutEvent onTimeout;

private:
    void OnFrame() override;
    /// Its frame hook reads the clock and the three numbers above, and nothing of its object.
    bool AskAhead(Hook) const override { return false; }
};

}  // namespace kelbot
