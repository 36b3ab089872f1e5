/*
 * Edits the head of the living mod on the stage: whether its eyes blink, the colour of the lid,
 * which pixels are the eye, and the colour of the blood. The panels read the head in OnStart, and
 * their handlers write each change straight back to it. Picking lasts from GetSelectedPixels to
 * SetSelectedPixels. Between them OnFrame hands the stage finger to FollowFinger, which edits
 * `targetPixels`, and then repaints the eyes inverted.
 */
#include "mods/editor/settings/head_settings.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "living/head.h"
#include "living/pixel.h"
#include "mods/editor/camera_movement_for_mod_menu.h"
#include "mods/editor/fields.h"
#include "mods/editor/mod_menu_global_settings.h"

namespace jovra {

namespace {

/// While pixels are picked the head is this share of the view's height, so that a finger can hit one.
constexpr float kHeadShareOfView = 0.66f;

Object& HeadPart() {
    return *ModEditor::selectedObjectRoot->Child(0);
}

bool LiesOn(const Texture& texture, Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < texture.Size().x && point.y < texture.Size().y;
}

} // namespace

void BlinkScript::OnToggleChanged() {
    pixel->canBlink = toggle->IsOn();
    PaintEyes(false);
}

void BlinkScript::OpenColorPicker() {
    OpenColorPopup(colorPickerObject, pixel->targetColor).Subscribe(*this, &BlinkScript::GetColor);
}

void BlinkScript::GetColor(Color pickerColor) {
    previewColor->color = pixel->targetColor = pickerColor;
    PaintEyes(false);
}

void BlinkScript::GetSelectedPixels() {
    // A second press while picking does nothing, so the marks are not cloned twice and
    // `sizeBeforePicking_` keeps the size from before the zoom.
    if (std::exchange(isSelectingPixels, true)) return;
    SetTimeScale(0);
    BeginStageTaps("The framed pixels are the eye. Tap one to add it or take it out.");
    marks_ = Clone(marksPrefab, HeadPart());

    sizeBeforePicking_ = ModEditor::mainCamera->size;
    Viewport().Recentre();
    Viewport().Select(HeadPart());
    // The camera's size is half the height of the view. A head drawn 0.66 units high gives 0.66 /
    // 2 / 0.66 = 0.5, a view one unit high.
    Viewport().ZoomTo(HeadPart().Get<SpriteRenderer>()->DrawnSize().y / 2 / kHeadShareOfView);
}

void BlinkScript::SetSelectedPixels() {
    // Both the apply event and OnDestroy lead here; the flag lets only the first of them end the
    // picking.
    if (!std::exchange(isSelectingPixels, false)) return;
    SetTimeScale(1);
    finger_.Forget();
    Destroy(marks_);
    // If the stage is cleared while picking, the head may be gone or going. Time must run again
    // even then, but there is nothing left to repaint.
    if (!pixel || pixel->IsDoomed()) return;
    PaintEyes(false);
    Viewport().ZoomTo(sizeBeforePicking_);
}

void BlinkScript::OnStart() {
    pixel = HeadPart().Get<Pixel>();
    toggle->SetOnSilently(pixel->canBlink);
    previewColor->color = pixel->targetColor;
    ModEditor::onApplyEditor.Subscribe(*this, &BlinkScript::SetSelectedPixels);
}

void BlinkScript::OnFrame() {
    if (!isSelectingPixels) return;
    if (const std::optional<Touch> touch = finger_.Read()) FollowFinger(*touch);
    PaintEyes(true);
}

void BlinkScript::OnDestroy() {
    // Must come before SetSelectedPixels, which clears the flag. After an ordinary apply the flag
    // is already down, as ApplyModButton has ended the taps itself.
    if (isSelectingPixels) EndStageTaps();
    SetSelectedPixels();
}

std::optional<Vec2i> BlinkScript::OpaquePixelAt(Vec2 screenPoint) const {
    const Texture& skin = *pixel->firstTexture2D;
    const Vec2 local = pixel->Owner().PointToLocal(ModEditor::mainCamera->ScreenToWorld(screenPoint));
    // The head's local origin is the middle of the skin. On a 16 by 16 skin with 32 pixels per
    // unit, local (0.1, -0.05) becomes (8 + 3.2, 8 - 1.6), which is texel (11, 6). The bounds are
    // checked before the conversion to whole numbers, or -0.4 could pass for texel 0.
    const Vec2 point = skin.Size() / 2.f + local * static_cast<float>(pixel->pixelsPerUnit);
    if (!LiesOn(skin, point)) return std::nullopt;
    const Vec2i at(point);
    return skin.GetTexel(at.x, at.y).a > 0 ? std::optional(at) : std::nullopt;
}

void BlinkScript::FollowFinger(const Touch& touch) {
    // Forgetting the last pixel without toggling it is what makes the previous tap final.
    if (touch.phase == TouchPhase::Began) lastPixelPos.reset();
    const bool canceled = touch.phase == TouchPhase::Canceled;
    const std::optional<Vec2i> under = canceled ? std::nullopt : OpaquePixelAt(touch.position);
    // Sliding onto a transparent spot keeps the last pixel. A canceled touch goes on with no pixel
    // under it, so that the trial toggle is taken back.
    if (under == lastPixelPos || (!under && !canceled)) return;
    if (lastPixelPos) TogglePixel(*lastPixelPos);
    if (under) TogglePixel(*under);
    lastPixelPos = under;
}

void BlinkScript::TogglePixel(Vec2i at) {
    // The open colours go back before the list changes, because PaintEyes reaches only listed
    // pixels and a removed one would stay inverted. OnFrame inverts the rest again.
    PaintEyes(false);
    if (!RemoveFirst(pixel->targetPixels, Vec2(at))) pixel->targetPixels.emplace_back(at);
}

void BlinkScript::PaintEyes(bool marked) {
    for (const Vec2& point : pixel->targetPixels) {
        if (!LiesOn(*pixel->texture, point)) continue;
        const Vec2i at(point);
        // The colour comes from the skin and not from the texture on show, so inverting in every
        // frame gives the same result instead of flickering.
        const Color open = pixel->firstTexture2D->GetPixel(at.x, at.y);
        pixel->EditTexture().SetPixel(at.x, at.y, marked ? InvertColor(open) : open);
    }
}

void SetHumanBloodColor::OpenColorPicker() {
    OpenColorPopup(colorPickerObject, head->color).Subscribe(*this, &SetHumanBloodColor::GetColor);
}

void SetHumanBloodColor::GetColor(Color pickerColor) {
    previewColor->color = head->color = pickerColor;
}

void SetHumanBloodColor::OnStart() {
    head = HeadPart().Get<Head>();
    previewColor->color = head->color;
}

} // namespace jovra
