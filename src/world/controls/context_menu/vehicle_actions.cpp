/*
 * Carries out the menu's actions on vehicles, reaching each one through the `MotorWheel` that
 * `MotorWheel::Of` finds for a part. Selected parts are first reduced to distinct wheels.
 */
#include "devices/machines/motor_wheel.h"
#include "world/controls/context_menu/context_menu.h"

namespace jovra {

namespace {

/// One for each vehicle, however many of its parts are listed.
std::vector<Ref<MotorWheel>> WheelsOf(const std::vector<Ref<Object>>& parts) {
    // Without the duplicate test, two selected parts of one car would call `Reverse` twice.
    std::vector<Ref<MotorWheel>> wheels;
    for (const Ref<Object>& part : parts)
        if (const Ref<MotorWheel> wheel = MotorWheel::Of(*part); wheel && !Contains(wheels, wheel))
            wheels.push_back(wheel);
    return wheels;
}

} // namespace

void ContextMenu::EngageBreaks() {
    if (!Accept() || !MotorWheel::Of(*trg)) return;
    // Taken from the target alone: if its brake is off, every listed vehicle gets its brake set,
    // including those already braked.
    const bool set = !MotorWheel::Of(*trg)->IsBrakeSet();
    for (const Ref<MotorWheel>& wheel : WheelsOf(Subjects())) wheel->SetBrake(set);
}

void ContextMenu::EngageBreaksCheck() {
    SetToggle("EngageBreaks", MotorWheel::Of(*trg)->IsBrakeSet());
}

void ContextMenu::ReverseEngine() {
    if (!Accept() || !MotorWheel::Of(*trg)) return;
    for (const Ref<MotorWheel>& wheel : WheelsOf(Subjects())) wheel->Reverse();
}

} // namespace jovra
