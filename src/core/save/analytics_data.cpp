/*
 * Keeps the last visit as a number in text form and works out the days since then, and maps each
 * world and stage to a slot in a fixed list of flags.
 */
#include "core/save/analytics_data.hpp"

#include <charconv>
#include <chrono>

#include "engine/services/services.hpp"

namespace kelbot {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// From 0001-01-01 to 1970-01-01, where the wall clock counts from.
constexpr Ticks clockEpoch = std::chrono::days(719'162);
constexpr std::uint64_t localTimeMark = std::uint64_t{1} << 63;
constexpr std::uint64_t tickBits = (std::uint64_t{1} << 62) - 1;

Ticks CurrentTicks() {
    return clockEpoch + std::chrono::duration_cast<Ticks>(Services::Get().clock->Now().time_since_epoch());
}

}  // namespace

ENGINE_TYPE(AnalyticsData) {
    // RestoreSize gives the list its full length whatever the save held, which the indexing by
    // slot relies on.
    type.FIELD(m_bStartup).FIELD(m_StageClear).FIELD(m_lastLogin).AfterLoad(&AnalyticsData::RestoreSize);
}

void AnalyticsData::UpdateLastLogin() {
    // Setting bit 63 makes the signed number negative, so the stored text starts with a minus
    // sign.
    m_lastLogin = std::to_string(static_cast<std::int64_t>(CurrentTicks().count() | localTimeMark));
}

std::optional<double> AnalyticsData::DaysSinceLastLogin() const {
    std::int64_t stored = 0;
    const char* end = m_lastLogin.data() + m_lastLogin.size();
    const auto parsed = std::from_chars(m_lastLogin.data(), end, stored);
    // Text such as "12x" parses as 12 but stops before the end, so it is refused too.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;

    // The mask drops bits 62 and 63 and leaves the plain ticks.
    const Ticks then(static_cast<std::uint64_t>(stored) & tickBits);
    // 36 hours give 1.5; a clock that was set back gives a negative number.
    return std::chrono::duration<double, std::chrono::days::period>(CurrentTicks() - then).count();
}

std::optional<int> AnalyticsData::SlotOf(int world, int stage) {
    // World 2 and stage 3 give slot 11; world 12 and stage 2 give 50, one past the last. The
    // 64-bit product cannot overflow for any int.
    const std::int64_t slot = stage + std::int64_t{world} * 4;
    if (slot < 0 || slot >= stageSlots) return std::nullopt;
    return static_cast<int>(slot);
}

void AnalyticsData::UpdateStageClear(int world, int stage) {
    if (const auto slot = SlotOf(world, stage)) m_StageClear[*slot] = true;
}

bool AnalyticsData::IsStageClear(int world, int stage) const {
    const auto slot = SlotOf(world, stage);
    return slot && m_StageClear[*slot];
}

}  // namespace kelbot
