/*
 * Builds the secrets that stand in one place: the laboratory's door, a locker with a keypad, a
 * mural, a radio and a dish. Each starts from a standing drawing, and those that can be operated
 * get a face with controls whose events are bound to a device component on the same object. The
 * code here supplies codes, clips and references, while the devices judge the input. Results are
 * prepared in advance as switched-off objects, such as the locker's note or the dish's picture,
 * and need only be activated.
 */
#include "content/secrets/fittings.h"
#include "content/secrets/lab.h"
#include "content/secrets/secrets.h"
#include "devices/secrets/code_checker.h"
#include "devices/secrets/code_keys.h"
#include "engine/animation/animator.h"

namespace jovra {

namespace {

void AddKeys(Object& face, Numpad& numpad) {
    constexpr Vec2 kFirstKey{18, 53};
    constexpr float kKeySize = 17;
    constexpr float kKeyPitch = 18;
    constexpr std::array kKeys{&Numpad::one, &Numpad::two,   &Numpad::three, &Numpad::four, &Numpad::five,
                               &Numpad::six, &Numpad::seven, &Numpad::eight, &Numpad::nine, &Numpad::zero};

    // The list runs from one to nine and ends with zero, so i = 4 gives digit 5 in column 1 of row
    // 1, at pixel (36, 71). The last, i = 9, wraps to digit 0 and would land in column 0; it is
    // moved to column 1 of row 3, at (36, 107), under the 8. The order of kKeys must match this
    // count.
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const std::size_t digit = (i + 1) % kKeys.size();
        const Vec2 corner = kFirstKey + Vec2(digit == 0 ? 1 : i % 3, i / 3) * kKeyPitch;
        ui::Button& key = ui::AddBlankButton(face, "Key " + std::to_string(digit), {}, ui::Tone::Bare);
        PlaceOver(key, {corner.x, corner.y, kKeySize, kKeySize}).Get<ui::Image>()->sprite = LoadSprite("secrets/key");
        AddLettering(key, std::to_string(digit), {0, 1, kKeySize, kKeySize - 4}, kInk);
        key.onClick.Bind(numpad, kKeys[i]);
    }
}

void AddMorseKey(Object& radio, Object& face, MorzeReader& reader) {
    constexpr float kPressedAngle = -9;
    Object& lever = AddPart(radio, "Lever", {.sprite = "secrets/morse_lever", .at = {85, 60}, .pivot = Vec2(8, 9)});
    // Loops because the key can be held for any time; the release stops it.
    AudioSource& tone = AddSound(radio, "Tone", {.clip = "secrets/morse_tone", .loop = true});

    // An empty group that takes the pointer over the lever and its surroundings. Press and release
    // each drive the reader, the tone and the lever's angle, so a new effect of the press needs
    // its counterpart on release.
    ui::PointerEvents& key = ui::EventsOf(PlaceOver(ui::AddGroup(face, "Morse Key"), {72, 38, 46, 38}));
    key.onDown.Bind(reader, &MorzeReader::OnDown);
    key.onDown.Bind(tone, &AudioSource::Play);
    key.onDown.Bind(lever, &Object::SetLocalAngle, kPressedAngle);
    key.onUp.Bind(reader, &MorzeReader::OnUp);
    key.onUp.Bind(tone, &AudioSource::Stop);
    key.onUp.Bind(lever, &Object::SetLocalAngle, 0.f);
}

void ShowWhilePlaying(Object& shown, AudioSource& source) {
    shown.SetActive(false);
    // The watcher goes on the source's object and not on the shown one, which begins switched off
    // and could not notice from there that the sound has started.
    auto& watcher = source.Owner().Add<ShownWhilePlaying>();
    watcher.source = source;
    watcher.shown = shown;
}

} // namespace

void AddLabDoor(Vec2 foot, std::string code) {
    Object& door = AddSecret("Lab Door", foot);
    Object& face = MakeBlastDoor(door, "LAB");
    auto& checker = door.Add<CodeChecker2>();
    checker.code = std::move(code);
    checker.lockSound = AddSound(door, "Lock", {.clip = "secrets/door"});
    // The password of the locker's note, 21 characters, fits whole: it is checked when the edit ends, and then the
    // player compares what is shown with the note.
    constexpr float kPasswordTextSize = 30;
    AddCodeInput(face, checker, "Password", "Password", kDoorPanel).label->style.size = kPasswordTextSize;
}

void AddLocker(Vec2 foot, std::string code, std::string heading, std::string note) {
    Object& locker = AddStandingSecret("Locker", "secrets/locker", foot);
    locker.Add<AudioSource>(AudioSettings{.clip = "secrets/key_tone"});
    AddSound(locker, "Error", {.clip = "secrets/key_error"});

    Object& face = AddFace(locker);
    auto& numpad = locker.Add<Numpad>();
    numpad.rightCode = std::move(code);
    // Begins empty; the numpad receives the label so that it can write to it.
    numpad.display = AddLettering(face, "", {20, 34, 49, 15}, kScreenGreen);
    AddKeys(face, numpad);

    // Heading, text and sound share one group, so that activating the reward shows the note and
    // plays the accepted sound together.
    Object& screen = ui::AddGroup(face, "Note");
    AddLettering(screen, std::move(heading), {8, 9, 74, 6}, Color::Hex(0xf7ab4f));
    AddLettering(screen, std::move(note), {8, 16, 74, 8}, kScreenGreen);
    screen.Add<AudioSource>(AudioSettings{.clip = "secrets/accepted", .playOnEnable = true});
    screen.SetActive(false);
    numpad.reward = screen;
}

void AddMural(Vec2 foot) {
    AddStandingSecret("Mural", "secrets/mural", foot);
}

void AddRadio(Vec2 foot, std::string code, std::string secondCode) {
    Object& radio = AddStandingSecret("Radio", "secrets/radio", foot);
    auto& reader = radio.Add<MorzeReader>();
    reader.code = std::move(code);
    reader.secondCode = std::move(secondCode);
    // Has no clip of its own, as the reader holds the four clip names. It is separate from the
    // key's tone, so the lamp lights for what the radio plays and stays dark while the player
    // keys. It must be set before the lamp is linked to it below.
    reader.source = AddSound(radio, "Speaker");
    reader.csaClip = "secrets/radio_tune";
    reader.iduClip = "secrets/radio_static";
    reader.sosClip = "secrets/radio_rescue";
    reader.updClip = "secrets/radio_whale";

    Object& face = AddFace(radio);
    reader.tape = AddLettering(face, "", {12, 36, 54, 9}, kInk);
    AddMorseKey(radio, face, reader);
    const PartDesign lamp{.sprite = "secrets/radio_lamp", .at = {62, 51}, .material = MakeUnlitMaterial(1)};
    ShowWhilePlaying(AddPart(radio, "Lamp", lamp), *reader.source);
}

void AddDish(Vec2 foot) {
    constexpr float kHeaderSeconds = 1;
    constexpr float kScanSeconds = 6;

    // Lasers know it by its name.
    Object& dish = AddStandingSecret("SSTV", "secrets/dish", foot);
    AddCollider(dish, shapes::Polygon{{{4, 74}, {72, 6}, {78, 30}, {62, 64}, {28, 80}}}, Stuff::Metal);
    AudioSource& signal = dish.Add<AudioSource>(AudioSettings{.clip = "secrets/slow_scan"});

    Object& face = AddFace(dish);
    PlaceOver(ui::AddImage(face, "Picture", LoadSprite("secrets/received_picture"), {}), {84, 100, 36, 26});
    // A dark cover on exactly the same pixels as the picture; shrinking it is what reveals the
    // picture.
    ui::Image& unscanned = PlaceOver(ui::AddShape(face, "Unscanned", {.fill = kInk}, {}), {84, 100, 36, 26});
    unscanned.fillAxis = 1;

    Animator& scan = face.Add<Animator>();
    // The face is switched on anew for each reception, so the scan has to start over with the
    // picture covered. It runs in real time, so that it keeps step with the sound.
    scan.realTime = scan.restartOnEnable = true;
    // The cover stays whole for the first second and is gone after 7 seconds. As the face shows
    // only while the signal plays, a shorter clip would cut the picture off.
    scan.AddClip("Scan").Field(unscanned, &ui::Image::fillAmount,
                               {{0, 1}, {kHeaderSeconds, 1}, {kHeaderSeconds + kScanSeconds, 0}});
    ShowWhilePlaying(face, signal);
}

} // namespace jovra
