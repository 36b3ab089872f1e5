#pragma once

#include "engine/core/object.h"
#include "storage/save_records.h"
#include "storage/saved_link.h"

#include <map>

namespace jovra {

class HumanController;
class Properties;

/// Whether it is marked as having no template in the list of saveable ones, and is no mod either.
bool IsUnlisted(const Object& object);

/// Turns a selection into the entries of a save. It changes nothing in the scene.
class SaveWriter {
public:
    /// Each selected object stands for its whole hierarchy. What cannot be saved is left out.
    SaveWriter(std::vector<Ref<Object>> selection, std::vector<SavedLink> pendingLinks);

    const std::vector<Ref<Object>>& Roots() const { return roots_; }
    /// The point that the positions in the file count from.
    Vec3 Centre() const { return centre_; }

    std::vector<SaveObjectsContainer> Entries() const;

private:
    void Number(Object& root);
    int IndexOfObject(const Ref<Object>& object) const;

    SaveObject RootRecord(Object& root) const;
    SaveObjectChild PartRecord(Object& part) const;
    SaveObject CommonRecord(Object& object) const;
    HumanData GetHumanData(const HumanController& part) const;
    std::vector<ConstraintSaveData> GetConstraints(const Properties& properties) const;
    std::vector<CollisionIgnore> GetCollisionIgnores(const Properties& properties) const;

    std::vector<Ref<Object>> selection_;
    std::vector<SavedLink> pendingLinks_;
    std::vector<Ref<Object>> roots_;
    Vec3 centre_{};
    std::map<EntityId, int> saveIds_; ///< The object index of each object with `Properties`.
};

} // namespace jovra
