/*
 * Lays out text and paints it, and draws icons. Typeset does the main work: it wraps the text,
 * shrinks the letters until they fit, cuts off what still does not, and keeps the result in
 * setting_. The size queries and Paint all go through it, so measuring and painting agree and
 * repeat little work.
 */
#include "engine/ui/label.h"

#include "engine/render/painter.h"
#include "engine/render/sprite.h"

#include <limits>

namespace jovra::ui {
namespace {

constexpr float kSmallestShrink = 0.6f;
// Nine steps fit above the limit: 0.95 to the ninth is about 0.63, while a tenth step would give
// 0.599. Text therefore never goes below 63% of its size.
constexpr float kShrinkStep = 0.95f;
constexpr float kUnlimited = std::numeric_limits<float>::max();
/// Keeps rounding from wrapping or shrinking a text in a rectangle that was fitted to it.
constexpr float kSlack = 0.5f;
constexpr std::string_view kEllipsis = "…";

using Lines = std::vector<std::string_view>;

Font FontOf(const TextStyle& style, float size) {
    return {size, style.bold ? FontWeight::Bold : FontWeight::Regular};
}

Vec2 Extent(const Font& font, const Lines& lines) {
    float width = 0;
    for (const std::string_view line : lines) width = std::max(width, font.Width(line));
    return {width, font.LineHeight() * static_cast<float>(lines.size())};
}

float WidestWord(const Font& font, std::string_view text) {
    float widest = 0;
    for (std::size_t start = 0; start < text.size();) {
        // Without another space or newline the search gives npos, which the minimum turns into the
        // end of the text.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        widest = std::max(widest, font.Width(text.substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

/// The start of `line` with an ellipsis, no wider than `width`.
std::string CutShort(const Font& font, std::string_view line, float width) {
    // The ellipsis is paid for first. With 12 for it, 20 a letter and a width of 100, four letters
    // stay, making 92.
    float used = font.Width(kEllipsis);
    if (used > width) return {};
    std::string_view rest = line;
    // Counted in bytes but moved on by whole characters, so a UTF-8 sequence is never split.
    std::size_t kept = 0;
    while (!rest.empty() && (used += font.Advance(PopCharacter(rest))) <= width) kept = line.size() - rest.size();
    return std::string(line.substr(0, kept)).append(kEllipsis);
}

} // namespace

const Label::Setting& Label::Typeset() const {
    const Ref<AnchoredRect> rect = Get<AnchoredRect>();
    const Vec2 room = rect ? rect->Size() + kSlack : Vec2(kUnlimited);
    // Not even compared whole, since the text may be megabytes from a file. The ellipsis is one of the characters.
    const bool isCut = LaidOutPart(text).size() < text.size();
    const std::string_view part = isCut ? LaidOutPart(text, kMostLaidOutCharacters - 1) : std::string_view(text);
    // isCut has to be compared too: a whole text and a longer one cut to the same part differ only
    // in the ellipsis.
    if (setting_.room == room && setting_.style == style && setting_.isCut == isCut && setting_.text == part)
        return setting_;

    std::string withEllipsis;
    if (isCut) withEllipsis = std::string(part).append(kEllipsis);
    // The lines below are views into this string, so they are copied before being stored in
    // setting_.
    const std::string_view shown = isCut ? std::string_view(withEllipsis) : part;

    Font font = FontOf(style, style.size);
    const auto wrap = [&] { return font.Wrap(shown, style.wrap ? room.x : kUnlimited); };
    Lines lines = wrap();
    // Measured before shrinking. Otherwise a rectangle fitted to the text could keep it small.
    const Vec2 naturalSize(Extent(font, font.Wrap(shown, kUnlimited)).x, Extent(font, lines).y);

    // Smaller letters read better than a broken word, as long as they can save it.
    const bool keepsWords = style.wrap && WidestWord(font, shown) * kSmallestShrink / kShrinkStep < room.x;
    // With a room of 100, words are kept whole if the widest is below about 158 at full size. A
    // single line is tested by its font size, not its line height, so it may sit in a tight
    // rectangle without shrinking.
    const auto overflows = [&] {
        if (keepsWords && WidestWord(font, shown) > room.x) return true;
        const Vec2 extent = Extent(font, lines);
        return extent.x > room.x || (lines.size() > 1 ? extent.y : font.size) > room.y;
    };
    while (style.shrink && font.size * kShrinkStep > style.size * kSmallestShrink && overflows()) {
        font.size *= kShrinkStep;
        lines = wrap();
    }

    setting_ = {std::string(part), isCut, style, room, naturalSize, font.size, {}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With lines of 30 in a height of 100, the fourth would need 120, so the third is the last
        // and ends in an ellipsis. The first line is shown in any case.
        const bool nextIsLost = i + 1 < lines.size() && static_cast<float>(i + 2) * font.LineHeight() > room.y;
        const bool cut = style.shrink && (nextIsLost || font.Width(lines[i]) > room.x);
        setting_.lines.push_back(cut ? CutShort(font, lines[i], room.x) : std::string(lines[i]));
        if (cut && nextIsLost) break;
    }
    return setting_;
}

void Label::Paint(Painter& painter, const Bounds& area) const {
    // Text that may not shrink can reach beyond its area, so it is painted even if the area is out
    // of sight.
    if (text.empty() || (style.shrink && !painter.Sees(area))) return;
    const Setting& setting = Typeset();
    const Font font = FontOf(style, setting.fontSize);
    const float height = font.LineHeight() * static_cast<float>(setting.lines.size());
    const float top = area.max.y - (area.Size().y - height) * ShareOf(style.verticalAlign);
    // Centres the capitals in the line: with a line height of 30 and capitals of 20, the baseline
    // is 25 below the top, leaving 5 on both sides.
    float baseline = top - (font.LineHeight() + font.CapHeight()) / 2;
    for (const std::string& line : setting.lines) {
        const float left = area.min.x + (area.Size().x - font.Width(line)) * ShareOf(style.align);
        painter.Text(line, {left, baseline}, font, color);
        baseline -= font.LineHeight();
    }
}

void Icon::Paint(Painter& painter, const Bounds& area) const {
    const float size = std::min(area.Size().x, area.Size().y);
    if (size <= 0) return;
    // A slash marks a drawing's path; a name without one is a glyph of the icon font.
    if (glyph.find('/') == std::string::npos)
        painter.Icon(glyph, area.Centre(), size, color);
    else
        painter.Image(*LoadSprite(glyph, {.smooth = true}), Bounds::Around(area.Centre(), Vec2(size)), color);
}

} // namespace jovra::ui
