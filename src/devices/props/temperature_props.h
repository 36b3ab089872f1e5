#pragma once

#include "engine/core/object.h"

namespace jovra {

class Properties;

/// Cools what lies in the trigger on its object: ten degrees a second for each collider.
class JovraCooler : public Component {
public:
    struct Inside {
        Ref<Collider> collider;
        Ref<Properties> properties;
    };
    std::vector<Inside> objects;
    Ref<Object> freezeIgnore;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnStep() override;
};

/// Stays cool itself, and freezes everything around it on a hard hit.
class Staff : public Component {
public:
    Ref<Object> freezeEffect;
    Ref<Properties> localProperties;

    void OnStep() override;
    void OnContactBegin(const Contact& contact) override;
};

/// Melts in heat and in water.
class SnowMelt : public Component {
public:
    Ref<Object> waterEffect;

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Melt() const;
};

/// Pops now and then while it burns.
class CornPop : public Component {
public:
    Ref<Object> cornEffect;
    int popCounter = 0;

    void OnStep() override;
};

} // namespace jovra
