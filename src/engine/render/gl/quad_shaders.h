/*
 * Holds the GLSL text of one vertex and one fragment stage, which EFFECTS and BOXES turn into
 * richer variants. The vertex stage maps pixels to clip space, so x = 200 on a target 800 wide
 * becomes -0.5, and hands on what belongs to the whole quad as flat values, which must therefore
 * be equal at its vertices. The fragment stage samples the image, works out coverage and writes a
 * premultiplied colour. Effects read vValues as burn, heat, frost and grain offset, boxes read it
 * as a shape, so one quad cannot have both. An EFFECTS build also needs GRAIN_SIZE defined ahead
 * of this text.
 */
#pragma once

#include <string_view>

namespace jovra::gl {

/// Everything is drawn by these two shaders. EFFECTS adds masks, burn, glow and frost; BOXES adds rounded rectangles.
/// An area is a rectangle of texels within a GPU image: x, y, width, height.
inline constexpr std::string_view kQuadVertexShader = R"glsl(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aTexelAndEdge;
layout(location = 2) in vec2 aMaskTexel;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aImageArea;
layout(location = 5) in vec4 aMaskArea;
layout(location = 6) in vec4 aMeltArea;
layout(location = 7) in vec4 aValues;
layout(location = 8) in vec4 aSwitches;

uniform vec2 uTargetSize;
uniform vec3 uLight;

out vec4 vTexelAndEdge;
out vec4 vColor;
flat out vec4 vImageArea;
flat out vec4 vShade;
flat out vec2 vSampling;
#if defined(EFFECTS) || defined(BOXES)
flat out vec4 vValues;
out vec2 vMaskTexel;
#endif
#ifdef EFFECTS
flat out vec4 vMaskArea;
flat out vec4 vMeltArea;
#endif

void main() {
    gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
    vTexelAndEdge = aTexelAndEdge;
    vColor = aColor;
    vImageArea = aImageArea;
    vShade = vec4(mix(vec3(1.0), uLight, aSwitches.x), aSwitches.y);
    vSampling = aSwitches.zw;
#if defined(EFFECTS) || defined(BOXES)
    vValues = aValues;
    vMaskTexel = aMaskTexel;
#endif
#ifdef EFFECTS
    vMaskArea = aMaskArea;
    vMeltArea = aMeltArea;
#endif
}
)glsl";

// PerPixel must see the position before it wraps, since the jump at a tile's end would look like
// extreme shrinking and pick a tiny mipmap. Four texels per pixel give level log2(4) - 0.5 = 1.5.
// Within then stays half a texel inside the area, 0.5 to 15.5 of 16, so linear filtering at level
// 0 reads no neighbour in the atlas. Surface divides by alpha before it changes colours and
// multiplies it back at the end. A mask or melt area of zero width counts as 1. Half width 50 and
// radius 8 give x = 50, y = 0 a distance of 0, thus coverage 0.5.
inline constexpr std::string_view kQuadFragmentShader = R"glsl(
uniform sampler2D uImage;
uniform vec2 uImageSize;

in vec4 vTexelAndEdge;
in vec4 vColor;
flat in vec4 vImageArea;
flat in vec4 vShade; // light, additive
flat in vec2 vSampling; // wraps, sharp
out vec4 oColor;

#if defined(EFFECTS) || defined(BOXES)
flat in vec4 vValues;
in vec2 vMaskTexel;
#endif

// How far `value` moves from one screen pixel to the next.
vec2 PerPixel(vec2 value) {
    vec2 dx = dFdx(value), dy = dFdy(value);
    return max(sqrt(dx * dx + dy * dy), 1e-5);
}

// Pulls a position to its texel's centre, except within one screen pixel of the next texel. Through a linear filter
// that gives hard pixels whose seams do not crawl when the picture turns or zooms.
vec2 Sharpen(vec2 texel, vec2 perPixel) {
    vec2 seam = floor(texel + 0.5);
    return seam + clamp((texel - seam) / min(perPixel, 1.0), -0.5, 0.5);
}

vec2 Within(vec4 area, vec2 texel) {
    return area.xy + clamp(texel, vec2(0.5), area.zw - 0.5);
}

#ifdef EFFECTS
uniform sampler2D uMask, uMeltMap, uGrain;
uniform vec2 uMaskSize, uMeltMapSize;
flat in vec4 vMaskArea;
flat in vec4 vMeltArea;

// The grain picture holds soft blotches in r, speckles in g, cracks in b and ice needles in a.
vec3 Burn(vec3 color, float tone, vec4 grain, float burn) {
    float reach = burn * 1.7 - grain.r * 0.62 - grain.g * 0.08;
    vec3 scorched = color * vec3(0.56, 0.42, 0.32);
    vec3 charcoal = vec3(0.06, 0.055, 0.06) + (0.2 * tone + 0.16 * tone * grain.g) * (1.0 - 0.85 * grain.b);
    return mix(mix(color, scorched, clamp(reach * 3.0, 0.0, 1.0)), charcoal, clamp(reach * 3.5 - 1.2, 0.0, 1.0));
}

vec3 Freeze(vec3 color, float tone, vec4 grain, float frost) {
    vec3 ice = mix(vec3(0.06, 0.22, 0.48), vec3(0.66, 0.93, 1.0), min(tone * 1.6, 1.0));
    float rime = clamp(frost * 0.55 + grain.r * 0.75 + grain.a * 0.4 + grain.g * 0.15 - 0.98, 0.0, 0.7);
    return mix(mix(color, ice, sqrt(frost) * 0.88), vec3(0.93, 0.98, 1.0), rime * min(tone * 3.5, 1.0) * min(frost * 2.5, 1.0));
}

// From dull red through orange to nearly white.
vec3 Incandescence(float heat) {
    return clamp(vec3(heat * 1.4, heat * (0.14 + heat * 0.33), heat * 0.9 - 0.95), 0.0, 1.0);
}

vec3 Surface(vec4 texel, vec2 at) {
    float burn = vValues.x, frost = vValues.z;
    vec4 grain = textureLod(uGrain, at / GRAIN_SIZE + floor(vValues.w * vec2(1.0, 0.37)) / GRAIN_SIZE, 0.0);
    vec3 color = texel.rgb / max(texel.a, 1e-4);
    float tone = dot(color, vec3(0.3, 0.55, 0.15));
    color = Freeze(Burn(color, tone, grain, burn), tone, grain, frost);

    float melt = textureLod(uMeltMap, Within(vMeltArea, at / vImageArea.zw * vMeltArea.zw) / uMeltMapSize, 0.0).a;
    float heat = vValues.y * (vMeltArea.z > 0.0 ? melt : 1.0);
    // Whole metal glows all over and keeps its shading; charcoal only smoulders in its cracks.
    heat *= mix(0.22 + 1.2 * sqrt(tone) * (0.8 + 0.2 * grain.r), 0.06 + 1.5 * grain.b * grain.r, min(burn * 1.8, 1.0));
    return (color * vShade.rgb * max(1.0 - sqrt(heat) * 1.35, 0.0) + Incandescence(heat)) * texel.a;
}

float MaskCoverage() {
    vec2 perPixel = PerPixel(vMaskTexel);
    float alpha = textureLod(uMask, Within(vMaskArea, Sharpen(vMaskTexel, perPixel)) / uMaskSize, 0.0).a;
    vec2 inside = clamp(min(vMaskTexel, vMaskArea.zw - vMaskTexel) / perPixel + 0.5, 0.0, 1.0);
    // Glass and other faint pixels hold a stain as well as solid ones do.
    return vMaskArea.z > 0.0 ? min(alpha * 4.0, 1.0) * inside.x * inside.y : 1.0;
}
#endif

#ifdef BOXES
// vValues: half width, half height, corner radius, ring width. vMaskTexel.x: the width of the edge's fade.
float BoxCoverage(vec2 fromCentre, float pixel) {
    vec2 corner = abs(fromCentre) - vValues.xy + vValues.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vValues.z;
    float fade = max(pixel, vMaskTexel.x);
    float hole = vValues.w > 0.0 ? clamp(0.5 - (outside + vValues.w) / fade, 0.0, 1.0) : 0.0;
    float filled = clamp(0.5 - outside / fade, 0.0, 1.0);
    return (vMaskTexel.x > 0.0 ? smoothstep(0.0, 1.0, filled) : filled) - hole;
}
#endif

void main() {
    vec2 at = vTexelAndEdge.xy;
    vec2 perPixel = PerPixel(at);
    at = mix(at, Sharpen(at, perPixel), vSampling.y);
    at -= floor(at / vImageArea.zw) * vImageArea.zw * vSampling.x;
    float level = max(log2(max(perPixel.x, perPixel.y)) - 0.5, 0.0);
    vec4 texel = textureLod(uImage, Within(vImageArea, at) / uImageSize, level);

    vec2 edge = clamp((1.0 - abs(vTexelAndEdge.zw)) / PerPixel(vTexelAndEdge.zw) + 0.5, 0.0, 1.0);
    float coverage = edge.x * edge.y * vColor.a;
#ifdef BOXES
    if (vValues.x > 0.0) coverage *= BoxCoverage(vTexelAndEdge.xy, (perPixel.x + perPixel.y) * 0.5);
#endif
#ifdef EFFECTS
    coverage *= MaskCoverage();
    vec3 color = Surface(texel, at);
#else
    vec3 color = texel.rgb * vShade.rgb;
#endif
    color *= vColor.rgb;
    // Colours are premultiplied, so less alpha is all it takes to add rather than cover. Light still hides some of what
    // is behind it, or every flame and beam would be white against a bright sky.
    float hidden = mix(texel.a, 0.5 * max(color.r, max(color.g, color.b)), vShade.a);
    oColor = vec4(color, hidden) * coverage;
}
)glsl";

} // namespace jovra::gl
