#pragma once

#include "content/catalogue.h"
#include "devices/mechanic.h"
#include "engine/physics/body.h"
#include "playtest/playtest.h"
#include "world/objects/properties.h"

namespace jovra {

/// The real sandbox on its widest map, whose ground is level at y = 0 from x = 0 to 300.
class Field : public Playtest {
public:
    static constexpr float kMiddle = 150;

    explicit Field(const PlaytestOptions& options = {}) : Playtest(options) {
        Scene(scenes::Sandbox, "Flatgrass");
        Camera({kMiddle, 4}, 7);
    }

    /// Spawns a row of one item about the middle of the field.
    std::vector<Ref<Object>> SpawnRow(const std::string& item, int count, float spacing, float y) {
        std::vector<Ref<Object>> row;
        for (int i = 0; i < count; ++i)
            row.emplace_back(Spawn(item, {kMiddle + spacing * static_cast<float>(i - count / 2), y}));
        return row;
    }

    std::vector<Ref<Object>> SpawnHumans(int count, float spacing = 0.8f) {
        return SpawnRow("Human", count, spacing, 1);
    }
};

/// Thirty humans, a third of them alight, between four miniguns and two flamethrowers, under a rain of grenades.
class Battle : public Field {
public:
    static constexpr int kFrames = 600;

    explicit Battle(const PlaytestOptions& options = {}) : Field(options) {
        const std::vector<Ref<Object>> humans = SpawnHumans(30, 0.6f);
        std::vector<Ref<Object>> weapons;
        for (const float side : {-1.f, 1.f}) {
            weapons.emplace_back(Mount("Minigun", side, 0.5f));
            weapons.emplace_back(Mount("Flamethrower", side, 1));
            weapons.emplace_back(Mount("Minigun", side, 1.5f));
        }
        for (const Ref<Object>& weapon : weapons) weapon->Get<Mechanic>()->activationInput = 1;
        for (std::size_t i = 0; i < humans.size(); i += 3) humans[i]->GetBelow<Properties>()->Ignite();
    }

    void Frame() {
        constexpr int kFramesPerGrenade = 30;
        if (frame_++ % kFramesPerGrenade == 0) {
            const auto across = static_cast<float>(frame_ / kFramesPerGrenade * 7 % 17 - 8);
            Clone(ItemTemplate("Grenade"), Vec2(kMiddle + across, 4)).Send(messages::Active);
        }
        Frames(1);
    }

private:
    Object& Mount(const std::string& item, float side, float y) {
        const Vec2 at(kMiddle + side * 11, y);
        Object& weapon = Spawn(item, at);
        weapon.Get<Body>()->SetType(BodyType::Static);
        weapon.SetPosition(at);
        weapon.SetAngle(side < 0 ? 0 : 180);
        return weapon;
    }

    int frame_ = 0;
};

} // namespace jovra
