#pragma once

#include "engine/core/color.h"

/// The look of every screen. Lengths are canvas units, on a canvas of 1920 x 1080.
namespace jovra::ui::theme {

inline constexpr Vec2 kReferenceResolution{1920, 1080};

inline constexpr Color kPanel = Color::Hex(0x151a23, 0.9f);
inline constexpr Color kWindow = Color::Hex(0x1a202b, 0.98f);
inline constexpr Color kCard = Color::Hex(0xffffff, 0.055f);
inline constexpr Color kControl = Color::Hex(0x2b3444, 0.94f);
inline constexpr Color kWell = Color::Hex(0x0a0d13, 0.7f); ///< The inside of a text field.
inline constexpr Color kTrack = Color::Hex(0x465166);
inline constexpr Color kOutline = Color::Hex(0xffffff, 0.09f);
inline constexpr Color kShadow = Color::Hex(0x000000, 0.32f);
inline constexpr Color kBackdrop = Color::Hex(0x05070b, 0.6f);
inline constexpr Color kPressed = Color::Hex(0xffffff, 0.22f);
inline constexpr Color kAccent = Color::Hex(0xe8742a);
inline constexpr Color kDanger = Color::Hex(0xc93d43);
inline constexpr Color kSuccess = Color::Hex(0x6fd08c);
inline constexpr Color kText = Color::Hex(0xf2f4f8);
inline constexpr Color kMutedText = Color::Hex(0x9aa5b8);
inline constexpr float kDisabledOpacity = 0.4f;

inline constexpr float kTitleSize = 52;
inline constexpr float kTextSize = 36;
inline constexpr float kCaptionSize = 28;
inline constexpr float kIconSize = 56;

inline constexpr float kControlSize = 96; ///< The least that a finger needs.
inline constexpr float kControlWidth = 420;
inline constexpr float kMargin = 24; ///< From the screen's edge, and inside a panel.
inline constexpr float kGap = 16;    ///< Between neighbours.
inline constexpr float kPanelRadius = 28;
inline constexpr float kControlRadius = 20;
inline constexpr float kOutlineWidth = 2;

/// The sorting orders of the screen canvases that the toolkit opens over the game's own.
inline constexpr int kGalleryOrder = 1000;
inline constexpr int kDropdownOrder = 1001;
inline constexpr int kAdvertOrder = 1002;
inline constexpr int kKeyboardOrder = 1003;

/// How long a control takes to show that it is pressed or on.
inline constexpr float kFeedbackSeconds = 0.12f;

} // namespace jovra::ui::theme
