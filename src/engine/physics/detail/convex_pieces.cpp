#include "engine/physics/detail/convex_pieces.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

namespace jovra::physics {
namespace {

// The work is done on an integer grid, where "convex" and "collinear" have exact answers.
using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

constexpr double kCellsPerUnit = 20000;

/// Corners of one piece, as indices into the outline.
using Piece = std::vector<std::size_t>;

/// Positive for a left turn at b.
cInt Turn(const IntPoint& a, const IntPoint& b, const IntPoint& c) {
    return (b.X - a.X) * (c.Y - b.Y) - (b.Y - a.Y) * (c.X - b.X);
}

bool IsConvex(const Path& path) {
    for (std::size_t i = 0, n = path.size(); i < n; ++i)
        if (Turn(path[i], path[(i + 1) % n], path[(i + 2) % n]) < 0) return false;
    return true;
}

bool IsEar(const Path& path, const Piece& ring, std::size_t tip) {
    const IntPoint& a = path[ring[(tip + ring.size() - 1) % ring.size()]];
    const IntPoint& b = path[ring[tip]];
    const IntPoint& c = path[ring[(tip + 1) % ring.size()]];
    return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](std::size_t index) {
               const IntPoint& p = path[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

std::vector<Piece> Triangles(const Path& path) {
    std::vector<Piece> triangles;
    Piece ring(path.size());
    std::iota(ring.begin(), ring.end(), 0);
    for (std::size_t tip = 0, misses = 0; ring.size() >= 3 && misses < ring.size();) {
        tip %= ring.size();
        if (IsEar(path, ring, tip)) {
            triangles.push_back(
                {ring[(tip + ring.size() - 1) % ring.size()], ring[tip], ring[(tip + 1) % ring.size()]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++misses;
        }
        ++tip; // Also after a cut: a fan around one corner would be all slivers.
    }
    return triangles;
}

/// The union of two pieces over the edge that runs from `from` to `to` in the first; empty unless it is convex
/// and small enough.
Piece Joined(const Path& path, Piece first, Piece second, std::size_t from, std::size_t to) {
    if (first.size() + second.size() - 2 > b2_maxPolygonVertices) return {};
    std::ranges::rotate(first, std::ranges::find(first, to));
    std::ranges::rotate(second, std::ranges::find(second, from));
    first.insert(first.end(), second.begin() + 1, second.end() - 1);
    Path corners;
    for (const std::size_t index : first) corners.push_back(path[index]);
    return IsConvex(corners) ? first : Piece();
}

/// Removes every inner edge that convexity does not need. A piece that was swallowed is left empty.
void MergeNeighbours(const Path& path, std::vector<Piece>& pieces) {
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> pieceOfEdge;
    const auto claimEdges = [&](std::size_t index) {
        const Piece& piece = pieces[index];
        for (std::size_t i = 0; i < piece.size(); ++i) pieceOfEdge[{piece[i], piece[(i + 1) % piece.size()]}] = index;
    };
    for (std::size_t index = 0; index < pieces.size(); ++index) claimEdges(index);
    for (const auto& [edge, index] : pieceOfEdge) {
        const auto twin = pieceOfEdge.find({edge.second, edge.first});
        if (edge.first > edge.second || twin == pieceOfEdge.end()) continue;
        Piece joined = Joined(path, pieces[index], pieces[twin->second], edge.first, edge.second);
        if (joined.empty()) continue;
        pieces[twin->second].clear();
        pieces[index] = std::move(joined);
        claimEdges(index);
    }
}

Outline CornersOf(const Path& path, const Piece& piece) {
    Outline corners;
    for (std::size_t i = 0, n = piece.size(); i < n; ++i) {
        const IntPoint& p = path[piece[i]];
        if (Turn(path[piece[(i + n - 1) % n]], p, path[piece[(i + 1) % n]]) == 0) continue;
        corners.emplace_back(static_cast<float>(static_cast<double>(p.X) / kCellsPerUnit),
                             static_cast<float>(static_cast<double>(p.Y) / kCellsPerUnit));
    }
    return corners;
}

/// What lies left and right of an upright line through the middle one of its corners.
Paths Halves(const Path& path) {
    Path corners = path;
    std::ranges::sort(corners, {}, &IntPoint::X);
    const cInt cut = corners[corners.size() / 2].X;
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &IntPoint::Y);

    Paths halves;
    for (const cInt edge : {corners.front().X - 1, corners.back().X + 1}) {
        ClipperLib::Clipper clipper(ClipperLib::ioStrictlySimple);
        clipper.AddPath(path, ClipperLib::ptSubject, true);
        clipper.AddPath({{edge, bottom.Y - 1}, {cut, bottom.Y - 1}, {cut, top.Y + 1}, {edge, top.Y + 1}},
                        ClipperLib::ptClip, true);
        Paths half;
        clipper.Execute(ClipperLib::ctIntersection, half);
        halves.insert(halves.end(), half.begin(), half.end());
    }
    return halves;
}

void Decompose(const Path& path, std::vector<Outline>& result) {
    const bool isHole = !ClipperLib::Orientation(path);
    if (isHole) return;
    // Upright strips come first. As triangles, terrain would be a fan of slivers, each with a bounding box that takes
    // in everything that lies on the hill, and many with no share of its surface.
    if (path.size() > b2_maxPolygonVertices || !IsConvex(path)) {
        const Paths halves = Halves(path);
        if (std::ranges::all_of(halves, [&path](const Path& half) { return half.size() < path.size(); })) {
            for (const Path& half : halves) Decompose(half, result);
            return;
        }
    }
    std::vector<Piece> pieces = Triangles(path);
    MergeNeighbours(path, pieces);
    for (const Piece& piece : pieces)
        if (!piece.empty()) result.push_back(CornersOf(path, piece));
}

} // namespace

std::vector<Outline> ConvexPieces(std::span<const b2Vec2> outline) {
    Path tangled;
    for (const b2Vec2& p : outline) {
        tangled.emplace_back(std::llround(p.x * kCellsPerUnit), std::llround(p.y * kCellsPerUnit));
    }
    Paths simple;
    ClipperLib::SimplifyPolygon(tangled, simple, ClipperLib::pftNonZero);

    std::vector<Outline> result;
    for (const Path& path : simple) Decompose(path, result);
    return result;
}

} // namespace jovra::physics
