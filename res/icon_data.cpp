#include "res/icon_data.h"

#include "res/resource.h"

namespace {

// A small maze: walls blue, passages white, the path in black from the green
// start to the red goal. The theme's scalable icon draws the large one.
constexpr IconResource kIcons[] = {
    {IDR_MAINFRAME, {":/icons/mainframe-32.png"}, {":/icons/mainframe-16.png"}},
};

}  // namespace

const IconResource* FindIcon(int id) {
    for (const IconResource& icon : kIcons)
        if (icon.id == id) return &icon;
    return nullptr;
}
