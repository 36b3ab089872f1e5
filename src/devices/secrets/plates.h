#pragma once

#include "engine/core/object.h"

namespace jovra {

namespace ui {
class Image;
}

class ParticleSystem;

/// A hidden wall of plates on a canvas, which can be shown and shattered once.
class Plates : public Component {
public:
    static constexpr int kColumns = 30;
    static constexpr int kRows = 20;

    Ref<Object> plate;               ///< A template with a `PlateDropper`, about one canvas unit a side.
    std::vector<Ref<Object>> plates; ///< Column after column.
    bool wasDropped = false;

    /// Shows them all, and drops about half of them over the next two seconds.
    void DropPlates();
    void DisablePlates();

    void OnStart() override;

private:
    Task DropPlate(int index);
};

class PlateDropper : public Component {
public:
    Ref<ui::Image> image;
    Ref<ParticleSystem> particles; ///< On a child, which outlives the plate.

    void Drop();
};

} // namespace jovra
