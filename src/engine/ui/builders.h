#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/color_field.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

/// Themed parts to build screens from. Each `Add...` appends a new object to `parent` and returns its main component.
/// Inside a row, column or grid it needs no placing; elsewhere it lies in the middle until `Place` moves it.
///
///     Object& window = ui::AddWindow(canvas, "Settings");
///     ui::AddSwitch(window, "Bloom", true).onChange.Bind(settings, &Settings::SetBloom);
///     ui::Flex(ui::AddSlider(ui::AddLabelledRow(window, "Volume"), "Volume", 0, 100, 80));
///     ui::Place(ui::AddIconButton(canvas, "Undo", "undo"), ui::kTopRight, {24, 24}).onClick.Bind(history,
///     &History::Undo);
namespace jovra::ui {

/// A screen canvas under `parent`, or at the top of the scene.
Object& AddScreenCanvas(const Ref<Object>& parent, std::string name = "Canvas", int order = 0);
/// A canvas in the world, `size` canvas units large, each `unitLength` world units long.
Object& AddWorldCanvas(const Ref<Object>& parent, std::string name, Vec2 size, float unitLength, int order = 0);

/// An invisible rectangle that fills its parent and takes no touches.
Object& AddGroup(Node parent, std::string name);
/// The dark rounded panel. It stops fingers.
Image& AddPanel(Node parent, std::string name);
/// A faintly lighter patch within a panel, for an entry of a list.
Image& AddCard(Node parent, std::string name);
/// Fills its parent, dims what is behind it and stops fingers: the ground of a dialog.
Image& AddBackdrop(Node parent, std::string name);
/// A panel in the middle of its parent that is a column, as high as its content, and starts with a title if given one.
Object& AddWindow(Node parent, const std::string& title, float width = 900);
/// These two take no touches. The sprite is fitted into the rectangle, and may be null for now.
Image& AddImage(Node parent, std::string name, std::shared_ptr<const Sprite> sprite, Vec2 size);
Image& AddShape(Node parent, std::string name, Shape shape, Vec2 size);
Icon& AddIcon(Node parent, std::string glyph, float size = theme::kIconSize, Color color = theme::kText);

/// Labels are as large as their text, until they are given a size. A paragraph wraps, and only its height fits.
Label& AddLabel(Node parent, std::string text, TextStyle style = {}, Color color = theme::kText);
Label& AddTitle(Node parent, std::string text, Align align = Align::Start);
Label& AddCaption(Node parent, std::string text, Align align = Align::Start);
Label& AddParagraph(Node parent, std::string text, Align align = Align::Start);

enum class Tone { Plain, Accent, Danger, Bare };

struct ButtonStyle {
    std::string icon{}; ///< A glyph before the text. Without one, the label is child 0.
    Tone tone = Tone::Plain;
    Align align = Align::Centre;
};

/// Named after its text, and as wide as that needs until it is given a size.
Button& AddButton(Node parent, const std::string& text, const ButtonStyle& style = {});
/// A square with the glyph as child 0.
Button& AddIconButton(Node parent, std::string name, std::string glyph, Tone tone = Tone::Plain);
/// A button without children, to fill with your own.
Button& AddBlankButton(Node parent, std::string name, Vec2 size, Tone tone = Tone::Plain);
/// A row with the text (child 0) on the left and a switch on the right.
Toggle& AddSwitch(Node parent, const std::string& text, bool on = false);
/// A square with the glyph as child 0, which lights up while on.
Toggle& AddIconToggle(Node parent, std::string name, std::string glyph, bool on = false);
Slider& AddSlider(Node parent, std::string name, float min, float max, float value);
TextField& AddField(Node parent, std::string name, std::string placeholder = {}, std::string text = {});
Dropdown& AddDropdown(Node parent, std::string name, std::vector<std::string> options);
ColorField& AddColorField(Node parent, std::string name, Vec2 size = {640, 520});

struct StackStyle {
    float spacing = theme::kGap;
    Padding padding{};
    Align along = Align::Start;
    /// When not given, a row centres its children and a column stretches them to its width.
    std::optional<Align> across{};
};

/// Rows and columns are as large as their children need, until they are given a size.
Object& AddRow(Node parent, const StackStyle& style = {}, std::string name = "Row");
Object& AddColumn(Node parent, const StackStyle& style = {}, std::string name = "Column");
Object& AddGrid(Node parent, Vec2 cellSize, float spacing = theme::kGap);
/// A row that starts with a label of that width, for a control to follow.
Object& AddLabelledRow(Node parent, const std::string& text, float labelWidth = 300);
/// Takes up the free room of a row or column.
Object& AddSpacer(Node parent);
/// A hairline across a column.
Image& AddDivider(Node parent);

/// Turn something that exists, such as a panel, into a row or column. Its size stays unless you give it `kFit`.
Object& MakeRow(Node node, const StackStyle& style = {});
Object& MakeColumn(Node node, const StackStyle& style = {});

/// A scroll view that fills its parent (in a column, `Flex` it or give it a height). Its child 0 is the content, a
/// column or a row that grows with what you add to `*view.content`.
ScrollView& AddScrollColumn(Node parent, std::string name, const StackStyle& style = {});
ScrollView& AddScrollRow(Node parent, std::string name, const StackStyle& style = {});

} // namespace jovra::ui
