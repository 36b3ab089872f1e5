/*
 * Press, Move and Lift only note in a contact where its finger was last and whether it has gone.
 * Advance then takes each contact that need not wait one phase further and copies its touch into
 * touches_. A contact stays until the Advance after the one that showed its end.
 */
#include "engine/input/touch.h"

#include <algorithm>

namespace jovra {

int TouchTracker::Press(Vec2 position, TouchSource source, float jitterPixels) {
    const Touch touch{.fingerId = nextId_++, .position = position, .source = source};
    contacts_.push_back({.touch = touch, .latest = position, .jitterPixels = jitterPixels});
    return touch.fingerId;
}

void TouchTracker::Move(int fingerId, Vec2 position) {
    if (Contact* contact = FindDown(fingerId)) contact->latest = position;
}

void TouchTracker::Lift(int fingerId, TouchPhase how) {
    if (Contact* contact = FindDown(fingerId)) {
        contact->lifted = true;
        contact->ending = how;
        // Fingers pressed from now on get this id or a higher one. With nextId_ at 4, a Finger
        // touch with id 4 waits until this contact is erased, while finger 2, already down, goes
        // on.
        contact->firstIdAfterLift = nextId_;
    }
}

void TouchTracker::CancelAll() {
    for (const Contact& contact : contacts_) Lift(contact.touch.fingerId, TouchPhase::Canceled);
}

void TouchTracker::Advance() {
    std::erase_if(contacts_, [](const Contact& contact) { return contact.touch.IsOver(); });
    touches_.clear();
    for (Contact& contact : contacts_) {
        if (MustWait(contact)) continue;
        contact.Advance();
        touches_.push_back(contact.touch);
    }
}

bool TouchTracker::MustWait(const Contact& contact) const {
    return contact.touch.source == TouchSource::Finger && std::ranges::any_of(contacts_, [&](const Contact& earlier) {
               return earlier.lifted && earlier.firstIdAfterLift <= contact.touch.fingerId;
           });
}

void TouchTracker::Contact::Advance() {
    if (!announced) {
        announced = true;
        return;
    }
    // Only a resting finger has to overcome the jitter threshold, so that a slow drag stays smooth.
    const float threshold = touch.phase == TouchPhase::Moved && !lifted ? 0 : jitterPixels;
    const bool moved = Distance(latest, touch.position) > threshold;
    touch.delta = moved ? latest - touch.position : Vec2(0);
    if (moved) touch.position = latest;
    // A lifted finger that is further off than the jitter shows Moved first, and its ending a
    // frame later, when nothing is left to move. With a jitter of 10, a resting finger 8 pixels
    // off stays Stationary.
    touch.phase = moved ? TouchPhase::Moved : lifted ? ending : TouchPhase::Stationary;
}

TouchTracker::Contact* TouchTracker::FindDown(int fingerId) {
    const auto found = std::ranges::find_if(
        contacts_, [&](const Contact& contact) { return contact.touch.fingerId == fingerId && !contact.lifted; });
    return found == contacts_.end() ? nullptr : &*found;
}

} // namespace jovra
