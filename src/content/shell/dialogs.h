#pragma once

#include "content/workshop/workshop.h"
#include "engine/ui/builders.h"

namespace jovra {

class OpenConfirmation;
class ShowDebugText;

/// A popup that dims the screen and stops fingers until it is closed. Its root carries a `Tutorial`.
struct Popup {
    Object& root;
    Object& window; ///< A column to fill.

    /// Makes a button close the popup. Only the first press of any such button counts.
    ui::Button& CloseWith(ui::Button& button) const;
};

/// Starts a new template.
Popup NewPopup(const std::string& name, const std::string& title, float width = 900);

/// Dims the screen behind a popup that scales in, and stops fingers.
void AddPopupBackdrop(Object& root);

struct DialogStyle {
    std::string title{};
    std::string text = "Are you sure?";
    std::string yes = "Yes";
    std::string no = "No";
    ui::Tone yesTone = ui::Tone::Accent;
};

/// A yes/no popup with `ConfirmationWindowLinks` on its root. The buttons' own bound calls run before the opener's
/// events.
struct Dialog {
    Object& root;
    Object& body; ///< A column that holds the text, for a field to follow it.
    ui::Button& yes;
    ui::Button& no;
};

/// Starts a new template.
Dialog NewDialog(const DialogStyle& style);

/// Blueprints of the plain question and of the one before a deletion.
Object& ConfirmationDialog();
Object& DeleteDialog();

/// Adds an opener of `dialog`, which shows it over everything on the screen canvas.
OpenConfirmation& AddConfirmation(Object& host, Blueprint dialog = ConfirmationDialog, std::string text = {});

/// Keeps the field to what a name may hold, and gives it `fallback` when an edit leaves it empty.
ui::TextField& FilterName(ui::TextField& field, std::string fallback);

/// A field for the name of a file, filtered, and filled with "Untitled".
ui::TextField& AddNameField(ui::Node parent, std::string name = "Name");

/// The toast, which slides in from the top edge of `canvas`. Its object has an `Announcer` too.
ShowDebugText& AddToast(Object& canvas);
/// The same from the bottom edge, that far to the right of the middle.
ShowDebugText& AddLowToast(Object& canvas, float x);

/// A faint glyph over a few words, in the middle of a place that is empty.
Object& AddEmptyNote(ui::Node parent, std::string glyph, std::string text);

/// Blueprint of the colour popup, with a `ColorPicker` on its root.
Object& ColorPopup();

} // namespace jovra
