/*
 * Feeds two separate editors: a popup that follows its widget's swatch, and an RGB editor in which
 * sliders, hexadecimal field and picture meet in `ColorPreview`. The preview rereads the sliders
 * in each frame, so a colour from elsewhere has to reach them through `ColorToHex::ChangeColor` or
 * it is lost.
 */
#include "shell/color_picker.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color_field.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"

namespace jovra {

namespace {

constexpr float kChannelMax = 255;

/// Six hexadecimal digits. Other characters become the nearest digit, but for those between '9' and 'A'.
std::string CleanHex(std::string_view typed) {
    std::string hex;
    for (const char raw : typed) {
        const auto byte = static_cast<unsigned char>(raw);
        const int c = byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Skipping them makes an accented
        // letter count as one digit, not two or more.
        const bool continuesUtf8 = (c & 0xc0) == 0x80;
        if (!continuesUtf8 && !(c > '9' && c < 'A')) hex += static_cast<char>(Clamp(c, '0', 'F'));
    }
    // Pads or cuts to six digits: "3g" becomes "3F" and then "3F0000", and an empty field gives
    // black.
    hex.resize(6, '0');
    return hex;
}

} // namespace

void ColorPicker::SetColor(Color start) {
    color = start;
    Owner().GetBelow<ui::ColorField>()->SetValue(start);
}

void ColorPicker::Apply() {
    onApply.Raise(color);
    Close();
}

void ColorPicker::OnFrame() {
    color = image->material->GetColor(material_keys::kColor1);
    // The base class grows, shrinks and finally destroys the popup, so without this call it would
    // neither open nor close.
    ScalingPopup::OnFrame();
}

void ColorPreview::OnFrame() {
    color = {redSlider->Value(), greenSlider->Value(), blueSlider->Value()};
    Get<ui::Image>()->color = {color.x / kChannelMax, color.y / kChannelMax, color.z / kChannelMax, 1};
}

void ColorToHex::ChangeColor() {
    const Vec3 color = colorPreview->color;
    colorPreview->redSlider->SetValue(color.x);
    colorPreview->greenSlider->SetValue(color.y);
    colorPreview->blueSlider->SetValue(color.z);
    // Remembering the colour keeps `OnFrame` from rewriting the field while the colour stands
    // still, which leaves the player free to type in it.
    lastColor_ = color;
    const glm::ivec3 whole(color);
    inputField->SetText(fmt::format("{:02X}{:02X}{:02X}", whole.x, whole.y, whole.z));
}

void ColorToHex::OnFrame() {
    if (!lastColor_ || !Same(colorPreview->color, *lastColor_)) ChangeColor();
}

void HexToColor::Apply() {
    // Six clean digits always parse and fit an int. "FF8000" gives red 255, green 128 and blue 0.
    const int rgb = std::stoi(CleanHex(inputField->Text()), nullptr, 16);
    colorPreview->color = Vec3(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff);
    colorToHex->ChangeColor();
}

void GetPointerColor::GetColor() {
    constexpr float kSide = 400;
    const Texture& picture = *Get<ui::Image>()->sprite->texture;
    const Vec2 hitPos = ui::ScreenToLocal(Owner(), Use<Input>().Pointer());
    // Local positions count from the middle, texels from a corner. In a 200-unit-wide rectangle,
    // 50 right of the middle is texel 200 + 50 * 400 / 200 = 300.
    const Vec2 at = glm::clamp(kSide / 2 + hitPos * picture.Size() / ui::RectOf(*this).Size(), 0.f, kSide);
    Log("({}, {})", at.x, at.y);
    const Rgba8 picked = ToBytes(picture.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)));
    colorPreview->color = Vec3(picked.r, picked.g, picked.b);
    colorToHex->ChangeColor();
}

void RandomColor::OnStart() {
    const float share = static_cast<float>(RandomInt(0, 1000)) / 1000;
    Get<SpriteRenderer>()->color = {1 - share, 0, share, 1};
}

} // namespace jovra
