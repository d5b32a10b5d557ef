/*
 * Describes the gizmo colours to the engine in groups under headers, and blends the wind's colour
 * from its strength, either channel by channel or round the colour circle.
 */
#include "debug/tools/extra_gizmo_colors_settings.hpp"

#include "util/annotations/decoration_attributes.hpp"
#include "util/annotations/menu_attributes.hpp"

namespace kelbot {

ENGINE_TYPE(ExtraGizmoColorsSettings, DataAsset) {
    type.Annotate(
        AssetMenuAttribute{"KELBOT/Project Settings/Extra Gizmo Colors Settings", "Extra Gizmo Colors Settings"});
    type.FIELD(cameraVisibleRect).Annotate(CPHeaderAttribute("== Camera Visible Rect =="));
    type.FIELD(cameraVisibleOnActiveRect).FIELD(cameraVisibleActiveRect);
    type.FIELD(cameraVisibleOnInactiveRect).FIELD(cameraVisibleInactiveRect);
    type.FIELD(windEffectorUseHSVLeap).Annotate(CPHeaderAttribute("== Wind Effector =="));
    type.FIELD(windEffectorWeak).FIELD(windEffectorStrong);
    type.FIELD(respawnZoneOnSelected).Annotate(CPHeaderAttribute("== Respawn Zone ==")).FIELD(respawnZoneOnNotSelected);
    type.FIELD(activeSwitchGradientTime).Annotate(CPHeaderAttribute("== Others ==")).FIELD(dustSpawnersRect);
}

Color ExtraGizmoColorsSettings::GetWindEffectorColor(float t) const {
    // Clamped before either blend, so that both stop at the end colours.
    t = Math::Clamp01(t);
    const Color blend = Color::Lerp(windEffectorWeak, windEffectorStrong, t);
    if (!windEffectorUseHSVLeap) return blend;

    const Vector3 weak = windEffectorWeak.ToHsv();
    const Vector3 strong = windEffectorStrong.ToHsv();
    const float direct = strong.x - weak.x;
    // The three candidates lead to the same hue, a whole turn apart, and the shortest wins. From
    // 0.9 to 0.1 they are -0.8, 0.2 and -1.8, so 0.2 is taken; halfway the hue reaches 1, which
    // `Repeat` wraps to 0. A tie keeps the direct way.
    const float turn = std::ranges::min({direct, direct + 1, direct - 1}, {}, [](float way) { return std::abs(way); });
    const float hue = Math::Repeat(weak.x + turn * t, 1);
    // Hue, saturation and value carry no opacity, so it comes from the plain blend.
    return Color::FromHsv(hue, Math::Lerp(weak.y, strong.y, t), Math::Lerp(weak.z, strong.z, t)).WithAlpha(blend.a);
}

}  // namespace kelbot
