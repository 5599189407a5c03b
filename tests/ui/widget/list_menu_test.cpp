#include "ui/widget/list_menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane::widget::menu {
namespace {

struct choice_t {
    bool decided;
    const menu2::CMenu2Item* item;
    std::int64_t value; // -1 for none
};

class list_menu_test : public testing::Test {
protected:
    // A camp-style list: a label and a right-hand cell per row.
    std::shared_ptr<menu_t> camp_list()
    {
        auto list = std::make_shared<menu_t>(20, unset, unset, -1, 400.0f, 1, 0u);
        list->set_row_text("Items");
        list->add_labeled_row("Sword", "x1", any::CAny(std::int64_t(10)), 0xFFFFFFFF, 0);
        list->add_labeled_row("Shield", "x2", any::CAny(std::int64_t(20)), 0xFFFFFFFF, 0);
        list->set_marker(any::CAny(std::int64_t(99)));
        list->on_decide = [this](const inputter::state_t&, menu2::CMenu2Item* item, const any::CAny* value, bool) {
            choices.push_back({true, item, value ? value->integer() : -1});
            return true;
        };
        list->on_cancel = [this](const inputter::state_t&, menu2::CMenu2Item* item, const any::CAny* value, bool) {
            choices.push_back({false, item, value ? value->integer() : -1});
            return true;
        };
        list->show();
        return list;
    }

    std::vector<choice_t> choices;
};

TEST_F(list_menu_test, a_camp_list_opens_with_labelled_rows_a_close_marker_and_values)
{
    auto list = camp_list();
    list->add_labeled_row("Helmet", "x3", any::CAny(std::int64_t(30)), 0xFFFFFFFF, 0);
    ASSERT_EQ(list->row_count(), 4);
    EXPECT_TRUE(list->shown());
    EXPECT_EQ(list->title(), "Items");
    EXPECT_EQ(list->grid().GetItem(0, 2)->text, "Helmet"); // the marker stays last
    EXPECT_EQ(list->right_text(2), "x3");
    EXPECT_EQ(list->row_data(0)->integer(), 10);
    EXPECT_EQ(list->row_data(2)->integer(), 30);
    EXPECT_EQ(list->row_data(3)->integer(), 99);
    EXPECT_EQ(list->row_data(7), nullptr);
}

TEST_F(list_menu_test, queued_19_and_20_decide_and_cancel)
{
    auto list = camp_list();
    list->queue_input(menu2::input_alternative_decide, 0, 1);
    list->queue_input(menu2::input_cancel, 0, 0);
    list->grid().Advance(0.016);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_TRUE(choices[0].decided);
    EXPECT_EQ(choices[0].item, list->grid().GetItem(0, 1));
    EXPECT_EQ(choices[0].value, 20);
    EXPECT_FALSE(choices[1].decided);
    EXPECT_EQ(choices[1].value, 10);
}

TEST_F(list_menu_test, rows_without_value_storage_carry_none)
{
    menu_t list(0x80000003, 25, false, unset, unset, unset, -1, align_t{0, 0});
    list.add_flagged_row("line", any::CAny(std::int64_t(5)), 0x1A);
    list.add_plain_row("plain");
    EXPECT_EQ(list.row_data(0), nullptr);
    EXPECT_EQ(list.row_data(1), nullptr);
}

TEST_F(list_menu_test, a_row_flagged_0x200_refuses_the_alternative_choice)
{
    auto list = camp_list();
    list->add_flagged_row("refuses", any::CAny(std::int64_t(7)), row_refuses_alternative);
    list->grid().SetChoiceInputLimit(19);
    list->grid().SetCursor(0, 2);
    list->grid().Input(menu2::input_alternative_decide);
    EXPECT_TRUE(choices.empty());
    list->grid().SetCursor(0, 0);
    list->grid().Input(menu2::input_alternative_decide);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].value, 10);
}

TEST_F(list_menu_test, the_default_input_mapping)
{
    using menu2::Input_ID;
    const struct {
        Input_ID in, out;
    } cases[] = {{menu2::input_left, menu2::input_page_up},         {menu2::input_page_up_alt, menu2::input_page_up},
                 {menu2::input_right, menu2::input_page_down},      {menu2::input_page_down_alt, menu2::input_page_down},
                 {menu2::input_first_alt, menu2::input_first},      {menu2::input_last_alt, menu2::input_last},
                 {menu2::input_up, menu2::input_up},                {menu2::input_cancel, menu2::input_cancel}};
    for (const auto& c : cases)
        EXPECT_EQ(menu_t::default_input_mapping(c.in), c.out) << c.in;
}

TEST_F(list_menu_test, the_initial_row_is_placed_once_at_the_first_update)
{
    auto list = camp_list();
    list->set_initial_row(-1);
    list->grid().Advance(0);
    EXPECT_EQ(list->grid().GetCursor().row, 2);
    list->grid().SetCursor(0, 0);
    list->grid().Advance(0);
    EXPECT_EQ(list->grid().GetCursor().row, 0);

    auto fixed = camp_list();
    fixed->set_initial_row(-1);
    fixed->set_one_time_placement(false);
    fixed->grid().Advance(0);
    EXPECT_EQ(fixed->grid().GetCursor().row, 0);
}

TEST_F(list_menu_test, an_unset_position_centres_the_list_and_rows_are_120_percent_of_the_text)
{
    auto list = camp_list();
    EXPECT_FLOAT_EQ(list->row_pitch(), 24);
    const menu2::frect_t outer = list->outer_rect();
    EXPECT_FLOAT_EQ((outer.left + outer.right) / 2, 640);
    EXPECT_FLOAT_EQ((outer.top + outer.bottom) / 2, 360);
    EXPECT_FLOAT_EQ(outer.width(), 400);
    // Title and three rows of 24, with a margin of 12 above and below.
    EXPECT_FLOAT_EQ(outer.height(), 4 * 24 + 24);
    EXPECT_EQ(list->visible_row(2), 2);
}

} // namespace
} // namespace orvane::widget::menu
