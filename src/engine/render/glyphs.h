#pragma once

#include "engine/render/text.h"
#include "engine/render/texture.h"

#include <cstdint>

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
    /// The typeface's own face, or one of the system's fonts that has a character which the typeface lacks.
    std::uint16_t face = 0;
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
/// A character that the typeface lacks comes from the first of the system's fonts that has it, or else is the
/// typeface's mark for a missing one.
Glyph FindGlyph(Typeface typeface, char32_t character);
Glyph FindIcon(std::string_view name);

/// Cached, by half pixels of size; valid until the next TrimGlyphImages.
const GlyphImage& RasteriseGlyph(const Glyph& glyph, float pixelsPerEm, int phase);

/// How often a character's glyph has been looked up, to measure or draw it: the work that text costs.
std::size_t GlyphLookups();

/// How often the system's fonts have been searched for a character. Each character is looked for once.
std::size_t FontSearches();

/// Empties the cache when zooming has made it large. Call between frames.
void TrimGlyphImages();

} // namespace jovra
