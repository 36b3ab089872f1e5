#pragma once

#include "engine/audio/audio_system.h"
#include "engine/physics/body.h"
#include "playtest/playtest.h"
#include "shell/names.h"
#include "support/near.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/slow_motion.h"
#include "world/objects/properties.h"

#include <fmt/format.h>

namespace jovra {

/// The real sandbox, played by touch. From x = 46 to 56 and y = 0.5 to 6.5 no control is in the way.
class BuildingSite : public testing::Test {
protected:
    BuildingSite() { OpenMap("Default"); }

    void OpenMap(const std::string& map, Vec2 view = {50, 3.5f}) {
        game.Scene("Sandbox", map);
        game.Tap("Hide");
        game.Wait(0.4f);
        game.Camera(view, 5);
    }

    /// Presses a button of the time bar, and waits until that has taken hold.
    void SetTime(const char* button) {
        game.Tap(button);
        ASSERT_TRUE(game.WaitUntil([] { return TimeScale() == FindFirst<SlowMotion>()->target; }, 2));
    }

    void ChooseTool(const char* tool) {
        game.Tap("Tools");
        game.Tap(tool);
        game.Wait(0.5f);
    }

    /// An item that stays where it is put until something pulls at it.
    Ref<Object> Floating(const std::string& item, Vec2 at) {
        Object& object = game.Spawn(item, at);
        StateOf(object).gravity = false;
        game.Frames(1);
        object.SetPosition(at);
        object.Get<Body>()->SetVelocity({});
        return object;
    }

    /// Opens the select rectangle with a long press, and pulls it out.
    void Select(Vec2 from, Vec2 to) {
        game.Down(0, from);
        game.Wait(0.3f);
        game.Move(0, to);
        game.Up(0);
    }

    static std::vector<Ref<Object>>& Selection() { return CameraMovementForPhone::Main()->selectedObjects; }
    static Properties& StateOf(const Ref<Object>& object) { return *object->Get<Properties>(); }
    static std::size_t TimesPlayed(std::string_view clip) { return Use<AudioSystem>().TimesPlayed(clip); }

    Playtest game;
};

} // namespace jovra
