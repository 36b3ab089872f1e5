/*
 * Draws and sizes the aids around the edited object: the caption, the grid, the frames of the eye
 * pixels and the handles. Caption, grid and frames are derived afresh from `ModEditor`, the camera
 * and the head, so they follow edits without being told. WorldUnitsPerPixel is the measure that
 * the drawing and the handles share, and through it they allow for the zoom. A StageHandle passes
 * a drag on, through events, to the handle nearest to the press.
 */
#include "mods/editor/stage_aids.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "living/pixel.h"
#include "mods/editor/mod_menu_global_settings.h"

#include <cctype>

namespace jovra {

namespace {

/// "UpperArmFront" reads "Upper arm front".
std::string InWords(const std::string& name) {
    std::string words;
    // The letter is unsigned because std::isupper is undefined for negative values, which a plain
    // char can give for text beyond ASCII.
    for (const unsigned char letter : name) {
        const bool startsWord = !words.empty() && std::isupper(letter);
        if (startsWord) words += ' ';
        words += static_cast<char>(startsWord ? std::tolower(letter) : letter);
    }
    return words;
}

float WorldUnitsPerPixel() {
    // The camera's size is half the view's height. Size 5 on a screen 1000 pixels high gives 2 * 5
    // / 1000 = 0.01 units per pixel.
    return 2 * ModEditor::mainCamera->size / ModEditor::mainCamera->PixelSize().y;
}

} // namespace

void StageCaption::OnFrame() {
    std::string& text = Get<ui::Label>()->text;
    if (!ModEditor::StagedObject())
        text = emptyText;
    else if (ModEditor::IsLiving())
        text = ModEditor::fileName + "  ·  " + InWords(ModEditor::selectedObject->name);
    else
        text = ModEditor::fileName;
}

void StageGrid::Paint(Painter& painter) {
    constexpr int kLinesPerUnit = 10;
    constexpr float kStrongAlpha = 0.11f;
    constexpr float kFineAlpha = 0.04f;
    constexpr Vec2 kFineFadeInPixels{8, 24};

    const Bounds view = ModEditor::mainCamera->WorldBounds();
    const Vec2 origin = Owner().Position();
    const float pixel = WorldUnitsPerPixel();
    // The last argument is the distance between fine lines in pixels. At 0.01 units per pixel they
    // are 10 apart, so the alpha is 0.04 * (10 - 8) / (24 - 8) = 0.005. It reaches 0.04 at 24
    // pixels.
    const float fine = kFineAlpha * InverseLerp(kFineFadeInPixels.x, kFineFadeInPixels.y, 1 / pixel / kLinesPerUnit);
    for (const int axis : {0, 1}) {
        const int last = RoundToInt((view.max - origin)[axis] * kLinesPerUnit);
        // `i` counts tenths of a unit from the grid's own origin, not from the view's edge, so
        // strong lines stay on whole units as the camera moves. Negative multiples of ten also
        // leave remainder 0.
        for (int i = RoundToInt((view.min - origin)[axis] * kLinesPerUnit); i <= last; ++i) {
            Bounds line = view;
            // Half a pixel back, so that the line is centred on its coordinate.
            line.min[axis] = origin[axis] + static_cast<float>(i) / kLinesPerUnit - pixel / 2;
            line.max[axis] = line.min[axis] + pixel;
            painter.Fill(line, kWhite.WithAlpha(i % kLinesPerUnit == 0 ? kStrongAlpha : fine));
        }
    }
}

void EyeMarks::Paint(Painter& painter) {
    constexpr float kWidthInScreenPixels = 3;

    const Pixel& face = *Owner().Parent()->Get<Pixel>();
    const float side = 1 / static_cast<float>(face.pixelsPerUnit);
    const float width = kWidthInScreenPixels * WorldUnitsPerPixel();
    painter.SetTransform(Owner().WorldPose());
    for (const Vec2& eye : face.targetPixels) {
        // The reverse of the step from point to texel in BlinkScript. On a 16 by 16 skin with 32
        // pixels per unit, pixel (11, 6) has its corner at (3 / 32, -2 / 32) and a side of 1 / 32.
        const Vec2 corner = (eye - face.firstTexture2D->Size() / 2.f) * side;
        const StrokePoint frame[] = {{corner, width, color},
                                     {corner + Vec2(side, 0), width, color},
                                     {corner + side, width, color},
                                     {corner + Vec2(0, side), width, color}};
        painter.Stroke(frame, true);
    }
}

void KeepScreenSize::OnLateFrame() {
    // One screen canvas unit measured in the world. With 0.01 world units per pixel and a canvas
    // scale of 2 it is 0.02, so a line width of 4 becomes 0.08. A handle is divided by its
    // parent's scale, which would otherwise multiply its own.
    const float unit = WorldUnitsPerPixel() * ModEditor::mainCanvas->WorldScale().x;
    if (const Ref<LineRenderer> line = Get<LineRenderer>())
        line->SetWidth(lineWidth * unit);
    else
        Owner().SetLocalScale(Vec2(unit / Owner().Parent()->WorldScale().x));
}

void StageHandle::OnDragBegin(const ui::PointerEvent& finger) {
    // Distances are taken from the press, as the finger may have moved towards another handle by
    // the time the drag begins.
    const Vec2 pressed = ModEditor::mainCamera->ScreenToWorld(finger.pressPosition);
    // Handles on one spot differ by rounding alone. There the one drawn on top, which the finger meets first, keeps it.
    const float sameSpot = WorldUnitsPerPixel();
    // This handle keeps the drag unless another is nearer by more than a pixel. At 0.01 units per
    // pixel, one at distance 0.045 does not take it from one at 0.05, but one at 0.03 does.
    nearest_ = *this;
    for (const Ref<Object>& hit : Use<ui::Interface>().Raycast(finger.pressPosition))
        if (hit->Has<StageHandle>() &&
            Distance(hit->Position(), pressed) < Distance(nearest_->Owner().Position(), pressed) - sameSpot)
            nearest_ = hit->Get<StageHandle>();
    nearest_->onBeginDrag.Raise(finger);
}

void StageHandle::OnDrag(const ui::PointerEvent& finger) {
    // The handle chosen at the start keeps the drag, even when the finger passes over others.
    if (nearest_) nearest_->onDrag.Raise(finger);
}

void StageHandle::OnDragEnd(const ui::PointerEvent& finger) {
    if (nearest_) nearest_->onEndDrag.Raise(finger);
}

} // namespace jovra
