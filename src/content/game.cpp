/*
 * Registers a builder for each of the game's four scenes and opens the main menu.
 */
#include "content/game.h"

#include "content/editor/mod_editor.h"
#include "content/menu/main_menu.h"
#include "content/sandbox/sandbox.h"
#include "content/secrets/lab.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/adverts.h"
#include "mods/mod_files.h"
#include "shell/names.h"

namespace jovra {

void StartGame(const GameOptions& options) {
    Use<ui::Adverts>().adUnit = options.adUnit;
    // A failure is logged and the game starts all the same.
    if (const Outcome made = MakeFolder(ModsFolder()); !made) Log(made.error);

    World& world = World::Current();
    // The link is copied into the closure, because `options` may be gone when the menu is built
    // again.
    world.DefineScene(scenes::MainMenu, [link = options.link] { BuildMainMenu(link); });
    world.DefineScene(scenes::Sandbox, BuildSandbox);
    world.DefineScene(scenes::ModEditor, BuildModEditor);
    world.DefineScene(scenes::Lab, BuildLab);
    world.OpenScene(scenes::MainMenu);
}

} // namespace jovra
