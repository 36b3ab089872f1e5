/*
 * Builds the templates for fire, splashes, emitted sounds, decals and grab points, and hooks them
 * into a scene. `AddWorldServices` is the way in: it sets the layer rule, puts the sound
 * controller on the camera and the decal manager beside the registry, then fills the registry's
 * fields. It gets its templates through `Shared`, which runs a blueprint only when it holds no
 * object for it yet. The blueprints themselves just describe particles, renderers and sounds.
 */
#include "content/workshop/world_services.h"

#include "content/workshop/effects.h"
#include "content/workshop/props.h"
#include "shell/global_setting.h"
#include "world/objects/decal_manager.h"
#include "world/objects/flames.h"
#include "world/objects/short_lived.h"

#include <fmt/core.h>

namespace jovra {

namespace {

constexpr int kDecalOrder = 1000;

/// For decals that are stamped at scale 0.3, so that their pixels come out as large as those of what they lie on.
constexpr float kStampPixelsPerUnit = 15;

// Cuts a sheet of twelve frames stacked in one column, and lists them from the highest offset down
// to 0. A sheet 1200 texels high gives frames of 100, the first of them at 1100. The division
// drops any remainder, so the height should be a multiple of twelve. The pivot lies near one end
// of the frame's width, because `Fire` turns the frames by about 90 degrees to stand them up.
std::vector<ParticleSprite> FlameFrames() {
    constexpr int kFrames = 12;
    const TexturePtr sheet = LoadTexture("effects/flames");
    const int height = sheet->Height() / kFrames;
    std::vector<ParticleSprite> frames;
    for (int frame = kFrames - 1; frame >= 0; --frame)
        frames.emplace_back(
            MakeSprite(sheet, {.pivot = {0.16f, 0.5f}, .rect = TexelRect{0, frame * height, sheet->Width(), height}}));
    return frames;
}

/// Igniting sets the rate, size and shape of the flames. They are few, so each clings on for a while and flickers.
Object& Fire() {
    // At 4 a second and a mean life of 2.3 seconds, about 9 flames would burn at once before
    // igniting changes the rate. The dips to 0.9 and 0.8 in the size curve make the flicker, and
    // the final alpha of 0 lets a flame fade out instead of vanishing at full size. The twelve
    // frames last about 0.7 seconds at 17 a second, much less than the shortest life.
    Object& fire = NewEffect("Fire", {.sprites = FlameFrames(),
                                      .framesPerSecond = 17,
                                      .rate = 4,
                                      .burst = 2,
                                      .loop = true,
                                      .shape = {.useColors = false},
                                      .life = {1.8f, 2.8f},
                                      .size = 0.5f,
                                      .height = 0.25f,
                                      .angle = {84, 96},
                                      .sizeOverLife = {0.2f, 0.85f, 1, 0.9f, 1, 0.8f, 0.55f, 0.1f},
                                      .color = kWhite.WithAlpha(0.85f),
                                      .alphaOverLife = {0.6f, 1, 1, 1, 1, 1, 0.9f, 0},
                                      .localSpace = true});
    fire.tag = tags::EffectParticle;
    fire.Get<ParticleSystem>()->material = MakeUnlitMaterial(0.45f);
    fire.Add<AudioSource>(AudioSettings{
        .clip = "world/fire", .volume = 0.35f, .loop = true, .playOnEnable = true, .followsTimeScale = true});
    fire.Add<Flames>();

    // Negative gravity lifts the smoke while drag slows it. The size curve multiplies the starting
    // size, so a puff that starts from 0.7 ends at 0.7 * 1.9 = 1.33 units. Alpha starts and ends
    // at 0, which hides both the birth and the death of a puff.
    AddEffectLayer(fire, "Smoke",
                   {.sprites = {"particles/smoke_1", "particles/smoke_2", "particles/smoke_3"},
                    .rate = 6,
                    .loop = true,
                    .life = {1.6f, 2.4f},
                    .speed = {0, 0.15f},
                    .size = {0.4f, 0.7f},
                    .angle = {0, 360},
                    .spin = {-40, 40},
                    .gravity = -0.2f,
                    .drag = 1.2f,
                    .turbulence = 0.5f,
                    .sizeOverLife = {0.4f, 1, 1.5f, 1.9f},
                    .color = Color::Hex(0x34323a, 0.45f),
                    .alphaOverLife = {0, 0.8f, 1, 0.5f, 0},
                    .order = 49});
    // The sparks need no alpha curve: the last colour has an alpha of 0, so they fade as they
    // redden.
    AddEffectLayer(fire, "Sparks",
                   {.rate = 9,
                    .loop = true,
                    .life = {0.6f, 1.4f},
                    .speed = {0.1f, 0.6f},
                    .size = {0.02f, 0.04f},
                    .gravity = -0.35f,
                    .drag = 1,
                    .turbulence = 3,
                    .colorOverLife = {Color::Hex(0xffe9a0), Color::Hex(0xff9a30), Color::Hex(0xd83c14, 0)},
                    .additive = true});
    return fire;
}

/// `Splash` sizes the root and the first two children; their sizes over life bring those figures down to scale.
Object& SplashEffect() {
    constexpr Color kFoam = Color::Hex(0xeafaff, 0.9f);
    // No size is given here, nor for the foam and mist, since it comes from outside. Given the
    // same figure for all three, spray would grow to 0.55 of it, foam to 1.1 and mist to 0.13.
    Object& splash =
        NewEffect("Splash", {.sprites = {LoadSprite("effects/spray", {.pivot = {0.5f, 0.12f}, .smooth = true})},
                             .burst = 7,
                             .shape = {.scale = {1, 0.05f}},
                             .spread = 40,
                             .life = {0.4f, 0.65f},
                             .angle = {-14, 14},
                             .gravity = 0.15f,
                             .sizeOverLife = {0.15f, 0.45f, 0.55f, 0.55f},
                             .color = kFoam,
                             .alphaOverLife = {1, 1, 0.6f, 0}});
    AddEffectLayer(splash, "Foam",
                   {.sprites = {"effects/foam"},
                    .burst = 1,
                    .life = 0.9f,
                    .height = 0.15f,
                    .sizeOverLife = {0.4f, 0.8f, 1, 1.1f},
                    .color = kFoam,
                    .alphaOverLife = {1, 1, 0.5f, 0}});
    // Foam and mist must remain the first two layers, because the sizes are handed out by
    // position.
    AddEffectLayer(splash, "Mist",
                   {.sprites = {"particles/smoke_1", "particles/smoke_2"},
                    .burst = 7,
                    .shape = {.scale = {1, 0.05f}},
                    .spread = 60,
                    .life = {0.5f, 0.9f},
                    .angle = {0, 360},
                    .sizeOverLife = {0.04f, 0.1f, 0.13f},
                    .color = kFoam.WithAlpha(0.25f),
                    .alphaOverLife = {1, 0.6f, 0}});
    // The drops come after the layers that get sized, so they bring a size of their own and follow
    // the object's scale instead.
    AddEffectLayer(splash, "Drops",
                   {.sprites = {"particles/drop"},
                    .burst = {10, 14},
                    .shape = {.size = {0.4f, 0}},
                    .direction = 90,
                    .spread = 70,
                    .life = {0.45f, 0.75f},
                    .speed = {2, 4},
                    .size = {0.05f, 0.1f},
                    .gravity = 1,
                    .stretch = 0.015f,
                    .color = Color::Hex(0xd2f6ff),
                    .alphaOverLife = {1, 1, 1, 0},
                    .scaleWithObject = true});
    return splash;
}

Object& SoundEmitter() {
    Object& emitter = NewTemplate("Sound");
    emitter.Add<AudioSource>();
    emitter.Add<DestroyAfterSound>();
    return emitter;
}

// The renderer starts without a sprite, since the pictures belong to the `Decal` kinds and not to
// the template.
Object& DecalTemplate() {
    Object& decal = NewTemplate("Decal");
    decal.tag = tags::Decal;
    SpriteRenderer& renderer = decal.Add<SpriteRenderer>(nullptr, kDecalOrder);
    renderer.masked = true;
    renderer.material = MakeMaterial(Look::Decal);
    decal.Add<DecalDestroyer>();
    return decal;
}

// Files are numbered from 1: "splatter" with a count of 4 loads "decals/splatter_1" to
// "decals/splatter_4". Raise the count along with each picture that is added.
Decal DecalKind(const std::string& name, int count, float pixelsPerUnit) {
    Decal kind{name, {}};
    for (int number = 1; number <= count; ++number)
        kind.sprites.push_back(LoadSprite(fmt::format("decals/{}_{}", name, number), {.pixelsPerUnit = pixelsPerUnit}));
    return kind;
}

} // namespace

Object& GrabPoint() {
    return NewTemplate("Grab Point");
}

void AddWorldServices(GlobalSetting& registry, Object& camera) {
    // Objects on this layer touch nothing, whatever the layer of the other one.
    SetLayersCollide(layers::NoCollide, kAllLayers, false);

    SoundController& sounds = camera.Add<SoundController>();
    // The packs match the letters in the names of the materials that the registry gets below, so
    // the two lists have to change together.
    sounds.pack = SoundPacks();
    // `BladeScript` picks a random clip from this pack when it stabs.
    sounds.stabPack = {"blades/stab"};
    sounds.fastBurn = {"world/hiss"};

    DecalManager& decals = registry.Owner().Add<DecalManager>();
    decals.defaultGameObject = Shared(DecalTemplate);
    // The first three kinds show 15 / 0.3 = 50 pixels to a unit once they are stamped at scale
    // 0.3. The stain is loaded at 50 outright, so it matches them at scale 1.
    decals.decals = {DecalKind("splatter", 4, kStampPixelsPerUnit), DecalKind("drops", 1, kStampPixelsPerUnit),
                     DecalKind("scorch", 2, kStampPixelsPerUnit), DecalKind("stain", 2, 50)};

    registry.decalManagerPublic = decals;
    registry.physicMaterialsPublic = PhysicsMaterials();
    // Explosions leave out water, while the contact filter below keeps it and drops only
    // `NoCollide`.
    registry.explosionLayerMaskPublic = ~MaskOf(layers::Water, layers::NoCollide);
    registry.contactFilterPublic.layers = ~MaskOf(layers::NoCollide);
    registry.splashSoundsPublic = {"world/splash"};
    registry.splashEffectPublic = Shared(SplashEffect);
    registry.fireEffectPublic = Shared(Fire);
    registry.soundEmmiterPublic = Shared(SoundEmitter);
    registry.grabTransformPublic = Shared(GrabPoint);
}

} // namespace jovra
