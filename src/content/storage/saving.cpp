/*
 * Gives a scene its save system and builds the dialog that names a save. AddSaveSystem fills in a
 * SaveSystem and registers it with a camera of its own. In the dialog, "Save" first applies the
 * name and then asks PendingSave to confirm, which has a second question at hand for replacing a
 * save.
 */
#include "content/storage/saving.h"

#include "content/catalogue.h"
#include "content/shell/dialogs.h"
#include "engine/render/camera.h"
#include "shell/announcer.h"
#include "shell/global_setting.h"
#include "shell/popups.h"
#include "storage/save_system.h"
#include "world/spawn/spawner.h"

namespace jovra {

namespace {

Object& LoadContainer() {
    Object& container = NewTemplate("Load Container");
    container.Add<SelfDestroyOnEnable>();
    return container;
}

} // namespace

void AddSaveSystem(GlobalSetting& registry, Object& hud) {
    constexpr float kClearOfTheDrawer = 100;
    auto& saves = registry.Owner().Add<SaveSystem>();
    saves.objectsIDs = TemplatesById();
    saves.loadContainer = Shared(LoadContainer);
    // AddLowToast returns the text component; the Announcer sits on the same object.
    saves.announcer = AddLowToast(hud, kClearOfTheDrawer).Get<Announcer>();
    saves.saveSound = "ui/saved";
    saves.copySound = "files/copy";
    registry.saveSystemPublic = saves;
    registry.saveCameraPublic = NewObject("Save Camera").Add<Camera>();
}

Object& SaveDialog() {
    const Dialog dialog =
        NewDialog({.title = "Name your save", .text = "It will be on the Saves page.", .yes = "Save", .no = "Cancel"});
    auto& apply = dialog.root.Add<SaveFileNameApply>();
    apply.text = AddNameField(dialog.body).label;
    auto& pending = dialog.root.Add<PendingSave>();
    pending.overwriteQuestion = AddConfirmation(dialog.root);
    pending.overwriteQuestion->confirmEvent.Bind(pending, &PendingSave::Overwrite);

    // The dialog closes itself once it has saved: it stays open while it refuses a name or asks about replacing a save.
    dialog.yes.onClick.Clear();
    dialog.yes.onClick.Bind(apply, &SaveFileNameApply::ApplySave);
    dialog.yes.onClick.Bind(pending, &PendingSave::Confirm);
    return dialog.root;
}

} // namespace jovra
