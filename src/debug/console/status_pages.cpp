/*
 * Prints the state of other systems as label lines, reading it anew on each draw. The character
 * page alone keeps something between draws, a reference to the character it found. The character,
 * stick and web view pages check first that their subject exists, and print a single line in its
 * place when it does not.
 */
#include "debug/console/status_pages.hpp"

#include "character/actor/character.hpp"
#include "character/controls/common_joy_stick.hpp"
#include "character/health/health.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "core/adverts/ads_manager.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/hero/character_dodaz_picker.hpp"
#include "ui/title/kelbot_web_view.hpp"

namespace kelbot {
namespace {

// Formats one label. Placeholders count from zero, so "{0}/{1}" with 3 and 5 reads "3/5".
template <class... Arguments>
void Line(std::string_view pattern, const Arguments&... arguments) {
    PanelLayout::Label(Format(pattern, arguments...));
}

/// The captions of a stick's five lines.
struct StickCaptions {
    // The two constants below fill these by position, so a change of order here must be made there
    // too.
    const char *touch, *position, *parentName, *parentLocal, *parentWorld;
};

constexpr StickCaptions leftStick{"左スティック IsTouch　：", "左スティック Position　：", "左スティック 親name　：",
                                  "左スティック 親ローカルPOS　：", "左スティック 親ワールドPOS　："};
constexpr StickCaptions rightStick{"右スティック IsTouch　：", "右スティック Position　：", "右スティック 親name　：",
                                   "右スティック 親ローカルPOS　：", "右スティック 親ワールドPOS　："};

// Draws two lines about the stick itself and three about its parent, each made of a caption and a
// value.
void DrawStick(const CommonJoyStick& stick, const StickCaptions& captions) {
    Line("{0}{1}", captions.touch, stick.IsTouch());
    Line("{0}{1}", captions.position, stick.GetTransform().LocalPosition());
    const SceneObject* parent = stick.GetObject().Parent();
    // A stick without a parent gets only its first two lines.
    if (!parent) return;
    Line("{0}{1}", captions.parentName, parent->Name());
    Line("{0}{1}", captions.parentLocal, parent->GetTransform().LocalPosition());
    Line("{0}{1}", captions.parentWorld, parent->GetTransform().Position());
}

}  // namespace

ENGINE_SUBTYPE(RuntimeDebugSubConsoleAdsManager);
ENGINE_SUBTYPE(RuntimeDebugSubConsoleDodaz);
ENGINE_SUBTYPE(RuntimeDebugSubConsoleJoyStick);
ENGINE_SUBTYPE(RuntimeDebugSubConsoleSceneManager);
ENGINE_SUBTYPE(RuntimeDebugSubConsoleWebview);

void RuntimeDebugSubConsoleAdsManager::OnSubGUI() {
    const Ref<AdsManager> adverts = AdsManager::Instance();
    Line("ステート：{0}", adverts->GetState());
    Line("サクセスフラグ：{0}", adverts->IsSuccess());
    Line("カメラフラグ：{0}", adverts->GetLoadCameraActive());
    Line("読み込み完了：{0}", adverts->IsLoaded());
    Line("ポーズ：{0}", adverts->IsPause());
    const auto& history = adverts->GetStatesHistory();
    // The number is the entry's position in the history, starting at 0.
    for (std::size_t i = 0; i < history.size(); ++i) Line("State {0} ： {1}", i, history[i]);
}

void RuntimeDebugSubConsoleDodaz::OnSubGUI() {
    // An empty reference starts a search on each draw until the character turns up. The call that
    // finds it still prints the message, and the details follow from the next call on.
    if (!dodaz) {
        dodaz = FindComponent<CharacterDodaz>();
        Line("Not Found Dodaz");
        return;
    }
    // The movement state belongs to a separate component that must sit on the same object.
    const auto& movement = dodaz->RequireComponent<Character>().MovementState;
    Line("Movement State");
    Line("- Current State  : {0}", movement.CurrentState());
    Line("- Previous State : {0}", movement.PreviousState());
    Line("Health : {0}/{1}", dodaz->health->CurrentHealth, dodaz->health->MaximumHealth);
    Line("Picker State : {0}", dodaz->picker->pickStateMachine.GetCurrentStateID());
    PanelLayout::Space(kSingleLineHeight);
}

void RuntimeDebugSubConsoleJoyStick::OnSubGUI() {
    const KelbotInputManager* input = KelbotInputManager::RInstance();
    // Both sticks are dereferenced below, so one missing stick is enough to replace the whole page
    // with the message. The manager is tested first because the sticks are read through it.
    if (!input || !input->LeftJoyStick || !input->RightJoyStick) {
        Line("JoyStickが生成されていません");
        return;
    }
    DrawStick(*input->LeftJoyStick, leftStick);
    DrawStick(*input->RightJoyStick, rightStick);
}

void RuntimeDebugSubConsoleSceneManager::OnSubGUI() {
    const Scene& scene = Scenes::Active();
    // The name comes first and the path second, which tells apart scenes that share a name.
    Line("{0} ... {1}", scene.name, scene.path);
}

void RuntimeDebugSubConsoleWebview::OnSubGUI() {
    const Ref<KelbotWebView> dialog = KelbotWebView::Instance();
    // The flags are read through the dialog, so an empty reference has to end the page here.
    if (!dialog) {
        Line("WebViewがまだ生成されていません");
        return;
    }
    Line("利用規約　確認：{0}", dialog->IsTerm());
    Line("プライバシーポリシー　確認：{0}", dialog->IsisPrivacyPolicy());
}

}  // namespace kelbot
