#include "ui/menu2/balloon.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace orvane::menu2
