// Tints and blurs the camera's picture. White and a distance of 0 leave it as it is.
uniform float _SamplingDistance;

// The distance counts pixels of a screen this high, so the blur looks the same at any size.
const float kReferenceHeight = 720.0;

vec4 Shade() {
    vec2 reach = _SamplingDistance / kReferenceHeight * vec2(screenSize.y / screenSize.x, 1.0);
    vec2 across = vec2(1.0, 0.4) * reach;
    vec2 up = vec2(-0.4, 1.0) * reach;
    return (Picture(uv + across) + Picture(uv - across) + Picture(uv + up) + Picture(uv - up)) * 0.25 * tint;
}
