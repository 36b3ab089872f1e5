#pragma once

#include "engine/ui/builders.h"
#include "mods/editor/stage.h"

namespace jovra {

class Head;
class Pixel;

/// The eyes of a living mod: whether they blink, the colour of the lid, and which pixels of the head they are.
class BlinkScript : public Component {
public:
    Ref<Object> colorPickerObject;
    Ref<ui::Toggle> toggle;
    Ref<ui::Image> previewColor;
    Ref<Object> marksPrefab; ///< Put on the head while its pixels are picked.
    Ref<Pixel> pixel;
    bool isSelectingPixels = false;
    /// The pixel that the finger has toggled for now. It is toggled back if the finger slides on.
    std::optional<Vec2i> lastPixelPos;

    void OnToggleChanged();
    void OpenColorPicker();
    void GetColor(Color pickerColor);

    /// Starts the picking, during which time stands still and the eye pixels show inverted.
    void GetSelectedPixels();
    /// Ends it.
    void SetSelectedPixels();

    static Color InvertColor(Color color) { return {1 - color.r, 1 - color.g, 1 - color.b, color.a}; }

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    std::optional<Vec2i> OpaquePixelAt(Vec2 screenPoint) const;
    void FollowFinger(const Touch& touch);
    void TogglePixel(Vec2i at);
    void PaintEyes(bool marked);

    StageFinger finger_;
    Ref<Object> marks_;
    float sizeBeforePicking_ = 1;
};

class SetHumanBloodColor : public Component {
public:
    Ref<Object> colorPickerObject;
    Ref<ui::Image> previewColor;
    Ref<Head> head;

    void OpenColorPicker();
    void GetColor(Color pickerColor);

    void OnStart() override;
};

} // namespace jovra
