/*
 * Measures, wraps and cuts UTF-8 text from glyph metrics alone. Metrics are looked up for the
 * weight's typeface as fractions of an em and multiplied by the size. Whatever walks a text does
 * so through PopCharacter, which shortens the view it is given, so measuring, wrapping and cutting
 * agree on where characters end. Wrap splits at newlines and lets PopLine eat each paragraph; its
 * lines are views, so the text must outlive them.
 */
#include "engine/render/text.h"

#include "engine/render/glyphs.h"

#include <bit>

namespace jovra {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;
/// Text must fit a box that was measured from it, whatever rounding came in between. In ems.
constexpr float kFitTolerance = 0.01f;

/// Takes the first line off a paragraph, with the space that it is cut at.
std::string_view PopLine(const Font& font, std::string_view& paragraph, float maxWidth) {
    const std::string_view whole = paragraph;
    std::size_t lastSpace = 0;
    float width = 0;
    while (!paragraph.empty()) {
        const std::size_t at = whole.size() - paragraph.size();
        const char32_t character = PopCharacter(paragraph);
        if (character == U' ') lastSpace = at;
        width += font.Advance(character);
        // The first character stays however narrow the box is, so each call shortens the paragraph
        // and the loop in Wrap ends.
        if (width <= maxWidth + kFitTolerance * font.size || at == 0) continue;
        // With advances of 10 and a width of 35, "ab cd" overflows at c (40): "ab" is returned and
        // "cd" remains. A space at index 0 counts as none, since cutting there would give an empty
        // line.
        paragraph = whole.substr(lastSpace > 0 ? lastSpace + 1 : at);
        return whole.substr(0, lastSpace > 0 ? lastSpace : at);
    }
    return whole;
}

} // namespace

float Font::Ascent() const {
    return MetricsOf(TypefaceOf(weight)).ascent * size;
}

float Font::LineHeight() const {
    return Ascent() + MetricsOf(TypefaceOf(weight)).descent * size;
}

float Font::CapHeight() const {
    return MetricsOf(TypefaceOf(weight)).capHeight * size;
}

float Font::Advance(char32_t character) const {
    return FindGlyph(TypefaceOf(weight), character).advance * size;
}

float Font::Width(std::string_view line) const {
    float width = 0;
    while (!line.empty()) width += Advance(PopCharacter(line));
    return width;
}

std::vector<std::string_view> Font::Wrap(std::string_view text, float maxWidth) const {
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t newline = text.find('\n');
        std::string_view paragraph = text.substr(0, newline);
        // The body runs before the test so that an empty paragraph still gives a line: "a\n\nb"
        // becomes "a", "" and "b".
        do lines.push_back(PopLine(*this, paragraph, maxWidth));
        while (!paragraph.empty());
        if (newline == std::string_view::npos) return lines;
        text.remove_prefix(newline + 1);
    }
}

bool HasIcon(std::string_view name) {
    return FindIcon(name).index != 0;
}

char32_t PopCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, 2 to 4 for a longer sequence.
    // A single one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // Keeps the lead byte's payload. For E2 82 AC the length is 3 and the mask 0x0f, leaving 2;
    // the two loop steps make that 0x82 and then 0x20AC.
    char32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so it is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        character = character << 6 | static_cast<char32_t>(text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::string_view LaidOutPart(std::string_view text, std::size_t most) {
    std::string_view rest = text;
    for (std::size_t count = 0; count < most && !rest.empty(); ++count) PopCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace jovra
