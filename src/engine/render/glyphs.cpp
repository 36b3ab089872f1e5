/*
 * Finds the glyph and font face for a character or icon name, and draws glyphs into cached
 * textures. One Library, built on first use, owns the open faces and the caches behind the free
 * functions. FindGlyph asks the typeface's own font first and then the system's fonts, and the
 * Glyph it returns carries the slot of the face that serves it. RasteriseGlyph uses that slot to
 * draw the glyph at a size and phase. The caches have no lock, so calls must not overlap between
 * threads.
 */
#include "engine/render/glyphs.h"

#include "engine/io/folders.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace jovra {
namespace {

// Compared only in TrimGlyphImages, so the cache may grow past this between two calls of it.
constexpr std::size_t kMaxCachedTexels = 2'000'000;
constexpr int kSubpixels = 64;              // FreeType's fixed-point unit.
constexpr std::size_t kMostFaces = 1 << 12; // What the cache key of a glyph image has room for.

// A null handle means not opened yet. The glyphs are keyed by the character asked for in this
// typeface, and may point to another face that stood in for it.
struct Face {
    FT_Face handle = nullptr;
    TypefaceMetrics metrics;
    std::unordered_map<char32_t, Glyph> glyphs;

    // Turns font units into a size that holds at any scale: 700 units in a font of 1000 per em
    // give 0.7.
    float Ems(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }

    // Unscaled loading makes the result independent of the size that Rasterise last set on the
    // same handle. A glyph that fails to load measures zero.
    FT_Glyph_Metrics Measure(unsigned index) const {
        return FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE) == 0 ? handle->glyph->metrics : FT_Glyph_Metrics{};
    }
};

std::uint16_t SlotOf(Typeface typeface) {
    return static_cast<std::uint16_t>(typeface);
}

class Library {
public:
    std::unordered_map<std::uint64_t, GlyphImage> images;
    // Rasterise adds to this and TrimGlyphImages resets it together with the images; the two must
    // stay in step.
    std::size_t cachedTexels = 0;
    // The transparent comparison lets FindIcon search by string_view without building a string.
    std::map<std::string, Glyph, std::less<>> icons;
    std::size_t searches = 0;
    std::size_t lookups = 0;

    Library() {
        if (FT_Init_FreeType(&handle_) != 0) throw std::runtime_error("The font library does not start");
    }
    // Closing FreeType also closes the faces made from it, which is why Face frees nothing itself.
    // The config is null if no search ever ran.
    ~Library() {
        if (config_) FcConfigDestroy(config_);
        FT_Done_FreeType(handle_);
    }

    Face& operator[](Typeface typeface) {
        // Indexed by the typeface's numeric value, so the order must match the enum.
        constexpr std::array kFiles = {"fonts/regular.otf", "fonts/bold.otf", "fonts/icons.ttf"};
        Face& face = own_[SlotOf(typeface)];
        if (face.handle) return face;
        const std::string path = (Folders().assets / kFiles[SlotOf(typeface)]).string();
        if (!Open(face, path, 0)) throw std::runtime_error(fmt::format("Cannot read the font {}", path));
        return face;
    }

    // Slots 0 to 2 are the typefaces, opened on demand; slot 3 is found_[0], slot 5 is found_[2].
    Face& At(std::uint16_t slot) {
        return slot < own_.size() ? (*this)[static_cast<Typeface>(slot)] : found_[slot - own_.size()];
    }

    // Index 0 is a font's glyph for missing characters. Icons accept it at once, while text tries
    // other faces and settles for its own font's index 0 if none has the character.
    Glyph Lookup(Typeface typeface, char32_t character) {
        const unsigned index = FT_Get_Char_Index((*this)[typeface].handle, character);
        if (index != 0 || typeface == Typeface::Icons) return Describe(SlotOf(typeface), index);
        const std::optional<std::uint16_t> other = FallbackFor(typeface, character);
        return other ? Describe(*other, FT_Get_Char_Index(At(*other).handle, character))
                     : Describe(SlotOf(typeface), 0);
    }

private:
    bool Open(Face& face, const std::string& path, int index) {
        if (FT_New_Face(handle_, path.c_str(), index, &face.handle) != 0) return false;
        // FreeType gives the descender as a negative number below the baseline, so it is negated:
        // -200 of 1000 units becomes 0.2.
        face.metrics = {.ascent = face.Ems(face.handle->ascender),
                        .descent = face.Ems(-face.handle->descender),
                        .capHeight = face.Ems(face.Measure(FT_Get_Char_Index(face.handle, 'H')).height)};
        return true;
    }

    Glyph Describe(std::uint16_t slot, unsigned index) {
        const Face& face = At(slot);
        return {index, face.Ems(face.Measure(index).horiAdvance), slot};
    }

    /// A face found for one character often has its neighbours too, so those are tried before fontconfig is asked.
    std::optional<std::uint16_t> FallbackFor(Typeface typeface, char32_t character) {
        // The key joins the typeface with the character's block of 256, so U+4E2D and U+4E8C share
        // a list. Search does not touch byRange_, so the reference outlives that call.
        std::vector<std::uint16_t>& known = byRange_[std::uint64_t{SlotOf(typeface)} << 32 | character >> 8];
        for (const std::uint16_t slot : known)
            if (FT_Get_Char_Index(At(slot).handle, character) != 0) return slot;
        const std::optional<std::uint16_t> found = Search(typeface, character);
        // No slot enters a list twice: Search returns only faces that have the character, and the
        // loop above has just ruled out the known ones.
        if (found) known.push_back(*found);
        return found;
    }

    /// The first scalable face that has the character, in the order that the system prefers for sans-serif text.
    std::optional<std::uint16_t> Search(Typeface typeface, char32_t character) {
        ++searches;
        // Loading the system's fonts is put off until a character is first missing. If it fails,
        // the next search tries again.
        if (!config_) config_ = FcInitLoadConfigAndFonts();
        if (!config_) return {};

        FcPattern* pattern = FcPatternCreate();
        FcCharSet* wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, character);
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddInteger(pattern, FC_WEIGHT, typeface == Typeface::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcConfigSubstitute(config_, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // FcTrue drops fonts that add no characters to those ranked before them, which shortens
        // the list.
        FcFontSet* fonts = FcFontSort(config_, pattern, FcTrue, nullptr, &result);

        std::optional<std::uint16_t> found;
        for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
            const FcPattern* font = fonts->fonts[i];
            FcCharSet* has = nullptr;
            FcChar8* file = nullptr;
            int index = 0;
            FcBool scalable = FcFalse;
            // The character set and file name are borrowed from the font set, so they must not be
            // freed here nor used after it is destroyed.
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, character) ||
                FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable ||
                FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
                continue;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            const std::optional<std::uint16_t> slot = OpenedFace(reinterpret_cast<const char*>(file), index);
            // FreeType has the last word, since a file may fail to open or lack the character in
            // the map that FreeType selects.
            if (slot && FT_Get_Char_Index(At(*slot).handle, character) != 0) found = slot;
        }
        if (fonts) FcFontSetDestroy(fonts);
        FcCharSetDestroy(wanted);
        FcPatternDestroy(pattern);
        return found;
    }

    /// Each file is opened once, however many characters it serves; one that FreeType cannot read is skipped.
    std::optional<std::uint16_t> OpenedFace(const std::string& path, int index) {
        // The entry starts empty and stays so if opening fails or the table is full, so the same
        // file is not tried again. With the limit reached, the highest slot is 4095, which still
        // fits in 12 bits.
        const auto [entry, isNew] = opened_.try_emplace({path, index});
        if (!isNew || own_.size() + found_.size() >= kMostFaces) return entry->second;
        if (!Open(found_.emplace_back(), path, index)) {
            found_.pop_back();
            return {};
        }
        // The new face is already counted, hence the -1: the first one found gets 3 + 1 - 1 = 3.
        return entry->second = static_cast<std::uint16_t>(own_.size() + found_.size() - 1);
    }

    FT_Library handle_ = nullptr;
    FcConfig* config_ = nullptr;
    std::array<Face, 3> own_;
    std::deque<Face> found_; ///< Numbered after the typefaces' own. A deque keeps references to them valid.
    std::map<std::pair<std::string, int>, std::optional<std::uint16_t>> opened_;
    std::unordered_map<std::uint64_t, std::vector<std::uint16_t>> byRange_;
};

Library& Fonts() {
    static Library library;
    return library;
}

GlyphImage Rasterise(std::uint16_t slot, unsigned index, int halfPixels, int phase) {
    const FT_Face face = Fonts().At(slot).handle;
    // Light hinting sharpens the horizontal strokes of letters without changing their widths.
    const FT_Int32 hinting = slot == SlotOf(Typeface::Icons) ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // At 72 dpi a point is a pixel, so 25 half pixels become 800 units of 1/64, or 12.5 pixels.
    if (FT_Set_Char_Size(face, 0, halfPixels * kSubpixels / 2, 72, 72) != 0) return {};
    if (FT_Load_Glyph(face, index, hinting | FT_LOAD_NO_BITMAP) != 0) return {};
    // The shift must come between loading and rendering, as it moves the outline by a fraction of
    // a pixel. Embedded bitmaps are refused above because they have no outline to move.
    FT_Outline_Translate(&face->glyph->outline, phase * kSubpixels / kGlyphPhases, 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    // A space ends here, with an image that has no texture.
    if (width == 0 || height == 0) return {};
    const auto texture = std::make_shared<Texture>(width + 2, height + 2);
    texture->filter = TextureFilter::Smooth;
    // FreeType's first row is the top one and goes to y = height, the last to y = 1. The outermost
    // texels on each side are left as the texture made them.
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            texture->SetTexel(x + 1, height - row, {255, 255, 255, bitmap.buffer[row * bitmap.pitch + x]});
    Fonts().cachedTexels += texture->Texels().size();
    // The offset is that of the lower left corner, border included: a top of 10 and a height of 12
    // give 10 - 12 - 1 = -3.
    return {texture, Vec2(face->glyph->bitmap_left - 1, face->glyph->bitmap_top - height - 1)};
}

} // namespace

Typeface TypefaceOf(FontWeight weight) {
    return weight == FontWeight::Bold ? Typeface::Bold : Typeface::Regular;
}

// The reference stays good as long as the library lives, because the typefaces' own faces never
// move.
const TypefaceMetrics& MetricsOf(Typeface typeface) {
    return Fonts()[typeface].metrics;
}

Glyph FindGlyph(Typeface typeface, char32_t character) {
    ++Fonts().lookups;
    const auto [entry, isNew] = Fonts()[typeface].glyphs.try_emplace(character);
    // Control characters such as tabs take the glyph of a space, but are cached under their own
    // code.
    if (isNew) entry->second = Fonts().Lookup(typeface, character < U' ' ? U' ' : character);
    return entry->second;
}

Glyph FindIcon(std::string_view name) {
    auto& icons = Fonts().icons;
    if (const auto known = icons.find(name); known != icons.end()) return known->second;
    const std::string key(name);
    // Icons are one em wide whatever the font says. An unknown name gets index 0 and is remembered
    // like any other. The copied key supplies the terminating zero that FreeType needs.
    return icons[key] = {FT_Get_Name_Index(Fonts()[Typeface::Icons].handle, key.c_str()), 1, SlotOf(Typeface::Icons)};
}

// The reference survives later insertions, but not a TrimGlyphImages that clears the cache. Failed
// and blank glyphs are cached too, so they are not drawn again.
const GlyphImage& RasteriseGlyph(const Glyph& glyph, float pixelsPerEm, int phase) {
    // Sizes snap to half pixels so that near ones share an image: 12.3 becomes 25 halves, or 12.5
    // pixels.
    const auto halfPixels = static_cast<int>(std::lround(pixelsPerEm * 2));
    // The phase has bits 0 to 3, the size 4 to 19, the face 20 to 31 and the index the rest. A
    // phase of 16 or a size of 65536 halves would spill into the next field.
    const std::uint64_t key = std::uint64_t{glyph.index} << 32 | std::uint64_t{glyph.face} << 20 |
                              static_cast<std::uint64_t>(halfPixels) << 4 | static_cast<std::uint64_t>(phase);
    const auto [entry, isNew] = Fonts().images.try_emplace(key);
    if (isNew) entry->second = Rasterise(glyph.face, glyph.index, halfPixels, phase);
    return entry->second;
}

std::size_t GlyphLookups() {
    return Fonts().lookups;
}

std::size_t FontSearches() {
    return Fonts().searches;
}

// Drops the images all at once rather than by age. Textures that others still share live on, and
// glyph lookups and open faces are kept.
void TrimGlyphImages() {
    if (Fonts().cachedTexels <= kMaxCachedTexels) return;
    Fonts().images.clear();
    Fonts().cachedTexels = 0;
}

} // namespace jovra
