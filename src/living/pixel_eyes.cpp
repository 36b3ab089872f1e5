#include "engine/core/random.h"
#include "living/human_controller.h"
#include "living/pixel.h"
#include "shell/global_setting.h"

namespace jovra {

namespace {

constexpr float kBlinkSeconds = 0.3f;
constexpr int kTicksPerBlink = 40; ///< On average.

Vec3 ColorToVector(Color col) {
    return {col.r, col.g, col.b};
}

/// An eye pixel that is no longer near its proper colour has been wounded, and is left alone.
bool IsNear(Color a, Color b) {
    return Distance(ColorToVector(a), ColorToVector(b)) <= 0.2f;
}

} // namespace

template <class Visit>
void Pixel::ForEachEyePixel(Visit&& visit) const {
    const Vec2 size = texture->Size();
    for (const Vec2& point : targetPixels)
        if (point.x > -1 && point.y > -1 && point.x < size.x && point.y < size.y) visit(Vec2i(point));
}

void Pixel::PaintMirroredEye(Vec2i eye, Color color) {
    if (GlobalSetting::isFoolDay)
        EditTexture().SetPixel(texture->Width() - 1 - eye.x, texture->Height() - eye.y, color);
}

void Pixel::StartEyes() {
    Every(kBlinkSeconds, kBlinkSeconds, [this] { blinkTick(); });
    // A face that blinks is soon painted on, so it takes its own picture now rather than in a frame at rest.
    if (canBlink && !targetPixels.empty()) EditTexture();
    if (controller_->health <= 0) return;
    ForEachEyePixel([&](Vec2i eye) {
        const Rgba8 open = firstTexture2D->GetTexel(eye.x, eye.y);
        if (texture->GetTexel(eye.x, eye.y) != open) EditTexture().SetTexel(eye.x, eye.y, open);
    });
    opened_ = true;
}

void Pixel::blinkTick() {
    if (canBlink) Blink();
}

void Pixel::Blink() {
    const bool open = controller_->health > 0 && (!opened_ || RandomInt(0, kTicksPerBlink) != 0);
    if (open == opened_) return;
    opened_ = open;
    ForEachEyePixel([&](Vec2i eye) {
        const Color openColor = firstTexture2D->GetPixel(eye.x, eye.y);
        if (!IsNear(texture->GetPixel(eye.x, eye.y), open ? targetColor : openColor)) return;
        EditTexture().SetPixel(eye.x, eye.y, open ? openColor : targetColor);
        PaintMirroredEye(eye, open ? kBlack : targetColor);
    });
}

void Pixel::Blind() {
    if (!controller_ || !controller_->head || !canBlink) return;
    ForEachEyePixel([&](Vec2i eye) {
        if (texture->GetPixel(eye.x, eye.y) != kBlack) return;
        canBlink = false;
        EditTexture().SetPixel(eye.x, eye.y, kWhite);
        PaintMirroredEye(eye, kWhite);
    });
}

} // namespace jovra
