// Darkens the view except for two pools of light. Positions are in viewport space; the radius is in world units.
uniform vec4 _SpotLightPosition1;
uniform vec4 _SpotLightPosition2;
uniform vec4 _ScreenInfo;  // Width and height in pixels, half the view's height in units.
uniform float _Radius;

float Darkness(vec2 light) {
    vec2 viewSize = 2.0 * _ScreenInfo.z * vec2(_ScreenInfo.x / max(_ScreenInfo.y, 1.0), 1.0);
    return smoothstep(0.6 * _Radius, _Radius, length((uv - light) * viewSize));
}

vec4 Shade() {
    return tint * Darkness(_SpotLightPosition1.xy) * Darkness(_SpotLightPosition2.xy);
}
