/*
 * Turns the object on the stage into a mod record and writes it as JSON text, and applies a record
 * that has been read back onto that object. A save packs the object, tries the text on a copy,
 * writes the file and then drops the loaded template. A load first fills the editor's file data
 * from the record's header, then applies the parts and last the id. Both directions take their
 * object from the stage into objectToConvert at the start, and share the class-wide file data of
 * ModEditor.
 */
#include "mods/editor/mod_packer.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "living/head.h"
#include "living/pixel.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/stage.h"
#include "mods/mod_loader.h"
#include "mods/mod_memory.h"
#include "mods/mod_reader.h"
#include "shell/announcer.h"
#include "shell/names.h"
#include "shell/popups.h"
#include "storage/file_gate.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr Color kSavedColor{0.831f, 0.831f, 0.831f, 1};

Announcer& Toast() {
    return *ModEditor::showDebugText->Get<Announcer>();
}

/// A glow picture can have any size, but counts only over the main one.
TexturePtr MaskOver(const Texture& picture, const TexturePtr& mask) {
    // A missing mask passes through as null, and one of the right size is shared rather than
    // copied.
    if (!mask || mask->Size() == picture.Size()) return mask;
    // Each side takes the smaller of the two, so the copy below reads no texel outside the mask: a
    // 64 by 20 mask over a 32 by 32 picture becomes 32 by 20.
    auto cut =
        std::make_shared<Texture>(std::min(mask->Width(), picture.Width()), std::min(mask->Height(), picture.Height()));
    for (int y = 0; y < cut->Height(); ++y)
        for (int x = 0; x < cut->Width(); ++x) cut->SetTexel(x, y, mask->GetTexel(x, y));
    return cut;
}

// Eyes and blood come once from the head, while the loop adds one part, one second and one third
// texture for each HumanController. The three lists therefore share one order, and an index means
// the same body part in all of them. Each part needs a Pixel with both inner sprites set.
void PackLiving(Object& root, ModObjectN& record) {
    const Head& head = *root.GetBelow<Head>();
    const Pixel& face = *head.Get<Pixel>();
    ModHumanData& human = record.modHuman.emplace_back();
    human.canBlink = face.canBlink;
    human.eyeLid = face.targetColor;
    human.bloodColor = head.color;
    human.eyePos = face.targetPixels;

    for (const Ref<HumanController>& part : root.GetAllBelow<HumanController>()) {
        const Pixel& layers = *part->Get<Pixel>();
        record.parts.push_back(ModPacker::SetPart(part->Owner()));
        human.secondTextures.push_back(mod_text::TextureToAscii(*layers.secondSprite->texture));
        human.thirdTextures.push_back(mod_text::TextureToAscii(*layers.thirdSprite->texture));
    }
}

/// Reads the text back onto a throwaway copy of the object, as the loader would.
Outcome CheckReadable(const std::string& text, Object& object) {
    const std::optional<ModObjectN> record = FromJson<ModObjectN>(text);
    if (!record) return {"The mod is too large"};
    Object& scratch = CloneTemplate(object);
    // Asked for before the reading starts, so that each way out gives the copy up, the exception
    // included. The steps below still use the copy, and so count on the destruction not taking
    // effect at once.
    Destroy(scratch);
    try {
        ModReader{ModEditor::physicMaterials}.Apply(*record, scratch);
    } catch (const CorruptMod& corrupt) {
        return {corrupt.what()};
    }
    // The loader takes such a mod, but it would fall through the ground.
    if (const std::vector<std::string> shapeless = ShapelessColliders(scratch); !shapeless.empty())
        return {shapeless.front() + " has no area"};
    return {};
}

// Used for loading onto the stage, with the glow painted as Patchwork; the check before a save
// leaves that choice at the reader's default.
ModReader EditorReader() {
    return {ModEditor::physicMaterials, mod_text::GlowPaint::Patchwork};
}

/// The record's header becomes the editor's file data.
void ReadFileData(const ModHeader& record, SpritePtr icon, const std::string& fileName) {
    ModEditor::iconSprite = std::move(icon);
    ModEditor::fileName = ModName(fileName);
    ModEditor::type = record.type;
    ModEditor::category = record.category;
    ModEditor::customCategory = record.customCategory;
}

} // namespace

void ModPacker::ConvertObjectToJson() {
    // An empty stage has nothing to save, and a save that still waits for the former file must not
    // be joined by a second one.
    if (!ModEditor::StagedObject() || saving_.IsRunning()) return;
    // The id that the replaced file holds is kept.
    if (FileGate::Instance().Facts(ModFile(ModEditor::fileName))->IsReading())
        saving_ = Run(SaveOnceRead());
    else
        Save();
}

// Looks again once a frame, so the editor keeps running while the former file is being read.
Task ModPacker::SaveOnceRead() {
    const Path file = ModFile(ModEditor::fileName);
    while (FileGate::Instance().Facts(file)->IsReading()) co_await EndOfFrame();
    Save();
}

void ModPacker::Save() {
    objectToConvert = ModEditor::StagedObject();
    // The stage may have been emptied while the coroutine waited, so it is asked again here.
    if (!objectToConvert) return;
    Log("Started converting");
    // Has to come before Pack, which dereferences the icon.
    if (!ModEditor::iconSprite) ModEditor::iconSprite = ModEditor::defaultIconSprite;

    const ModObjectN record = Pack();
    Log("{}", record.parts.size());
    // Returning here also skips OverWrite, so a refused save leaves the loaded template in use.
    if (const Outcome written = Write(record); !written) return Toast().Failure("Not saved: " + written.error);
    OverWrite(); // Another program may have deleted the file, so a new one can have a template to replace too.
    Log("Ended converting");
    Toast().Announce("Saved", kSavedColor, savedSound);
}

void ModPacker::OverWrite() {
    UnloadMod(ModEditor::fileName);
}

void ModPacker::ConvertJsonToObject(const std::string& fileName, const ModRecord* record, ModPictures& pictures) {
    objectToConvert = ModEditor::StagedObject();
    try {
        // Thrown so that an unreadable file ends in the same log and toast as a corrupted one.
        if (!record) throw CorruptMod("The file cannot be read");
        if (const ModObjectN* current = std::get_if<ModObjectN>(record)) {
            // The header goes first, so when a part turns out corrupted, the name, page, category
            // and icon are already those of the new file.
            ReadFileData(*current, pictures.ReadIcon(*current), fileName);
            EditorReader().Apply(*current, *objectToConvert, pictures);
            ModReader::ApplyId(*current, fileName, *objectToConvert);
        } else {
            ConvertJsonToObjectOld(std::get<ModObject>(*record), fileName);
        }
    } catch (const CorruptMod& corrupt) {
        Log(corrupt.what());
        Toast().Failure("Corrupted mod");
    }
}

void ModPacker::ConvertJsonToObjectOld(const ModObject& record, const std::string& fileName) {
    ReadFileData(record, ModReader::ReadIcon(record), fileName);
    EditorReader().Apply(record, *objectToConvert);
    ModReader::ApplyId(record, fileName, *objectToConvert);
}

ModPart ModPacker::SetPart(const Object& part) {
    const Properties& properties = *part.Get<Properties>();
    const Sprite& sprite = MainSpriteOf(part);
    const Texture& picture = *sprite.texture;

    ModPart packed;
    packed.mainTexture = mod_text::TextureToAscii(picture);
    packed.pixelsPerUnit = sprite.pixelsPerUnit;
    packed.mainTextureWidth = picture.Width();
    packed.mainTextureHeight = picture.Height();
    packed.collidersJson = CollidersToTexts(part, ModEditor::physicMaterials);
    // The mask is cut first, so the map never reaches beyond the width and height stored above.
    packed.glowMap = mod_text::MapToArray(MaskOver(picture, properties.meltMap), properties.canGlow);
    packed.grabPosition = GetGrabPosition(properties);
    packed.canBeTaken = properties.canBeTaken;
    packed.canGlow = properties.canGlow;
    packed.canBurn = properties.canBurn;
    // Floating is told by the layer that the part is on, with one such layer for objects and one
    // for living parts.
    packed.canFloat = part.Layer() == layers::Floating || part.Layer() == layers::FloatingLiving;
    return packed;
}

// A marker that is the part itself does not count, since its local position would tell where the
// part sits in its parent and not where it is held.
Vec3 ModPacker::GetGrabPosition(const Properties& properties) {
    const Ref<Object>& marker = properties.grabTransform;
    return properties.canBeTaken && marker && marker != properties.Owner() ? marker->LocalPosition3() : Vec3();
}

std::string ModPacker::GetUniqueId() {
    const std::shared_ptr<const FileFacts> former = FileGate::Instance().Facts(ModFile(ModEditor::fileName));
    // The facts' id is the stored one whole, where their header's is cut to be shown.
    return former->IsUsable() && !former->header.uniqueId.empty() ? former->id : NewModId(ModEditor::fileName);
}

// Each unit is XORed with its right neighbour, which is still unchanged at that moment, and the
// last one stays as it is: 1, 2, 3 becomes 3, 1, 3. Undoing it has to run from the end: 3, then
// 1^3 = 2, then 3^2 = 1. Writing the bound as i + 1 keeps an empty text from wrapping size() - 1
// around.
std::u16string ModPacker::EncryptJson(std::u16string json) {
    for (std::size_t i = 0; i + 1 < json.size(); ++i) json[i] ^= json[i + 1];
    return json;
}

// Needs the icon and objectToConvert to be set, which Save sees to.
ModObjectN ModPacker::Pack() const {
    const Texture& icon = *ModEditor::iconSprite->texture;
    ModObjectN record;
    record.convertVersion = kModVersion;
    record.modType = ModEditor::objectMode;
    record.uniqueId = GetUniqueId();
    record.type = ModEditor::type;
    record.category = ModEditor::category;
    record.customCategory = ModEditor::customCategory;
    record.isActivated = true;
    record.icon = EncodePng(icon);
    record.iconWidth = icon.Width();
    record.iconHeight = icon.Height();
    // A living mod gets one ModHumanData and a part for each limb controller; a single object gets
    // exactly one part and leaves modHuman empty.
    if (ModEditor::IsLiving())
        PackLiving(*objectToConvert, record);
    else
        record.parts.push_back(SetPart(*objectToConvert));
    return record;
}

// Everything that can refuse the record comes before WriteText, so a refusal leaves the old file
// untouched. The text that is tried on the copy is the very one that is written.
Outcome ModPacker::Write(const ModObjectN& record) const {
    if (!Contains(ModEditor::types, record.type)) return {"Choose a page under Info"};
    // The mod that this file held gives up its room.
    if (std::string refusal = MemoryRefusal(ModMemory(record), LoadedModsMemory(ModEditor::fileName)); !refusal.empty())
        return {std::move(refusal)};
    const std::string text = ToJson(record);
    if (Outcome readable = CheckReadable(text, *objectToConvert); !readable) return readable;
    return WriteText(ModFile(ModEditor::fileName), text);
}

// Raises one of the two events and writes nothing itself; with an empty stage it raises neither.
void CheckObjectBeforeSave::Check() {
    if (!ModEditor::StagedObject()) return;
    const Path file = ModFile(ModEditor::fileName);
    Log(file.string());
    if (FileExists(file)) {
        Log(ModEditor::fileName);
        overwriteEvent.Raise();
    } else {
        writeEvent.Raise();
    }
}

} // namespace jovra
