// The save and load menus' layout at the common screen sizes and in a letterboxed one: the
// expected pixels were worked out by hand from the design-space lengths, each rounded in turn.
#include "front/save_load/save_load_layout.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

struct layout_case_t {
    const char* name;
    int mode;
    front::save_load_view_t view;
    float frame_x, frame_y, frame_width, frame_height;
    float slot_width, slot_height, thumb_width, thumb_height;
    float tab_row_x, tab_row_y, tab_row_width, tab_width, tab_height;
    float grid_x, grid_y;
    float mode_menu_x, mode_menu_y, operation_menu_x, operation_menu_y;
    float title_y, prompt_x, prompt_y;
    float bin_x, bin_y;
    unsigned font_big, font_tab, font_mode, font_prompt;
};

// 1280 × 720: k = 1.25; 1920 × 1080: k = 1.875; 1280 × 1024: k = 1.25, 152 px bars above and below.
const layout_case_t layout_cases[] = {
    {"save 1280x720", front::save_mode, {1.0, 0, 0, 1280}, 255, 85, 900, 580, 450, 110, 166, 94,
     330, 80, 825, 82, 30, 255, 115, 107, 85, 107, 582, 20, 704, 16.5f, 1171, 657, 19, 20, 23, 28},
    {"load 1280x720", front::load_mode, {1.0, 0, 0, 1280}, 255, 85, 900, 580, 450, 110, 166, 94,
     330, 80, 825, 68, 30, 255, 115, 107, 85, 107, 582, 20, 704, 16.5f, 1171, 657, 19, 20, 23, 28},
    {"save 1920x1080", front::save_mode, {1.5, 0, 0, 1920}, 382, 128, 1350, 870, 675, 165, 249, 140,
     495, 120.5f, 1237, 123, 45, 382, 173, 171, 128, 171, 876, 30, 1056, 35.25f, 1748, 970, 28, 30,
     34, 41},
    {"load 1920x1080", front::load_mode, {1.5, 0, 0, 1920}, 382, 128, 1350, 870, 675, 165, 249, 140,
     495, 120.5f, 1237, 103, 45, 382, 173, 171, 128, 171, 876, 30, 1056, 35.25f, 1748, 970, 28, 30,
     34, 41},
    {"load 1280x1024", front::load_mode, {1.0, 0, 152, 1280}, 255, 237, 900, 580, 450, 110, 166, 94,
     330, 232, 825, 68, 30, 255, 267, 107, 237, 107, 734, 172, 704, 168.5f, 1171, 809, 19, 20, 23, 28},
};

TEST(SaveLoadLayout, PlacesTheFrameSlotsTabsSideMenusAndPromptAtEachScreenSize)
{
    for (const layout_case_t& c : layout_cases) {
        SCOPED_TRACE(c.name);
        const auto l = front::compute_save_load_layout(front::make_save_load_config(c.mode), c.view);
        EXPECT_EQ(l.frame_x, c.frame_x);
        EXPECT_EQ(l.frame_y, c.frame_y);
        EXPECT_EQ(l.frame_width, c.frame_width);
        EXPECT_EQ(l.frame_height, c.frame_height);
        EXPECT_EQ(l.slot_width, c.slot_width);
        EXPECT_EQ(l.slot_height, c.slot_height);
        EXPECT_EQ(l.thumb_width, c.thumb_width);
        EXPECT_EQ(l.thumb_height, c.thumb_height);
        EXPECT_EQ(l.tab_row_x, c.tab_row_x);
        EXPECT_EQ(l.tab_row_y, c.tab_row_y);
        EXPECT_EQ(l.tab_row_width, c.tab_row_width);
        EXPECT_EQ(l.tab_width, c.tab_width);
        EXPECT_EQ(l.tab_height, c.tab_height);
        EXPECT_EQ(l.grid_x, c.grid_x);
        EXPECT_EQ(l.grid_y, c.grid_y);
        EXPECT_EQ(l.mode_menu_x, c.mode_menu_x);
        EXPECT_EQ(l.mode_menu_y, c.mode_menu_y);
        EXPECT_EQ(l.operation_menu_x, c.operation_menu_x);
        EXPECT_EQ(l.operation_menu_y, c.operation_menu_y);
        EXPECT_EQ(l.title_y, c.title_y);
        EXPECT_EQ(l.prompt_x, c.prompt_x);
        EXPECT_EQ(l.prompt_y, c.prompt_y);
        EXPECT_EQ(l.bin_x, c.bin_x);
        EXPECT_EQ(l.bin_y, c.bin_y);
        EXPECT_EQ(l.font_big, c.font_big);
        EXPECT_EQ(l.font_tab, c.font_tab);
        EXPECT_EQ(l.font_mode, c.font_mode);
        EXPECT_EQ(l.font_prompt, c.font_prompt);
        // The thumbnail sits right in its slot, as far from the right edge as from the top.
        EXPECT_EQ(l.thumb_x + l.thumb_width + l.slot_margin, l.slot_width);
        EXPECT_EQ(l.thumb_y, (l.slot_height - l.thumb_height) / 2);
    }
}

TEST(SaveLoadLayout, TheSaveMenuHasTheTenNumberedPagesAndTheLoadMenuTheAutoAndInterruptPagesToo)
{
    EXPECT_EQ(front::make_save_load_config(front::save_mode).page_count, 10);
    EXPECT_TRUE(front::make_save_load_config(front::save_mode).is_save);
    EXPECT_EQ(front::make_save_load_config(front::load_mode).page_count, 12);
    EXPECT_FALSE(front::make_save_load_config(front::load_mode).is_save);
}

} // namespace
} // namespace orvane::test
