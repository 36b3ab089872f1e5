#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jovra {

/// The most characters of one text that are laid out. Far more than any text of the game's own, which are a few hundred
/// at most; a text from a file may be megabytes, and measuring and wrapping it whole would stall the game for seconds.
inline constexpr std::size_t kMostLaidOutCharacters = 4096;

enum class FontWeight { Regular, Bold };

/// A font at a size. Measuring needs no renderer and is proportional to the size, so it holds at any density and zoom.
/// All text is UTF-8; a broken sequence counts as one replacement character.
struct Font {
    float size = 32; ///< The height of the em square, in the units of whatever it is painted in.
    FontWeight weight = FontWeight::Regular;

    /// From a line's top down to its baseline.
    float Ascent() const;
    /// From one baseline to the next.
    float LineHeight() const;
    /// The height of a capital letter: centre this to centre a label by eye.
    float CapHeight() const;

    /// How far one character moves the pen. The width of a line is the sum of these.
    float Advance(char32_t character) const;
    float Width(std::string_view line) const;

    /// `text` cut at its newlines and, to fit `maxWidth`, at spaces or else inside a word. Always at least one line.
    /// The lines are views into `text`, without the newline or space that they were cut at.
    std::vector<std::string_view> Wrap(std::string_view text, float maxWidth) const;
};

/// Whether the icon font has a glyph of this name, such as "content-save".
bool HasIcon(std::string_view name);

/// Takes the first character off `text`, which must not be empty.
char32_t PopCharacter(std::string_view& text);

/// `text` up to `most` characters: all of it, or else its start, cut between characters.
std::string_view LaidOutPart(std::string_view text, std::size_t most = kMostLaidOutCharacters);

} // namespace jovra
