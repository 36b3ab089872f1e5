/*
 * Builds the laboratory scene on top of a sandbox that comes without a map. The map is a template
 * with a profile, a pool and scenery, and BuildLab clones it, moves the camera to the start and
 * then adds the exit and the canister as objects of the scene itself. Their positions are written
 * in map coordinates, which hold because the clone is placed at zero.
 */
#include "content/secrets/lab.h"

#include "content/maps/maps.h"
#include "content/sandbox/sandbox.h"
#include "content/secrets/fittings.h"
#include "content/secrets/secrets.h"
#include "content/shell/dialogs.h"
#include "content/workshop/effects.h"
#include "engine/render/camera.h"
#include "shell/popups.h"
#include "world/controls/camera_movement_for_phone.h"

namespace jovra {

namespace {

constexpr float kFloor = 4;
constexpr float kLength = 72;
constexpr Vec2 kStart{4.2f, kFloor + 2.4f};
// As wide as the hall, and 4 higher than its end walls of 22.
constexpr Vec2 kPanLimit{kLength, 26};

void AddSpecimen(Object& map, float x, std::string_view drawing) {
    Object& tank = MakeScenery(map.AddChild("Specimen Tank", {x, kFloor}), "secrets/tank");
    AddPart(tank, "Specimen", {.sprite = drawing, .at = {30, 64}}).Get<SpriteRenderer>()->color =
        Color::Hex(0x5fe0b8, 0.75f);
    // A bubble lives 2.6 seconds at 0.4 to 0.6 units a second, so it rises about 1.0 to 1.6 units,
    // which has to fit the tank. The alpha starts and ends at 0, so that bubbles neither pop up
    // nor vanish abruptly.
    AddEffectLayer(tank, "Bubbles",
                   {.sprites = {"particles/bubble"},
                    .rate = 3,
                    .loop = true,
                    .shape = {.size = {0.7f, 0}},
                    .direction = 90,
                    .spread = 4,
                    .life = 2.6f,
                    .speed = {0.4f, 0.6f},
                    .size = {0.05f, 0.1f},
                    .alphaOverLife = {0, 0.8f, 0.8f, 0.8f, 0},
                    .order = kSceneryOrder + 2},
                   AtPixel(tank, {30, 106}));
}

/// It gives away the monument's word, as the numbers of its characters, and the radio's patterns.
void AddWhiteboard(Object& map, float x) {
    constexpr Color kBlueMarker = Color::Hex(0x1f3f7a);
    constexpr Color kRedMarker = Color::Hex(0xb8323a);
    Object& face = AddFace(MakeScenery(map.AddChild("Whiteboard", {x, kFloor}), "secrets/whiteboard"));
    AddLettering(face, "The magic word, in Unicode:", {38, 8, 116, 9}, kRedMarker);
    AddLettering(face, "BBDA AFC7 AFE2 CA40 CB22", {38, 18, 116, 9}, kBlueMarker);
    AddLettering(face, "D096 C890 C797 C6B4 C68B", {38, 27, 116, 9}, kBlueMarker);
    AddLettering(face, "On the radio, try:", {38, 43, 116, 9}, kRedMarker);
    AddLettering(face, "24 dashes", {38, 53, 116, 9}, kBlueMarker);
    AddLettering(face, "a dot, 25 dashes, a dot", {38, 62, 116, 9}, kBlueMarker);
}

/// A hall with an open test floor, a pool, a drop tower, and behind that a pit for what is dangerous.
Object& LabMap() {
    Profile hall(22);
    // The floor lies at 4 up to x = 36, at 0 for the basin up to 44, and at 4 again up to 49.
    // Twelve steps of 0.6 by 0.5 then climb to height 10 at x = 56.2, and the tower's top runs on
    // to 61, where it drops back to 4.
    hall.Level(0).Wall(kFloor).Level(36).Wall(0).Level(44).Wall(kFloor).Level(49).Steps(12, {0.6f, 0.5f}).Level(61);
    hall.Wall(kFloor).Level(kLength).Wall(22);
    Object& map = NewMap("Lab", "lab", hall, {.foot = {kStart.x, kFloor}, .sun = std::nullopt}, kBankOrder);
    // The water reaches half a unit into the ground on both sides and below, so no gap shows at
    // the edges; its surface is 0.4 under the floor.
    AddPool(map, {{35.5f, -0.5f}, {44.5f, kFloor - 0.4f}});

    AddWhiteboard(map, 6.6f);
    MakeScenery(map.AddChild("Bench", {10.4f, kFloor}), "secrets/bench");
    AddSpecimen(map, 13, "props/pear");
    AddSpecimen(map, 14.6f, "secrets/specimen");
    MakeScenery(map.AddChild("Bench", {32, kFloor}), "secrets/bench");
    AddSpecimen(map, 46.5f, "secrets/cake");
    AddSpecimen(map, 70.5f, "secrets/specimen");
    return map;
}

Object& WayOutDialog() {
    return NewDialog({.text = "Leave the lab? What you have not saved will be lost.", .yes = "Leave", .no = "Stay"})
        .root;
}

/// Leads back to the map that the player came from.
void AddWayOut(const SceneFrame& frame) {
    Object& door = AddSecret("Lab Exit", {2.8f, kFloor});
    ui::Button& button = ui::AddBlankButton(MakeBlastDoor(door, "EXIT"), "Way Out", {}, ui::Tone::Bare);
    // The label is a child of the button, so its box counts from the panel's corner and not from
    // the door's.
    AddLettering(PlaceOver(button, kDoorPanel), "OPEN", {0, 2, kDoorPanel.width, 12}, kScreenGreen);

    // A click merely opens the question. The sound and the change of scene both hang on
    // confirmEvent, so staying triggers neither.
    OpenConfirmation& question = AddConfirmation(door, WayOutDialog);
    button.onClick.Bind(question, &OpenConfirmation::Open);
    question.confirmEvent.Bind(AddSound(door, "Lock", {.clip = "secrets/door"}), &AudioSource::Play);
    LeadToScene(question.confirmEvent, frame, scenes::Sandbox);
}

} // namespace

Object& MakeBlastDoor(Object& door, std::string sign) {
    Object& face = AddFace(MakeScenery(door, "secrets/blast_door"));
    AddLettering(face, std::move(sign), {38, 2, 44, 13}, kScreenGreen);
    return face;
}

void BuildLab() {
    const Sandbox sandbox = BuildSandboxWithoutMap();
    Clone(Shared(LabMap), Vec2(0));
    sandbox.camera.Owner().SetPosition(kStart);
    sandbox.controller.maxPos = kPanLimit;
    AddWayOut(sandbox);
    // This is the low floor between the tower, which ends at 61, and the end wall at 72.
    AddBioHazard({66, kFloor}, sandbox);
}

} // namespace jovra
