/*
 * Implements small helpers for development scenes, which act on their own at the start, on each
 * frame or when asked, and share no state.
 */
#include "debug/tools/test_tools.hpp"

#include "debug/tools/local_time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/widgets/label.hpp"
#include "ui/result/result_loader.hpp"

namespace kelbot {

ENGINE_TYPE(StandaloneScreenResolution, Component) { type.FIELD(screenWidth).FIELD(screenHeight); }

ENGINE_TYPE(ParticleSystemDebugger, Component) {
    type.FIELD(targetParticleSystem).FIELD(isAlive).FIELD(isEmitting).FIELD(isPaused).FIELD(isPlaying).FIELD(isStopped);
    type.FIELD(particleCount);
}

ENGINE_TYPE(UITestTool, Component) { type.FIELD(setActiveOnStart); }
ENGINE_SUBTYPE(ResultTest);
ENGINE_TYPE(BuildVersionText, Component) { type.FIELD(text).OPERATION(Reflesh); }

// The window follows the screen's size, and leaves the full screen to do so.
void StandaloneScreenResolution::Change(int width, int height) { Screen::SetSize(width, height); }

void ParticleSystemDebugger::OnFrame() {
    const ParticleSystem* system = targetParticleSystem;
    // Without a target the fields keep the values last copied, so they may describe a system that
    // is no longer set.
    if (!system) return;
    isAlive = system->IsAlive(true);
    isEmitting = system->IsEmitting();
    isPaused = system->IsPaused();
    isPlaying = system->IsPlaying();
    isStopped = system->IsStopped();
    particleCount = system->ParticleCount();
}

void UITestTool::OnStart() {
    if (setActiveOnStart) setActiveOnStart->SetActive(true);
}

// The stage name stands in for one that would have been played.
void ResultTest::OnStart() { LoadResultScreen("Stage_w00_001"); }

void BuildVersionText::Reflesh() {
    if (!text) return;
    // The date is taken at the call, so the label keeps the old day past midnight until this runs
    // again.
    const std::tm today = LocalTime(WallClockSeconds());
    // `tm_year` counts from 1900 and `tm_mon` from 0: 125, 2 and 3 become year 2025, month 3 and
    // day 3.
    text->text = Format("Y{0}/M{1}/D{2}", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}

}  // namespace kelbot
