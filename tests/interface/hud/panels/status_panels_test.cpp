// The player's, companions' and DP panels: the clamps of a new HP, the gauge's colour at the
// configured ratio, rolls that stand with game time, the arrangement of the companion panels in
// one step by their order, the DP panel's row, stacking and hiding, and the mended divisions.
#include "interface/hud/status_fixture.h"

#include "interface/hud/panels/dp_drawer.h"
#include "interface/hud/panels/pc_drawer.h"
#include "interface/hud/panels/valet_relocater.h"
#include "interface/hud/panels/vl_drawer.h"
#include "ui/widget/boxes.h"
#include "ui/widget/gauges.h"
#include "ui/widget/image_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::dp_drawer_t;
using Interface::pc_drawer_t;
using Interface::vl_drawer_t;

constexpr double nan_double = std::numeric_limits<double>::quiet_NaN();

class StatusPanels : public StatusTest {
protected:
    std::shared_ptr<pc_drawer_t> player(double hp, double max_hp)
    {
        return pre_shared::make_pre_shared<pc_drawer_t>(*mode, 10, 7, true, hp, max_hp);
    }
    std::shared_ptr<dp_drawer_t> dp_panel() const { return cockpit->dp_panel.lock(); }
    // The panels' rows by their home positions.
    static int row_of(const vl_drawer_t& panel) { return int(std::lround((panel.position.y - 52.0f) / 26.0f)); }

    actor_rows_file rows{{{.id = 10, .kind = 'A', .number = 10}}};
};

TEST_F(StatusPanels, ANewHpIsClampedAndARepeatReportsNoChange)
{
    struct case_t {
        double hp, maximum;
        int shown, shown_maximum;
    };
    const case_t cases[] = {
        {50, 100, 50, 100},   {50.9, 100.9, 50, 100},  {0, 0, 0, 1},         {5, 0, 1, 1},
        {-3, -10, 0, 1},      {150, 100, 100, 100},    {-20, 100, 0, 100},   {nan_double, 100, 0, 100},
        {40, nan_double, 1, 1}, {1e12, DBL_MAX, INT_MAX, INT_MAX}, {0.5, 0.5, 0, 1},
    };
    for (const case_t& c : cases) {
        const auto panel = player(1, 1);
        const bool changed = panel->set_hp(c.hp, c.maximum, true);
        EXPECT_EQ(changed, c.shown != 1 || c.shown_maximum != 1) << c.hp << " of " << c.maximum;
        EXPECT_EQ(panel->hp.target, c.shown) << c.hp << " of " << c.maximum;
        EXPECT_EQ(panel->max_hp, c.shown_maximum) << c.hp << " of " << c.maximum;
        EXPECT_FALSE(panel->set_hp(c.hp, c.maximum, false)) << "a repeat of " << c.hp << " of " << c.maximum;
    }
}

TEST_F(StatusPanels, ThePlayerPanelShowsItsValuesAndTheLowColourOnlyBelowTheRatio)
{
    write_config_entries({{Interface::low_hp_ratio_entry, "0.25"}});
    const auto panel = player(25, 100);
    EXPECT_EQ(panel->position.x, pc_drawer_t::home.x);
    EXPECT_EQ(panel->position.y, pc_drawer_t::home.y);
    EXPECT_EQ(panel->hp_text->value(), 25);
    EXPECT_EQ(panel->max_text->value(), 100);
    EXPECT_EQ(panel->level_text->value(), 7);
    EXPECT_EQ(panel->gauge->range().maximum, 100);
    EXPECT_EQ(panel->gauge->range().value, 25);
    EXPECT_EQ(panel->gauge->colour(), Interface::player_hp_gauge.normal_colour); // exactly at the ratio

    // The black box is one screen pixel wider than the gauge on every side (view scale 2).
    const float t = std::nextafter(0.5f, 1.0f);
    const menu2::frect_t& gauge = Interface::player_hp_gauge.rect;
    EXPECT_EQ(panel->hp_frame->rect().left, gauge.left - t);
    EXPECT_EQ(panel->hp_frame->rect().bottom, gauge.bottom + t);

    ASSERT_TRUE(panel->set_hp(24, 100, true));
    panel->update_hp();
    step(0.1); // a jump ends its roll at the next advance
    EXPECT_EQ(panel->hp_text->value(), 24);
    EXPECT_EQ(panel->gauge->colour(), Interface::player_hp_gauge.low_colour);

    // Faded by the loss overlay: the HP block only.
    panel->loss_alpha = 0.25;
    panel->update_loss();
    EXPECT_EQ(panel->gauge->opacity(), 0.25);
    EXPECT_EQ(panel->hp_frame->opacity(), 0.25);
    EXPECT_EQ(panel->frame->opacity(), 1.0);
}

TEST_F(StatusPanels, AMissingPortraitLeavesTheFaceEmpty)
{
    // Row 10 names a picture the data folder lacks, character 99 has no row at all.
    EXPECT_EQ(player(1, 1)->face, nullptr);
    const auto other = pre_shared::make_pre_shared<pc_drawer_t>(*mode, 99, 1, true, 1.0, 1.0);
    EXPECT_EQ(other->face, nullptr);
    other->reload_face();
    EXPECT_EQ(other->face, nullptr);
}

TEST_F(StatusPanels, TheHpRollsOnlyWhileGameTimeRuns)
{
    const auto panel = player(100, 100);
    ASSERT_TRUE(panel->set_hp(40, 100, false));
    Interface::rolling_value_t model = panel->hp;
    panel->advance(standing());
    EXPECT_EQ(panel->hp_text->value(), 100);
    EXPECT_EQ(panel->hp.shown, 100.0);
    int frames = 0;
    while (panel->hp.rolling && frames++ < 200) {
        step(0.05);
        model.advance(0.05);
        ASSERT_EQ(panel->hp_text->value(), model.shown_integer());
        ASSERT_EQ(panel->gauge->range().value, model.shown_integer());
    }
    EXPECT_EQ(panel->hp_text->value(), 40);
}

TEST_F(StatusPanels, CompanionsAddedInOneStepAreArrangedOnceByTheirOrder)
{
    struct companion_t {
        int key, unit, order;
        bool order_last;
        int row;
    };
    // Rows: bound ones by order, an unbound one (-1, unsigned the largest) after them, equal
    // orders by key, and the one ordered last at the end.
    const companion_t companions[] = {
        {30, 3, 2, false, 3}, {20, 2, 1, false, 1}, {40, 4, -1, false, 4},
        {50, 5, 0, true, 5},  {25, 6, 2, false, 2},
    };
    for (const companion_t& c : companions) {
        cockpit->add_valet_panel(c.key, 3, false, 10, 20);
        int key = c.key;
        if (c.order != -1 || c.order_last)
            cockpit->bind_valet_unit(c.unit, {c.order, c.order_last}, key, false);
    }
    const std::weak_ptr<Interface::valet_relocater_t> relocater = cockpit->relocater;
    ASSERT_FALSE(relocater.expired());
    EXPECT_TRUE(relocater.lock()->pending);
    EXPECT_EQ(dp_panel(), nullptr);

    step(0.01);
    EXPECT_TRUE(relocater.expired());
    ASSERT_NE(dp_panel(), nullptr);
    EXPECT_EQ(dp_panel()->position.y, dp_drawer_t::home.y); // row 0
    for (const companion_t& c : companions) {
        const auto panel = cockpit->find_valet_by_key(c.key);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(row_of(*panel), c.row) << "key " << c.key;
        EXPECT_EQ(panel->position.x, 0.0f);
        // A new panel slides in from the left within its row.
        ASSERT_NE(panel->motion, nullptr);
        EXPECT_EQ(panel->motion->from_y, vl_drawer_t::row_y(c.row));
        EXPECT_LT(panel->motion->from_x, -250.0);
    }
    EXPECT_EQ(cockpit->find_valet_by_unit(2), cockpit->find_valet_by_key(20));
    EXPECT_EQ(vl_drawer_t::row_y(1), 78.0f);
    EXPECT_EQ(vl_drawer_t::row_y(3), 130.0f);
}

TEST_F(StatusPanels, AKeyWithALivePanelIsOnlyBroughtUpToDate)
{
    cockpit->add_valet_panel(20, 3, true, 10, 20);
    step(0.01);
    const auto panel = cockpit->find_valet_by_key(20);
    ASSERT_NE(panel, nullptr);
    cockpit->add_valet_panel(20, 4, true, 15, 30);
    EXPECT_TRUE(cockpit->relocater.expired()); // no second arrangement
    EXPECT_EQ(cockpit->find_valet_by_key(20), panel);
    EXPECT_EQ(panel->level_text->value(), 4);
    EXPECT_EQ(panel->max_text->value(), 30);
    step(0.01);
    EXPECT_EQ(panel->hp_text->value(), 15);
    // Keys and unit ids of 0 find nothing; a bind under a key without a panel forgets the key.
    EXPECT_EQ(cockpit->find_valet_by_key(0), nullptr);
    cockpit->add_valet_panel(0, 1, true, 1, 1);
    EXPECT_EQ(cockpit->valets_by_key.count(0), 0u);
    int missing = 77;
    cockpit->valets_by_key[77];
    cockpit->bind_valet_unit(5, {1, false}, missing, true);
    EXPECT_EQ(cockpit->valets_by_key.count(77), 0u);
    EXPECT_EQ(cockpit->find_valet_by_unit(5), nullptr);
}

TEST_F(StatusPanels, RemovingTheLastCompanionHidesTheDpPanelLaterOrAtOnceWithJump)
{
    for (const bool jump : {false, true}) {
        cockpit->add_valet_panel(20, 3, true, 10, 20);
        int key = 20;
        cockpit->bind_valet_unit(8, {0, false}, key, true);
        step(0.01);
        const std::weak_ptr<vl_drawer_t> panel = cockpit->find_valet_by_unit(8);
        const std::weak_ptr<dp_drawer_t> dp = dp_panel();
        ASSERT_FALSE(panel.expired());
        ASSERT_FALSE(dp.expired());
        EXPECT_LT(dp.lock()->hide_timer, 0);

        facade->impl->remove_valet_panel(8, jump ? 1 : 0); // as the actor table asks
        EXPECT_FALSE(panel.lock()->present);
        EXPECT_EQ(cockpit->find_valet_by_unit(8), nullptr);
        EXPECT_EQ(panel.lock()->position.x, vl_drawer_t::outside_x);
        step(0.01); // the arrangement
        ASSERT_FALSE(dp.expired());
        if (jump) {
            EXPECT_EQ(dp.lock()->position.x, dp_drawer_t::outside.x);
            EXPECT_EQ(dp.lock()->hide_timer, 0.0);
        } else {
            EXPECT_DOUBLE_EQ(dp.lock()->hide_timer, dp_drawer_t::hide_delay);
            EXPECT_EQ(dp.lock()->position.x, dp_drawer_t::home.x);
            step(0.06);
            EXPECT_EQ(dp.lock()->position.x, dp_drawer_t::home.x);
            step(0.06);
            EXPECT_EQ(dp.lock()->position.x, dp_drawer_t::outside.x);
        }
        for (int frame = 0; frame < 100 && !(dp.expired() && panel.expired()); ++frame)
            step(0.1);
        EXPECT_TRUE(dp.expired());
        EXPECT_TRUE(panel.expired());
    }
}

TEST_F(StatusPanels, ACompanionAddedWhileTheDpPanelHidesKeepsIt)
{
    cockpit->add_valet_panel(20, 3, true, 10, 20);
    int key = 20;
    cockpit->bind_valet_unit(8, {0, false}, key, true);
    step(0.01);
    const std::weak_ptr<dp_drawer_t> dp = dp_panel();
    cockpit->remove_valet_panel(8, false);
    step(0.01);
    EXPECT_GT(dp.lock()->hide_timer, 0);
    cockpit->add_valet_panel(30, 3, false, 10, 20);
    step(0.01);
    EXPECT_EQ(dp_panel(), dp.lock());
    EXPECT_LT(dp.lock()->hide_timer, 0);
    for (int frame = 0; frame < 50; ++frame)
        step(0.1);
    EXPECT_FALSE(dp.expired());
    EXPECT_EQ(row_of(*cockpit->find_valet_by_key(30)), 1);
}

TEST_F(StatusPanels, TheDpBarsStackByTheValueShown)
{
    deviltry_file deviltry(300); // 100 a bar
    write_config_entries({{dp_drawer_t::percent_base_entry, "300"}});
    cockpit->dp_value = 0;
    cockpit->add_valet_panel(20, 3, true, 10, 20);
    step(0.01);
    const auto dp = dp_panel();
    ASSERT_NE(dp, nullptr);
    EXPECT_EQ(dp->maximum, 300);
    EXPECT_EQ(dp->per_bar, 100);
    EXPECT_EQ(dp->percent_base, 300);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(dp->segments[k]->range().minimum, 100 * k / 3);
        EXPECT_EQ(dp->segments[k]->range().maximum, 100 * (k + 1) / 3);
    }

    struct case_t {
        int value;
        int bars;           // bars shown
        float front_x;      // where the front bar stands
        int percent;
    };
    const case_t cases[] = {
        {0, 1, 65, 0}, {100, 1, 65, 33}, {101, 2, 64, 33}, {201, 3, 63, 67}, {300, 3, 63, 100}, {999, 3, 63, 100},
    };
    for (const case_t& c : cases) {
        dp->set_value(c.value, true);
        step(0.01);
        for (int bar = 0; bar < 3; ++bar) {
            const double expected = bar < c.bars ? 1.0 : 0.0;
            EXPECT_EQ(dp->bars[bar]->opacity(), expected) << c.value << " bar " << bar;
            EXPECT_EQ(dp->segments[3 * bar + 2]->opacity(), expected) << c.value << " bar " << bar;
        }
        EXPECT_EQ(dp->segments[0]->range().value, std::min(c.value, 300));
        EXPECT_EQ(dp->bars[c.bars - 1]->x(), c.front_x) << c.value;
        EXPECT_EQ(dp->bars[c.bars - 1]->scale_x(), 1.0f) << c.value;
        EXPECT_EQ(dp->percent_text->value(), c.percent) << c.value;
    }
    // Three bars: the lower ones smaller and shifted to the right.
    EXPECT_EQ(dp->bars[0]->x(), dp_drawer_t::bar_base.x + 26);
    EXPECT_EQ(dp->bars[0]->y(), dp_drawer_t::bar_base.y + 6);
    EXPECT_EQ(dp->bars[0]->scale_x(), 0.8f);
    EXPECT_EQ(dp->bars[1]->scale_x(), 0.9f);
}

TEST_F(StatusPanels, ASmallDpMaximumAndAZeroPercentBaseStillShowBars)
{
    deviltry_file deviltry(2);
    write_config_entries({{dp_drawer_t::percent_base_entry, "0"}});
    cockpit->dp_value = 2;
    cockpit->add_valet_panel(20, 3, true, 10, 20);
    step(0.01);
    const auto dp = dp_panel();
    ASSERT_NE(dp, nullptr);
    EXPECT_EQ(dp->per_bar, 1);
    EXPECT_EQ(dp->percent_base, 100);
    EXPECT_EQ(dp->bars[1]->opacity(), 1.0); // 2 DP fill two one-point bars
    EXPECT_EQ(dp->bars[2]->opacity(), 0.0);
    EXPECT_EQ(dp->percent_text->value(), 2);
}

TEST_F(StatusPanels, NothingRollsGlidesOrHidesWhileGameTimeStands)
{
    deviltry_file deviltry(300);
    cockpit->add_valet_panel(20, 3, false, 10, 20);
    cockpit->relocater.lock()->advance(standing()); // arranges even so
    const auto panel = cockpit->find_valet_by_key(20);
    const auto dp = dp_panel();
    ASSERT_NE(dp, nullptr);
    ASSERT_NE(panel->motion, nullptr);
    const double panel_x = panel->motion->from_x;
    dp->set_value(50, false);
    ASSERT_TRUE(panel->set_hp(5, 20, false));
    dp->hide_timer = 0.05;
    for (int frame = 0; frame < 5; ++frame) {
        panel->advance(standing());
        dp->advance(standing());
    }
    EXPECT_EQ(panel->motion->from_x, panel_x);
    EXPECT_EQ(panel->hp_text->value(), 10);
    EXPECT_EQ(dp->value.shown, 0.0);
    EXPECT_EQ(dp->hide_timer, 0.05);
}

} // namespace
