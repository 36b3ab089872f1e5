#include "content/maps/backdrop.h"

#include "engine/render/sprite_renderer.h"
#include "shell/layout_helpers.h"

namespace jovra {

namespace {

constexpr int kSkyOrder = -200;
constexpr float kPixelsPerUnit = 48;
constexpr float kWidth = 720;
constexpr float kSkyHeight = 11;

/// How far the first or last row of a drawing is drawn out, so that nothing shows beyond it.
constexpr float kOverrun = 300;

struct CloudBand {
    float height;
    float scale;
    float distance;
};
/// They reach as high as any camera does, so that there is always something to tell its moves by.
constexpr CloudBand kCloudBands[] = {{3.4f, 1, 0.92f},  {11, 1.7f, 0.86f}, {23, 2.6f, 0.8f},
                                     {41, 2.2f, 0.74f}, {56, 2.9f, 0.68f}, {75, 2.4f, 0.62f}};

/// Adds layers from the back to the front.
class BackdropBuilder {
public:
    BackdropBuilder(Object& map, std::string art, const BackdropDesign& design)
        : backdrop_(map.AddChild("Backdrop", design.foot)), art_(std::move(art)), design_(design) {}

    void AddSky() {
        Object& sky = AddLayer("sky", 1);
        const TexturePtr texture = LoadTexture(art_ + "/sky");
        const float height = kSkyHeight * design_.scale;
        Stretch(sky, texture, {0, 0, texture->Width(), texture->Height()}, 0, height);
        Stretch(sky, texture, {0, texture->Height() - 1, texture->Width(), 1}, height, kOverrun);
        if (design_.climbs) Stretch(sky, texture, {0, 0, texture->Width(), 1}, -kOverrun, 0);
    }

    void AddSun(Vec2 place) {
        Object& sun = AddLayer("sun", 1);
        sun.SetLocalPosition(place);
        sun.Add<SpriteRenderer>(LoadSprite(art_ + "/sun", {.pixelsPerUnit = kPixelsPerUnit, .smooth = true}), order_);
    }

    Object& AddTiled(const std::string& name, float distance, float height, float scale) {
        Object& layer = AddLayer(name, distance);
        layer.SetLocalPosition(Vec2(0, height));
        const SpritePtr sprite = LoadSprite(
            art_ + "/" + name, {.pivot = {0.5f, 0}, .pixelsPerUnit = kPixelsPerUnit / scale, .smooth = true});
        SpriteRenderer& renderer = layer.Add<SpriteRenderer>(sprite, order_);
        renderer.fit = SpriteFit::Tiled;
        renderer.size = {kWidth, sprite->Size().y};
        return layer;
    }

    /// Fills what shows below a layer, in hollows of the ground, with the colour of its foot.
    void AddFooting(Object& layer) const {
        constexpr float kOverlap = 0.05f;
        Stretch(layer, layer.Get<SpriteRenderer>()->sprite->texture, {0, 0, 1, 1}, -kOverrun, kOverlap);
    }

private:
    /// `distance` is the share of the camera's moves that the layer follows.
    Object& AddLayer(const std::string& name, float distance) {
        constexpr float kClimbShare = 0.9f;
        ++order_;
        Object& layer = backdrop_.AddChild(name);
        Paralax& paralax = layer.Add<Paralax>();
        paralax.paralaxEffect = -distance;
        if (design_.climbs) paralax.verticalEffect = -distance * kClimbShare;
        return layer;
    }

    void Stretch(Object& layer, const TexturePtr& texture, TexelRect rect, float bottom, float top) const {
        const SpritePtr sprite = MakeSprite(texture, {.pivot = {0.5f, 0}, .rect = rect, .smooth = true});
        SpriteRenderer& renderer = layer.AddChild("Fill", {0, bottom}).Add<SpriteRenderer>(sprite, order_);
        renderer.fit = SpriteFit::Sliced;
        renderer.size = {kWidth, top - bottom};
    }

    Object& backdrop_;
    std::string art_;
    BackdropDesign design_;
    int order_ = kSkyOrder;
};

} // namespace

void AddBackdrop(Object& map, const std::string& art, const BackdropDesign& design) {
    BackdropBuilder builder(map, art, design);
    builder.AddSky();
    if (design.sun) {
        builder.AddSun(*design.sun);
        for (const CloudBand& band : kCloudBands) builder.AddTiled("clouds", band.distance, band.height, band.scale);
    }

    Object& far = builder.AddTiled("far", 0.85f, 0, design.scale);
    if (design.climbs) builder.AddFooting(far);
    Object& middle = builder.AddTiled("middle", 0.68f, 0, design.scale);
    if (design.climbs) builder.AddFooting(middle);
    builder.AddFooting(builder.AddTiled("near", 0.4f, 0, design.scale));
}

} // namespace jovra
