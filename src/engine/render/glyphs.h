#pragma once

#include "engine/render/text.h"
#include "engine/render/texture.h"

namespace jovra {

enum class Typeface { Regular, Bold, Icons };

Typeface TypefaceOf(FontWeight weight);

/// A typeface's measures, in ems.
struct TypefaceMetrics {
    float ascent = 0;
    float descent = 0;
    float capHeight = 0;
};

struct Glyph {
    unsigned index = 0; ///< 0 is the typeface's mark for a missing character.
    float advance = 0;  ///< In ems.
};

/// A glyph rasterised in white, with a transparent pixel all round.
struct GlyphImage {
    TexturePtr texture; ///< Null for a blank.
    Vec2 offset{0};     ///< From the pen to the texture's bottom left corner, in pixels.
};

/// Glyphs can start at this many places within a pixel, which keeps small text evenly spaced.
inline constexpr int kGlyphPhases = 3;

/// Fonts load on first use and throw, naming the file, when one is missing.
const TypefaceMetrics& MetricsOf(Typeface typeface);
Glyph FindGlyph(Typeface typeface, char32_t character);
Glyph FindIcon(std::string_view name);

/// Cached, by half pixels of size; valid until the next TrimGlyphImages.
const GlyphImage& RasteriseGlyph(Typeface typeface, unsigned index, float pixelsPerEm, int phase);

/// Empties the cache when zooming has made it large. Call between frames.
void TrimGlyphImages();

} // namespace jovra
