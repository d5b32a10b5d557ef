// Blends a sprite towards one flat colour and keeps its shape: the flash of a hit.
uniform float _Alpha;
uniform vec4 _FlashColor;

vec4 Shade() {
    vec4 color = Picture(uv) * tint;
    return vec4(mix(color.rgb, _FlashColor.rgb * color.a, clamp(_Alpha, 0.0, 1.0)), color.a);
}
