#pragma once

#include "engine/render/affine.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"

namespace jovra {

class Object;
struct Glyph;

/// A rounded rectangle with smooth edges. Lengths are in the painter's present units.
struct BoxStyle {
    Color fill = kWhite;
    std::optional<Color> fillTo{}; ///< Makes a gradient from `fill` at the top (or left) to this at the bottom (right).
    bool horizontal = false;       ///< The gradient runs from left to right.
    float radius = 0;              ///< Cut down to half the shorter side, which makes a pill or a disc.
    float borderWidth = 0;         ///< The border lies inside the rectangle, over the fill.
    Color borderColor = kClear;
    float softness = 0; ///< The width of a fade centred on the edge, for shadows and halos.
};

struct StrokePoint {
    Vec2 position{0};
    float width = 0;
    Color color = kWhite;
};

/// What a Drawable paints with. Nothing here touches the GPU: shapes are put on a list, in the order of the calls, and
/// those outside the view are dropped. A texture must live until the frame has been drawn.
///
/// Each drawable finds it with its own material and mask, no clip, and coordinates in world units or, on the screen
/// overlay, in pixels from the bottom left.
class Painter {
public:
    /// `view` takes the drawables' coordinates to the pixels of `list`'s target.
    Painter(DrawList& list, const Affine& view, float gameTime, bool interpolate);

    /// Where to draw `object`: its world pose, smoothed between physics steps.
    Pose PoseOf(const Object& object) const;

    /// From now on coordinates are local ones, which `toWorld` takes to the world (to pixels on the overlay).
    void SetTransform(const Affine& toWorld);
    void SetTransform(const Pose& pose) { SetTransform(Affine::Of(pose)); }
    /// Null is a plain material. The values are read now.
    void SetMaterial(const Material* material);
    void SetBlend(Blend blend);
    /// Whether the global light tints what follows. The overlay is never lit.
    void SetLit(bool lit);
    /// Multiplies the alpha of what follows.
    void SetOpacity(float opacity);
    /// Shows what follows only on the opaque pixels of `sprite`, which fills `rect` under `toWorld`.
    void SetMask(const Sprite& sprite, const Bounds& rect, const Affine& toWorld);

    /// Narrows painting to the upright bounds of `rect` on the screen, until the matching PopClip.
    void PushClip(const Bounds& rect);
    void PopClip();

    /// Whether anything of `rect` would show; ask before costly work.
    bool Sees(const Bounds& rect) const;
    /// How many pixels of the target one present unit covers.
    float PixelsPerUnit() const;

    void Fill(const Bounds& rect, Color color);
    /// A flat shape with a colour for each corner. Corners go round: bottom left, bottom right, top right, top left.
    void Quad(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors);
    void Box(const Bounds& rect, const BoxStyle& style);

    /// `sprite` over `rect`. Borders and tiles are `unitsPerPixel` large for each of its pixels; 0 takes its own
    /// density.
    void Image(const Sprite& sprite, const Bounds& rect, Color color = kWhite, SpriteFit fit = SpriteFit::Simple,
               float unitsPerPixel = 0);
    /// `sprite` (null for a flat colour) centred on a point and turned by `degrees`: the quick way to draw a particle.
    void Stamp(const Sprite* sprite, Vec2 centre, Vec2 size, float degrees, Color color);

    /// A ribbon through the points, with mitred bends. The material's texture is stretched along it.
    void Stroke(std::span<const StrokePoint> points, bool closed = false);
    void Line(Vec2 from, Vec2 to, float width, Color color);

    /// One line of text, starting at `baseline`, as far as it is laid out. Rasterised for the size it has on the
    /// screen.
    void Text(std::string_view line, Vec2 baseline, const Font& font, Color color);
    /// The icon font's glyph `name`, in a square of `size`. An unknown name shows nothing: see HasIcon.
    void Icon(std::string_view name, Vec2 centre, float size, Color color);

    /// Back to the state in which a drawable finds the painter, with a plain material and no mask.
    void Reset();

private:
    /// What the material and the setters have decided about the quads to come.
    struct Brush {
        QuadStyle style;
        Color tint = kWhite;
        float opacity = 1;
        Vec2 swell{1, 1}; ///< Along a sprite's longer side, and across it.
        Vec2 scroll{0, 0};
        Vec2 repeats{1, 1};
        const Texture* texture = nullptr;
        Affine pixelToMaskTexel;
    };

    void ApplyLook(const Material& material);
    TextureArea AreaOf(const Sprite* sprite) const;
    /// Shows `texels` of `image` on `part` of a unit square that `whole` takes to pixels. Only the square's own edges
    /// are smoothed, so that its parts meet without a seam.
    void Patch(const Affine& whole, const Bounds& part, const TextureArea& image, const Bounds& texels, Color color);
    void WholePatch(const Affine& whole, TextureArea image, Color color);
    void BoxLayer(const Bounds& rect, const BoxShape& shape, const std::array<Color, 4>& colors);
    void PaintGlyph(const Glyph& glyph, Vec2 pen, float size, Color color);
    /// Lists a quad whose corners are in pixels, for the caller to complete; null when it is out of sight.
    PaintedQuad* Add(const std::array<Vec2, 4>& corners);
    bool InSight(const std::array<Vec2, 4>& pixels) const;
    Rgba8 Tinted(Color color) const;

    DrawList& list_;
    Affine view_;
    Affine toPixels_;
    float gameTime_;
    bool interpolate_;
    Brush brush_;
    std::vector<Bounds> clips_;
};

} // namespace jovra
