// Slides and zooms a repeating picture within its sprite. Both vectors are (offset x, offset y, scale x, scale y).
uniform vec4 _UvScroll;
uniform vec4 _MainTex;

vec4 Shade() {
    return Picture((uv * _UvScroll.zw + _UvScroll.xy) * _MainTex.zw + _MainTex.xy) * tint;
}
