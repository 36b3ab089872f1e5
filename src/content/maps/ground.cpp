/*
 * Turns a profile, a line of points from left to right, into solid ground, and fills boxes with
 * water. AddGround lengthens the line, Tidied snaps and cuts it, and GroundBuilder walks it piece
 * by piece: level runs become tiled slabs, slopes become painted strips with a polygon collider,
 * and upright runs become a thin dark edge. Slabs and slopes take their tiles in step with the
 * map, not with the piece, so that neighbours join without a visible seam. Drawing orders are
 * relative to the one passed in, from one below it to two above.
 */
#include "content/maps/ground.h"

#include "content/maps/ground_painter.h"
#include "content/workshop/props.h"
#include "shell/layout_helpers.h"
#include "world/objects/buoyancy.h"

namespace jovra {

namespace {

// Slabs and slopes all reach down to this height, so a profile has to stay above it.
constexpr float kBedrock = -90;
constexpr float kRunOut = 160;

/// Sloping ground is painted in strips of about this size, to keep the textures small.
constexpr float kStripSize = 5;

/// What `BoundScaler` takes off the top of level ground. Slopes lie as much lower, so that the two meet flush.
constexpr float kTrim = 0.005f;

constexpr float kCornerWidth = 0.5f;
constexpr float kWallEdgeWidth = 0.04f;
constexpr Color kWallEdge = Color::Hex(0x1a1c24, 0.55f);

/// Repeats a sprite over a box of the map, in step with the same tiles on every other piece.
SpriteRenderer& Tile(Object& object, SpritePtr sprite, const Bounds& box, int order, Vec2 origin = {}) {
    // How far into a tile the box begins. With a tile 2 units wide and a box from x = 5, 5 / 2 =
    // 2.5 gives 0.5, so drawing starts halfway through a tile. Left of the origin it works too: x
    // = -0.5 gives 0.75.
    const Vec2 phase = glm::fract((box.min - origin) / sprite->Size());
    object.SetPosition(box.Centre());
    SpriteRenderer& renderer = object.Add<SpriteRenderer>(std::move(sprite), order);
    renderer.fit = SpriteFit::Tiled;
    renderer.size = box.Size();
    // The offset differs from piece to piece, so each needs a material of its own.
    renderer.material = MakeMaterial();
    renderer.material->SetVector(material_keys::kOffset, {phase.x, phase.y, 0, 0});
    return renderer;
}

class GroundBuilder {
public:
    GroundBuilder(Object& map, const std::string& art, std::vector<Vec2> points, int order)
        : map_(map), tiles_{LoadTexture(art + "/ground"), LoadTexture(art + "/surface")}, points_(std::move(points)),
          order_(order) {}

    // The points (0,0), (4,0), (4,2), (6,3) give a slab, a wall edge and a slope. Each piece
    // starts at the point where the last one ended.
    void Build() const {
        for (std::size_t first = 0; first + 1 < points_.size();) {
            const std::size_t last = EndOfPiece(first);
            const Vec2 from = points_[first];
            const Vec2 to = points_[last];
            if (IsSloping(first))
                AddSlope(std::span(points_).subspan(first, last - first + 1));
            else if (from.x == to.x)
                AddWallEdge(from, to);
            else
                AddSlab({{from.x, kBedrock}, to}, first > 0 && IsSloping(first - 1), IsSloping(last));
            first = last;
        }
    }

private:
    // Past the last segment the answer is no, so callers may ask about a segment that does not
    // exist.
    bool IsSloping(std::size_t segment) const {
        if (segment + 1 >= points_.size()) return false;
        const Vec2 run = points_[segment + 1] - points_[segment];
        return run.x != 0 && run.y != 0;
    }

    std::size_t EndOfPiece(std::size_t first) const {
        // Only slopes are joined, and only while the straight line from first to last point stays
        // within a strip. IsSloping(last) must be asked before the distance, as it proves that
        // point `last + 1` exists.
        std::size_t last = first + 1;
        while (IsSloping(first) && IsSloping(last) && Distance(points_[first], points_[last + 1]) <= kStripSize) ++last;
        return last;
    }

    Object& AddPiece() const {
        Object& piece = map_.AddChild("Ground");
        piece.tag = tags::Bound;
        piece.SetLayer(layers::Ground);
        piece.Add<Body>(BodyType::Static);
        return piece;
    }

    // `box` runs from bedrock up to the level line, so its top is the height of the ground.
    void AddSlab(const Bounds& box, bool slopeOnLeft, bool slopeOnRight) const {
        Object& slab = AddPiece();
        Tile(slab, MakeSprite(tiles_.fill), box, order_);
        slab.Add<BoxCollider>(box.Size()).SetMaterial(MaterialOf(Stuff::Ground));
        slab.Add<BoundScaler>();

        // The surface is masked like a decal, because only so can decals be sorted over it.
        slab.Add<SpriteMask>();
        slab.Add<SortingGroup>();
        // With a surface tile 30 rows high, the lower 24 lie in the ground and the upper 6 stand
        // above it. The tufts stay unmasked, since they rise out of the slab's shape.
        const int sunken = tiles_.surface->Height() - kTuftRows;
        AddSurfaceRows(slab, "Surface", 0, sunken, box).masked = true;
        AddSurfaceRows(slab, "Tufts", sunken, kTuftRows, box);

        // A slab narrower than a corner is covered from end to end, and no further.
        const float corner = std::min(kCornerWidth, box.Size().x);
        if (slopeOnLeft) AddCorner(slab, box.min.x, box.min.x + corner);
        if (slopeOnRight) AddCorner(slab, box.max.x - corner, box.max.x);
    }

    /// Carries the surface of a slope on into the end of a slab, so that it bends round their corner in one piece.
    void AddCorner(Object& slab, float left, float right) const {
        // Takes the whole line, not just the slab's share, because the bend depends on the slope
        // next door. The result covers the straight rows, which are drawn one order lower.
        const PaintedGround painted = PaintGround(tiles_, points_, left, right);
        Object& corner = slab.AddChild("Corner");
        corner.SetPosition(painted.box.Centre());
        corner.Add<SpriteRenderer>(MakeSprite(painted.texture), order_ + 2).masked = true;
    }

    SpriteRenderer& AddSurfaceRows(Object& slab, std::string name, int firstRow, int rows, const Bounds& box) const {
        const Texture& surface = *tiles_.surface;
        const SpritePtr sprite = MakeSprite(tiles_.surface, {.rect = TexelRect{0, firstRow, surface.Width(), rows}});
        // For a 30-row tile, the sunken rows start (0 + 6 - 30) / 50 = 0.48 units below the ground
        // line, and the tufts, from row 24, exactly on it.
        const float foot =
            box.max.y + static_cast<float>(firstRow + kTuftRows - surface.Height()) / kGroundPixelsPerUnit;
        const Bounds band{{box.min.x, foot}, {box.max.x, foot + sprite->Size().y}};
        return Tile(slab.AddChild(std::move(name)), sprite, band, order_ + 1, {0, foot});
    }

    void AddSlope(std::span<const Vec2> line) const {
        const PaintedGround painted = PaintGround(tiles_, points_, line.front().x, line.back().x);
        const Vec2 centre = painted.box.Centre();
        Object& slope = AddPiece();
        slope.SetPosition(centre);
        slope.Add<SpriteRenderer>(MakeSprite(painted.texture), order_);

        // Bottom right, bottom left, then the line from left to right, which closes the shape
        // without crossing itself.
        std::vector<Vec2> outline{{line.back().x, kBedrock}, {line.front().x, kBedrock}};
        outline.insert(outline.end(), line.begin(), line.end());
        for (Vec2& point : outline) point -= centre + Vec2(0, kTrim);
        slope.Add<PolygonCollider>(std::move(outline)).SetMaterial(MaterialOf(Stuff::Ground));

        // Below the painted strip plain fill is enough. It reaches slightly up behind the strip,
        // so that no gap shows between them.
        const Bounds depths{{painted.box.min.x, kBedrock}, {painted.box.max.x, painted.box.min.y + kTrim}};
        Tile(slope.AddChild("Depths"), MakeSprite(tiles_.fill), depths, order_ - 1);
    }

    void AddWallEdge(Vec2 from, Vec2 to) const {
        // Where the line rises the ground lies to the right, where it falls to the left. Half a
        // width that way puts the outer side of the edge flush with the wall.
        const Vec2 inward(Sign(to.y - from.y) * kWallEdgeWidth / 2, 0);
        Object& edge = map_.AddChild("Wall Edge", (from + to) / 2.f + inward);
        edge.SetLocalScale(Vec2(kWallEdgeWidth, std::abs(to.y - from.y)));
        edge.Add<SpriteRenderer>(WhiteSprite(), order_ + 2).color = kWallEdge;
    }

    Object& map_;
    GroundTiles tiles_;
    std::vector<Vec2> points_;
    int order_;
};

/// On whole pixels, with long slopes cut up so that they fit into strips.
std::vector<Vec2> Tidied(const std::vector<Vec2>& points) {
    // Needs at least one point.
    std::vector<Vec2> tidy{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 run = points[i] - points[i - 1];
        // A slope 12 units long gets ceil(12 / 5) = 3 cuts of 4 units. Level runs and walls stay
        // whole.
        const float cuts = run.x != 0 && run.y != 0 ? std::ceil(Length(run) / kStripSize) : 1;
        for (int cut = 1; cut <= static_cast<int>(cuts); ++cut) {
            Vec2 point = Lerp(points[i - 1], points[i], static_cast<float>(cut) / cuts);
            // Strips then begin and end on a texture column: 3.333 becomes 167 / 50 = 3.34. Points
            // of a wall share one x and so round alike, which keeps it upright. Heights are left
            // as they are.
            point.x = Round(point.x * kGroundPixelsPerUnit) / kGroundPixelsPerUnit;
            tidy.push_back(point);
        }
    }
    return tidy;
}

} // namespace

// The profile is a copy, so the caller's stays as long as it was.
void AddGround(Object& map, const std::string& art, Profile profile, int order) {
    profile.Level(profile.Points().back().x + kRunOut);
    GroundBuilder(map, art, Tidied(profile.Points()), order).Build();
}

void AddPool(Object& map, const Bounds& box) {
    Object& pool = map.AddChild("Water", box.Centre());
    pool.tag = tags::Water;
    pool.SetLayer(layers::Water);
    // Two below the bank, because the fill beneath a bank's slopes is drawn one below it and must
    // still hide the water.
    SpriteRenderer& renderer =
        pool.Add<SpriteRenderer>(LoadSprite("maps/water/pool", {.smooth = true}), kBankOrder - 2);
    renderer.fit = SpriteFit::Sliced;
    renderer.size = box.Size();
    // A trigger lets things sink in instead of resting on top.
    pool.Add<BoxCollider>(box.Size()).SetTrigger(true);
    pool.Add<Buoyancy>();
}

} // namespace jovra
