#pragma once

#include "storage/restore.h"
#include "storage/saved_link.h"

namespace jovra {

/// One rebuild of one file. Its operations are called in the order in which they are declared.
class SaveLoader {
public:
    /// Both must outlive it. A preview gets the looks of the save, but none of its physical state.
    SaveLoader(const SaveObjectDataContainer& file, std::span<const Ref<Object>> templates, bool loadPreview);

    void BuildInto(Object& container);
    void RestoreHolds() const;
    /// The links whose ends both came back, for the joint tool to make again.
    std::vector<SavedLink> Links() const;
    void AttachWeldedObjects() const;

    /// The parts of the templates that the file does not hold. They are switched off, for the caller to destroy.
    const std::vector<Ref<Object>>& RemovalList() const { return removalList_; }
    int UnusedSkins() const { return humans_.UnusedSkins(); }
    int SkinsOverCap() const { return humans_.SkinsOverCap(); }
    /// The ids of the mods that the file holds but that are not loaded, each once, in the order of the file.
    const std::vector<std::string>& LackingMods() const { return lackingMods_; }

private:
    /// What an object index names. A record that was skipped keeps its slot, so that the later ones stay true.
    struct Slot {
        const SaveObject* record;
        Ref<Object> object{};
        bool isEntry = false;
        bool isWelded = false; ///< It is, or is a part of, an entry that the file attaches to another.
    };

    /// The parts of a fresh copy that no record has claimed yet.
    using Candidates = std::vector<Ref<Object>>;

    void BuildEntry(const SaveObjectsContainer& entry, Object& container);
    void SkipEntry(const SaveObjectsContainer& entry);
    Ref<Object> FindTemplate(const SaveObject& record) const;
    void BuildParts(const SaveObjectsContainer& entry, Object& top);
    Slot MatchPart(const SaveObjectChild& record, Object& top, Candidates& candidates);
    void Restore(Object& object, const SaveObject& record) const;

    const Slot* SlotAt(int index) const;
    Ref<Object> ObjectAt(int index) const;

    const SaveObjectDataContainer& file_;
    std::span<const Ref<Object>> templates_;
    bool loadPreview_;
    HumanRestorer humans_;
    std::vector<Slot> saveIds_;
    std::vector<Ref<Object>> removalList_;
    Candidates weldedParts_; ///< Their records come later, among those of what they are welded into.
    std::vector<std::string> lackingMods_;
};

} // namespace jovra
