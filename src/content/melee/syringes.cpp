/*
 * Builds six syringes that share one glass body and differ in name, fluid colour and the message
 * they carry. A syringe is a blade as well: NewSyringe stores the message name in the script and
 * has Sharpen fit the needle.
 */
#include "content/melee/bladesmith.h"
#include "content/melee/melee.h"
#include "living/syringe.h"

namespace jovra {

namespace {

Object& NewSyringe(std::string name, std::string_view effect, Color fluid) {
    Object& barrel = NewProp(std::move(name), {.sprite = "blades/syringe",
                                               .stuff = Stuff::Glass,
                                               .shapes = {shapes::Box{1, 12, 7, 18}},
                                               .grip = Vec2(4.5f, 21),
                                               .order = kBladeOrder});
    auto& syringe = barrel.Add<Syringe>();
    syringe.effectName = effect;
    // The needle covers y 1 to 12 and ends where the barrel's box begins.
    Sharpen(syringe, barrel, {3, 1, 3, 11});

    // Order -1 puts the fluid behind the glass. It is a part of its own so that the script can
    // hold its renderer and the colour can differ per syringe.
    Object& contents =
        AddPart(barrel, "Fluid",
                {.sprite = "blades/syringe_fluid", .at = {4.5f, 18}, .order = -1, .material = MakeUnlitMaterial(0.2f)});
    syringe.fluidRenderer = contents.Get<SpriteRenderer>();
    syringe.fluidRenderer->color = fluid;
    return barrel;
}

} // namespace

Object& HealingSyringe() {
    return NewSyringe("Healing Syringe", messages::HealPx, Color::Hex(0xff2838));
}

Object& InfectionSyringe() {
    return NewSyringe("Infection Syringe", messages::InfectPx, Color::Hex(0x8020d0));
}

Object& RegenerationSyringe() {
    return NewSyringe("Regeneration Syringe", messages::Regen, Color::Hex(0xff90c0));
}

Object& AcidSyringe() {
    return NewSyringe("Acid Syringe", messages::Acid, Color::Hex(0x70f000));
}

Object& ImmortalitySyringe() {
    return NewSyringe("Immortality Syringe", messages::MakeImmortal, Color::Hex(0xffb800));
}

Object& GillSyringe() {
    return NewSyringe("Gill Syringe", messages::UnderWaterBreath, Color::Hex(0x1070ff));
}

} // namespace jovra
