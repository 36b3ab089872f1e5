#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"

namespace jovra {

class HumanController;

/// Something that goes onto the body part it touches: it gives up its body and joints and becomes a child of the part.
class WornItem : public Component {
public:
    Ref<Object> trgObject; ///< The part it is worn on.
    std::vector<SoundClip> wearSounds;
    float sortingPos = 1; ///< How much nearer the camera than its part it sits.
    bool weared = false;

    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;
    /// Takes its id off the part's list.
    void OnDestroy() override;

protected:
    /// A loose item has met a body part. Tells whether that settles the matter.
    virtual bool Offer(HumanController& part) = 0;

    bool CanBeWorn() const;
    /// Moves onto the middle of the part, and lists `templateId` among its clothes.
    void AttachTo(HumanController& part, int templateId);
    void PlayWearSound();

private:
    bool IsLoose() const;
    void DropBody();
    void IgnoreCollidersBelow(Object& top);

    int templateId_ = 0;
};

} // namespace jovra
