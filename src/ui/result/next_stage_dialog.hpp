#pragma once

#include "core/events/qf_event_manager.hpp"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace kelbot {

class CommonUIButton;

/// The result has been shown in full: open the dialog.
struct NextStageDialogEvent {
    static void Trigger() { QFEventManager::TriggerEvent(NextStageDialogEvent{}); }
};

struct NextStageDialogCloseEvent {
    static void Trigger() { QFEventManager::TriggerEvent(NextStageDialogCloseEvent{}); }
};

/// The dialog's button was pressed: leave the result.
struct GoToLaboEvent {
    static void Trigger() { QFEventManager::TriggerEvent(GoToLaboEvent{}); }
};

/// The button that leads home from the result. Closing destroys it.
class NextStageDialog : public Component,
                        public QFEventListener<NextStageDialogEvent>,
                        public QFEventListener<NextStageDialogCloseEvent> {
public:
    static void Describe(Type<NextStageDialog>& type);

    void OnClickGoToLabo();

    Ref<Animator> m_DialogAnimator;
    Ref<CommonUIButton> m_button;
    Ref<Label> m_text;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnQFEvent(NextStageDialogEvent) override;
    void OnQFEvent(NextStageDialogCloseEvent) override;
};

}  // namespace kelbot
