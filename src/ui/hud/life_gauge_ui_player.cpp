/*
 * Draws the player's life as dots that each stand for `lifesPerIgon` points. A change of the
 * maximum creates missing dots up to `_cachedLifeFramework`; a refresh of the current life then
 * shows each one as full, empty or hidden and lays them out in lines.
 */
#include "ui/hud/life_gauge_ui_player.hpp"

namespace kelbot {

ENGINE_TYPE(LifeDotUI, Component) { type.FIELD(forground).FIELD(background); }

void LifeDotUI::Show(bool filling, bool frame) {
    forground->SetActive(filling);
    background->SetActive(frame);
}

ENGINE_TYPE(LifeGaugeUIPlayer, LifeGaugeUI) {
    type.FIELD(lifeDotTemplate).FIELD(instances).FIELD(_cachedLifeFramework).FIELD(lifesPerIgon);
    type.FIELD(_offset).FIELD(_spacing).FIELD(_lineSize).FIELD(_newLineSpacing);
}

void LifeGaugeUIPlayer::SetCachedLifeFramework(int value) {
    if (std::exchange(_cachedLifeFramework, value) != value) OnMaxLifeChanged();
}

std::vector<Ref<LifeDotUI>> LifeGaugeUIPlayer::GetLIfeplusGauge() const {
    // The last three dots, or all of them when there are fewer, so an empty gauge gives an empty
    // list.
    return {instances.end() - std::min<std::ptrdiff_t>(3, std::ssize(instances)), instances.end()};
}

void LifeGaugeUIPlayer::RefleshMaxLife(bool forceUpdateTemplate) {
    if (!lifeDotTemplate) return;
    if (!forceUpdateTemplate && std::ssize(instances) == _cachedLifeFramework) return;

    std::erase(instances, nullptr);
    // A forced update keeps nothing, so every dot is built again from the template.
    const int kept = forceUpdateTemplate ? 0 : std::max(_maxLife, 0);
    for (; std::ssize(instances) > kept; instances.pop_back()) Destroy(instances.back()->GetObject());

    for (int i = static_cast<int>(instances.size()); i < _cachedLifeFramework; ++i) {
        LifeDotUI& dot = Instantiate(*lifeDotTemplate, &GetObject());
        dot.GetTransform().SetLocalPosition(_offset + _spacing * static_cast<float>(i));
        dot.GetObject().SetActive(true);
        dot.GetObject().SetName("LifeFramework (" + std::to_string(i) + ")");
        instances.push_back(&dot);
    }
}

void LifeGaugeUIPlayer::RefleshCurrentLife() {
    // Division rounds down: with 4 points a dot, a life of 10 out of 16 gives two full dots, two
    // empty ones, and the rest hidden. Zero points a dot hides them all instead of dividing by
    // zero.
    const auto dotsFor = [this](int life) { return lifesPerIgon == 0 ? 0 : life / lifesPerIgon; };
    for (int i = 0; i < std::ssize(instances); ++i) {
        LifeDotUI* dot = instances[i];
        if (!dot) continue;
        if (i < dotsFor(_currentLife)) {
            dot->SetFull();
        } else if (i < dotsFor(_maxLife)) {
            dot->SetEmpty();
        } else {
            dot->SetHide();
        }
    }
    PlaceDots();
}

void LifeGaugeUIPlayer::PlaceDots() {
    for (int i = 0; i < std::ssize(instances); ++i) {
        if (!instances[i]) continue;
        // A line size of 0 means one endless line. With 5 dots a line, dot 7 lands in column 2 of
        // row 1.
        const auto column = static_cast<float>(_lineSize == 0 ? i : i % _lineSize);
        const auto row = static_cast<float>(_lineSize == 0 ? 0 : i / _lineSize);
        instances[i]->GetTransform().SetLocalPosition(_offset + _spacing * column + _newLineSpacing * row);
    }
}

}  // namespace kelbot
