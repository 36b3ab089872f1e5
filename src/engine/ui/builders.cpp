/*
 * Assembles interface parts from a few private steps. AddElement makes a centred object of a given
 * size, and the public functions add a component to it, set its theme values and return it for the
 * caller to adjust. Rows, columns and windows share MakeStack, while both kinds of scroll view
 * share AddScrollView and both kinds of canvas AddCanvas. Sizes go through Sized and positions
 * through Place, where kFit asks for the size of the content and kFill for that of the parent.
 */
#include "engine/ui/builders.h"

#include "engine/core/world.h"

namespace jovra::ui {
namespace {

/// The room beside a scroll view's content in which its bar runs.
constexpr float kBarLane = 12;
constexpr float kCornerRadiusOfCards = 18;

// An empty parent is allowed: the element then becomes a template instead of a child.
Object& AddElement(Node parent, std::string name, Vec2 size) {
    Object& object = parent.Get() ? parent->AddChild(std::move(name)) : NewTemplate(std::move(name));
    RectOf(object).SetAnchors(Vec2(0.5f), Vec2(0.5f));
    return Sized(object, size.x, size.y);
}

/// Stretches it over its parent, but still lets a row or column above lay it out.
template <class T>
T& Fill(T& thing) {
    Place(thing, kFill);
    // Relies on Place having left a LayoutElement on the object, so it must come after it.
    Node(thing)->template Get<LayoutElement>()->ignored = false;
    return thing;
}

Object& AddCanvas(const Ref<Object>& parent, std::string name, DrawSpace space, int order) {
    Object& object = parent ? parent->AddChild(std::move(name)) : NewObject(std::move(name));
    // Elements below are anchored to this rectangle. Without it they would see a parent of no
    // size.
    object.Add<AnchoredRect>();
    auto& canvas = object.Add<Canvas>();
    canvas.space = space;
    canvas.sortingOrder = order;
    return object;
}

Object& MakeStack(Object& object, const StackStyle& style, bool vertical) {
    // Reuses a Stack that is there, so calling this again restyles the object instead of adding a
    // second one.
    auto& stack = object.GetOrAdd<Stack>();
    stack.vertical = vertical;
    stack.spacing = style.spacing;
    stack.padding = style.padding;
    stack.along = style.along;
    stack.across = style.across.value_or(Align::Centre);
    // Only a column without a given `across` stretches its children. Giving any value, even
    // Centre, turns that off and leaves them their own widths.
    stack.stretch = vertical && !style.across;
    return object;
}

// The style is taken by value because its padding is changed below.
ScrollView& AddScrollView(Node parent, std::string name, StackStyle style, bool vertical) {
    auto& view = AddGroup(parent, std::move(name)).Add<ScrollView>();
    view.vertical = vertical;
    view.horizontal = !vertical;
    float& barSide = vertical ? style.padding.right : style.padding.bottom;
    // Widens the padding on the bar's side only where it is too small: 0 becomes 12, 40 stays 40.
    barSide = std::max(barSide, kBarLane);

    Object& content = MakeStack(AddElement(view, "Content", Vec2(0)), style, vertical);
    // The content is pinned to the edge where reading starts and fits its children, so it grows
    // away from that edge as they are added.
    view.content = RectOf(Place(content, vertical ? kTopEdge : kLeftEdge, Vec2(0), Vec2(kFit)));
    return view;
}

} // namespace

Object& AddScreenCanvas(const Ref<Object>& parent, std::string name, int order) {
    Object& object = AddCanvas(parent, std::move(name), DrawSpace::Screen, order);
    // The canvas may hang under an object, to belong to it, without moving along with it.
    object.SetIgnoresParentPose(true);
    object.Get<Canvas>()->FitScreen();
    return object;
}

Object& AddWorldCanvas(const Ref<Object>& parent, std::string name, Vec2 size, float unitLength, int order) {
    Object& object = AddCanvas(parent, std::move(name), DrawSpace::World, order);
    // The scale turns canvas units into world units: 400 by 200 at a unit length of 0.01 covers 4
    // by 2, if no parent scales it further.
    object.SetLocalScale(Vec2(unitLength));
    return Sized(object, size.x, size.y);
}

Object& AddGroup(Node parent, std::string name) {
    return Fill(AddElement(parent, std::move(name), Vec2(theme::kControlSize)));
}

Image& AddShape(Node parent, std::string name, Shape shape, Vec2 size) {
    auto& image = AddElement(parent, std::move(name), size).Add<Image>();
    image.shape = shape;
    return image;
}

Image& AddPanel(Node parent, std::string name) {
    const Shape shape{theme::kPanel, theme::kPanelRadius, theme::kOutlineWidth, theme::kOutline, 28};
    Image& panel = AddShape(parent, std::move(name), shape, {600, 400});
    // AddShape leaves this flag alone, so whatever is to stop fingers has to set it.
    panel.takesTouches = true;
    return panel;
}

Image& AddCard(Node parent, std::string name) {
    return AddShape(parent, std::move(name), {theme::kCard, kCornerRadiusOfCards},
                    {theme::kControlWidth, theme::kControlSize});
}

Image& AddBackdrop(Node parent, std::string name) {
    // The size of zero is a mere start, as kFill then stretches it over the parent.
    Image& backdrop = Place(AddShape(parent, std::move(name), {theme::kBackdrop}, Vec2(0)), kFill);
    backdrop.takesTouches = true;
    return backdrop;
}

Object& AddWindow(Node parent, const std::string& title, float width) {
    // The width is fixed and the height follows the content. The title also names the object:
    // "Settings" gives "Settings Window".
    Image& panel = Sized(AddPanel(parent, title.empty() ? "Window" : title + " Window"), width, kFit);
    panel.shape.fill = theme::kWindow;
    // The column is made on the panel's own object, so the returned window is the panel itself,
    // and destroying it removes both.
    Object& window = MakeColumn(panel, {.spacing = 20, .padding = 40});
    if (!title.empty()) AddTitle(window, title);
    return window;
}

Image& AddImage(Node parent, std::string name, std::shared_ptr<const Sprite> sprite, Vec2 size) {
    Image& image = AddShape(parent, std::move(name), {kClear}, size);
    image.sprite = std::move(sprite);
    image.keepAspect = true;
    return image;
}

Icon& AddIcon(Node parent, std::string glyph, float size, Color color) {
    auto& icon = AddElement(parent, "Icon", Vec2(size)).Add<Icon>();
    icon.glyph = std::move(glyph);
    icon.color = color;
    return icon;
}

Label& AddLabel(Node parent, std::string text, TextStyle style, Color color) {
    auto& label = AddElement(parent, "Label", {theme::kControlWidth, style.size}).Add<Label>();
    label.text = std::move(text);
    label.style = style;
    label.color = color;
    // Replaces the starting size from above. A wrapping label keeps its width, because its lines
    // are cut to that and only the height can follow from them.
    return Sized(label, style.wrap ? kKeep : kFit, kFit);
}

Label& AddTitle(Node parent, std::string text, Align align) {
    return AddLabel(parent, std::move(text), {.size = theme::kTitleSize, .bold = true, .align = align});
}

Label& AddCaption(Node parent, std::string text, Align align) {
    return AddLabel(parent, std::move(text), {.size = theme::kCaptionSize, .align = align}, theme::kMutedText);
}

Label& AddParagraph(Node parent, std::string text, Align align) {
    return AddLabel(parent, std::move(text), {.align = align, .wrap = true});
}

Object& AddRow(Node parent, const StackStyle& style, std::string name) {
    // MakeRow does not touch the size, so the fit to the children has to be asked for here.
    return MakeRow(AddElement(parent, std::move(name), Vec2(kFit)), style);
}

Object& AddColumn(Node parent, const StackStyle& style, std::string name) {
    return MakeColumn(AddElement(parent, std::move(name), Vec2(kFit)), style);
}

Object& AddGrid(Node parent, Vec2 cellSize, float spacing) {
    // Unlike a row or column, a grid starts with a definite width, and only its height fits.
    auto& grid = AddElement(parent, "Grid", {theme::kControlWidth, kFit}).Add<Grid>();
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    // Returns the object, not the Grid, since cells are added as its children.
    return grid.Owner();
}

Object& AddLabelledRow(Node parent, const std::string& text, float labelWidth) {
    Object& row = AddRow(parent, {}, text + " Row");
    // Overrides the label's fit to its text, so that controls in rows with the same label width
    // start at the same place.
    Sized(AddLabel(row, text), labelWidth);
    return row;
}

Object& AddSpacer(Node parent) {
    // Starts from zero, so it claims nothing beyond the room that is left over.
    return Flex(AddElement(parent, "Spacer", Vec2(0)));
}

Image& AddDivider(Node parent) {
    // Starts as a tiny square and becomes a line only when the column stretches its children, so
    // not in one that was given an `across`.
    return AddShape(parent, "Divider", {theme::kOutline}, Vec2(theme::kOutlineWidth));
}

Object& MakeRow(Node node, const StackStyle& style) {
    // The node is dereferenced directly, so unlike the parent of an element it must not be empty.
    return MakeStack(*node, style, false);
}

Object& MakeColumn(Node node, const StackStyle& style) {
    return MakeStack(*node, style, true);
}

ScrollView& AddScrollColumn(Node parent, std::string name, const StackStyle& style) {
    return AddScrollView(parent, std::move(name), style, true);
}

ScrollView& AddScrollRow(Node parent, std::string name, const StackStyle& style) {
    return AddScrollView(parent, std::move(name), style, false);
}

} // namespace jovra::ui
