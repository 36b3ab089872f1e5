/*
 * Makes a prop breakable and cuts its sprite into the pieces it leaves. MakeBreakable fills in the
 * Breakable component and, if pieces are wanted, has CutIntoPieces build a template that holds
 * them. There Cracks first assigns each pixel of the sprite to a piece, CutPiece copies the pixels
 * of one piece into a texture of its own, and AddPiece turns that into a body with collider, mass
 * and properties. The prop must be finished first, because its sprite, collider material, layer
 * and properties are read and copied during the call.
 */
#include "content/workshop/pieces.h"

#include "content/workshop/effects.h"
#include "content/workshop/sprite_hull.h"
#include "world/objects/auto_mass.h"
#include "world/objects/hit_sound_controller.h"
#include "world/objects/short_lived.h"
#include "world/objects/splash.h"

#include <random>

namespace jovra {

namespace {

// Counts visible pixels only. A smaller scrap gets no body, so the pieces together may cover
// slightly less than the whole.
constexpr int kFewestPixels = 6;
constexpr float kCrackShade = 0.6f;

/// The push of a break is a fixed impulse, and would fling anything lighter out of sight.
constexpr float kLightestPiece = 0.15f;
constexpr float kPieceAngularDrag = 1.5f;

/// Says which piece each pixel of a sprite goes to: that of the nearest of some scattered points, by a measure that
/// wavers from pixel to pixel. It has its own random numbers, so a prop breaks the same way in every run.
class Cracks {
public:
    // The seed comes from width and height alone, so two sprites of the same size and grid break
    // along the same lines. Both grid numbers must be above zero, or the cell size would divide by
    // zero and there would be no points to search. A 40 by 20 sprite with a 2 by 2 grid has cells
    // of 20 by 10 pixels.
    Cracks(const TexelRect& rect, Vec2i grid) : size_(rect.width, rect.height) {
        std::minstd_rand random(static_cast<unsigned>(rect.width * 7919 + rect.height));
        // Ranges from -0.5 to 0.499. Each call advances the generator, so adding, dropping or
        // reordering calls changes the cracks of every prop.
        const auto waver = [&random] { return static_cast<float>(random() % 1000) / 1000 - 0.5f; };

        const Vec2 cell = rect.Size() / Vec2(grid);
        std::vector<Vec2> points;
        // Points are in units of cells: 0.5 plus or minus 0.35 keeps each one inside its own cell.
        // The braces round the two waver calls matter, as they fix left before right, which
        // parentheses would leave to the compiler.
        for (int y = 0; y < grid.y; ++y)
            for (int x = 0; x < grid.x; ++x) points.push_back(Vec2(x, y) + 0.5f + Vec2{waver(), waver()} * 0.7f);

        // A whole row or column shifts together, which leaves splinters rather than dust.
        std::vector<float> columnShifts(static_cast<std::size_t>(size_.x));
        for (float& shift : columnShifts) shift = waver() * 1.4f;
        for (int y = 0; y < size_.y; ++y) {
            // At most 3 pixels either way, and less for narrow cells: with cells 20 wide the
            // factor is 20 / 4 = 5, so a row moves by up to 2.5 pixels.
            const float rowShift = waver() * std::min(cell.x / 4, 6.f);
            for (int x = 0; x < size_.x; ++x) {
                const Vec2 at = Vec2(x, y) + 0.5f + Vec2(rowShift, columnShifts[static_cast<std::size_t>(x)]);
                // Dividing by the cell size brings the pixel into the units of the points, so long
                // and flat cells are measured fairly on both axes.
                owners_.push_back(Nearest(points, at / cell));
            }
        }
    }

    int PieceAt(Vec2i pixel) const {
        // Neighbours beyond the edge become the edge pixel itself, so the outline of the sprite
        // doesn't count as a crack.
        const Vec2i inside = glm::clamp(pixel, Vec2i(0), size_ - 1);
        return owners_[static_cast<std::size_t>(inside.y) * static_cast<std::size_t>(size_.x) +
                       static_cast<std::size_t>(inside.x)];
    }

    bool IsOnCrack(Vec2i pixel) const {
        for (const Vec2i& step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)})
            if (PieceAt(pixel + step) != PieceAt(pixel)) return true;
        return false;
    }

private:
    static int Nearest(const std::vector<Vec2>& points, Vec2 at) {
        const auto closer = [at](Vec2 a, Vec2 b) { return Distance(a, at) < Distance(b, at); };
        // The index follows the order in which the points were added, row by row, and a tie goes
        // to the lower one.
        return static_cast<int>(std::min_element(points.begin(), points.end(), closer) - points.begin());
    }

    Vec2i size_;
    std::vector<int> owners_;
};

struct Piece {
    SpritePtr sprite; ///< Null when the piece has too few pixels to be worth a body.
    Vec2 place;       ///< Of its pivot, in the whole's local space.
    // In square units of local space, from the visible pixels alone; it decides the mass.
    float area = 0;
};

// The pivot is the mean of the pixel centres. For a block of pixels x 4 to 7, y 0 to 3, the centre
// is (6, 2) and the low corner (4, 0), so the texture is 4 by 4 and the pivot (0.5, 0.5). At 16
// pixels per unit the area is 16 / 16 / 16 = 0.0625.
Piece CutPiece(const Sprite& whole, const Cracks& cracks, int index) {
    const auto colorAt = [&whole](Vec2i at) {
        return whole.texture->GetPixel(whole.rect.x + at.x, whole.rect.y + at.y);
    };

    std::vector<Vec2i> pixels;
    for (int y = 0; y < whole.rect.height; ++y)
        for (int x = 0; x < whole.rect.width; ++x)
            if (cracks.PieceAt({x, y}) == index && colorAt({x, y}).a > 0) pixels.emplace_back(x, y);
    if (std::ssize(pixels) < kFewestPixels) return {};

    Vec2i low = pixels.front();
    Vec2i high = low;
    Vec2 sum;
    for (const Vec2i& pixel : pixels) {
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
        sum += Vec2(pixel) + 0.5f;
    }
    const auto count = static_cast<float>(pixels.size());
    const Vec2 centre = sum / count;

    const auto texture = std::make_shared<Texture>(high.x - low.x + 1, high.y - low.y + 1);
    for (const Vec2i& pixel : pixels) {
        Color color = colorAt(pixel);
        // Edges along a crack are darkened. The alpha is taken from the root of the old one, so an
        // opaque pixel stays opaque.
        if (cracks.IsOnCrack(pixel)) color = (color * kCrackShade).WithAlpha(std::sqrt(color.a));
        texture->SetPixel(pixel.x - low.x, pixel.y - low.y, color);
    }
    const float scale = whole.pixelsPerUnit;
    return {MakeSprite(texture, {.pivot = (centre - Vec2(low)) / texture->Size(), .pixelsPerUnit = scale}),
            whole.LocalBounds().min + centre / scale, count / scale / scale};
}

void AddPiece(Object& container, const Object& prop, const Piece& piece) {
    Object& gib = container.AddChild(prop.name + " Piece", piece.place);
    gib.tag = tags::Gib;
    gib.SetLayer(prop.Layer());
    gib.Add<SpriteRenderer>(piece.sprite, prop.Get<SpriteRenderer>()->sortingOrder);

    // The hull is convex, so a piece with a notch collides as if the notch were filled.
    Collider& collider = gib.Add<PolygonCollider>(SpriteHull(*piece.sprite));
    collider.SetMaterial(prop.GetBelow<Collider>()->GetMaterial());
    Body& body = gib.Add<Body>();
    // The collider must have its material by now, since the mass is worked out from it.
    body.SetMass(std::max(AutoMass::getMassByMaterial(collider, piece.area), kLightestPiece));
    body.SetAngularDrag(kPieceAngularDrag);

    Properties& properties = gib.Add<Properties>();
    properties.objectId = -1;
    properties.canBeTaken = true;
    properties.canBurn = prop.Get<Properties>()->canBurn;
    properties.canGlow = prop.Get<Properties>()->canGlow;
    gib.Add<AutoMass>();
    gib.Add<HitSoundController>();
    gib.Add<Splash>();
}

Object& CutIntoPieces(const Object& prop, Vec2i grid) {
    const Sprite& whole = *prop.Get<SpriteRenderer>()->sprite;
    const Cracks cracks(whole.rect, grid);
    Object& container = NewTemplate(prop.name + " Pieces");
    // Runs over the same count as the points in Cracks. An index whose pixels are too few or
    // transparent yields a null sprite and is skipped.
    for (int index = 0; index < grid.x * grid.y; ++index)
        if (const Piece piece = CutPiece(whole, cracks, index); piece.sprite) AddPiece(container, prop, piece);
    return container;
}

void LetRot(Object& gib) {
    gib.Add<Desintegrate>();
    // What dissolves leaves its children behind, so flames and stains would hang in the air.
    Properties& properties = *gib.Get<Properties>();
    properties.canBurn = false;
    properties.ignoreDecals = true;
}

} // namespace

// Dereferences the prop's SpriteRenderer, Properties and first collider without checking, so call
// it after NewProp or MakeProp. What is changed on the prop later doesn't reach pieces that are
// already cut.
Breakable& MakeBreakable(Object& prop, const BreakDesign& design) {
    if (prop.tag.empty()) prop.tag = tags::Breakable;

    Breakable& breakable = prop.Add<Breakable>();
    breakable.health = design.health;
    breakable.breakForce = design.speed;
    breakable.breakSounds = {TraitsOf(StuffOf(prop.GetBelow<Collider>()->GetMaterial())).breakSound};
    breakable.onDestroyEffect = Shared(design.juice ? JuiceBurst : DebrisBurst);
    // Whether a juice colour is given decides three things at once: the kind of burst, whether it
    // paints, and in which colour.
    breakable.paintOnBreak = design.juice.has_value();
    breakable.paintColor = design.juice.value_or(kWhite);
    // A zero on either axis cuts nothing, which also keeps Cracks from dividing by zero.
    if (design.pieces.x > 0 && design.pieces.y > 0) breakable.gibsContainer = CutIntoPieces(prop, design.pieces);
    if (design.piecesRot)
        for (Object& gib : breakable.gibsContainer->Children()) LetRot(gib);
    return breakable;
}

} // namespace jovra
