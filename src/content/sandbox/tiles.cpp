/*
 * Builds the bars and tiles that the sandbox's toolbars and drawer share. Buttons and toggles get
 * the same face, a glyph over a caption, and differ in the component that is added to it. A button
 * can also be given a light, which asks a condition in every frame, so no one has to tell the tile
 * about a change.
 */
#include "content/sandbox/tiles.h"

#include "engine/audio/audio_source.h"
#include "shell/global_setting.h"

namespace jovra {

namespace {

constexpr float kTileGap = 2;

class TileLight : public Component {
public:
    std::function<bool(const Object&)> isOn;

    // Fades the accent's opacity in or out over `kFeedbackSeconds`. It counts real time, so tiles
    // still respond while the game is paused.
    void OnFrame() override {
        Color& fill = Get<ui::Image>()->shape.fill;
        const float step = Time().realDt / ui::theme::kFeedbackSeconds;
        fill = ui::theme::kAccent.WithAlpha(MoveTowards(fill.a, isOn(Owner()) ? 1 : 0, step));
    }
};

Object& AddFace(ui::Node parent, const std::string& caption, std::string glyph, Vec2 size) {
    Object& face = ui::AddShape(parent, caption, {kClear, ui::theme::kControlRadius}, size).Owner();
    // Sizes follow the height alone: a tile 48 high has scale 0.5, a glyph of 25 and text of 10.
    const float scale = size.y / kTileSize.y;
    ui::Place(ui::AddIcon(face, std::move(glyph), 50 * scale), ui::kCentre, {0, 13 * scale});
    ui::Label& label = ui::AddLabel(face, caption, {.size = 20 * scale, .align = ui::Align::Centre});
    ui::Place(label, ui::kBottom, {0, 7 * scale}, {size.x - 4, 26 * scale});
    return face;
}

} // namespace

Object& AddBar(ui::Node parent, std::string name, bool vertical) {
    ui::Image& panel = ui::Sized(ui::AddPanel(parent, std::move(name)), ui::kFit, ui::kFit);
    const ui::StackStyle style{.spacing = kTileGap, .padding = kBarPadding};
    return vertical ? ui::MakeColumn(panel, style) : ui::MakeRow(panel, style);
}

ui::Button& AddTile(ui::Node parent, const std::string& caption, std::string glyph, Vec2 size) {
    return AddFace(parent, caption, std::move(glyph), size).Add<ui::Button>();
}

ui::Toggle& AddToggleTile(ui::Node parent, const std::string& caption, std::string glyph, bool on) {
    auto& toggle = AddFace(parent, caption, std::move(glyph), kTileSize).Add<ui::Toggle>();
    toggle.look = ui::ToggleLook::Highlight;
    // Sets the starting state without announcing it as a change.
    toggle.SetOnSilently(on);
    return toggle;
}

void AddSound(Event<>& action, const char* sound) {
    // The clip is loaded once, here, but the audio source is looked up when the sound plays.
    action.Bind([clip = SoundClip(sound)] { GlobalSetting::UISoundSource->PlayOneShot(clip); });
}

void LightWhile(ui::Button& tile, std::function<bool(const Object&)> isOn) {
    tile.Owner().Add<TileLight>().isOn = std::move(isOn);
}

} // namespace jovra
