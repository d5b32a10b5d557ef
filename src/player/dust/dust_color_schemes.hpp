#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The colours of dust, scene by scene.
class DustColorSchemes : public DataAsset {
public:
    struct ColorScheme {
        struct ColorSet {
            static void Describe(Type<ColorSet>& type);

            Color color = Color::White;
            int weight = 1000;
        };

        static void Describe(Type<ColorScheme>& type);

        /// Picks by weight. False, and black, when there is nothing to pick.
        bool TryGetRandomColor(Color& color) const;
        bool TryGetRandomInfo(Color& color) const { return TryGetRandomColor(color); }

        std::vector<std::string> stageNames{""};
        std::vector<ColorSet> colorSets;
    };

    static void Describe(Type<DustColorSchemes>& type);

    /// The first that has a stage name ending with `sceneName`, or null.
    const ColorScheme* GetColorScheme(std::string_view sceneName) const;
    /// Both give the fallback when no scheme matches. For a scheme without colours only `GetColor` does.
    void GetInfo(std::string_view sceneName, Color& color) const;
    Color GetColor(std::string_view sceneName) const;

    Color fallbackColor = Color::White;
    std::vector<ColorScheme> colorSchemes;
};

}  // namespace kelbot
