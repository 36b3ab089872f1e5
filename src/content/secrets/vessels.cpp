/*
 * Builds the two secrets that can be picked up, a jar of sweets and a canister, both as loose
 * props set on a foot point. Each gets a device component that is handed its sounds and the
 * objects it acts on. The jar's sweets are separate children under one container, and the canister
 * carries a shared template of its explosion.
 */
#include "content/sandbox/sandbox.h"
#include "content/secrets/fittings.h"
#include "content/secrets/secrets.h"
#include "content/workshop/effect_layers.h"
#include "devices/secrets/containers.h"
#include "engine/render/lighting.h"

namespace jovra {

namespace {

constexpr Color kToxic = Color::Hex(0xb07fe0);
constexpr Color kDeepToxic = Color::Hex(0x46256e);

Object& AddVessel(std::string name, Vec2 foot, const PropDesign& design) {
    // A prop's position is its middle, unlike that of standing scenery, so it is raised by half
    // the sprite's height: a drawing 1.2 units high with its foot at 4 is placed at 4.6.
    const Vec2 middle = foot + Vec2(0, LoadSprite(design.sprite)->Size().y / 2);
    return MakeLooseSecret(AddSecret(std::move(name), middle), design);
}

void AddContent(Object& container, std::string_view drawing, Vec2 pixel, float angle, int order) {
    // The pixel is measured on the drawing of the container's parent, so the container must
    // already be a child of the jar and lie at its origin.
    Object& piece = container.AddChild("Jar Content", AtPixel(*container.Parent(), pixel));
    piece.tag = tags::EasterEgg;
    piece.SetLocalAngle(angle);
    piece.Add<SpriteRenderer>(LoadSprite(drawing), order);
}

void FillJar(Object& container) {
    constexpr std::array kSweets{"secrets/sweet_red", "secrets/sweet_blue", "secrets/sweet_yellow"};
    constexpr int kColumns = 3;
    constexpr int kRows = 6;
    // Fills 18 places from the bottom up, at x = 9, 17 and 25 and from y = 39 to y = 14. Adding
    // the row shifts the colours by one each time: red, blue, yellow in row 0, then blue, yellow,
    // red in row 1. The angle is a fixed multiple of i, so the sweets look tumbled but are the
    // same in each jar.
    for (int i = 0; i < kColumns * kRows; ++i) {
        const int row = i / kColumns;
        const Vec2 pixel(9 + i % kColumns * 8, 39 - row * 5);
        const char* sweet = kSweets[static_cast<std::size_t>(i + row) % kSweets.size()];
        AddContent(container, sweet, pixel, static_cast<float>(i * 67), -1);
    }
    // Order 1 puts the lid in front of the sweets, which have -1.
    AddContent(container, "secrets/jar_lid", {17, 2}, 0, 1);
}

Object& ToxicBurst() {
    // The burst of 30 and 14 a second for 6 seconds make about 114 puffs. The last ones live up to
    // 4 seconds more, so the cloud lingers for about 10. Negative gravity lets it rise.
    Object& burst = NewEffect("Toxic Burst", {.sprites = Puffs(),
                                              .rate = 14,
                                              .burst = 30,
                                              .duration = 6,
                                              .shape = {.radius = 0.3f},
                                              .life = {2, 4},
                                              .speed = {0.6f, 5},
                                              .size = {0.9f, 1.9f},
                                              .angle = {0, 360},
                                              .spin = {-25, 25},
                                              .gravity = -0.04f,
                                              .drag = 1.3f,
                                              .sizeOverLife = {0.4f, 1.1f, 1.5f},
                                              .color = kToxic,
                                              .colorTo = kDeepToxic,
                                              .alphaOverLife = {0.8f, 0.55f, 0},
                                              .lit = false});
    AddEffectLayer(burst, "Flash", Glow(7, kToxic, 0.5f));
    AddEffectLayer(burst, "Shock", Shock(9, kToxic, 0.45f));
    ParticleSettings spray = Sparks(60, {4, 13}, 360);
    spray.life = {0.6f, 1.4f};
    // Ends in a transparent colour, so the drops fade out and do not vanish at once.
    spray.colorOverLife = {kWhite, kToxic, kDeepToxic.WithAlpha(0)};
    AddEffectLayer(burst, "Spray", spray);
    return burst;
}

} // namespace

void AddSweetJar(Vec2 foot) {
    Object& jar = AddVessel("Sweet Jar", foot, {.sprite = "secrets/jar", .stuff = Stuff::Glass});
    auto& shaker = jar.Add<ShakeEasterEgg>();
    shaker.container = jar.AddChild("Contents");
    shaker.rattleSound = AddSound(jar, "Rattle", {.clip = "secrets/rattle"});
    shaker.openSound = AddSound(jar, "Pop", {.clip = "secrets/pop"});
    // The container has to be in place first, because the contents are positioned through its
    // parent.
    FillJar(*shaker.container);
}

void AddBioHazard(Vec2 foot, const Sandbox& sandbox) {
    constexpr Vec2 kSignOffset{-1.3f, 0};
    AddStandingSecret("Warning Sign", "secrets/warning_sign", foot + kSignOffset);

    Object& canister = AddVessel("Bio-Hazard", foot, {.sprite = "secrets/canister"});
    // Continuous collision keeps a fast fall from carrying the canister through thin ground
    // between two physics steps.
    canister.Get<Body>()->SetContinuous(true);
    canister.Get<Properties>()->ignoreDecals = true;

    auto& hazard = canister.Add<BioHazard>();
    // Without spatial blend the alarm is equally loud wherever the camera is.
    hazard.alarmSource = AddSound(canister, "Alarm", {.clip = "secrets/alarm", .loop = true, .spatialBlend = 0});
    hazard.explosionSound = "secrets/burst";
    hazard.explosion = Shared(ToxicBurst);
    hazard.globalLight = sandbox.light;
    // The hazard gets the whole canvas, not the label, so the lettering is added to it afterwards.
    hazard.text = AddFace(canister);
    AddLettering(hazard.text, "DO NOT DROP", {3, 37, 30, 5}, kInk);
}

} // namespace jovra
