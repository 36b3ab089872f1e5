/*
 * Runs the layout of the spawn menu: its tabs, the page they choose, and a few rectangles that
 * follow their surroundings. `ButtonsType` clones the tabs and hands each its index and the
 * container of pages; from then on a tab works alone, switching the container's children on and
 * off. `Lengthen` waits for the layout before it measures, so its result comes a moment after the
 * call.
 */
#include "world/spawn/menu_widgets.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"

namespace jovra {

namespace {

/// Real seconds to wait for the layout to settle.
constexpr float kTabBarWait = 0.01f;
constexpr float kPageWait = 0.03f;

constexpr float kSpacerWidth = 100;
constexpr float kWorldCanvasHeight = 415;

} // namespace

void ButtonsType::OnStart() {
    int index = 0;
    for (const TypeButton& record : typeButtons) {
        Object& tab = Clone(preset, Owner());
        tab.name = record.name;
        tab.Child(0)->Get<ui::Icon>()->glyph = record.icon;
        if (const Ref<ui::Label> caption = tab.GetBelow<ui::Label>()) caption->text = record.name;
        ChangeSpawnIndex& switcher = *tab.Get<ChangeSpawnIndex>();
        switcher.index = index++;
        switcher.menu = spawnContainer;
    }
    Run(MoveIntoView());
}

Task ButtonsType::MoveIntoView() {
    co_await RealSeconds(kTabBarWait);
    ui::AnchoredRect& bar = ui::RectOf(*this);
    bar.SetAnchoredPosition(bar.AnchoredPosition() + Vec2(bar.Width(), 0));
    if (const Ref<ChangeSpawnIndex> first = Owner().GetBelow<ChangeSpawnIndex>()) first->ChangeIndex();
}

void ChangeSpawnIndex::ChangeIndex() {
    int page = 0;
    // An index past the last page hides them all.
    for (Object& child : menu->Children()) child.SetActive(page++ == index);
}

bool ChangeSpawnIndex::IsShown() const {
    const Ref<Object> page = menu->Child(index);
    return page && page->IsActive();
}

void SpawnContainerScaler::ResolveScale() {
    wasEnabled = false;
    Run(Lengthen());
}

Task SpawnContainerScaler::Lengthen() {
    co_await RealSeconds(kPageWait);
    // Of several runs started within the wait, the first to wake measures and the rest leave.
    if (std::exchange(wasEnabled, true)) co_return;

    const float mainHeight = ui::RectOf(*Owner().Parent()).Height();
    float thisHeight = ui::RectOf(*this).Height();
    if (thisHeight >= mainHeight) co_return;
    if (thisEmpty) {
        // With a view of 300 and content of 280 that includes an old spacer of 100, the content
        // itself is 180 and the new spacer 120.
        thisHeight -= ui::RectOf(*thisEmpty).Height();
        Destroy(thisEmpty);
    }
    thisEmpty = Clone(empty, Owner());
    ui::RectOf(*thisEmpty).SetSize({kSpacerWidth, mainHeight - thisHeight});
}

void SpawnContainerScalerTrigger::Send() {
    for (const Ref<SpawnContainerScaler>& page : Owner().Root().GetAllBelow<SpawnContainerScaler>())
        page->ResolveScale();
}

void ContainerAutoPosition::OnFrame() {
    ui::AnchoredRect& rect = ui::RectOf(*this);
    // A height of 400 gives a y of -200.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -rect.Height() / 2});
}

void WorldCanvasToCamera::OnFrame() {
    ui::RectOf(*this).SetSize({kWorldCanvasHeight * Camera::Main()->Aspect(), kWorldCanvasHeight});
}

} // namespace jovra
