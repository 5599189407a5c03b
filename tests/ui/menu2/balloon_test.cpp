#include "ui/menu2/balloon.h"

#include "core/view_rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::menu2 {
namespace {

struct journal_t {
    std::vector<int> messages;
    int answer_to_creation = 0;
    bool take_anchor_side = false;
};

int record(CBalloon* balloon, int message, void*, void* user)
{
    auto* journal = static_cast<journal_t*>(user);
    journal->messages.push_back(message);
    if (message == CBalloon::message_created && journal->take_anchor_side)
        balloon->state |= CBalloon::state_anchor_side;
    return message == CBalloon::message_created ? journal->answer_to_creation : 0;
}

TEST(balloon, creation_tells_the_callback_and_destroy_sends_3_once)
{
    journal_t journal;
    journal.take_anchor_side = true;
    const std::size_t before = CBalloon::Count();
    CBalloon* balloon = CBalloon::CreateBox(100, 100, 50, 20, &record, &journal, 0);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(CBalloon::Count(), before + 1);
    EXPECT_TRUE(balloon->state & CBalloon::state_anchor_side);
    CBalloon::Destroy(balloon);
    EXPECT_EQ(journal.messages, (std::vector<int>{0, 3}));
    EXPECT_EQ(CBalloon::Count(), before);
}

TEST(balloon, a_non_zero_answer_vetoes_the_balloon)
{
    journal_t journal;
    journal.answer_to_creation = 1;
    const std::size_t before = CBalloon::Count();
    EXPECT_EQ(CBalloon::CreateBox(100, 100, 50, 20, &record, &journal, 0), nullptr);
    EXPECT_EQ(CBalloon::Count(), before);
    EXPECT_EQ(journal.messages, (std::vector<int>{0}));
}

TEST(balloon, boxes_are_placed_centred_or_pushed_inside_the_screen)
{
    struct case_t {
        float x, y;
        std::uint32_t flags;
        frect_t outer;
    } cases[] = {
        {100, 100, 0, {100, 100, 166, 136}},
        {100, 100, CBalloon::centred, {67, 74, 133, 126}}, // two border rows above and below
        {1250, 700, 0, {1214, 684, 1280, 720}},
        {1250, 700, CBalloon::keep_position, {1250, 700, 1316, 736}},
        {-10, -5, 0, {0, 0, 66, 36}},
    };
    for (const auto& c : cases) {
        CBalloon* balloon = CBalloon::CreateBox(c.x, c.y, 50, 20, nullptr, nullptr, c.flags);
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->Outer(), c.outer) << c.x << "," << c.y << " flags " << c.flags;
        CBalloon::Destroy(balloon);
    }
}

// A box is made in screen pixels: under a scaled or letterboxed view it is drawn where it was made
// (its content draws there too), and one crossing an edge is pushed inside the view's picture.
TEST(balloon, boxes_stay_where_they_are_made_in_screen_pixels_and_are_pushed_inside_the_picture)
{
    struct case_t {
        int screen_width, screen_height;
        float x, y;
        std::uint32_t flags;
        frect_t outer;
    } cases[] = {
        {640, 360, 96, 198, CBalloon::centred | CBalloon::keep_position, {63, 172, 129, 224}},
        {640, 360, 620, 350, 0, {574, 324, 640, 360}},
        {960, 540, 144, 297, CBalloon::centred | CBalloon::keep_position, {111, 271, 177, 323}},
        {1440, 1080, 1420, 940, 0, {1374, 909, 1440, 945}}, // the picture ends 135 above the bottom
        {1440, 1080, 10, 100, 0, {10, 135, 76, 171}},       // and starts 135 below the top
        {1920, 1080, 1900, 1070, 0, {1854, 1044, 1920, 1080}},
    };
    const core::view_rect_t saved_rect = core::view_rect();
    const double saved_scale = core::view_scale();
    for (const auto& c : cases) {
        core::apply_letterbox(c.screen_width, c.screen_height);
        CBalloon* balloon = CBalloon::CreateBox(c.x, c.y, 50, 20, nullptr, nullptr, c.flags);
        ASSERT_NE(balloon, nullptr);
        const std::string where = std::to_string(c.screen_width) + "x" + std::to_string(c.screen_height) + " at " +
                                  std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_EQ(balloon->Outer(), c.outer) << where;
        EXPECT_EQ(balloon->ScreenRect(), c.outer) << where;
        CBalloon::Destroy(balloon);
    }
    core::view_rect() = saved_rect;
    core::view_scale() = saved_scale;
}

} // namespace
} // namespace orvane::menu2
