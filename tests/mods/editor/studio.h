#pragma once

#include "engine/core/log.h"
#include "engine/io/picture.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/builders.h"
#include "engine/ui/interface.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/mod_files.h"
#include "playtest/playtest.h"
#include "shell/names.h"
#include "shell/popups.h"
#include "support/near.h"
#include "world/objects/properties.h"

#include <gtest/gtest.h>

namespace jovra {

/// The game, with the moves that a player makes in the mod editor.
class Studio : public testing::Test, public Playtest {
protected:
    static constexpr Rgba8 kRed{255, 0, 0, 255};

    static void Install(const std::string& name) {
        ASSERT_TRUE(CopyFile(Path(JOVRA_TEST_DATA) / "Mods" / (name + kModExtension), ModFile(name)));
    }
    static void PutInGallery(const std::string& file, const Texture& picture) {
        ASSERT_TRUE(WriteBytes(Folders().pictures / file, EncodePng(picture)));
    }

    static Object& Edited() { return *ModEditor::selectedObject; }
    static const Sprite& Shown() { return *Edited().Get<SpriteRenderer>()->sprite; }
    static std::string Toast() { return ModEditor::showDebugText->Get<ui::Label>()->text; }
    static ModObjectN Stored(const std::string& name) { return ReadRecord<ModObjectN>(ModFile(name)).value(); }
    /// The length of a screen pixel on the stage.
    static float PixelLength() { return 2 * ModEditor::mainCamera->size / ModEditor::mainCamera->PixelSize().y; }

    void TapAll(std::initializer_list<const char*> controls) {
        for (const char* control : controls) Tap(control);
    }

    /// Taps a starter or a saved mod, and waits for the view to settle.
    void Choose(const std::string& choice) {
        Tap(choice);
        Wait(0.6f);
    }
    void Edit(const std::string& choice) {
        Scene(scenes::ModEditor);
        Choose(choice);
    }
    void CloseMod() {
        TapAll({"Close", "Close it"});
        Wait(0.5f);
    }

    /// From the main menu to the editor, and back and on to a map, all by its buttons.
    void WalkIn() {
        Tap("Mod editor");
        Wait(1.5f);
    }
    void WalkOutTo(const std::string& map) {
        TapAll({"Exit", "Close it"});
        Wait(1.5f);
        Tap(map);
        Wait(1.5f);
    }

    /// Types into a field, and ends the edit with a tap on the bare stage.
    void Enter(const Place& field, const std::string& text) {
        Tap(field);
        Type(text);
        Tap(Pixels{{130, 300}});
    }

    void PickColor(const char* button, const std::string& hex) {
        TapAll({button, "Hex"});
        Type(hex);
        Tap("Apply");
        Wait(0.4f);
    }

    /// A control in the collider list's row `index`.
    static Object& InRow(int index, std::string_view name) {
        return *ModEditor::builder->Find("Rows")->Child(index)->Find(name);
    }
    void ChooseInRow(int index, std::string_view dropdown, const char* option) {
        Tap(InRow(index, dropdown));
        Tap(option);
    }
};

} // namespace jovra
