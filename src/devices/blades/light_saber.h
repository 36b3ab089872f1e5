#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"

namespace jovra {

/// A hilt whose blade appears for "Active", for good, and flares as it is swung.
class LightSaber : public Component {
public:
    Ref<Object> blade;
    MaterialPtr bladeMaterial;
    bool isActive = false;

    void Active() { isActive = true; }

    void OnCreate() override { blade->SetActive(isActive); }
    void OnStart() override;
    void OnFrame() override;
    void OnMessage(const Message& message) override;

private:
    MaterialPtr loaclBladeMaterial_;
};

} // namespace jovra
