#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

namespace jovra {

class Properties;

/// Turns its object into pieces on a hard impact, when its health is used up, or when it has burnt out.
class Breakable : public Component {
public:
    Event<> OnBreak;             ///< Raised before anything has changed.
    Ref<Object> gibsContainer;   ///< A template whose children are the pieces.
    Ref<Object> onDestroyEffect; ///< A template with a particle system, which takes the shape of the sprite.
    std::vector<SoundClip> breakSounds;
    float health = 50;
    float breakForce = 50; ///< The impact speed above which it breaks.
    bool paintOnBreak = false;
    bool breakable = true;
    Color paintColor;
    bool breaked = false;

    void Hit(float damage);
    /// `breakExp` pushes the pieces apart.
    void Break(bool breakExp);
    /// Lets it break again, from full health.
    void MakeBreakable();
    void PaintCloseObjects(Vec2 position) const;

    void OnStart() override;
    void OnFrame() override;
    void OnMessage(const Message& message) override;
    void OnContactBegin(const Contact& contact) override;

private:
    void ReleaseChildren() const;
    void PlayBurst() const;
    void ScatterGibs(bool pushApart) const;

    Ref<Properties> properties_;
    float maxHealth_ = 0;
};

} // namespace jovra
