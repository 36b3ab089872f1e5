#pragma once

#include "engine/ui/builders.h"

// What the editor's tabs are put together from.

namespace jovra {

class ImagePicker;
class StageHandle;

inline constexpr float kTabGap = 12;

/// A new template that fills the builder: a title over a scrolling column.
struct ToolTab {
    Object& root;
    Object& column;
};
ToolTab NewToolTab(const std::string& title);

void AddHeading(ui::Node parent, std::string text);
/// A few lines of small print.
void AddHint(ui::Node parent, std::string text);

/// A field that is named after its caption, which stands inside it. It shares a row evenly with its neighbours.
ui::TextField& AddNumberField(ui::Node row, const std::string& caption);

/// A button with a patch of colour at its end, which is returned too.
struct ColorButton {
    ui::Button& button;
    ui::Image& swatch;
};
ColorButton AddColorButton(ui::Node parent, const std::string& text);

/// A button that shows a picture on a chequerboard, and opens the gallery to replace it. It has an `IconPreview` too.
ImagePicker& AddPictureSlot(ui::Node parent, const std::string& caption, Vec2 size);

/// A white disc of that width, which answers to a finger's breadth at any zoom.
StageHandle& AddHandle(ui::Node parent, std::string name, float width);

} // namespace jovra
