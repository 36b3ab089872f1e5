#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"
#include "mods/mod_files.h"

namespace jovra {

class ModPictures;
class Properties;

/// Writes the object on the stage as a mod file, and reads one onto it. It sits on the editor's camera.
class ModPacker : public Component {
public:
    Ref<Object> objectToConvert;
    SoundClip savedSound;

    /// Writes the file that the editor's file data name, once the file that it replaces has been read, beside the
    /// frames. The toast says "Saved", or why not; the old file then stays.
    void ConvertObjectToJson();
    /// Drops the loaded template of the mod being saved, so that the loader builds it anew.
    void OverWrite();
    /// Reads the document of a file of either shape onto the stage, with its pictures decoded ahead. None stands for a
    /// file that could not be read. A corrupted one leaves what had been read by then.
    void ConvertJsonToObject(const std::string& fileName, const ModRecord* record, ModPictures& pictures);

    static ModPart SetPart(const Object& part);
    /// Local; zero for a part that cannot be taken.
    static Vec3 GetGrabPosition(const Properties& properties);
    /// The id in the file that is being replaced, by which saves know the mod, or else a new one.
    static std::string GetUniqueId();
    /// Scrambles a text without a key, for the code fields on the maps. Mod files do not pass through it.
    static std::u16string EncryptJson(std::u16string json);

private:
    Task SaveOnceRead();
    void Save();
    void ConvertJsonToObjectOld(const ModObject& record, const std::string& fileName);
    ModObjectN Pack() const;
    /// Refuses what the loader would refuse.
    Outcome Write(const ModObjectN& record) const;

    Routine saving_;
};

/// Stands in front of the writer, and tells a new file from an existing one.
class CheckObjectBeforeSave : public Component {
public:
    Event<> overwriteEvent;
    Event<> writeEvent;

    void Check();
};

} // namespace jovra
