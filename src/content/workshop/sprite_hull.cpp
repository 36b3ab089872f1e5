/*
 * Wraps the visible pixels of a sprite in a convex polygon of at most eight corners. RowEnds
 * collects candidate corners in sorted order, ConvexHull keeps the outer ones, and
 * DropFlattestCorner thins them out before SpriteHull converts pixels to local units. A sprite
 * with no visible pixel gives an empty list.
 */
#include "content/workshop/sprite_hull.h"

namespace jovra {

namespace {

constexpr std::size_t kMaxCorners = 8;

/// The outer corners of the first and the last visible pixel of each row, from the bottom left.
std::vector<Vec2> RowEnds(const Sprite& sprite) {
    std::vector<Vec2> corners;
    for (int y = 0; y < sprite.rect.height; ++y) {
        // These starting values make an empty row end with left above right, or equal at width
        // zero, so it adds nothing.
        int left = sprite.rect.width;
        int right = 0;
        for (int x = 0; x < sprite.rect.width; ++x) {
            if (sprite.texture->GetTexel(sprite.rect.x + x, sprite.rect.y + y).a == 0) continue;
            left = std::min(left, x);
            right = x + 1;
        }
        // Visible pixels 3 to 5 in row 2 give (3, 2), (6, 2), (3, 3) and (6, 3).
        if (left < right) corners.insert(corners.end(), {{left, y}, {right, y}, {left, y + 1}, {right, y + 1}});
    }
    std::sort(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
    return corners;
}

/// Andrew's monotone chain: up the right side, then down the left.
std::vector<Vec2> ConvexHull(std::vector<Vec2> sorted) {
    std::vector<Vec2> hull;
    for (int side = 0; side < 2 && !sorted.empty(); ++side) {
        const std::size_t start = hull.size();
        for (const Vec2& point : sorted) {
            // Pops on zero as well, which removes points on a straight edge and the duplicates
            // that neighbouring rows share. The start index protects the side already finished.
            while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of this side is the first of the next, so it would appear twice.
        hull.pop_back();
        std::reverse(sorted.begin(), sorted.end());
    }
    return hull;
}

void DropFlattestCorner(std::vector<Vec2>& hull) {
    const std::size_t count = hull.size();
    const auto bulge = [&](std::size_t i) {
        // Twice the area of the triangle that is lost with the corner: between (0, 0) and (5, 1),
        // corner (4, 0) counts 4.
        return Cross(hull[i] - hull[(i + count - 1) % count], hull[(i + 1) % count] - hull[i]);
    };
    std::size_t flattest = 0;
    for (std::size_t i = 1; i < count; ++i)
        if (bulge(i) < bulge(flattest)) flattest = i;
    // The outline shrinks a little with each corner, so some visible pixels may end up outside it.
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(flattest));
}

} // namespace

std::vector<Vec2> SpriteHull(const Sprite& sprite) {
    std::vector<Vec2> hull = ConvexHull(RowEnds(sprite));
    while (hull.size() > kMaxCorners) DropFlattestCorner(hull);
    for (Vec2& corner : hull) corner = sprite.LocalBounds().min + corner / sprite.pixelsPerUnit;
    return hull;
}

} // namespace jovra
