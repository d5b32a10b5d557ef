// Covers the screen through a repeating pattern as _Alpha goes from 0 to 1, the pattern's lightest parts first.
uniform float _Alpha;
uniform sampler2D _MaskTex;
uniform vec4 _MainTex;

const float kSoftness = 0.08;

vec4 Shade() {
    float delay = 1.0 - texture(_MaskTex, uv * _MainTex.zw + _MainTex.xy).r;
    return tint * clamp((_Alpha * (1.0 + kSoftness) - delay) / kSoftness, 0.0, 1.0);
}
