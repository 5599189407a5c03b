#pragma once
// What one shown slot of the save and load menus displays: its texts with their places in the
// cell, its picture and marker. Rebuilt whenever its page's grid is built.
#include "front/save_load/slot_view_text.h"
#include "ui/menu2/screen_draw.h"

#include <array>
#include <memory>
#include <string>

class D3DTexture;

namespace orvane::front {

// The texts of a slot, in drawing order.
enum slot_element : int {
    slot_element_number = 0,
    slot_element_title = 1,
    slot_element_thumbnail_text = 2,
    slot_element_date = 3,
    slot_element_marker = 4,
    slot_element_count = 5,
};

struct slot_text_t {
    std::string text; // code page 932
    float x = 0, y = 0; // from the cell's top left
};

struct slot_view_t {
    bool used = false;
    bool selectable = false;
    int kind = ordinary_slot_kind;
    int slot = 0;
    std::array<slot_text_t, slot_element_count> texts;
    std::shared_ptr<D3DTexture> thumbnail; // the save's picture, or the menu's empty picture
    bool point_filter = false;
    std::shared_ptr<D3DTexture> marker;
    menu2::frect_t cell{}; // where it was drawn last
};

} // namespace orvane::front
