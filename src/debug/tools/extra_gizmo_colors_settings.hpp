#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The colours in which an editor would outline things that the game does not draw.
class ExtraGizmoColorsSettings : public DataAsset {
public:
    static constexpr const char* AssetPath = "Assets/KELBOT/Resources/Data/Extra Gizmo Colors Settings.asset";
    static constexpr const char* ResourcesPath = "CustomProjectSettings/Extra Gizmo Colors Settings.asset";

    static void Describe(Type<ExtraGizmoColorsSettings>& type);

    /// From the weakest wind at 0 to the strongest at 1.
    Color GetWindEffectorColor(float t) const;

    Color cameraVisibleRect = Color::Green;
    Color cameraVisibleOnActiveRect = Color::Yellow;
    Color cameraVisibleActiveRect = Color::Green;
    Color cameraVisibleOnInactiveRect = Color::Red;
    Color cameraVisibleInactiveRect = Color::Black;
    /// Blends the wind's colours the short way round the colour circle.
    bool windEffectorUseHSVLeap = false;
    Color windEffectorWeak = Color::Cyan;
    Color windEffectorStrong = Color::Red;
    Color respawnZoneOnSelected = Color::Cyan;
    Color respawnZoneOnNotSelected = Color::Blue;
    float activeSwitchGradientTime = 1;
    Color dustSpawnersRect = Color::Green;
};

}  // namespace kelbot
