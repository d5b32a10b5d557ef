#pragma once

#include "util/prelude.hpp"

namespace engine {
class CanvasGroup;
class RichLabel;
}  // namespace engine

namespace kelbot {

class CommonUIButton;
struct KelbotStageLockData;

/// Explains what a locked stage asks for. The home screen's animator brings it in and out.
class UnlockInfoMenu : public Component {
public:
    static void Describe(Type<UnlockInfoMenu>& type);

    /// Null leaves the text as it is.
    void Initialize(const KelbotStageLockData* row);
    void SetClose(std::function<void()> action);
    /// It is fully shown.
    bool IsClickOK() const;

    Ref<RichLabel> m_text;
    Ref<CommonUIButton> m_closeButton;
    Ref<CanvasGroup> m_canvasGroup;
};

}  // namespace kelbot
