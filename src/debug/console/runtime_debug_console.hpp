#pragma once

#include "debug/console/sub_console_state_machine.hpp"
#include "engine/panels/panel_layout.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class RuntimeDebugConsoleGUI;

/// The root of the on-screen development console. Its object also carries the host and the pages.
class RuntimeDebugConsole : public Component {
public:
    static constexpr bool SHOW_GUI_ON_APPLICAION_START = false;
    static inline RunState<Ref<RuntimeDebugConsole>> _instance;

    static void Describe(Type<RuntimeDebugConsole>& type);

    Ref<RuntimeDebugConsoleGUI> gui;
    bool isMain = false;
    /// Empty draws with whichever skin is current.
    Asset<GUISkin> skin;
};

/// The layout options that every page needs.
struct GUILayoutOptionsCache {
    static const GUILayoutOptionsCache& Instance();

    GUILayoutOption expandWidthOption = GUILayoutOption::ExpandWidth(true);
    GUILayoutOption noExpandWidthOption = GUILayoutOption::ExpandWidth(false);
    GUILayoutOption expandHeightOption = GUILayoutOption::ExpandHeight(true);
    GUILayoutOption noExpandHeightOption = GUILayoutOption::ExpandHeight(false);
};

/// A page of the console.
class RuntimeDebugSubConsoleBase : public Component {
public:
    static void Describe(Type<RuntimeDebugSubConsoleBase>& type);

    void Initialize(RuntimeDebugConsoleGUI* host) { mainConsoleGUI = host; }
    const GUIContent& TitleContent();

    virtual void OnEnter() {}
    /// Draws the page. The host has opened its window.
    virtual void OnSubGUI() {}
    virtual void OnExit() {}
    /// Comes after the page that is shown, to every page.
    virtual void OnPostSubGUIAlways() {}

    /// Its entry in the menu, and its key.
    std::string title;
    Ref<RuntimeDebugConsoleGUI> mainConsoleGUI;

private:
    std::optional<GUIContent> _titleContent;
};

/// Draws the menu of the pages on its object, and the chosen page below it.
class RuntimeDebugConsoleGUI : public Component {
public:
    static void Describe(Type<RuntimeDebugConsoleGUI>& type);

    Ref<RuntimeDebugConsole> console;
    float scaling = 1.5f;
    int subMenuSelection = 0;
    /// The first entry that the menu shows.
    int subMenuOffset = 0;

private:
    void OnStart() override;
    void OnPanel() override;

    void RefreshLayoutOptions();
    void DrawMenu();
    void DrawInWindow(RuntimeDebugSubConsoleBase& page) const;

    std::vector<Ref<RuntimeDebugSubConsoleBase>> subConsoles;
    std::vector<std::string> subMenuTypeNames;
    std::vector<GUIContent> subMenuTypeNamesGUIContents;
    SubConsoleStateMachineOwner stateMachineOwner;

    std::optional<GUIStyle> m_guiStyle;
    float lastScreenWidth = -1;
    float lastScaling = 0;
    GUILayoutOption maxScreenWidthOption;
    GUILayoutOptions optionsRoot;
    GUILayoutOptions optionsSubMenuSelector;
    GUILayoutOptions optionsSubConsoleCommonBackground;
};

}  // namespace kelbot
