#pragma once

#include "engine/core/object.h"
#include "storage/save_records.h"

#include <span>

// Putting saved state back into fresh copies of templates. Whatever in a record does not fit is skipped.

namespace jovra {

class HumanController;
class Mechanic;
class Properties;

/// False for a scale that would flatten the object's colliders.
bool HasUsableScale(const SaveObject& record);
void SetPose(Object& object, const SaveObject& record);

/// The template id, layer, gravity, freezing and joints.
void SetProperties(Properties& properties, const SaveObject& saveObject);

/// Changes nothing unless the device has as many parameters as were saved.
void SetMechanicData(const MechanicData& mechanicData, Mechanic& mechanic);

/// Restores the body parts of one load.
class HumanRestorer {
public:
    HumanRestorer(int versionId, std::span<const Ref<Object>> templates)
        : versionId_(versionId), templates_(templates) {}

    /// Returns the pieces of clothing that it put on.
    std::vector<Ref<Object>> Restore(HumanController& part, const HumanData& data);
    /// How many parts kept their template's skin, as the file's did not fit them.
    int UnusedSkins() const { return unusedSkins_; }
    /// How many parts kept their template's skin, as the load had decoded as many skins as it may.
    int SkinsOverCap() const { return skinsOverCap_; }

private:
    void RestoreSkin(HumanController& part, const HumanData& data);
    Ref<Object> PutOn(HumanController& part, int templateId) const;

    int versionId_;
    std::span<const Ref<Object>> templates_;
    std::int64_t skinPixels_ = 0; ///< Decoded so far.
    int unusedSkins_ = 0;
    int skinsOverCap_ = 0;
};

/// The template with that id; none when there is no such template.
Ref<Object> TemplateAt(std::span<const Ref<Object>> templates, int id);

} // namespace jovra
