#pragma once
// A title item 100 × 50 pixels at (left, 100) that runs "title"'s label "chosen".
#include "front/title/title_items.h"

#include <memory>

namespace orvane::test {

inline std::unique_ptr<front::title_item_t> title_item(int left, int result, int right = -1, int layer = 0)
{
    auto made = std::make_unique<front::title_item_t>();
    made->rect = {left, 100, left + 100, 150};
    made->layer = layer;
    made->result_id = result;
    made->right_result_id = right;
    made->script = "title";
    made->label = "chosen";
    return made;
}

} // namespace orvane::test
