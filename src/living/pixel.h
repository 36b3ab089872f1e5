#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace jovra {

class HumanController;

/// A body part's own texture, repainted pixel by pixel: damage turns skin into flesh and flesh into bone, and leaves a
/// hole where the bone layer is empty. A pixel's alpha tells its state: 1 intact, just under 1 wounded, 0 gone.
///
/// `pos` is a world point; `radius` and `thickness` are in pixels; a `power` above 1 reaches the bone.
class Pixel : public Component {
public:
    /// The live picture: at the start the one that the part shows then, which it copies only when it first paints.
    TexturePtr texture;
    SpritePtr firstSprite;  ///< Skin.
    SpritePtr secondSprite; ///< Flesh.
    SpritePtr thirdSprite;  ///< Bone.
    SpritePtr foolSprite;   ///< Shown instead on the first of April.
    int pixelsPerUnit = 100;

    /// The layers' pixels. Taken from their sprites at the start, unless set.
    TexturePtr firstTexture2D;
    TexturePtr secondTexture2D;
    TexturePtr thirdTexture2D;

    bool canBlink = true;
    Color targetColor;              ///< Of the eyelid.
    std::vector<Vec2> targetPixels; ///< The eye. Points outside the texture are ignored.

    /// A bruise, or acid.
    void Hit(Vec2 pos, float power, float radius, float thickness);
    /// A wound: a core of radius `thickness` in a weaker ring.
    void DirectHit(Vec2 pos, float power, float radius, float thickness);
    /// Patchy damage.
    void AreaHit(Vec2 pos, float power, float radius, float thickness, float noiseScale);
    void PointBurn(Vec2 pos, float power, float radius, float thickness);
    /// Chars a random quarter of the whole part.
    void Burn(float power);
    void Heal(Vec2 pos, float power, float radius, float thickness);

    /// Makes the part show `texture`.
    void Apply();
    /// `texture`, to paint on. One that something else holds too, as a template's picture, is first copied and shown.
    Texture& EditTexture();
    /// Turns the pupils white, for good.
    void Blind();

    void OnStart() override;

private:
    struct Spot;

    /// Lets `paint(const Spot&)` answer with a new colour, or none, for every pixel within `radius`.
    template <class Paint>
    void Repaint(Vec2 pos, float radius, float thickness, Paint&& paint);
    void Bruise(Vec2 pos, float power, float radius, float thickness, float shade);
    float PixelsPerUnit() const { return static_cast<float>(std::max(pixelsPerUnit, 1)); }

    /// Calls `visit(Vec2i)` for each eye pixel that lies within the texture; it makes no list, as eyes blink often.
    template <class Visit>
    void ForEachEyePixel(Visit&& visit) const;
    void PaintMirroredEye(Vec2i eye, Color color);
    void StartEyes();
    void blinkTick();
    void Blink();

    Ref<HumanController> controller_;
    bool opened_ = true;
};

} // namespace jovra
