/*
 * Builds a grid of hidden plates at the start, then shows them all at once and breaks randomly
 * drawn ones after a delay. Each draw runs as its own task, so a plate may already be gone when
 * its task wakes.
 */
#include "devices/secrets/plates.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"

namespace jovra {

namespace {

constexpr Vec2 kPitch{1.00387f, 1.00264f};
constexpr int kDraws = 400;
constexpr int kLongestWaitSeconds = 2;

} // namespace

void Plates::OnStart() {
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            Object& made = Clone(plate, Owner());
            ui::RectOf(made).SetAnchoredPosition(Vec2(column, row) * kPitch);
            made.SetActive(false);
            plates.emplace_back(made);
        }
    }
}

void Plates::DropPlates() {
    if (std::exchange(wasDropped, true)) return;
    for (const Ref<Object>& each : plates) each->SetActive(true);
    // Draws may repeat. With 400 draws from 600 plates, about 51 in 100 are never drawn, so some
    // 290 break.
    for (int draw = 0; draw < kDraws; ++draw) Run(DropPlate(RandomInt(0, kColumns * kRows)));
}

Task Plates::DropPlate(int index) {
    // The upper bound is exclusive, so the wait is exactly 1 or 2 seconds and the plates break in
    // two waves.
    co_await Seconds(static_cast<float>(RandomInt(1, kLongestWaitSeconds + 1)));
    const Ref<Object> drawn = plates.at(static_cast<std::size_t>(index));
    // Covers a plate drawn twice, both when it is gone and when it is only marked for destruction.
    if (drawn && !drawn->IsDoomed()) drawn->Get<PlateDropper>()->Drop();
}

void Plates::DisablePlates() {
    for (const Ref<Object>& each : plates)
        if (each) each->SetActive(false);
}

void PlateDropper::Drop() {
    image->color = kClear;
    // Moved off the plate first, or the burst would be destroyed with it.
    particles->Owner().SetParent(Owner().Parent());
    particles->Play();
    Destroy(Owner());
}

} // namespace jovra
