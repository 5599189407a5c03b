#include "app/frame/toplevel_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::app {
namespace {

std::vector<std::string> drawn;

void draw_name(void* user) { drawn.push_back(static_cast<const char*>(user)); }

class toplevel_draw_test : public testing::Test {
protected:
    void SetUp() override
    {
        drawn.clear();
        draw_toplevel_list(); // unlinks what earlier tests left removed
        ASSERT_EQ(toplevel_draw_entry_count(), 0u);
    }
};

TEST_F(toplevel_draw_test, entries_draw_in_ascending_priority_and_in_order_of_registering)
{
    char a[] = "a", b[] = "b", c[] = "c", d[] = "d";
    register_toplevel_draw(&draw_name, a, 0);
    register_toplevel_draw(&draw_name, b, 1);
    register_toplevel_draw(&draw_name, c, 0);
    register_toplevel_draw(&draw_name, d, -1);
    draw_toplevel_list();
    EXPECT_EQ(drawn, (std::vector<std::string>{"d", "a", "c", "b"}));
    for (char* user : {a, b, c, d})
        EXPECT_TRUE(unregister_toplevel_draw(&draw_name, user));
    draw_toplevel_list();
}

TEST_F(toplevel_draw_test, a_removed_entry_stays_until_the_next_walk_unlinks_it)
{
    char a[] = "a";
    register_toplevel_draw(&draw_name, a);
    EXPECT_TRUE(unregister_toplevel_draw(&draw_name, a));
    EXPECT_FALSE(unregister_toplevel_draw(&draw_name, a));
    EXPECT_EQ(toplevel_draw_entry_count(), 1u);
    draw_toplevel_list();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(toplevel_draw_entry_count(), 0u);
}

TEST_F(toplevel_draw_test, an_object_is_drawn_while_it_lives_and_may_end_itself_in_its_draw)
{
    struct flash_t : has_toplevel_draw_t {
        int draws = 0;
        void draw() override { ++draws; }
    };
    struct self_ending_t : has_toplevel_draw_t {
        void draw() override { delete this; }
    };
    new self_ending_t;
    {
        flash_t flash;
        draw_toplevel_list();
        draw_toplevel_list();
        EXPECT_EQ(flash.draws, 2);
    }
    EXPECT_EQ(toplevel_draw_entry_count(), 1u);
    draw_toplevel_list();
    EXPECT_EQ(toplevel_draw_entry_count(), 0u);
}

} // namespace
} // namespace orvane::app
