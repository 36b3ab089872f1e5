/*
 * Builds the two panels that a modder picks from, one for starting a new mod and one for opening a
 * saved one. AddModChoosers gives each panel a chooser component, hands that the panel's empty
 * list and the templates for its buttons and containers, and records the panel's root in the
 * registry. Both kinds of button come from one builder and differ in the action they carry.
 */
#include "content/editor/editor_parts.h"
#include "content/editor/tab_controls.h"
#include "content/living/living.h"
#include "content/mods/mod_loading.h"
#include "content/shell/dialogs.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "shell/tweens.h"

namespace jovra {

namespace {

constexpr Vec2 kChoiceSize{230, 212};
constexpr float kPanelPadding = 28;
/// More than any screen is high.
constexpr float kWaitingDepth = 1700;

// The action sits on the card's face, below the root, and is returned in place of the root so that
// callers can fill it in. They get back to the root with Owner().Root(). Action needs a
// SpawnPrefab method, which a click calls.
template <class Action>
Action& NewChoiceButton() {
    Object& root = ui::Flex(ui::Sized(ui::AddGroup(ui::kTemplate, "Choice"), kChoiceSize.x, kChoiceSize.y));
    ui::Image& card = ui::AddShape(root, "Card", {kWhite.WithAlpha(0.14f), ui::theme::kControlRadius}, {});
    Object& face = ui::Place(card, ui::kFill).Owner();
    ui::Label& name = ui::AddLabel(face, "", {.size = 30, .bold = true, .align = ui::Align::Centre});
    ui::Place(name, ui::kBottomEdge, {12, 12}, {ui::kKeep, 40});
    ui::Image& picture = ui::Place(ui::AddImage(face, "Shown", nullptr, {}), ui::kFill, Vec2(24));
    // The name takes up the lowest 12 + 40 = 52 units, so a margin of 60 leaves 8 between it and
    // the picture.
    ui::RectOf(picture).SetEndMargins(60, 16);

    auto& action = face.Add<Action>();
    face.Add<ui::Button>().onClick.Bind(action, &Action::SpawnPrefab);
    return action;
}

Object& StarterButton() {
    return NewChoiceButton<SpawnModPrefab>().Owner().Root();
}

Object& SavedModButton() {
    auto& action = NewChoiceButton<SpawnModPrefabLoaded>();
    action.defaultGameObject = Shared(DefaultModObject);
    action.defaultLivingGameObject = Shared(BaseHuman);
    // In the picture's place while the file is read.
    ui::Label& note = ui::AddLabel(action.Owner(), "Reading…", {.size = 26, .align = ui::Align::Centre});
    note.Owner().name = "Reading";
    ui::RectOf(ui::Place(note, ui::kFill, Vec2(24))).SetEndMargins(60, 16);
    // Hidden to begin with, as it shares the picture's space.
    note.Owner().SetActive(false);
    return action.Owner().Root();
}

Object& StarterGroup() {
    Object& group = ui::AddColumn(ui::kTemplate, {.spacing = kTabGap}, "Group");
    AddHeading(group, "");
    ui::AddGrid(group, kChoiceSize);
    return group;
}

Object& SavedModRow() {
    return ui::AddRow(ui::kTemplate);
}

struct ChooserPanel {
    Object& root;
    Object& list;
};

/// It waits below the screen, and its slide brings it up over the share of the area's width from `left` to `right`.
ChooserPanel AddChooserPanel(Object& area, const std::string& title, float left, float right) {
    Object& root = ui::Place(ui::AddPanel(area, title + " Panel"), {{left, 0}, {right, 1}}, {8, 0}).Owner();
    ui::RectOf(root).SetAnchoredPosition({0, -kWaitingDepth});
    // The start depth with the opposite sign: -1700 + 1700 = 0, so the two must change together.
    root.Add<UISmoothSlide>().targetPos = {0, kWaitingDepth};
    ui::MakeColumn(root, {.padding = {0, 0, kPanelPadding, 12}});
    ui::AddTitle(ui::AddRow(root, {.padding = {kPanelPadding + 4, 0}}), title);
    // Choices belong inside the scrolled content, so `list` is that object and not the scroll view
    // around it.
    return {root, ui::Flex(ui::AddScrollColumn(root, "Choices", {.padding = {kPanelPadding, 0}})).content->Owner()};
}

} // namespace

void AddModChoosers(Object& area, ModMenuGlobalSettings& registry) {
    // The shared edge of the panels: the first takes 56% of the width, the second the other 44%.
    constexpr float kSplit = 0.56f;

    const ChooserPanel fresh = AddChooserPanel(area, "New mod", 0, kSplit);
    auto& starters = fresh.root.Add<SelectPrefab>();
    starters.selectGameobjects = ModStarters();
    starters.container = fresh.list;
    starters.selectButton = Shared(StarterButton);
    starters.verticalContainer = Shared(StarterGroup);
    registry.selectPrefabPublic = fresh.root;

    const ChooserPanel saved = AddChooserPanel(area, "Your mods", kSplit, 1);
    auto& files = saved.root.Add<SelectLoadedPrefab>();
    files.container = saved.list;
    files.selectButton = Shared(SavedModButton);
    files.verticalContainer = Shared(SavedModRow);
    files.emptyNote = AddEmptyNote(saved.root, "puzzle", "The mods that you save will be here.");
    registry.selectPrefabLoadedPublic = saved.root;
}

} // namespace jovra
