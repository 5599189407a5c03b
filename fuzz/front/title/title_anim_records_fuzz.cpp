// The title's animation file: any bytes give records whose curves are all in the table, and
// playing them through never leaves it.
#include "front/title/title_items.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvane::front::title_item_t item;
    item.animations = orvane::front::read_title_anims({data, size}, "fuzz");
    for (int frame = 0; frame < 4; ++frame) {
        for (const int state : {0, 1, 2})
            orvane::front::title_item_pose(item, state);
        orvane::front::advance_title_animations(item, 0.4);
    }
    return 0;
}
