/*
 * Hosts the console's pages. At start each page component on the object becomes a state keyed by
 * its title, and the first one is entered. Each panel call then refreshes the layout widths, draws
 * the menu, draws the chosen page in its window and finally gives all pages their trailing
 * callback. The title lists run parallel to the page list, so a menu index finds its state
 * directly.
 */
#include "debug/console/runtime_debug_console.hpp"

#include "util/gui/gui_ex.hpp"

namespace kelbot {
namespace {

constexpr float menuFontSize = 30;
constexpr int visibleMenuEntries = 3;

}  // namespace

ENGINE_TYPE(RuntimeDebugConsole, Component) { type.FIELD(gui).FIELD(isMain).FIELD(skin); }
ENGINE_TYPE(RuntimeDebugSubConsoleBase, Component) { type.FIELD(title); }
ENGINE_TYPE(RuntimeDebugConsoleGUI, Component) { type.FIELD(scaling).FIELD(subMenuSelection).FIELD(subMenuOffset); }

const GUILayoutOptionsCache& GUILayoutOptionsCache::Instance() {
    static const GUILayoutOptionsCache cache;
    return cache;
}

const GUIContent& RuntimeDebugSubConsoleBase::TitleContent() {
    // Built once from the title at that moment; a title changed later does not reach the menu.
    if (!_titleContent) _titleContent.emplace(title);
    return *_titleContent;
}

void RuntimeDebugConsoleGUI::OnStart() {
    console = GetComponent<RuntimeDebugConsole>();
    GetComponents<RuntimeDebugSubConsoleBase>(subConsoles);
    if (subConsoles.empty()) throw ContentError("the console needs at least one page");
    for (const Ref<RuntimeDebugSubConsoleBase>& page : subConsoles) {
        // Titles must differ between pages, because the title is the key under which a state is
        // stored and later chosen.
        stateMachineOwner.AddState(
            page->title, [page] { page->OnEnter(); }, [this, page] { DrawInWindow(*page); }, [page] { page->OnExit(); },
            [page] { page->OnPostSubGUIAlways(); });
        page->Initialize(this);
        subMenuTypeNames.push_back(page->title);
        subMenuTypeNamesGUIContents.push_back(page->TitleContent());
    }
    stateMachineOwner.Start(subMenuTypeNames.front(), true);
}

void RuntimeDebugConsoleGUI::OnPanel() {
    // The list is empty until the start step has filled it, and the menu below needs at least one
    // title.
    if (subConsoles.empty()) return;
    const Panel::SettingsScope restore;
    if (console && console->skin) Panel::Current().skin = console->skin;
    // Copied after the console's skin has been applied, so the menu buttons derive from that skin.
    // The copy is kept, and a later change of skin does not alter it.
    if (!m_guiStyle) {
        m_guiStyle = Panel::Skin().button;
        m_guiStyle->fontSize = menuFontSize;
    }
    RefreshLayoutOptions();

    Panel::Current().scale = scaling;
    PanelLayout::BeginVertical(optionsRoot);
    DrawMenu();
    stateMachineOwner.SubGUI();
    stateMachineOwner.PostSubGUIAlways();
    PanelLayout::EndVertical();
}

void RuntimeDebugConsoleGUI::RefreshLayoutOptions() {
    const float screenWidth = Screen::Size().x;
    // The initial width of -1 matches no real screen, so the first call gets past this check and
    // fills the options.
    if (screenWidth == lastScreenWidth && scaling == lastScaling) return;
    lastScreenWidth = screenWidth;
    lastScaling = scaling;
    // Widths are given before scaling: a screen 1920 wide at a scaling of 1.5 has room for 1280.
    maxScreenWidthOption = GUILayoutOption::MaxWidth(screenWidth / scaling);
    optionsRoot = {maxScreenWidthOption, GUILayoutOptionsCache::Instance().noExpandWidthOption};
    optionsSubMenuSelector = optionsRoot;
    optionsSubConsoleCommonBackground = maxScreenWidthOption;
}

void RuntimeDebugConsoleGUI::DrawMenu() {
    const Rect row = PanelLayout::GetRect(subMenuTypeNamesGUIContents.front(), *m_guiStyle, optionsSubMenuSelector);
    const int chosen = GUIEx::ScrollableSelectionGrid(row, subMenuSelection, subMenuOffset, subMenuTypeNamesGUIContents,
                                                      visibleMenuEntries, *m_guiStyle);
    // Without this return the state change would be requested on every draw, not just when another
    // entry is picked.
    if (chosen == subMenuSelection) return;
    subMenuSelection = chosen;
    stateMachineOwner.ChangeState(subMenuTypeNames.at(chosen));
}

void RuntimeDebugConsoleGUI::DrawInWindow(RuntimeDebugSubConsoleBase& page) const {
    PanelLayout::BeginVertical(Panel::Skin().window, optionsSubConsoleCommonBackground);
    Guarded(&page, [&] { page.OnSubGUI(); });
    PanelLayout::EndVertical();
}

}  // namespace kelbot
