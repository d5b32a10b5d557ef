/*
 * Shows achievements as a list of copied rows under a heading. `Open` brings up the screen and
 * sets its heading; each `AddRow` call then copies the model row beside itself, fills the copy and
 * switches it on.
 */
#include "engine/services/achievement_screen.hpp"

#include "engine/engine.hpp"
#include "engine/services/service_screen.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"

namespace engine {

ENGINE_TYPE(AchievementRow, Component) { type.FIELD(title).FIELD(description).FIELD(percent).FIELD(bar).FIELD(medal); }

ENGINE_TYPE(AchievementScreen, Component) { type.FIELD(title).FIELD(rowModel).OPERATION(Close); }

AchievementScreen& AchievementScreen::Open(std::string heading) {
    AchievementScreen& screen = OpenServiceScreen("AchievementScreen").RequireComponent<AchievementScreen>();
    screen.title->text = std::move(heading);
    return screen;
}

void AchievementScreen::AddRow(std::string name, std::string description, float percent) {
    AchievementRow& row = Instantiate(*rowModel, rowModel->GetObject().Parent());
    row.title->text = std::move(name);
    row.description->text = std::move(description);
    // Rounded down, so that only a complete one reads 100.
    row.percent->text = Format("{0}%", static_cast<int>(percent));
    // The bar takes a fraction: at 99.6 percent it is filled to 0.996, the label reads 99% and the
    // medal stays hidden.
    row.bar->SetFillAmount(percent / 100);
    row.medal->SetActive(percent >= 100);
    row.GetObject().SetActive(true);
}

}  // namespace engine
