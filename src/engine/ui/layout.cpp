/*
 * Computes the lengths and positions of elements inside stacks and grids. Resolve walks down the
 * tree, sizing each object before its children, while natural lengths are gathered from the
 * children upwards through PreferredLength and NaturalLength. The tree is walked once for widths
 * and then once for heights.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"

namespace jovra::ui {
namespace {

bool FitsContent(const Object& object, int axis) {
    const Ref<SizeFitter> fitter = object.Get<SizeFitter>();
    return fitter && fitter->IsEnabled() && (axis == 0 ? fitter->width : fitter->height);
}

// Children that fail this take no space and leave no gap in stacks and grids.
bool IsManaged(const Object& child) {
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    return child.IsActive() && child.Has<AnchoredRect>() && !(element && element->ignored);
}

std::size_t CountManaged(const Object& parent) {
    std::size_t count = 0;
    for (const Object& child : parent.Children()) count += IsManaged(child) ? 1 : 0;
    return count;
}

float PreferredLength(Object& object, int axis) {
    // Only an enabled fitter makes the content count; otherwise the rectangle's own wanted size
    // does. If an object has both a group and a label, the group decides.
    if (FitsContent(object, axis)) {
        if (const Ref<LayoutGroup> group = object.Get<LayoutGroup>()) return group->NaturalLength(axis);
        if (const Ref<Label> label = object.Get<Label>())
            return axis == 0 ? label->NaturalWidth() : label->NaturalHeight();
    }
    return RectOf(object).WantedSize()[axis];
}

float WeightOf(const Object& child, int axis) {
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    return element ? std::max(0.f, element->flexible[axis]) : 0;
}

float Gaps(std::size_t count, float spacing) {
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

/// The lengths of a stack's children along it, given the room that padding and gaps leave.
void ShareRoom(const std::vector<Object*>& children, int axis, float room, std::vector<float>& lengths) {
    // Only labels fitted to their text give way, and only in width.
    const auto givesWay = [axis](const Object& child) {
        return axis == 0 && child.Has<Label>() && FitsContent(child, axis);
    };
    lengths.clear();
    float weights = 0;
    float yielding = 0;
    for (Object* child : children) {
        const float weight = WeightOf(*child, axis);
        // A flexible child starts from 0 and lives on its share of the spare room; its preferred
        // length is not used here.
        lengths.push_back(weight > 0 ? 0 : PreferredLength(*child, axis));
        weights += weight;
        room -= lengths.back();
        if (givesWay(*child)) yielding += lengths.back();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 200 to spare, weights 1 and 3 get 50 and 150. The divisor is at least 1, so a
        // single weight of 0.5 takes just 100. If 60 is lacking and the labels total 240, each is
        // scaled by 1 - 60 / 240 = 0.75.
        if (room > 0)
            lengths[i] += room * WeightOf(*children[i], axis) / std::max(weights, 1.f);
        else if (yielding > 0 && givesWay(*children[i]))
            lengths[i] *= std::max(0.f, 1 + room / yielding);
    }
}

void Resolve(Object& object, int axis, bool arranged) {
    // A length set by the parent's group stands; fitting it again here would undo the arrangement.
    if (!arranged && FitsContent(object, axis)) RectOf(object).SetLength(axis, PreferredLength(object, axis));
    const Ref<LayoutGroup> group = object.Get<LayoutGroup>();
    const bool arranges = group && group->IsEnabled();
    if (arranges) group->Arrange(axis);
    // A nested canvas is skipped, as Interface resolves each canvas by itself. A child that the
    // group does not manage may still fit its own content.
    for (Object& child : object.Children())
        if (child.IsActive() && !child.Has<Canvas>()) Resolve(child, axis, arranges && IsManaged(child));
}

} // namespace

const std::vector<Object*>& Stack::ManagedChildren() const {
    // The list is reused and returned by reference, so it holds only until the next call on the
    // same stack.
    children_.clear();
    for (Object& child : Owner().Children())
        if (IsManaged(child)) children_.push_back(&child);
    return children_;
}

float Stack::NaturalLength(int axis) const {
    const bool alongStack = vertical == (axis == 1);
    const std::vector<Object*>& children = ManagedChildren();
    // Lengths add up along the stack, while across it the longest child decides. Flexible children
    // count here with their preferred length.
    float length = alongStack ? Gaps(children.size(), spacing) : 0;
    for (Object* child : children) {
        const float preferred = PreferredLength(*child, axis);
        length = alongStack ? length + preferred : std::max(length, preferred);
    }
    return length + padding.Total(axis);
}

void Stack::Arrange(int axis) {
    const std::vector<Object*>& children = ManagedChildren();
    const float inner = std::max(0.f, RectOf(*this).Size()[axis] - padding.Total(axis));
    if (vertical != (axis == 1)) {
        for (Object* child : children) {
            // A child that is not stretched keeps its preferred length, but never goes beyond the
            // padding.
            const float length = stretch ? inner : std::min(inner, PreferredLength(*child, axis));
            RectOf(*child).Arrange(axis, padding.Leading(axis) + (inner - length) * ShareOf(across), length);
        }
        return;
    }

    float room = inner - Gaps(children.size(), spacing);
    ShareRoom(children, axis, room, lengths_);
    const std::vector<float>& lengths = lengths_;
    for (const float length : lengths) room -= length;
    // What is still spare here shifts the whole stack. If the children are too long, room is
    // negative and they start at the padding instead of before it.
    float inset = padding.Leading(axis) + std::max(0.f, room) * ShareOf(along);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectOf(*children[i]).Arrange(axis, inset, lengths[i]);
        inset += lengths[i] + spacing;
    }
}

int Grid::Columns() const {
    const float inner = RectOf(*this).Width() - padding.Total(0);
    // The last column needs no gap after it, hence the added spacing. With 1000 inside, cells of
    // 270 and gaps of 10, 1010 / 280 gives 3 columns.
    return std::max(1, RoundToInt(std::floor((inner + spacing) / (cellSize.x + spacing))));
}

float Grid::NaturalLength(int axis) const {
    const auto columns = static_cast<std::size_t>(Columns());
    // Asks for the width of one column, and for as many rows as the present width needs: 7 cells
    // in 3 columns take (7 + 2) / 3 = 3. An empty grid asks for its padding alone.
    const std::size_t cells = axis == 0 ? 1 : (CountManaged(Owner()) + columns - 1) / columns;
    return static_cast<float>(cells) * cellSize[axis] + Gaps(cells, spacing) + padding.Total(axis);
}

void Grid::Arrange(int axis) {
    const int columns = Columns();
    const float inner = RectOf(*this).Width() - padding.Total(0);
    // Cells widen to fill the row, so the 3 columns above become about 326.7 wide; their height
    // stays fixed.
    const float length = axis == 0 ? (inner + spacing) / static_cast<float>(columns) - spacing : cellSize.y;
    int index = 0;
    for (Object& child : Owner().Children()) {
        if (!IsManaged(child)) continue;
        // In 3 columns, index 4 lands in column 1 of row 1. Unmanaged children do not advance the
        // index, so they leave no holes.
        const auto place = static_cast<float>(axis == 0 ? index % columns : index / columns);
        RectOf(child).Arrange(axis, padding.Leading(axis) + place * (length + spacing), length);
        ++index;
    }
}

void ResolveLayout(Object& root) {
    const Ref<Object> parent = root.Parent();
    const bool arranged = parent && parent->Has<LayoutGroup>() && IsManaged(root);
    // Widths come first because heights depend on them: a wrapped label's through its lines, a
    // grid's through its columns.
    for (const int axis : {0, 1}) Resolve(root, axis, arranged);
}

} // namespace jovra::ui
