#pragma once

#include "support/building_site.h"
#include "world/controls/context_menu/context_menu.h"

namespace jovra {

class MenuSite : public BuildingSite {
protected:
    /// Double taps, and waits until the menu has opened.
    Ref<ContextMenu> Open(const Place& place) {
        game.DoubleTap(place);
        game.Wait(0.3f);
        return FindFirst<ContextMenu>();
    }

    /// Presses the row with that text, and waits until the menu is gone.
    void Do(const Place& place, const char* row) {
        const Ref<ContextMenu> menu = Open(place);
        ASSERT_TRUE(menu) << row;
        game.Tap(row);
        game.Wait(0.3f);
        EXPECT_FALSE(menu) << row;
    }
};

} // namespace jovra
