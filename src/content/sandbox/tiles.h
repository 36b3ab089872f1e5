#pragma once

#include "engine/ui/builders.h"

namespace jovra {

/// From the screen's edge to a bar, and between bars.
constexpr float kBarMargin = 16;
constexpr float kBarPadding = 6;
constexpr Vec2 kTileSize{108, 96};
constexpr float kBarHeight = kTileSize.y + 2 * kBarPadding;

/// A panel that is a row, or a column, of tiles, and as large as they need.
Object& AddBar(ui::Node parent, std::string name, bool vertical = false);

/// A glyph (child 0) over a caption, which is also the tile's name.
ui::Button& AddTile(ui::Node parent, const std::string& caption, std::string glyph, Vec2 size = kTileSize);
ui::Toggle& AddToggleTile(ui::Node parent, const std::string& caption, std::string glyph, bool on = false);

/// Lets an action be heard, over the click of its button.
void AddSound(Event<>& action, const char* sound);

/// Gives a tile the accent colour for as long as `isOn` holds of its object. Capture only `Ref`s.
void LightWhile(ui::Button& tile, std::function<bool(const Object&)> isOn);

} // namespace jovra
