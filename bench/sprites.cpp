/*
 * Times the renderer on a crowded, unmoving scene: a grid of parts with a texture each, masked
 * decals on some of them, and bursts of particles. The scene is built and drawn once before
 * timing, and the timed loop never steps the world, so its frames differ only in the texels
 * edited. Afterwards the renderer's counts show whether everything was drawn and in how many draw
 * calls.
 */
#include "engine/particles/particle_system.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "measuring.h"

namespace jovra {
namespace {

constexpr int kSprites = 1400;
constexpr int kDecals = 400;
constexpr int kEmitters = 50;
constexpr int kParticlesPerEmitter = 100;
constexpr int kMostDrawCalls = 50;

/// Like a body part: its own small texture and its own material values.
SpriteRenderer& AddPart(int index) {
    Object& part = NewObject("Part");
    // Fifty to a row, centred on the origin: index 0 lands at (-8.25, -4.62) and 1399 at (7.92,
    // 4.29).
    part.SetPosition(Vec2(index % 50 - 25, index / 50 - 14) * 0.33f);
    part.SetAngle(RandomFloat(0, 360));
    const auto texture = std::make_shared<Texture>(10, 24, ToBytes(Color::Hex(0xdba47e)));
    SpriteRenderer& sprite = part.Add<SpriteRenderer>(MakeSprite(texture), index % 14);
    // Unshared first, so that the values set below stay with this one sprite.
    Material& material = *sprite.UnshareMaterial();
    material.SetFloat("_BurnScale", RandomFloat(0, 1));
    material.SetFloat("_Intensivity", index % 10 == 0 ? 1 : 0);
    material.SetFloat("_RandomSeed", RandomFloat(0, 1000));
    return sprite;
}

void AddDecal(Object& carrier) {
    carrier.Add<SpriteMask>();
    carrier.Add<SortingGroup>();
    SpriteRenderer& decal = carrier.AddChild("Decal").Add<SpriteRenderer>(LoadSprite("decals/splatter_1"), 100);
    decal.masked = true;
    decal.material = MakeMaterial(Look::Decal);
    decal.material->SetFloat("_AppearScale", 1);
}

void AddEmitter(int index) {
    // Since 14 is even, order and blending go together: emitters of even order are additive, those
    // of odd order are not.
    NewObject("Sparks").Add<ParticleSystem>(ParticleSettings{.sprites = {"particles/spark"},
                                                             .burst = kParticlesPerEmitter,
                                                             .shape = {.size = {16, 9}},
                                                             .life = 1000,
                                                             .additive = index % 2 == 0,
                                                             .order = index % 14});
}

/// Whole frames, read back so that the GPU has finished. The argument is how many textures change in each.
void DrawCrowd(benchmark::State& state) {
    World world;
    Window window({.displayless = true});
    Renderer renderer(window);
    NewObject("Camera").Add<Camera>().isMain = true;
    NewObject("Post effects").Add<PostVolume>();

    std::vector<TexturePtr> textures;
    for (int i = 0; i < kSprites; ++i) {
        SpriteRenderer& part = AddPart(i);
        textures.push_back(part.sprite->texture);
        if (i < kDecals) AddDecal(part.Owner());
    }
    for (int i = 0; i < kEmitters; ++i) AddEmitter(i);
    // Gives the emitters time to burst; a life of 1000 keeps the particles there for the whole
    // run.
    world.RunFor(0.1f);
    renderer.Screenshot();

    for (auto _ : state) {
        // The argument must not exceed the number of textures, kSprites, or first() is undefined.
        for (const TexturePtr& texture : std::span(textures).first(static_cast<std::size_t>(state.range(0))))
            ++texture->EditTexels().front().r;
        renderer.Screenshot();
    }

    const RenderStats& stats = renderer.Stats();
    state.counters["quads"] = stats.quads;
    state.counters["uploads"] = stats.textureUploads;
    // 1400 + 400 + 50 * 100 = 6800 quads, the count of a single frame. Changing what the scene
    // holds means changing this sum.
    if (stats.quads != kSprites + kDecals + kEmitters * kParticlesPerEmitter) state.SkipWithError("Not all was drawn");
    ReportAtMost(state, "draw_calls", stats.drawCalls, kMostDrawCalls);
}
BENCHMARK(DrawCrowd)->ArgName("changing")->Arg(0)->Arg(kSprites)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jovra
