/*
 * Connects input to the widgets of all canvases. Each frame, Run gives keystrokes to the focused
 * field and routes touches, with one FingerRouter for each finger that is down, to the frontmost
 * object hit. The wheel takes its own way through a filter set on Input, and layout runs in a
 * stage of its own. The free functions at the end find elements by text or name and scroll them
 * into view.
 */
#include "engine/ui/interface.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/finger_router.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_keyboard.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

#include <tuple>
#include <utility>

namespace jovra::ui {
namespace {

class LayoutStage : public System {
public:
    LayoutStage() : System(Stage::Layout) {}
    void Run() override { Use<Interface>().ResolveLayouts(); }
};

Ref<Object> FrontOf(const std::vector<Ref<Object>>& hits) {
    return hits.empty() ? nullptr : hits.front();
}

/// Whether a finger on the middle of `element` lands on it, or on the control that it is a part of.
bool IsReachable(Object& element) {
    // Scrolling comes first, because both the ray cast and the screen test need the position after
    // it.
    const Vec2 middle = BringIntoView(element);
    const Ref<Object> front = FrontOf(Use<Interface>().Raycast(middle));
    if (!front || !Bounds{Vec2(0), ScreenSize()}.Contains(middle)) return false;
    // A label inside a button counts as reachable although the button is what the ray hits, since
    // the label is within that control.
    const bool control = front->Has<Control>() || front->Has<PointerEvents>();
    return front->IsWithin(element) || (control && element.IsWithin(*front));
}

template <class Test>
Ref<Object> FrontmostReachable(Test test) {
    for (const Ref<Canvas>& canvas : Use<Interface>().Canvases()) {
        std::vector<Ref<AnchoredRect>> rects = canvas->Owner().GetAllBelow<AnchoredRect>();
        // Goes backwards, so that what comes later in the hierarchy is tried first.
        std::ranges::reverse(rects);
        // The test runs before IsReachable, which scrolls, so elements that do not match move
        // nothing. A match that proves unreachable may still have scrolled its lists.
        for (const Ref<AnchoredRect>& rect : rects)
            if (test(rect->Owner()) && IsReachable(rect->Owner())) return rect->Owner();
    }
    return {};
}

} // namespace

Interface::Interface() : System(Stage::Interface) {
    Use<Input>().wheelFilter = [this](Vec2 pixels, float notches) { return ScrollAt(pixels, notches); };
    // Creates the layout system along with this one; nothing else here asks for it.
    Use<LayoutStage>();
}

// Defined here because the header only declares FingerRouter, and destroying the vector of them
// needs the complete type.
Interface::~Interface() = default;

std::vector<Ref<Object>> Interface::Raycast(Vec2 pixels) const {
    std::vector<Ref<Object>> hits;
    for (const Ref<Canvas>& canvas : Canvases()) std::ranges::copy(canvas->Raycast(pixels), std::back_inserter(hits));
    return hits;
}

void Interface::Focus(const Ref<TextField>& field) {
    if (field == focused_) return;
    const InputHooks& hooks = Use<Input>().hooks;
    // focused_ changes before any hook or FinishEdit runs, so code called from there already sees
    // the new field.
    const Ref<TextField> former = std::exchange(focused_, field);
    if (field && hooks.beginTyping) {
        const Bounds area = RectOf(*field).LocalBounds();
        const Vec2 corner = LocalToScreen(field->Owner(), area.min);
        hooks.beginTyping(Bounds{corner, corner}.With(LocalToScreen(field->Owner(), area.max)));
    }
    // Going straight from one field to another calls beginTyping again without endTyping in
    // between.
    if (!field && hooks.endTyping) hooks.endTyping();
    ShowKeyboardFor(field);
    if (former) former->FinishEdit();
}

void Interface::ShowKeyboardFor(const Ref<TextField>& field) {
    // The old keyboard is closed on every change of focus, even if the next field opens one again.
    if (const Ref<Object> open = std::exchange(keyboard_, {})) {
        open->SetActive(false);
        Destroy(open);
    }
    const Input& input = Use<Input>();
    // Without the hook, no keyboard is opened.
    if (field && input.LastPressWasFinger() && input.hooks.lacksScreenKeyboard && input.hooks.lacksScreenKeyboard())
        keyboard_ = ScreenKeyboard::Open(*field);
}

std::vector<Ref<Canvas>> Interface::Canvases() const {
    std::vector<Ref<Canvas>> sorted = canvases_;
    std::ranges::sort(sorted, std::greater{}, [](const Ref<Canvas>& canvas) {
        // Compared from left to right, greatest first: a canvas in screen space comes before
        // others whatever their sorting order, and Rank only breaks ties.
        return std::tuple(canvas->space == DrawSpace::Screen, canvas->sortingLayer, canvas->sortingOrder,
                          canvas->Rank());
    });
    return sorted;
}

void Interface::ResolveLayouts() {
    for (const Ref<Canvas>& canvas : canvases_) {
        // The canvas gets its size before the layout that divides it.
        canvas->FitScreen();
        ResolveLayout(canvas->Owner());
    }
}

void Interface::Run() {
    Input& input = Use<Input>();
    // Keystrokes go before touches, so they reach the field that had the focus before a touch can
    // end the edit. The focus is tested for each one, as a keystroke may end it too.
    for (const Keystroke& keystroke : input.Keystrokes())
        if (focused_) focused_->Type(keystroke);
    for (const Touch& touch : input.Touches())
        if (touch.source != TouchSource::Wheel) Route(touch);
}

void Interface::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) fingers_.emplace_back(touch.fingerId);
    const auto finger = std::ranges::find(fingers_, touch.fingerId, &FingerRouter::FingerId);
    // A finger whose landing was not routed here has no router, and its touches are dropped.
    if (finger == fingers_.end()) return;

    const Ref<Object> front = FrontOf(Raycast(touch.position));
    if (touch.phase == TouchPhase::Began && focused_) {
        // Touching the keyboard on screen counts as part of the edit; otherwise its first key
        // would close it.
        const bool onEdit = front && (front->IsWithin(focused_->Owner()) || (keyboard_ && front->IsWithin(*keyboard_)));
        // Ends the old edit before Follow, whose handlers may then focus another field.
        if (!onEdit) Focus({});
    }

    Use<Input>().SetHandledFinger(touch.position);
    finger->Follow(touch, front);
    Use<Input>().SetHandledFinger({});
    if (touch.IsOver()) fingers_.erase(finger);
}

bool Interface::ScrollAt(Vec2 pixels, float notches) const {
    const Ref<Object> front = FrontOf(Raycast(pixels));
    for (Ref<Object> object = front; object; object = object->Parent()) {
        const Ref<ScrollView> view = object->Get<ScrollView>();
        // A list that has nothing to scroll is passed over, so the wheel reaches a scrollable one
        // around it.
        if (view && (view->CanScroll(0) || view->CanScroll(1))) {
            view->ScrollByWheel(notches);
            return true;
        }
    }
    // What can be dragged about, such as the ground of an editor, can be pinched too; other panels swallow the wheel.
    return front && (front->GetAbove<ScrollView>() || !front->GetAbove<PointerEvents>());
}

Vec2 BringIntoView(Object& element) {
    // Goes from the innermost view outwards, and the centre is measured only after the last has
    // moved.
    for (Ref<Object> above = element.Parent(); above; above = above->Parent())
        if (const Ref<ScrollView> view = above->Get<ScrollView>()) view->Reveal(element);
    return LocalToScreen(element, RectOf(element).LocalBounds().Centre());
}

Ref<Object> FindReachable(std::string_view textOrName) {
    Ref<Object> labelled = FrontmostReachable([textOrName](const Object& object) {
        const Ref<Label> label = object.Get<Label>();
        return label && label->text == textOrName;
    });
    // An exact text match on any canvas wins over a name match, even one further in front.
    if (labelled) return labelled;
    return FrontmostReachable([textOrName](const Object& object) { return object.name == textOrName; });
}

} // namespace jovra::ui
