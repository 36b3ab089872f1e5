#pragma once

#include "devices/mechanic.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics.h"
#include "playtest/playtest.h"
#include "world/objects/properties.h"

#include <gtest/gtest.h>

namespace jovra {

/// The sandbox, played by touches. Each test runs plain and mirrored: `At` counts x the way that its items face.
class Workbench : public testing::TestWithParam<float> {
protected:
    Workbench() { Open("Default", {80, 0}); }

    void Open(const std::string& map, Vec2 origin) {
        game.Scene(scenes::Sandbox, map);
        game.Tap("Hide");
        origin_ = origin;
        game.Camera(At(0, 2), 4);
    }

    static float Facing() { return GetParam(); }
    static Vec2 Ahead(float x, float y) { return {x * Facing(), y}; }
    Vec2 At(float x, float y) const { return origin_ + Ahead(x, y); }

    Ref<Object> Put(const std::string& item, float x, float y) {
        Object& spawned = game.Spawn(item, At(x, y));
        spawned.SetLocalScale(Vec2(Facing(), 1));
        spawned.SetPosition(At(x, y));
        return spawned;
    }

    Ref<Object> Fix(const std::string& item, float x, float y) {
        const Ref<Object> fixed = Put(item, x, y);
        fixed->Get<Properties>()->Freeze();
        return fixed;
    }

    Ref<Object> Hang(const std::string& item, float x, float y) {
        const Ref<Object> hanging = Put(item, x, y);
        hanging->Get<Properties>()->gravity = false;
        hanging->Get<Body>()->SetGravityScale(0);
        hanging->Get<Body>()->SetVelocity({});
        return hanging;
    }

    /// Presses a row of the object's context menu.
    void Choose(const Ref<Object>& object, const char* row) {
        game.Camera(object->Position(), 4);
        game.DoubleTap(object);
        game.Wait(0.25f);
        game.Tap(row);
    }

    void TakeTool(const char* tool) {
        game.Tap("Tools");
        game.Wait(0.4f);
        game.Tap(tool);
        game.Wait(0.4f);
    }

    void Link(const char* tool, const Place& from, const Place& to) {
        TakeTool(tool);
        game.Drag(from, to);
        TakeTool("Move");
    }

    static float PowerOf(const Ref<Object>& device) { return device->GetBelow<Mechanic>()->activationInput; }
    static Vec2 VelocityOf(const Ref<Object>& object) { return object->Get<Body>()->Velocity(); }
    static float SpeedAhead(const Ref<Object>& object) { return VelocityOf(object).x * Facing(); }
    static float TiltOf(const Ref<Object>& object) { return std::abs(AngleBetween(0, object->Angle())); }
    static std::size_t TimesPlayed(std::string_view clip) { return Use<AudioSystem>().TimesPlayed(clip); }

    Playtest game;

private:
    Vec2 origin_;
};

inline std::string NameOfFacing(const testing::TestParamInfo<float>& run) {
    return run.param > 0 ? "Plain" : "Mirrored";
}

} // namespace jovra
