/*
 * Builds the templates of the bandage, the splint and the heart monitor. Each starts as a plain
 * prop and then gets the component that gives it its behaviour, along with the sprites, sounds and
 * renderers which that component uses.
 */
#include "content/living/living.h"
#include "content/workshop/props.h"
#include "engine/render/line_renderer.h"
#include "living/first_aid.h"
#include "living/heart_monitor.h"

namespace jovra {

Object& BandageRoll() {
    Object& roll =
        NewProp("Bandage", {.sprite = "medical/bandage", .stuff = Stuff::Cloth, .shapes = {shapes::Box{1, 1, 14, 14}}});
    roll.Get<SpriteRenderer>()->fit = SpriteFit::Tiled;
    Bandage& bandage = roll.Add<Bandage>();
    bandage.bandageTiles = LoadSprite("medical/bandage_wrap");
    bandage.wearSounds = {"medical/bandage"};
    return roll;
}

Object& WoodenSplint() {
    Object& splint = NewProp("Splint", {.sprite = "medical/splint", .stuff = Stuff::Wood});
    SpriteRenderer& renderer = *splint.Get<SpriteRenderer>();
    // Replaces the sprite that NewProp loaded with the same drawing cut into slices. The 4 pixels
    // at the left and the 5 at the right keep their size when the splint is stretched.
    renderer.sprite = LoadSprite("medical/splint", {.border = {.left = 4, .right = 5}});
    renderer.fit = SpriteFit::Sliced;
    splint.Add<Splint>().wearSounds = {"medical/splint"};
    return splint;
}

Object& PortableHeartMonitor() {
    constexpr int kOverHumans = 8;
    Object& device =
        NewProp("Heart Monitor",
                {.sprite = "medical/heart_monitor", .shapes = {shapes::Box{0, 3, 22, 19}}, .order = kOverHumans});
    HeartMonitor& monitor = device.Add<HeartMonitor>();
    monitor.monitor = device.Get<Collider>();
    monitor.audioSource = AddSound(device, "Beep", {.clip = "medical/beep", .volume = 0.4f});
    monitor.deadAudioSource = AddSound(device, "Flat Line", {.clip = "medical/flat_line", .volume = 0.4f});

    // The pulsing look belongs to the heart alone, so the line below makes another material
    // instead of sharing this one.
    const MaterialPtr beating = MakeUnlitMaterial(0.4f);
    beating->look = Look::Pulse;
    monitor.heart = AddPart(device, "Heart", {.sprite = "medical/heart", .at = {12, 10}, .material = beating});
    monitor.heartSprite = monitor.heart->Get<SpriteRenderer>();
    // The heart starts out invisible.
    monitor.heartSprite->color = kClear;

    LineRenderer& line = device.Add<LineRenderer>();
    // One point for each sample of the pulse; the two counts have to agree.
    line.points.resize(HeartMonitor::kPulseSamples);
    line.SetWidth(0.014f);
    line.SetColor(Color::Hex(0x7fd068));
    line.material = MakeUnlitMaterial(0.4f);
    // Comes to 10, in front of the device at 8.
    line.sortingOrder = kOverHumans + 2;
    line.startFollows = line.endFollows = device;
    monitor.lineRenderer = line;
    return device;
}

} // namespace jovra
