// Shows only a picture's shape while _MaskOn is 1: something not collected yet.
uniform float _MaskOn;
uniform vec4 _MaskColor;

vec4 Shade() {
    vec4 color = Picture(uv) * tint;
    return mix(color, vec4(_MaskColor.rgb, 1.0) * _MaskColor.a * color.a, _MaskOn);
}
