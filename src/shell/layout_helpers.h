#pragma once

#include "engine/core/object.h"

namespace jovra {

namespace ui {
class AnchoredRect;
class Label;
class ScrollView;
} // namespace ui

/// On a scroll view's content: keeps it within its buttons, and stops a fling at either end.
class ScrollClamp : public Component {
public:
    bool vertical = true;
    bool inverse = false;      ///< The content scrolls towards negative positions.
    float buttonsSize = 130;   ///< The pitch of the buttons.
    float maxButtonsCount = 3; ///< How many show at once.
    Ref<ui::ScrollView> scrollRect;

    void OnStart() override;
    void OnFrame() override;

private:
    float decelerationRate_ = 0;
};

/// Sizes its rectangle to its first child, at most to a viewport, and hangs it down from its anchor.
class SizeFitterClamped : public Component {
public:
    Ref<ui::AnchoredRect> viewPort;
    bool verticalSize = true;
    bool horizontalSize = true;

    void OnFrame() override;
};

/// Moves its object against the main camera's sideways moves, by this share of each.
class Paralax : public Component {
public:
    float paralaxEffect = 0;
    float verticalEffect = 0; ///< The same for moves up and down.

    void OnStart() override;
    void OnLateFrame() override;

private:
    Vec2 lastPos_;
};

/// Trims the boxes of a piece of scenery, so that what rests on it is seen to touch it.
class BoundScaler : public Component {
public:
    void OnStart() override;
};

/// Repeats the picture of the image on its object this often for each unit of its parent's size.
class BackGroundScaler : public Component {
public:
    float backGroundTiling = 1;

    void OnStart() override;
};

/// Moves its element left until it is clear of its anchor.
class BackShifter : public Component {
public:
    void OnFrame() override;
};

/// Keeps another label's text equal to that of the label on its object.
class ApplyTMPText : public Component {
public:
    Ref<ui::Label> thisTMP;

    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};

/// Gives every rectangle below its own the same width.
class ChangeChildrenWidth : public Component {
public:
    void OnStart() override;
};

/// Closes up the column on its object, and has it laid out anew in every frame.
class VerticalLayoutGroupUpdate : public Component {
public:
    void OnFrame() override;
};

/// Once the layout has settled, moves its element up by twice its height and makes it as high as its parent.
class UseParentScale : public Component {
public:
    void OnStart() override { Run(Adopt()); }

private:
    Task Adopt();
};

} // namespace jovra
