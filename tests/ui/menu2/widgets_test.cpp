#include "ui/menu2/advancables.h"
#include "ui/menu2/widgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane::menu2 {
namespace {

std::vector<std::string> journal;

class named_widget : public CWidget {
public:
    explicit named_widget(std::string name, bool input = false) : name(std::move(name)), input(input) {}
    void Advance(double) override { journal.push_back("advance " + name); }
    void Draw() override { journal.push_back("draw " + name); }
    bool IsTakingInput() const override { return input; }

    std::string name;
    bool input;
};

class widgets_test : public testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        CWidgets::GetInstance().barrier = 0;
    }
    void TearDown() override { CWidgets::GetInstance().barrier = 0; }
};

TEST_F(widgets_test, advance_and_draw_run_in_sequence_order_and_resort_moves_to_the_front)
{
    named_widget a("a"), b("b"), c("c");
    EXPECT_LT(a.GetSequence(), b.GetSequence());
    EXPECT_LT(b.GetSequence(), c.GetSequence());
    CWidgets::GetInstance().Resort(a);
    EXPECT_GT(a.GetSequence(), c.GetSequence());
    CWidgets::GetInstance().Advance(0.1);
    CWidgets::GetInstance().Draw();
    EXPECT_EQ(journal, (std::vector<std::string>{"advance b", "advance c", "advance a", "draw b", "draw c", "draw a"}));
}

TEST_F(widgets_test, a_widget_removed_or_made_during_a_walk_is_safe)
{
    auto victim = std::make_unique<named_widget>("victim");
    std::unique_ptr<named_widget> late;
    struct killer_t : CWidget {
        std::unique_ptr<named_widget>* victim;
        std::unique_ptr<named_widget>* late;
        void Advance(double) override
        {
            victim->reset();
            if (!*late)
                *late = std::make_unique<named_widget>("late");
        }
    } killer;
    killer.victim = &victim;
    killer.late = &late;
    CWidgets::GetInstance().Resort(*victim); // the victim comes after the killer
    CWidgets::GetInstance().Advance(0.1);
    // The late widget is appended and reached by the same walk; the victim is skipped.
    EXPECT_EQ(journal, (std::vector<std::string>{"advance late"}));
    EXPECT_EQ(CWidgets::GetInstance().Count(), 2u);
}

TEST_F(widgets_test, input_goes_to_the_front_most_taker_in_front_of_the_barrier)
{
    named_widget back("back", true), front("front", true), idle("idle", false);
    CWidgets& widgets = CWidgets::GetInstance();
    EXPECT_EQ(widgets.InputOwner(), &front);
    widgets.Resort(back);
    EXPECT_EQ(widgets.InputOwner(), &back);

    named_widget barrier("barrier", false);
    widgets.barrier = barrier.GetSequence();
    EXPECT_EQ(widgets.InputOwner(), nullptr);
    EXPECT_TRUE(widgets.IsBehindBarrier(back));
    named_widget after("after", true);
    EXPECT_EQ(widgets.InputOwner(), &after);
    widgets.barrier = 0;
}

TEST_F(widgets_test, the_draw_serial_moves_on_once_per_draw)
{
    CWidgets& widgets = CWidgets::GetInstance();
    const std::uint32_t before = widgets.DrawSerial();
    widgets.Draw();
    EXPECT_EQ(widgets.PreviousDrawSerial(), before);
    EXPECT_EQ(widgets.DrawSerial(), before == 0xFFFFFFFFu ? 1u : before + 1);
}

TEST_F(widgets_test, advancables_advance_with_the_widgets_until_destroyed)
{
    struct clock_t : CAdvancable {
        double time = 0;
        void Advance(double elapsed) override { time += elapsed; }
    };
    const std::size_t before = CAdvancables::GetInstance().Count();
    {
        clock_t clock;
        EXPECT_EQ(CAdvancables::GetInstance().Count(), before + 1);
        CWidgets::GetInstance().Advance(0.25);
        CWidgets::GetInstance().Advance(0.5);
        EXPECT_DOUBLE_EQ(clock.time, 0.75);
    }
    EXPECT_EQ(CAdvancables::GetInstance().Count(), before);
}

} // namespace
} // namespace orvane::menu2
