/*
 * Builds the tab in which a mod's colliders are edited, mostly as templates handed on through
 * Shared. A collider's row holds its shape and material dropdowns, and the selector in it gets two
 * matching lists: panels of number fields, and previews that outline the shape. Box, circle and
 * capsule share the helpers for resize handles and number fields, while a polygon is edited point
 * by point, with a template for a point's row and one for its handle.
 */
#include "content/editor/editor_parts.h"
#include "content/editor/tab_controls.h"
#include "content/workshop/stuff.h"
#include "engine/render/line_renderer.h"
#include "mods/editor/colliders/collider_list.h"
#include "mods/editor/colliders/outlines.h"
#include "mods/editor/colliders/polygon_editor.h"
#include "mods/editor/colliders/shape_editors.h"
#include "mods/editor/stage_aids.h"
#include "mods/editor/tabs.h"
#include "shell/layout_helpers.h"

namespace jovra {

namespace {

constexpr int kOutlineOrder = 90;
constexpr float kHandleWidth = 36;
constexpr float kNumberedHandleWidth = 46;
constexpr ui::StackStyle kTight{.spacing = 8};

Object& NewPreview(std::string name) {
    return ui::Place(ui::AddGroup(ui::kTemplate, std::move(name)), ui::kCentre, {}, {0, 0});
}

// The line gets a child object of its own, so KeepScreenSize is attached to the outline alone and
// not to the preview's root, which also carries the handles.
LineRenderer& AddOutline(Object& preview) {
    Object& outline = ui::AddGroup(preview, "Outline");
    auto& line = outline.Add<LineRenderer>();
    line.sortingOrder = kOutlineOrder;
    line.material = MakeUnlitMaterial();
    outline.Add<KeepScreenSize>();
    return line;
}

// Outline is added to the child that already has the LineRenderer, while the resizer sits on the
// root and refers to it.
template <class Resizer, class Outline>
Resizer& NewShapePreview(std::string name) {
    Object& root = NewPreview(std::move(name));
    auto& resizer = root.Add<Resizer>();
    resizer.outline = AddOutline(root).Owner().Add<Outline>();
    return resizer;
}

// Start and step differ from handle to handle, while Up ends every drag. Resizer is deduced from
// the object and from both method pointers, so all three must name the same class.
template <class Resizer>
void AddResizeHandle(Resizer& resizer, std::string name, const ui::Anchor& place, void (Resizer::*start)(),
                     void (Resizer::*step)(const ui::PointerEvent&)) {
    StageHandle& handle = AddHandle(resizer, std::move(name) + " Handle", kHandleWidth);
    // Anchored to a corner or an edge instead of a fixed position, the handle follows when the
    // preview's rectangle changes size.
    ui::RectOf(handle).SetAnchors(place.min, place.max);
    handle.onBeginDrag.Bind(resizer, start);
    handle.onDrag.Bind(resizer, step);
    handle.onEndDrag.Bind(resizer, &Resizer::Up);
    // The lock hides the handles, so each one has to be listed here.
    resizer.lockObjects.emplace_back(handle.Owner());
}

Object& BoxPreview() {
    using Box = BoxColliderPreviewResizer;
    Box& box = NewShapePreview<Box, BoxOutline>("Box Preview");
    AddResizeHandle(box, "Top Right", ui::kTopRight, &Box::StartDragTopRight, &Box::TopRight);
    AddResizeHandle(box, "Top Left", ui::kTopLeft, &Box::StartDragTopLeft, &Box::TopLeft);
    AddResizeHandle(box, "Bottom Left", ui::kBottomLeft, &Box::StartDragBottomLeft, &Box::BottomLeft);
    AddResizeHandle(box, "Bottom Right", ui::kBottomRight, &Box::StartDragBottomRight, &Box::BottomRight);
    return box.Owner();
}

// The circle's and the capsule's resizers both derive from RoundResizer, so one set of edge
// handles serves them. Passing them as the base also makes the deduced type match the base's
// methods.
Object& WithEdgeHandles(RoundResizer& round) {
    AddResizeHandle(round, "Right", ui::kRight, &RoundResizer::StartDragRight, &RoundResizer::Right);
    AddResizeHandle(round, "Left", ui::kLeft, &RoundResizer::StartDragLeft, &RoundResizer::Left);
    AddResizeHandle(round, "Bottom", ui::kBottom, &RoundResizer::StartDragBottom, &RoundResizer::Bottom);
    AddResizeHandle(round, "Top", ui::kTop, &RoundResizer::StartDragTop, &RoundResizer::Top);
    return round.Owner();
}

Object& CirclePreview() {
    return WithEdgeHandles(NewShapePreview<CircleColliderPreviewResizer, Circle>("Circle Preview"));
}

Object& CapsulePreview() {
    return WithEdgeHandles(NewShapePreview<CapsuleColliderPreviewResizer, Capsule>("Capsule Preview"));
}

Object& PolygonPreview() {
    Object& root = NewPreview("Polygon Preview");
    LineRenderer& line = AddOutline(root);
    // Draws the last side too, from the final point back to the first.
    line.closed = true;
    root.Add<PolygonColliderPreviewResizer>().lineRenderer = line;
    return root;
}

// Binds two handlers to the end of an edit, GetValue ahead of SetCollider. Both are reached
// through ShapeSettings, which is why the box, circle and capsule panels can share this helper.
ui::TextField& AddShapeField(ShapeSettings& panel, const std::string& caption) {
    ui::TextField& field = AddNumberField(panel, caption);
    field.label->style.size = 28;
    field.onEndEdit.Bind(panel, &ShapeSettings::GetValue);
    field.onEndEdit.Bind(panel, &ShapeSettings::SetCollider);
    return field;
}

// Panel must derive from ShapeSettings, because AddShapeField takes it as one. The panel is
// returned so that callers can add their own fields after X and Y.
template <class Panel>
Panel& NewShapePanel() {
    auto& panel = ui::AddRow(ui::kTemplate, kTight, "Numbers").Add<Panel>();
    panel.inputFieldX = AddShapeField(panel, "X");
    panel.inputFieldY = AddShapeField(panel, "Y");
    return panel;
}

// Serves the box and the capsule, whose settings both have a width and a height field. A circle
// has a single radius, hence RadiusPanel.
template <class Panel>
Object& SizePanel() {
    Panel& panel = NewShapePanel<Panel>();
    panel.inputFieldWidth = AddShapeField(panel, "Width");
    panel.inputFieldHeight = AddShapeField(panel, "Height");
    return panel.Owner();
}

Object& RadiusPanel() {
    auto& panel = NewShapePanel<SetCircleColliderSettings>();
    panel.inputFieldRadius = AddShapeField(panel, "Radius");
    return panel.Owner();
}

// The fields and the remove button call the PolygonPoint of this very row, so each row deals with
// its own point and not with the whole panel.
Object& PointRow() {
    Object& row = ui::AddRow(ui::kTemplate, {.spacing = kTight.spacing, .padding = {6, 0, 0, kTight.spacing}}, "Point");
    auto& point = row.Add<PolygonPoint>();
    point.text = ui::Sized(ui::AddCaption(row, ""), 116);
    point.inputFieldX = AddNumberField(row, "X");
    point.inputFieldY = AddNumberField(row, "Y");
    point.inputFieldX->onEndEdit.Bind(point, &PolygonPoint::GetValue);
    point.inputFieldY->onEndEdit.Bind(point, &PolygonPoint::GetValue);
    ui::AddIconButton(row, "Remove point", "close", ui::Tone::Bare).onClick.Bind(point, &PolygonPoint::RemovePoint);
    return row;
}

// Wider than a resize handle, 46 against 36, to make room for the label in it.
Object& PointHandle() {
    StageHandle& handle = AddHandle(ui::kTemplate, "Point Handle", kNumberedHandleWidth);
    ui::AddLabel(handle, "", {.size = 24, .bold = true}, ui::theme::kWindow);
    auto& drag = handle.Owner().Add<PointDrag>();
    handle.onDrag.Bind(drag, &PointDrag::OnDrag);
    handle.onEndDrag.Bind(drag, &PointDrag::OnDragEnd);
    return handle.Owner();
}

// Rows go into the inner Points column, so the button stays below them however many there are.
Object& PolygonPanel() {
    Object& root = ui::AddColumn(ui::kTemplate, {.spacing = 0}, "Numbers");
    auto& panel = root.Add<SetPolygonColliderSettings>();
    panel.pointSettingsPrefab = Shared(PointRow);
    panel.pointPrefab = Shared(PointHandle);
    panel.container = ui::AddColumn(root, {}, "Points");
    panel.container->Add<VerticalLayoutGroupUpdate>();
    ui::AddButton(root, "Add point", {.icon = "vector-point"})
        .onClick.Bind(panel, &SetPolygonColliderSettings::AddPoint);
    return root;
}

/// Without the codes that a material's name starts with.
std::vector<std::string> MaterialNames() {
    // The order is that of PhysicsMaterials, so an index in the dropdown is also an index in that
    // list. A name like "07 Rubber" has its space at 2, and substr(3) gives "Rubber". A name
    // without a space gives npos + 1 = 0 and stays whole.
    std::vector<std::string> names;
    for (const PhysicsMaterialPtr& material : PhysicsMaterials())
        names.push_back(material->name.substr(material->name.find(' ') + 1));
    return names;
}

Object& ColliderRow() {
    ui::Image& card = ui::AddShape(ui::kTemplate, "Collider", {kWhite.WithAlpha(0.05f), 26, 3, kWhite}, {0, ui::kFit});
    Object& row = ui::MakeColumn(card, {.spacing = kTight.spacing, .padding = 12});
    row.Add<ChangeColliderColor>().frames = {card};

    Object& choices = ui::AddRow(row, kTight);
    Object& pair = ui::Flex(ui::AddColumn(choices, kTight));
    // The order of the shapes is repeated in settingObjects and colliderSelectBoxes below, so a
    // new shape must take the same place in all three. Polygon, for instance, is entry 3 in each.
    ui::Dropdown& kind = ui::AddDropdown(pair, "Shape", {"Box", "Circle", "Capsule", "Polygon"});
    ui::Dropdown& material = ui::AddDropdown(pair, "Material", MaterialNames());
    Object& actions = ui::AddColumn(choices, kTight);

    using Selector = SelectColliderSettingsByDropdown;
    auto& selector = ui::AddColumn(row, {}, "Selector").Add<Selector>();
    selector.settingObjects = {Shared(SizePanel<SetBoxColliderSettings>), Shared(RadiusPanel),
                               Shared(SizePanel<SetCapsuleColliderSettings>), Shared(PolygonPanel)};
    selector.colliderSelectBoxes = {Shared(BoxPreview), Shared(CirclePreview), Shared(CapsulePreview),
                                    Shared(PolygonPreview)};
    selector.dropdown = kind;
    selector.dropdownMaterial = material;
    kind.onChange.Bind(selector, &Selector::ChangeColliderType);
    ui::AddIconButton(actions, "Remove", "delete").onClick.Bind(selector, &Selector::RemoveCollider);
    selector.lockToggle = ui::AddIconToggle(actions, "Lock", "lock");

    auto& materialSelect = material.Owner().Add<PhysicMaterialSelect>();
    materialSelect.selectColliderSettingsByDropdown = selector;
    materialSelect.dropdown = material;
    material.onChange.Bind(materialSelect, &PhysicMaterialSelect::Set);
    return row;
}

} // namespace

Object& editor_tabs::Colliders() {
    const auto [root, column] = NewToolTab("Colliders");
    AddHint(column, "These shapes are what things bump into. Lock one to hide its handles.");
    auto& list = ui::AddColumn(column, {.spacing = kTabGap}, "Rows").Add<CollidersInObject>();
    list.getSelectedObject = root.Add<GetSelectedObject>();
    list.settingsPreset = Shared(ColliderRow);

    // The footer hangs on the root and not on the column, which keeps the button apart from the
    // rows.
    Object& footer = ui::AddColumn(root, {.padding = {20, 20, 0, 8}}, "Footer");
    ui::AddButton(footer, "Add collider", {.icon = "plus"}).onClick.Bind(list, &CollidersInObject::AddCollider);
    return root;
}

} // namespace jovra
