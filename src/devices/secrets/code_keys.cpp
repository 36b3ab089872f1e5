/*
 * Two ways of entering a code, and a helper that shows an object while a sound plays. The numpad
 * gathers digits as its keys are pressed and judges a full entry in the next frame. The reader
 * times its button in physics steps, turns each release into a letter and compares the growing
 * pattern with those it knows.
 */
#include "devices/secrets/code_keys.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"

namespace jovra {

namespace {

constexpr float kLowestPitch = 0.5f;
constexpr float kPitchPerKey = 0.05f;

constexpr char kShortPress = 'p';
constexpr char kLongPress = 'l';
constexpr float kLongPressSteps = 30;
constexpr std::string_view kDistressCall = "ppplllppp";
constexpr std::size_t kPressesOnTape = 9;

} // namespace

void Numpad::OnStart() {
    audioSource = Get<AudioSource>();
    audioSourceError = Owner().Child(0)->Get<AudioSource>();
    ShowCode();
}

void Numpad::Press(int digit) {
    // A full entry takes no more digits, which also keeps the count of dashes in `ShowCode` from
    // going below zero.
    if (code.size() >= rightCode.size()) return;
    // Key 1 has no keys before it and sounds at pitch 0.5; key 0 has nine and sounds at 0.95.
    const int keysBefore = (digit + 9) % 10; // The zero is the last key.
    audioSource->pitch = kLowestPitch + kPitchPerKey * static_cast<float>(keysBefore);
    audioSource->PlayOneShot(audioSource->clip);
    code += std::to_string(digit);
    ShowCode();
}

void Numpad::OnFrame() {
    if (code.size() < rightCode.size() || code == rightCode) return;
    code.clear();
    audioSourceError->PlayOneShot(audioSourceError->clip);
    ShowCode();
}

void Numpad::ShowCode() const {
    display->text = code + std::string(rightCode.size() - code.size(), '-');
    reward->SetActive(code == rightCode);
}

void MorzeReader::OnStep() {
    if (pressed) {
        ++ticker;
    } else if (ticker > 0) {
        // A press counts on release: 29 steps make it short, 30 make it long. One that begins and
        // ends between two steps leaves no trace.
        localCode += ticker < kLongPressSteps ? kShortPress : kLongPress;
        ticker = 0;
        ShowPattern();
    }

    // `Answer` empties the pattern, so an earlier match wins over the later ones. The distress
    // call has nine presses and can be completed only if `code` is not shorter than that.
    if (localCode == kDistressCall) Answer(sosClip);
    if (localCode == secondCode) Answer(updClip);
    if (localCode.size() == code.size()) Answer(localCode == code ? csaClip : iduClip);
}

void MorzeReader::Answer(const SoundClip& clip) {
    source->clip = clip;
    source->Play();
    localCode.clear();
    ShowPattern();
}

void MorzeReader::ShowPattern() const {
    tape->text.clear();
    // Starts at the ninth press from the end: with 12 presses it skips 3, and with 4 it skips
    // none.
    for (const char press : localCode.substr(localCode.size() - std::min(localCode.size(), kPressesOnTape)))
        tape->text += press == kShortPress ? "• " : "– ";
}

void ShownWhilePlaying::OnFrame() {
    shown->SetActive(source->IsPlaying());
}

} // namespace jovra
