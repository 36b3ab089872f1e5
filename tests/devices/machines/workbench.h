/*
 * Gives the machine tests an origin and a facing, with helpers that place items, press menus and
 * measure motion relative to both. Tests speak of x ahead and y up; At and Ahead turn that into
 * world coordinates, so one set of expectations serves both runs.
 */
#pragma once

#include "devices/mechanic.h"
#include "support/building_site.h"

namespace jovra {

/// The sandbox, played by touches. Each test runs plain and mirrored: `At` counts x the way that its items face.
class Workbench : public BuildingSite, public testing::WithParamInterface<float> {
protected:
    Workbench() { game.Camera(At(0, 2), 4); }

    void Open(const std::string& map, Vec2 origin) {
        OpenMap(map);
        // The origin has to be set before the camera moves, because At reads it.
        origin_ = origin;
        game.Camera(At(0, 2), 4);
    }

    static float Facing() { return GetParam(); }
    static Vec2 Ahead(float x, float y) { return {x * Facing(), y}; }
    // With the origin at 80, At(3, 2) is (83, 2) plain and (77, 2) mirrored.
    Vec2 At(float x, float y) const { return origin_ + Ahead(x, y); }

    Ref<Object> Put(const std::string& item, float x, float y) {
        Object& spawned = game.Spawn(item, At(x, y));
        spawned.SetLocalScale(Vec2(Facing(), 1));
        spawned.SetPosition(At(x, y));
        return spawned;
    }

    Ref<Object> Fix(const std::string& item, float x, float y) {
        Ref<Object> fixed = Put(item, x, y);
        fixed->Get<Properties>()->Freeze();
        return fixed;
    }

    Ref<Object> Hang(const std::string& item, float x, float y) {
        Ref<Object> hanging = Floating(item, At(x, y));
        hanging->SetLocalScale(Vec2(Facing(), 1));
        return hanging;
    }

    /// Presses a row of the object's context menu.
    void Choose(const Ref<Object>& object, const char* row) {
        // The camera goes first, so that the object is in view for the taps. It stays there, and
        // game time runs on while the menu opens.
        game.Camera(object->Position(), 4);
        game.DoubleTap(object);
        game.Wait(0.25f);
        game.Tap(row);
    }

    void Link(const char* tool, const Place& from, const Place& to) {
        ChooseTool(tool);
        game.Drag(from, to);
        // Later taps and drags must move things again instead of linking them.
        ChooseTool("Move");
    }

    static float PowerOf(const Ref<Object>& device) { return device->GetBelow<Mechanic>()->activationInput; }
    static Vec2 VelocityOf(const Ref<Object>& object) { return object->Get<Body>()->Velocity(); }
    static float SpeedAhead(const Ref<Object>& object) { return VelocityOf(object).x * Facing(); }
    static float TiltOf(const Ref<Object>& object) { return std::abs(AngleBetween(0, object->Angle())); }

private:
    Vec2 origin_{80, 0};
};

inline std::string NameOfFacing(const testing::TestParamInfo<float>& run) {
    return run.param > 0 ? "Plain" : "Mirrored";
}

} // namespace jovra
