/*
 * Runs a page of rows whose presses lead to a mail, a web dialog, the text dialog or the language
 * animation. Enabling binds the rows that have an action to their buttons, and disabling unbinds
 * them. The text and language handlers turn the page's buttons off as they start; turning them on
 * again is left to outside callers of `ButtonEnabled`.
 */
#include "ui/options/other.hpp"

#include "engine/animation/animator.hpp"
#include "engine/services/services.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/kit/words.hpp"
#include "ui/options/option_dialog.hpp"
#include "ui/title/kelbot_web_view.hpp"
#include "ui/title/title_ui.hpp"

namespace kelbot {

using namespace screens;

namespace {

/// The wording of the support mail in one language.
struct MailForm {
    std::string_view subject, inquiry, request, version, model, system, sender;
};

constexpr MailForm kJapaneseMail{
    .subject = "Pebblix!お問い合わせ",
    .inquiry = "【お問い合わせ内容】",
    .request = "※以下、ご記入お願いいたします。",
    .version = "【アプリバージョン】",
    .model = "【機種名】",
    .system = "【OSバージョン】",
    .sender = "【お客様のお名前】",
};

constexpr MailForm kEnglishMail{
    .subject = "Pebblix! Contact us",
    .inquiry = "\"Content of inquiry\"",
    .request = "* Please fill in the following.",
    .version = "\"App version\"",
    .model = "\"Model name\"",
    .system = "\"OS version\"",
    .sender = "\"Your name\"",
};

// Starts with the inquiry heading and puts a line break before each further line. The empty first
// entry thus becomes a blank line between the heading and the request.
std::string MailBody(const MailForm& form, const Device& device) {
    const std::string rule(48, '-');
    std::string body(form.inquiry);
    for (const std::string_view line :
         std::initializer_list<std::string_view>{"", form.request, rule, form.version, TitleUI::_APP_VER, form.model,
                                                 device.name, form.system, device.operatingSystem, form.sender}) {
        body.append(Other::NEW_LINE_STRING).append(line);
    }
    return body;
}

}  // namespace

ENGINE_TYPE(Other::OtherButtonObject) { type.FIELD(text).FIELD(tag).FIELD(button).FIELD(action); }

ENGINE_TYPE(Other, Component) {
    type.FIELD(closeButton).FIELD(m_animator).FIELD(m_ButtonList).FIELD(m_TextRect).FIELD(m_OptionDialog);
    type.FIELD(m_canvasGroup).OPERATION(OnClick_Mail).OPERATION(OnClick_Terms).OPERATION(OnClick_Privacy);
    type.OPERATION(OnClick_RightNotation).OPERATION(OnClick_Credit).OPERATION(OnClick_Language).OPERATION(OnClick_Test);
}

void Other::OnStart() {
    for (const OtherButtonObject& row : m_ButtonList) Words::Show(row.text, row.tag);
}

void Other::OnEnable() {
    closeButton->GetAction().Add(this, &Other::OnClickClose);
    for (std::size_t row = 0; row < m_ButtonList.size(); ++row) {
        if (!m_ButtonList[row].action.HasListeners()) continue;
        // Captures the index, not a reference, so a press uses the row as it stands in the list at
        // that moment.
        m_ButtonList[row].button->GetAction().Add(this, [this, row] { m_ButtonList.at(row).action(); });
    }
}

void Other::OnDisable() {
    Unbind(closeButton);
    // Without this, each enabling would add one more handler and a single press would run the
    // action several times.
    for (const OtherButtonObject& row : m_ButtonList) Unbind(row.button);
}

void Other::ButtonEnabled(bool enabled) {
    closeButton->SetEnabled(enabled);
    for (const OtherButtonObject& row : m_ButtonList) row.button->SetEnabled(enabled);
}

// The comparison is exact: at an alpha of 0.99 the page still counts as fading.
bool Other::IsFullyShown() const { return m_canvasGroup->alpha == 1; }

void Other::OnClickClose() {
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    if (m_animator && IsFullyShown()) m_animator->SetTrigger("Other_OUT");
}

// Releases the rows except the last before the mail opens. The test `row + 1 < size()` also holds
// for an empty list, where `size() - 1` would wrap round to a huge number.
void Other::OnClick_Mail() {
    // The mail program takes the focus, and with it the release of any press under way.
    for (std::size_t row = 0; row + 1 < m_ButtonList.size(); ++row) m_ButtonList[row].button->OnPointerExit();
    PlaySE(SoundIndex::SE_DECIDE);

    Device& device = *Services::Get().device;
    const MailForm& form = Words::InJapanese() ? kJapaneseMail : kEnglishMail;
    // Subject and body are escaped because a raw `&` or line break in them would break up the
    // query part of the address.
    device.OpenAddress("mailto:" + BuildSettings::Get().supportAddress + "?subject=" + EscapeAddressData(form.subject) +
                       "&body=" + EscapeAddressData(MailBody(form, device)));
}

void Other::OnClick_Terms() {
    PlaySE(SoundIndex::SE_DECIDE);
    if (IsFullyShown()) KelbotWebView::Instance()->OpenTermDialog();
}

void Other::OnClick_Privacy() {
    PlaySE(SoundIndex::SE_DECIDE);
    if (IsFullyShown()) KelbotWebView::Instance()->OpenPrivacyDialog();
}

void Other::OnClick_RightNotation() {
    OpenText(WordTag::Tag::OPTION_RIGHT_TITLE, WordTag::Tag::OPTION_RIGHT_MSG,
             OptionDialog::OPTION_DIALOG_TYPE::RIGHT_NOTATION);
}

void Other::OnClick_Credit() {
    OpenText(WordTag::Tag::OPTION_CREDIT_TITLE, WordTag::Tag::OPTION_CREDIT_MSG,
             OptionDialog::OPTION_DIALOG_TYPE::CREDIT);
}

void Other::OpenText(WordTag::Tag title, WordTag::Tag text, OptionDialogSizeData::OPTION_DIALOG_TYPE type) {
    // Checked before the buttons go off; with no dialog to open, the page would otherwise be left
    // locked.
    if (!m_OptionDialog) return;
    PlaySE(SoundIndex::SE_DECIDE);
    ButtonEnabled(false);
    m_OptionDialog->SetupDialog(Word(title), Word(text), type);
}

void Other::OnClick_Language() {
    PlaySE(SoundIndex::SE_DECIDE);
    ButtonEnabled(false);
    if (m_animator) m_animator->SetTrigger("Language_IN");
}

void Other::OnClick_Test() {
    Log::Message(Format("Preferred size: {0} x {1}", m_TextRect->PreferredWidth(), m_TextRect->PreferredHeight()));
}

}  // namespace kelbot
