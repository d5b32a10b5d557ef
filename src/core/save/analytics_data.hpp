#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The save block that keeps analytics events from being sent twice, and remembers the last visit.
class AnalyticsData {
public:
    static void Describe(Type<AnalyticsData>& type);

    void Startup() { m_bStartup = true; }
    bool IsStartup() const { return m_bStartup; }

    void UpdateLastLogin();
    /// "" before the first visit.
    const std::string& GetLastLogin() const { return m_lastLogin; }
    /// With their fraction. Nothing when there was no visit, or its stored time is not a number.
    std::optional<double> DaysSinceLastLogin() const;

    /// Both ignore a stage that the block has no room for.
    void UpdateStageClear(int world, int stage);
    bool IsStageClear(int world, int stage) const;

private:
    static constexpr int stageSlots = 50;

    static std::optional<int> SlotOf(int world, int stage);
    void RestoreSize() { m_StageClear.resize(stageSlots); }

    bool m_bStartup = false;
    std::vector<bool> m_StageClear = std::vector<bool>(stageSlots);
    /// A signed 64-bit number: UTC ticks of 100 ns since the year 1 in bits 0 to 61, with bit 63 set.
    std::string m_lastLogin;
};

}  // namespace kelbot
