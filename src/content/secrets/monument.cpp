/*
 * Builds the monument: a stone with a text field, and the timed show that follows the right word.
 * CodeChecker holds references to the parts, while an Animator on the same object switches hidden
 * children on, drives the checker's fields and sends it cues by the clock. The stone gives way to
 * a stand and a cake, a wall of plates drops, and space appears behind it. Everything hangs under
 * the monument object, whose position lies above the foot, so children that stand on the ground
 * are lowered by kViewHeight.
 */
#include "content/sandbox/sandbox.h"
#include "content/secrets/fittings.h"
#include "content/secrets/secrets.h"
#include "content/workshop/effect_layers.h"
#include "devices/secrets/code_checker.h"
#include "devices/secrets/plates.h"
#include "engine/animation/animator.h"
#include "engine/render/lighting.h"

namespace jovra {

namespace {

// From the back: these three come before the map's backdrop and hide it.
constexpr int kVoidOrder = -150;
constexpr int kStarsOrder = -145;
// In front of the stars and the planet, so that space can be switched on behind the wall while the
// plates still cover it.
constexpr int kPlatesOrder = -140;
constexpr Vec2 kVoidSize{720, 300};

/// The monument's own position is this far above its foot: the middle of the held view, from where the cake drops.
constexpr float kViewHeight = 1;
// World size of one canvas unit on the wall, and so of one plate, since a plate is 1 by 1 unit.
constexpr float kPlateSize = 0.16f;
// Shared by the plates' fill and the first value of grayScale, so both change together.
constexpr float kWallGrey = 231 / 255.f;

// Seconds into the sequence.
constexpr float kFirstSparkleAt = 0.7f;
constexpr float kSecondSparkleAt = 1.6f;
constexpr float kCakeAt = 2.6f;
constexpr float kFanfareAt = 2.9f;
constexpr float kCracksAt = 5.2f;
// At 8.2 seconds. The cues before it are fixed times, but the end moves along with the cracks.
constexpr float kEndAt = kCracksAt + 3;

Object& Cake() {
    Object& cake = MakeLooseSecret(
        NewTemplate("Cake"), {.sprite = "secrets/cake", .stuff = Stuff::Fruit, .shapes = {shapes::Box{1, 12, 42, 24}}});
    AddPart(cake, "Flame", {.sprite = "secrets/candle_flame", .at = {22, -2}, .material = MakeUnlitMaterial(1)});
    return cake;
}

Object& Plate() {
    const Color grey{kWallGrey, kWallGrey, kWallGrey, 1};
    const ui::Shape tile{.fill = grey, .borderWidth = 0.03f, .borderColor = Color::Hex(0xb4b9c2)};
    // The template is one unit square and anchored at the bottom left, which lets a position on
    // the grid be a plain column and row. The middle of a plate is then at (0.5, 0.5), where its
    // shards start.
    ui::Image& image = ui::Place(ui::AddShape(ui::kTemplate, "Plate", tile, Vec2(1)), ui::kBottomLeft);

    auto& dropper = image.Owner().Add<PlateDropper>();
    dropper.image = image;
    dropper.particles = AddEffectLayer(image.Owner(), "Shards",
                                       {.sprites = {"particles/chip_1", "particles/chip_2"},
                                        .burst = 4,
                                        .shape = {.size = Vec2(1)},
                                        .life = {0.7f, 1.4f},
                                        .speed = {0.1f, 0.9f},
                                        .size = {0.04f, 0.09f},
                                        .angle = {0, 360},
                                        .spin = {-300, 300},
                                        .gravity = 0.25f,
                                        .color = grey,
                                        .alphaOverLife = {1, 1, 1, 0},
                                        .lit = false,
                                        .order = kSceneryOrder,
                                        .playOnEnable = false,
                                        .removeWhenDone = true},
                                       Vec2(0.5f));
    return image.Owner();
}

// The settings do not play on enable, because the two sparkles wait for their cues. The confetti
// starts from the same settings and turns that back on.
ParticleSettings Sparkle(Color color) {
    return {.sprites = {"particles/star"},
            .burst = 46,
            .life = {0.6f, 1.4f},
            .speed = {0.4f, 2.6f},
            .size = {0.05f, 0.13f},
            .gravity = 0.08f,
            .drag = 2.2f,
            .sizeOverLife = {1, 1, 0.7f, 0},
            .color = color,
            .colorTo = Color::Hex(0xe8c132),
            .lit = false,
            .playOnEnable = false};
}

Object& AddHidden(Object& parent, std::string name, Vec2 localPosition = {}) {
    Object& child = parent.AddChild(std::move(name), localPosition);
    // Switched off before the caller adds anything to it, so that whatever plays on enable, such
    // as the confetti or the cracking sound, waits until the sequence activates the object.
    child.SetActive(false);
    return child;
}

void AddStone(CodeChecker& checker) {
    Object& stone = MakeScenery(checker.Owner().AddChild("Stone", {0, -kViewHeight}), "secrets/monument");
    Object& face = AddFace(stone);
    // The drawing is repeated as an image on the canvas, which the checker can then handle
    // together with the field. The world renderer is disabled only after AddFace has measured it
    // and its sprite has been reused; without that step the stone would be drawn twice.
    checker.image = ui::Place(ui::AddImage(face, "Picture", stone.Get<SpriteRenderer>()->sprite, {}), ui::kFill);
    stone.Get<SpriteRenderer>()->SetEnabled(false);
    AddCodeInput(face, checker, "Magic Word", "Say the magic word", {11, 46, 78, 16});
}

/// What stands in the stone's place once that is gone.
Object& AddCakeStand(Object& monument) {
    Object& stand = MakeScenery(AddHidden(monument, "Cake Stand", {0, -kViewHeight}), "secrets/cake_stand");
    // Solid just along the top five pixel rows of the drawing, where the cake has to land.
    AddCollider(stand, shapes::Box{0, 0, 60, 5}, Stuff::Dishes);

    ParticleSettings confetti = Sparkle(Color::Hex(0xf0407a));
    confetti.sprites = {"particles/square"};
    confetti.burst = 90;
    confetti.shape.size = {1.6f, 1.4f};
    confetti.size = {0.03f, 0.06f};
    confetti.spin = {-400, 400};
    confetti.playOnEnable = true;
    // The stand is lowered by kViewHeight, so this offset brings the confetti back to the
    // monument's own position, from where the cake drops.
    AddEffectLayer(stand, "Confetti", confetti, {0, kViewHeight});
    return stand;
}

/// Hidden until the sequence begins, so that the plates are not even made for a player who never comes here.
Object& AddFalseSky(CodeChecker& checker) {
    Object& sky = AddHidden(checker.Owner(), "False Sky");
    Object& blank = ui::AddWorldCanvas(sky, "Void", kVoidSize, 1, kVoidOrder);
    checker.backGround = ui::Place(ui::AddShape(blank, "Background", {}, {}), ui::kFill);

    constexpr Vec2 kGrid(Plates::kColumns, Plates::kRows);
    Object& wall = ui::AddWorldCanvas(sky, "Plates", kGrid, kPlateSize, kPlatesOrder);
    // A canvas is placed by its centre. Half the wall's height minus kViewHeight puts its lower
    // edge on the foot: a wall 8 units high would have its centre at 3 and its edge at -1.
    wall.SetLocalPosition(Vec2(0, kGrid.y * kPlateSize / 2 - kViewHeight));
    checker.plates = wall.Add<Plates>();
    checker.plates->plate = Shared(Plate);
    return sky;
}

Object& AddOuterSpace(Object& monument) {
    Object& space = AddHidden(monument, "Outer Space");
    auto& stars = space.Add<SpriteRenderer>(LoadSprite("secrets/stars", {.pixelsPerUnit = 90, .smooth = true}));
    stars.sortingOrder = kStarsOrder;
    stars.fit = SpriteFit::Tiled;
    stars.size = kVoidSize;
    stars.material = MakeUnlitMaterial();
    space.AddChild("Planet", {1.05f, 0.35f})
        .Add<SpriteRenderer>(LoadSprite("secrets/planet"), kStarsOrder + 1)
        .material = stars.material;
    return space;
}

void AddSequence(CodeChecker& checker, Object& hud) {
    namespace cues = unlock_cues;
    Object& monument = checker.Owner();
    Object& space = AddOuterSpace(monument);
    AddSound(space, "Cracking", {.clip = "secrets/sky_breaks", .playOnEnable = true});

    Animator& animator = monument.Add<Animator>();
    animator.AddClip("Locked");
    // The HUD is scaled to zero for the whole show and returns in one step at kEndAt. At kCakeAt
    // the stone goes, the stand appears and the cake spawns, so the cake finds something to land
    // on. At kCracksAt the plates drop, space is switched on and grayScale jumps to 0. The
    // intensity stays at 1 until 7.2 seconds, falls to 0.35 by 8.2, and ResetColor comes at that
    // same moment. Moving one time means moving its partners, which is why they share constants.
    animator.AddClip("Unlocking")
        .Scale(hud, {{0, Vec2(0)}, {kEndAt, Vec2(1)}}, Ease::Step)
        .Active(AddFalseSky(checker), {{0, true}})
        .Send(kFirstSparkleAt, cues::PlayFirstSparkle)
        .Send(kSecondSparkleAt, cues::PlaySecondSparkle)
        .Send(kCakeAt, cues::DeactivateThisObject)
        .Active(AddCakeStand(monument), {{0, false}, {kCakeAt, true}})
        .Send(kCakeAt, cues::SpawnCake)
        .Send(kFanfareAt, cues::PlayCakerSound)
        .Send(kCracksAt, cues::DropPlates)
        .Active(space, {{0, false}, {kCracksAt, true}})
        .Field(checker, &CodeChecker::grayScale, {{0, kWallGrey}, {kCracksAt, 0}}, Ease::Step)
        .Field(checker, &CodeChecker::intensity, {{0, 1}, {kCracksAt + 2, 1}, {kEndAt, 0.35f}})
        .Send(kEndAt, cues::ResetColor);
    animator.AddTransition({.to = "Unlocking", .when = {Fired(cues::Unlock)}});
    checker.animator = animator;
}

} // namespace

void AddMonument(Vec2 foot, std::string code, const Sandbox& sandbox) {
    Object& monument = AddSecret("Monument", foot + Vec2(0, kViewHeight));
    auto& checker = monument.Add<CodeChecker>();
    checker.code = std::move(code);
    // Read after the object was raised above the foot, so the view is centred on the middle of the
    // show and not on the ground.
    checker.viewPoint = monument.Position();
    checker.globalLight = sandbox.light;
    checker.cake = Shared(Cake);
    checker.spark1 = AddEffectLayer(monument, "Left Sparkle", Sparkle(Color::Hex(0xc9608c)), {-1.05f, 0.3f});
    checker.spark2 = AddEffectLayer(monument, "Right Sparkle", Sparkle(Color::Hex(0x2f6cc0)), {1.05f, 0.3f});
    checker.sparkAudio1 = AddSound(monument, "Left Chime", {.clip = "secrets/sparkle"});
    checker.sparkAudio2 = AddSound(monument, "Right Chime", {.clip = "secrets/sparkle", .pitch = 1.26f});
    checker.caker = AddSound(monument, "Fanfare", {.clip = "secrets/fanfare"});
    // The checker must exist by now, since the stone's field binds to it and the sequence animates
    // its fields.
    AddStone(checker);
    AddSequence(checker, sandbox.hud);
}

} // namespace jovra
