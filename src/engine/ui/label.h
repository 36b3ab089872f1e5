#pragma once

#include "engine/ui/theme.h"
#include "engine/ui/widget.h"

namespace jovra::ui {

enum class Align { Start, Centre, End }; ///< From the left, or from the top.

/// How far along the free room something with that alignment sits, from 0 to 1.
constexpr float ShareOf(Align align) {
    return static_cast<float>(align) / 2;
}

struct TextStyle {
    float size = theme::kTextSize;
    bool bold = false;
    Align align = Align::Start;
    Align verticalAlign = Align::Centre;
    bool wrap = false;
    /// Text too large for its rectangle is made smaller, and beyond a point cut short.
    bool shrink = true;

    bool operator==(const TextStyle&) const = default;
};

/// Text in UTF-8. Of one longer than `kMostLaidOutCharacters` characters, only the start is laid out, and an ellipsis
/// after it tells that there was more.
class Label : public Widget {
public:
    std::string text;
    Color color = theme::kText;
    TextStyle style;

    /// The room that the text needs at its full size; the height is for the rectangle's present width.
    float NaturalWidth() const { return Typeset().naturalSize.x; }
    float NaturalHeight() const { return Typeset().naturalSize.y; }

    /// The lines as they are shown in the rectangle, and their font size.
    const std::vector<std::string>& ShownLines() const { return Typeset().lines; }
    float ShownSize() const { return Typeset().fontSize; }

    void Paint(Painter& painter, const Bounds& area) const override;

private:
    struct Setting {
        std::string text; ///< What of the text was laid out.
        bool isCut = false;
        TextStyle style;
        Vec2 room{0};
        Vec2 naturalSize{0};
        float fontSize = 0;
        std::vector<std::string> lines;
    };

    const Setting& Typeset() const;

    mutable Setting setting_;
};

/// A glyph of the icon font, such as "content-save", or a square white drawing, such as "glyphs/bomb", as large as fits
/// its rectangle.
class Icon : public Widget {
public:
    std::string glyph;
    Color color = theme::kText;

    void Paint(Painter& painter, const Bounds& area) const override;
};

} // namespace jovra::ui
