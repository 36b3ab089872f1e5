/*
 * Builds the two choosers that fill the editor's stage, one with templates for a new mod and one
 * with saved mods. A saved choice goes through Open to the coroutine Opening, which waits for the
 * file and its decoded pictures, places a default object, has ModPacker apply the record and
 * starts editing. While that runs, opened_ blocks other choices; reading_ tells OnFrame when the
 * list needs rebuilding. Neither way places anything while the preview has a child.
 */
#include "mods/editor/choosers.h"

#include "engine/core/letters.h"
#include "engine/core/worker.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/builders.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/mod_packer.h"
#include "mods/editor/stage.h"
#include "mods/mod_reader.h"
#include "storage/file_gate.h"
#include "world/spawn/spawn_menu_sorting.h"

namespace jovra {

namespace {

constexpr std::size_t kButtonsInRow = 3;
/// More than a choice's card shows, even at its smallest letters.
constexpr std::size_t kShownNameCharacters = 24;

/// Returns the button's child 0.
Object& AddChoice(const Ref<Object>& buttonTemplate, Object& parent, std::string name, SpritePtr picture) {
    Object& face = *Clone(buttonTemplate, parent).Child(0);
    face.Child(1)->Get<ui::Image>()->sprite = std::move(picture);
    face.GetBelow<ui::Label>()->text = std::move(name);
    return face;
}

SpritePtr IconOf(const FileFacts& facts) {
    // A file still being read gets no picture; the placeholder is for one that has been read and
    // has no icon.
    if (facts.IsReading()) return nullptr;
    static const SpritePtr placeholder = MakeSprite(PlaceholderTexture());
    return facts.icon ? facts.icon : placeholder;
}

/// Lets the gate drop the document once the opening is over, however it ends.
struct HeldDocument {
    Path file;

    ~HeldDocument() { FileGate::Instance().Release(file); }
};

ModPictures DecodedPictures(const std::shared_ptr<const ModRecord>& record, std::stop_token stop) {
    ModPictures pictures;
    // A record that holds another alternative yields an empty set of pictures.
    if (const ModObjectN* current = std::get_if<ModObjectN>(record.get())) pictures.DecodeAll(*current, stop);
    return pictures;
}

} // namespace

void SelectPrefab::OnStart() {
    int mode = 0;
    for (const SelectGameobjectType& group : selectGameobjects) {
        Object& section = Clone(verticalContainer, container);
        section.GetBelow<ui::Label>()->text = group.type;
        Object& grid = section.GetBelow<ui::Grid>()->Owner();
        for (const auto& [original, icon] : group.selectGameobjects) {
            SpawnModPrefab& choice = *AddChoice(selectButton, grid, original->name, icon).Get<SpawnModPrefab>();
            choice.prefabToSpawn = original;
            // Groups count from 0 in list order, so reordering selectGameobjects changes the mode
            // that its templates are placed with.
            choice.mode = mode;
        }
        ++mode;
    }
    ShowChoosers();
}

void SpawnModPrefab::SpawnPrefab() {
    if (ModEditor::preview->ChildCount() > 0) return;
    PlaceOnStage(*prefabToSpawn, mode);
    ModEditor::fileName = ModEditor::kDefaultName;
    ModEditor::type = ModEditor::kDefaultType;
    ModEditor::category = ModEditor::kDefaultCategory;
    BeginEditing();
}

void SelectLoadedPrefab::Get() {
    for (Object& row : container->Children()) Destroy(row);
    fileNames = SpawnMenuSorting::GetList(false);
    reading_.clear();

    Ref<Object> row;
    std::size_t count = 0;
    for (const std::string& name : fileNames) {
        const std::shared_ptr<const FileFacts> facts = FileGate::Instance().Facts(ModsFolder() / name);
        // Skipped before counting, so a refused file leaves no gap in its row.
        if (facts->state == FileFacts::State::Refused) continue;
        // A new row starts at counts 0, 3, 6 and so on.
        if (count++ % kButtonsInRow == 0) row = Clone(verticalContainer, container);
        const std::string shownName = CutToCharacters(ModName(name), kShownNameCharacters);
        Object& face = AddChoice(selectButton, *row, shownName, IconOf(*facts));
        face.Get<SpawnModPrefabLoaded>()->fileName = name;
        // The mod being opened counts as unread even when its file is ready, so its note stays
        // until Opening ends.
        const bool isRead = !facts->IsReading() && name != opened_;
        face.Find("Reading")->SetActive(!isRead);
        face.Get<ui::Button>()->interactable = isRead && !IsOpening();
        if (facts->IsReading()) reading_.push_back(name);
    }
    emptyNote->SetActive(count == 0);
    // Fills up the last row: four choices get two spacers. With none the loop does not run, so the
    // null row is never used.
    for (; count % kButtonsInRow != 0; ++count) ui::AddSpacer(row);
}

void SelectLoadedPrefab::OnFrame() {
    FileGate& gate = FileGate::Instance();
    // One finished file is enough to rebuild everything, and Get then collects reading_ anew. With
    // nothing being read this does no work.
    if (std::ranges::any_of(reading_,
                            [&](const std::string& name) { return !gate.Facts(ModsFolder() / name)->IsReading(); }))
        Get();
}

void SelectLoadedPrefab::Open(const SpawnModPrefabLoaded& choice) {
    if (IsOpening() || ModEditor::preview->ChildCount() > 0) return;
    // Set before Get, which reads it to show the note and disable the buttons.
    opened_ = choice.fileName;
    Run(Opening(choice.fileName, choice.defaultGameObject, choice.defaultLivingGameObject));
    Get();
}

// The parameters are copies because Open rebuilds the list, destroying the button that holds the
// choice, while this may still be waiting.
Task SelectLoadedPrefab::Opening(std::string fileName, Ref<Object> single, Ref<Object> living) {
    FileGate& gate = FileGate::Instance();
    const HeldDocument held{ModsFolder() / fileName};
    // The wait ends with a record, or with null once the file is no longer being read. A null
    // record skips decoding and takes the single default.
    std::shared_ptr<const ModRecord> record;
    while (!(record = gate.Mod(held.file)) && gate.Facts(held.file)->IsReading()) co_await EndOfFrame();

    ModPictures pictures;
    if (record) {
        // The worker holds its own share of the record, which keeps it alive for as long as the
        // decoding needs it.
        Worker<ModPictures> decoding([record](std::stop_token stop) { return DecodedPictures(record, stop); });
        while (!decoding.IsDone()) co_await EndOfFrame();
        pictures = decoding.Take();
    }

    // Cleared before the last Get, so that the rebuilt choices can be pressed again.
    opened_.clear();
    // A new mod may have been put on the stage meanwhile.
    if (ModEditor::preview->ChildCount() == 0) {
        const ModObjectN* current = record ? std::get_if<ModObjectN>(&*record) : nullptr;
        if (current && current->modType == kLivingMod)
            PlaceOnStage(*living, kLivingMod);
        else
            PlaceOnStage(*single, kSingleMod);
        ModEditor::mainCamera->Get<ModPacker>()->ConvertJsonToObject(fileName, record.get(), pictures);
        BeginEditing();
    }
    Get();
}

void SpawnModPrefabLoaded::SpawnPrefab() {
    ModEditor::selectPrefabLoaded->Get<SelectLoadedPrefab>()->Open(*this);
}

} // namespace jovra
