/*
 * Lets the player pick a break effect and its colour in a window with a repeating preview, and
 * shows the break force and health of the edited object. The settings hand their present choice to
 * the window and get the new one back through OnApply. Countdowns keep the preview effects and
 * sounds apart.
 */
#include "mods/editor/settings/breakable_settings.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "mods/editor/fields.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "world/objects/breakable.h"
#include "world/objects/particle_color_set.h"

namespace jovra {

namespace {

constexpr float kEffectPauseSeconds = 1;
constexpr float kSoundPauseSeconds = 0.1f;

std::string NameOf(const Ref<Object>& effect) {
    return effect ? effect->name : "None";
}

} // namespace

void EffectSelect::FindEffectIndex(const Ref<Object>& effect) {
    // An effect that is not in the list falls back to entry 0, which stands for no effect.
    index = std::max(IndexOf(effects, effect), 0);
}

void EffectSelect::ChangeCameraSize() {
    previewCamera->size = slider->Value();
}

void EffectSelect::OpenColorPicker() {
    OpenColorPopup(colorPickerObject, color).Subscribe(*this, &EffectSelect::GetColor);
}

void EffectSelect::GetColor(Color pickerColor) {
    previewColor->color = color = pickerColor;
}

void EffectSelect::Apply() {
    OnApply.Raise(Selected(), color);
}

void EffectSelect::OnFrame() {
    noEffectsText->SetActive(index == 0);
    effectName->text = NameOf(Selected());
    // The next preview waits until the former one is gone and the pause is over, so an effect
    // longer than the pause is never doubled.
    if (index != 0 && !thisEffect && ticker < 0) {
        thisEffect = Clone(Selected(), effectTransform);
        TintEffect(*thisEffect, color);
        thisEffect->GetBelow<ParticleSystem>()->Play();
        ticker = kEffectPauseSeconds;
    }
    // Goes on at exactly zero too, since the test above wants a value below it.
    if (ticker >= 0) ticker -= Time().dt;
}

void EffectSelect::Step(int by) {
    const int count = static_cast<int>(effects.size());
    // Adding the count keeps a step back from going negative: with 5 effects, -1 from entry 0
    // gives 4, and +1 from entry 4 gives 0.
    index = (index + by + count) % count;
    // Clears the way for the newly chosen effect, which OnFrame starts once the pause has run out.
    Destroy(thisEffect);
}

void BreakableScriptSettings::OpenEffectSelect() {
    // One selection window at a time; a second tap while it is open does nothing.
    if (loaclEffectSelect) return;
    loaclEffectSelect = Clone(effectSelect, ModEditor::mainCanvas);
    EffectSelect& window = *loaclEffectSelect->Get<EffectSelect>();
    window.OnApply.Subscribe(*this, &BreakableScriptSettings::GetEffect);
    window.color = effectColor;
    window.FindEffectIndex(selectedEffect);
}

void BreakableScriptSettings::GetEffect(const Ref<Object>& effect, Color color) {
    selectedEffect = effect;
    effectColor = color;
    effectName->text = NameOf(effect);
}

void BreakableScriptSettings::OnStart() {
    const Breakable& breakable = *ModEditor::selectedObject->Get<Breakable>();
    ShowNumber(*breakForceInputField, breakable.breakForce);
    ShowNumber(*healthInputField, breakable.health);
    effectName->text = NameOf(selectedEffect);
}

void PlayPreviewSound::Play() {
    // Calls within a tenth of a second of the last sound are dropped, not queued.
    if (ticker > 0) return;
    source->PlayOneShot(source->clip);
    ticker = kSoundPauseSeconds;
}

void PlayPreviewSound::OnFrame() {
    // Counts realDt, where the effect preview counts dt.
    if (ticker > 0) ticker -= Time().realDt;
}

} // namespace jovra
