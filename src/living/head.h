#pragma once

#include "living/human_controller.h"

namespace jovra {

class Splash;

constexpr float kFullIntegrity = 1500;
constexpr float kFullOxygen = 100;

/// What belongs to a human as a whole: brain, breath, blood colour, and the balance that keeps it on its feet.
class Head : public Component {
public:
    Ref<HumanController> humanController;
    Ref<Object> lowerBody; ///< The balance holds the head above it.
    Ref<Splash> mouth;     ///< Without one it always breathes.
    Color color;           ///< Of the blood.
    Color originalColor;   ///< What healing turns the blood back to: `color` at creation.
    bool isFlashed = false;
    bool canBreathUnderWater = false;
    float integrity = kFullIntegrity; ///< 0 kills every part below the head. Bandages and splints can overfill it.
    float oxygen = kFullOxygen;

    /// Gives a restored human its saved blood colour, and leaves the healthy one alone.
    void ChangeBloodColorOnStart(Color colorToChange) { color = colorToChange; }
    /// Dazzles it: the human falls, and stays down until it is healed.
    void Flash();
    void CountOfControllers();

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnMessage(const Message& message) override;

private:
    bool WantsToStand() const;
    bool HasFooting() const;
    void Balance();
    void Breathe();

    int controllersCount_ = 0;
};

} // namespace jovra
