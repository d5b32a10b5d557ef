/*
 * Chooses the colour of dust by the scene it lies in. `GetColorScheme` looks for a scheme that
 * lists the scene, the scheme draws one of its weighted colours, and `fallbackColor` stands in
 * where no scheme fits.
 */
#include "player/dust/dust_color_schemes.hpp"

#include "util/collections/list_util.hpp"

namespace kelbot {

void DustColorSchemes::ColorScheme::ColorSet::Describe(Type<ColorSet>& type) { type.FIELD(color).FIELD(weight); }

void DustColorSchemes::ColorScheme::Describe(Type<ColorScheme>& type) { type.FIELD(stageNames).FIELD(colorSets); }

ENGINE_TYPE(DustColorSchemes, DataAsset) { type.FIELD(fallbackColor).FIELD(colorSchemes); }

bool DustColorSchemes::ColorScheme::TryGetRandomColor(Color& color) const {
    // Draws from a copy of the shared random state and writes it back; otherwise the next draw
    // would repeat the same number.
    Random::State generator = Random::GetState();
    const int index = ListUtil::GetRandomWeightedIndex(colorSets, &ColorSet::weight, generator);
    Random::SetState(generator);
    // A negative index means that nothing could be drawn; the colour is then black and the result
    // false.
    color = index < 0 ? Color::Black : colorSets[index].color;
    return index >= 0;
}

const DustColorSchemes::ColorScheme* DustColorSchemes::GetColorScheme(std::string_view sceneName) const {
    // Compares endings, so a stage listed as "Stages/Cave" fits the scene "Cave". The first scheme
    // that fits wins, which makes their order count.
    const auto matches = [&](const std::string& stageName) { return stageName.ends_with(sceneName); };
    for (const ColorScheme& scheme : colorSchemes) {
        if (std::ranges::any_of(scheme.stageNames, matches)) return &scheme;
    }
    return nullptr;
}

void DustColorSchemes::GetInfo(std::string_view sceneName, Color& color) const {
    if (const ColorScheme* scheme = GetColorScheme(sceneName)) {
        scheme->TryGetRandomInfo(color);
    } else {
        color = fallbackColor;
    }
}

Color DustColorSchemes::GetColor(std::string_view sceneName) const {
    const ColorScheme* const scheme = GetColorScheme(sceneName);
    Color color;
    return scheme && scheme->TryGetRandomColor(color) ? color : fallbackColor;
}

}  // namespace kelbot
