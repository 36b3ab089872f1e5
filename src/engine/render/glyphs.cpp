#include "engine/render/glyphs.h"

#include "engine/io/folders.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace jovra {
namespace {

constexpr std::size_t kMaxCachedTexels = 2'000'000;
constexpr int kSubpixels = 64; // FreeType's fixed-point unit.

struct Face {
    FT_Face handle = nullptr;
    TypefaceMetrics metrics;
    std::unordered_map<char32_t, Glyph> glyphs;

    float Ems(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }

    FT_Glyph_Metrics Measure(unsigned index) const {
        return FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE) == 0 ? handle->glyph->metrics : FT_Glyph_Metrics{};
    }
};

class Library {
public:
    std::unordered_map<std::uint64_t, GlyphImage> images;
    std::size_t cachedTexels = 0;
    std::map<std::string, Glyph, std::less<>> icons;

    Library() {
        if (FT_Init_FreeType(&handle_) != 0) throw std::runtime_error("The font library does not start");
    }
    ~Library() { FT_Done_FreeType(handle_); }

    Face& operator[](Typeface typeface) {
        constexpr std::array kFiles = {"fonts/regular.otf", "fonts/bold.otf", "fonts/icons.ttf"};
        const auto slot = static_cast<std::size_t>(typeface);
        if (!faces_[slot].handle) Open(faces_[slot], (Folders().assets / kFiles[slot]).string());
        return faces_[slot];
    }

private:
    void Open(Face& face, const std::string& path) {
        if (FT_New_Face(handle_, path.c_str(), 0, &face.handle) != 0)
            throw std::runtime_error(fmt::format("Cannot read the font {}", path));
        face.metrics = {.ascent = face.Ems(face.handle->ascender),
                        .descent = face.Ems(-face.handle->descender),
                        .capHeight = face.Ems(face.Measure(FT_Get_Char_Index(face.handle, 'H')).height)};
    }

    FT_Library handle_ = nullptr;
    std::array<Face, 3> faces_;
};

Library& Fonts() {
    static Library library;
    return library;
}

GlyphImage Rasterise(Typeface typeface, unsigned index, int halfPixels, int phase) {
    const FT_Face face = Fonts()[typeface].handle;
    // Light hinting sharpens the horizontal strokes of letters without changing their widths.
    const FT_Int32 hinting = typeface == Typeface::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Set_Char_Size(face, 0, halfPixels * kSubpixels / 2, 72, 72) != 0) return {};
    if (FT_Load_Glyph(face, index, hinting | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Translate(&face->glyph->outline, phase * kSubpixels / kGlyphPhases, 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0) return {};
    const auto texture = std::make_shared<Texture>(width + 2, height + 2);
    texture->filter = TextureFilter::Smooth;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            texture->SetTexel(x + 1, height - row, {255, 255, 255, bitmap.buffer[row * bitmap.pitch + x]});
    Fonts().cachedTexels += texture->Texels().size();
    return {texture, Vec2(face->glyph->bitmap_left - 1, face->glyph->bitmap_top - height - 1)};
}

} // namespace

Typeface TypefaceOf(FontWeight weight) {
    return weight == FontWeight::Bold ? Typeface::Bold : Typeface::Regular;
}

const TypefaceMetrics& MetricsOf(Typeface typeface) {
    return Fonts()[typeface].metrics;
}

Glyph FindGlyph(Typeface typeface, char32_t character) {
    Face& face = Fonts()[typeface];
    const auto [entry, isNew] = face.glyphs.try_emplace(character);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(face.handle, character < U' ' ? U' ' : character);
        entry->second = {index, face.Ems(face.Measure(index).horiAdvance)};
    }
    return entry->second;
}

Glyph FindIcon(std::string_view name) {
    auto& icons = Fonts().icons;
    if (const auto known = icons.find(name); known != icons.end()) return known->second;
    const std::string key(name);
    return icons[key] = {FT_Get_Name_Index(Fonts()[Typeface::Icons].handle, key.c_str()), 1};
}

const GlyphImage& RasteriseGlyph(Typeface typeface, unsigned index, float pixelsPerEm, int phase) {
    const auto halfPixels = static_cast<int>(std::lround(pixelsPerEm * 2));
    const std::uint64_t key = std::uint64_t{index} << 32 | static_cast<std::uint64_t>(halfPixels) << 8 |
                              static_cast<std::uint64_t>(phase) << 4 | static_cast<std::uint64_t>(typeface);
    const auto [entry, isNew] = Fonts().images.try_emplace(key);
    if (isNew) entry->second = Rasterise(typeface, index, halfPixels, phase);
    return entry->second;
}

void TrimGlyphImages() {
    if (Fonts().cachedTexels <= kMaxCachedTexels) return;
    Fonts().images.clear();
    Fonts().cachedTexels = 0;
}

} // namespace jovra
