/*
 * Declares console pages that override only the drawing callback and offer no controls; all but
 * one hold no data of their own.
 */
#pragma once

#include "debug/console/runtime_debug_console.hpp"

// The pages that only show the live state of something.
namespace kelbot {

class CharacterDodaz;

class RuntimeDebugSubConsoleAdsManager : public RuntimeDebugSubConsoleBase {
public:
    void OnSubGUI() override;
};

class RuntimeDebugSubConsoleDodaz : public RuntimeDebugSubConsoleBase {
public:
    static constexpr float kSingleLineHeight = 13;

    void OnSubGUI() override;

private:
    // Filled by the page's own search while drawing and reused while it stays set.
    Ref<CharacterDodaz> dodaz;
};

class RuntimeDebugSubConsoleJoyStick : public RuntimeDebugSubConsoleBase {
public:
    void OnSubGUI() override;
};

class RuntimeDebugSubConsoleSceneManager : public RuntimeDebugSubConsoleBase {
public:
    void OnSubGUI() override;
};

class RuntimeDebugSubConsoleWebview : public RuntimeDebugSubConsoleBase {
public:
    void OnSubGUI() override;
};

}  // namespace kelbot
