#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"

namespace jovra {

/// On a joint's visual: what the player sees and hears when the joint is made, and when it breaks.
class JointCues : public Component {
public:
    SoundClip madeSound;
    Ref<Object> madeEffect; ///< A template, played at each end.
    SoundClip brokenSound;
    Ref<Object> brokenEffect; ///< A template, played all along the joint.

    void ShowMade() const;
    void ShowBroken() const;
};

} // namespace jovra
