/*
 * Builds a physical world that a test steps by hand. The constructor registers a scene made of a
 * frame, the world services and a map loader, then opens it. Tests spawn items into it and move
 * time on by a sixtieth of a second with each `RunFrame`.
 */
#pragma once

#include "content/catalogue.h"
#include "content/maps/maps.h"
#include "content/shell/scene_frame.h"
#include "content/workshop/world_services.h"
#include "engine/audio/audio_system.h"
#include "engine/io/folders.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "shell/global_setting.h"
#include "shell/scene_change.h"
#include "world/controls/undo_behaviour.h"
#include "world/objects/properties.h"

#include <gtest/gtest.h>

namespace jovra {

/// A map with all that physical objects need, and no touch controls or menus.
class PropScene : public testing::Test {
protected:
    PropScene() {
        Folders().data = data_.Root();
        world.DefineScene("Props", [] {
            const SceneFrame frame = AddSceneFrame();
            AddWorldServices(frame.registry, frame.camera.Owner());
            frame.registry.undoBehaviourPublic = frame.registry.Owner().Add<UndoBehaviour>();
            AddMapLoader(NewObject("Map Loader"));
        });
        OpenMap("Default");
    }

    void OpenMap(std::string name) {
        // The scene's builder takes no arguments, so the map's name has to be in place before the
        // scene opens.
        ScenesTransitionVariables::mapName = std::move(name);
        world.OpenScene("Props");
        RunFrame();
    }

    void RunFrame() { world.RunFrame(1.f / 60); }

    static Ref<Object> Spawn(std::string_view item, Vec2 position, Vec2 velocity = {}) {
        Object& spawned = Clone(ItemTemplate(item), position);
        // An item without a body is still spawned, and its velocity is ignored.
        if (const Ref<Body> body = spawned.Get<Body>()) body->SetVelocity(velocity);
        return spawned;
    }

    static Properties& StateOf(const Ref<Object>& object) { return *object->Get<Properties>(); }
    static std::size_t TimesPlayed(std::string_view clip) { return Use<AudioSystem>().TimesPlayed(clip); }

private:
    // Declared before `world`, so that the folder is destroyed after it.
    TemporaryFolder data_;

protected:
    World world;
};

} // namespace jovra
