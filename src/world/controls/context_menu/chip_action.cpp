/*
 * Opens the gate editor on the target's `MainGate`, set before `Open` runs; an editor already open
 * is left alone.
 */
#include "devices/gates/chip.h"
#include "devices/gates/gate_editor.h"
#include "world/controls/context_menu/context_menu.h"

namespace jovra {

void ContextMenu::OpenVPEditor() {
    if (!Accept() || GlobalVSEditor::globalVSEditor->IsOpen()) return;
    GlobalVSEditor::mainGate = trg->GetBelow<MainGate>();
    GlobalVSEditor::globalVSEditor->Open();
}

} // namespace jovra
