// The MP, TP, floor and caption drawers: the pips' zig-zag and when they are made anew, the MP
// flash, the clamps, captions taking turns while their holders live and fading when none does,
// nothing moving while game time stands, and the cockpit making and replacing them.
#include "interface/hud/status_fixture.h"

#include "interface/hud/panels/caption_drawer.h"
#include "interface/hud/panels/corner_drawers.h"
#include "interface/hud/panels/mp_drawer.h"
#include "interface/hud/panels/pc_drawer.h"
#include "ui/widget/boxes.h"
#include "ui/widget/font_text.h"
#include "ui/widget/image_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::caption_drawer_t;
using Interface::mp_drawer_t;

class StatusDrawers : public StatusTest {
protected:
    std::shared_ptr<mp_drawer_t> mp(int value, int maximum)
    {
        return pre_shared::make_pre_shared<mp_drawer_t>(*mode, value, maximum, true);
    }
    std::shared_ptr<caption_drawer_t> captions() { return pre_shared::make_pre_shared<caption_drawer_t>(*mode); }
};

TEST_F(StatusDrawers, ThePipsZigZagAndAreMadeAnewOnlyForANewValue)
{
    struct case_t {
        int value, maximum;
        int shown, pips;
    };
    const case_t cases[] = {{3, 7, 3, 7}, {9, 4, 4, 4}, {-2, 5, 0, 5}, {2, 0, 0, 0}, {2, -3, 0, 0}};
    for (const case_t& c : cases) {
        const auto drawer = mp(c.value, c.maximum);
        EXPECT_EQ(drawer->mp, c.shown) << c.value << " of " << c.maximum;
        EXPECT_EQ(drawer->number->value(), c.shown) << c.value << " of " << c.maximum;
        ASSERT_EQ(drawer->pips.size(), std::size_t(c.pips)) << c.value << " of " << c.maximum;
        for (int pip = 0; pip < c.pips; ++pip) {
            EXPECT_EQ(drawer->pips[pip]->x(), 109.0f + 11.0f * pip);
            EXPECT_EQ(drawer->pips[pip]->y(), pip % 2 == 0 ? 9.0f : 21.0f);
        }
    }

    const auto drawer = mp(3, 7);
    const auto first = drawer->pips.front();
    drawer->set_mp(3, 7, false);
    EXPECT_EQ(drawer->pips.front(), first);
    drawer->set_mp(12, 7, false); // shown as 7
    EXPECT_NE(drawer->pips.front(), first);
    const auto second = drawer->pips.front();
    drawer->set_mp(7, 7, false);
    EXPECT_EQ(drawer->pips.front(), second);
}

TEST_F(StatusDrawers, TheMpNumberRollsAndAFlashSwellsAndFadesWhileTimeRuns)
{
    const auto drawer = mp(2, 9);
    drawer->set_mp(8, 9, false);
    Interface::rolling_value_t model = drawer->value;
    drawer->advance(standing());
    EXPECT_EQ(drawer->number->value(), 2);

    const std::weak_ptr<mp_drawer_t::flasher_t> flash = drawer->mp_flash(3, *mode);
    ASSERT_FALSE(flash.expired());
    const auto image = flash.lock()->image;
    EXPECT_EQ(image->x(), mp_drawer_t::pip_position(3).x);
    EXPECT_EQ(image->y(), 21.0f);
    flash.lock()->advance(standing());
    EXPECT_EQ(image->scale_x(), 1.0f);
    EXPECT_EQ(image->opacity(), 1.0);

    double elapsed = 0;
    while (!flash.expired()) {
        step(0.1);
        model.advance(0.1);
        elapsed += 0.1;
        EXPECT_EQ(drawer->number->value(), model.shown_integer());
        if (elapsed < 0.75 - 1e-9) {
            const double p = std::sqrt(elapsed / 0.75);
            EXPECT_FLOAT_EQ(image->scale_x(), float(1 + 3 * p)) << elapsed;
            EXPECT_DOUBLE_EQ(image->opacity(), 1 - p) << elapsed;
        }
        ASSERT_LT(elapsed, 1.0);
    }
    EXPECT_NEAR(elapsed, 0.8, 1e-9); // the first step at or past 0.75 s ends it
    EXPECT_EQ(image.use_count(), 1);  // the drawer no longer holds it
}

TEST_F(StatusDrawers, TheTpAndFloorNumbersKeepToTheirBounds)
{
    struct case_t {
        int tp, maximum, shown;
    };
    for (const case_t& c : std::vector<case_t>{{50, 100, 50}, {150, 100, 100}, {-5, 100, 0}, {5, -1, 0}}) {
        const auto tp = pre_shared::make_pre_shared<Interface::tp_drawer_t>(*mode, c.tp, c.maximum, true);
        EXPECT_EQ(tp->number->value(), c.shown) << c.tp << " of " << c.maximum;
    }
    const auto tp = pre_shared::make_pre_shared<Interface::tp_drawer_t>(*mode, 80, 100, true);
    tp->set_tp(120, 100);
    EXPECT_EQ(tp->value.target, 100);
    step(0.05);
    EXPECT_GT(tp->number->value(), 80);
    tp->loss_alpha = 0.5;
    tp->update_loss();
    EXPECT_EQ(tp->number->opacity(), 0.5);
    EXPECT_EQ(tp->frame->opacity(), 1.0);

    for (const auto& [floor, shown] : std::vector<std::pair<int, int>>{{3, 3}, {1, 1}, {0, 1}, {-4, 1}})
        EXPECT_EQ(pre_shared::make_pre_shared<Interface::floor_drawer_t>(*mode, floor, true)->number->value(), shown);
}

TEST_F(StatusDrawers, CaptionsTakeTurnsWhileTheirHoldersLiveAndFadeWhenNoneDoes)
{
    const auto drawer = captions();
    EXPECT_EQ(drawer->layer->alpha, 0.0);
    drawer->push_caption(string_t(""), true, {});
    EXPECT_EQ(drawer->state, caption_drawer_t::idle);
    EXPECT_EQ(drawer->text, nullptr);

    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    drawer->push_caption(string_t("first"), false, a);
    drawer->push_caption(string_t("second"), false, b);
    EXPECT_EQ(drawer->state, caption_drawer_t::fading_in);
    ASSERT_NE(drawer->text, nullptr);
    EXPECT_EQ(drawer->text->text(), "second");
    step(0.2);
    EXPECT_DOUBLE_EQ(drawer->layer->alpha, 0.4);
    step(0.2);
    step(0.2);
    EXPECT_EQ(drawer->layer->alpha, 1.0);
    EXPECT_EQ(drawer->state, caption_drawer_t::showing);

    b.reset();
    step(0.1);
    EXPECT_EQ(drawer->text->text(), "first");
    EXPECT_EQ(drawer->layer->alpha, 1.0);

    // Out in half a second (steps of a power of two, so the sums are exact).
    a.reset();
    step(0.125);
    EXPECT_EQ(drawer->state, caption_drawer_t::fading_out);
    EXPECT_EQ(drawer->layer->alpha, 0.75);
    for (int frame = 0; frame < 2; ++frame)
        step(0.125);
    EXPECT_EQ(drawer->state, caption_drawer_t::fading_out);
    step(0.125);
    EXPECT_EQ(drawer->state, caption_drawer_t::idle);
    EXPECT_EQ(drawer->text, nullptr);
    EXPECT_EQ(drawer->bands[0], nullptr);
}

TEST_F(StatusDrawers, AnAtOnceCaptionShowsAndGoesAtOnce)
{
    const auto drawer = captions();
    auto holder = std::make_shared<int>(1);
    drawer->push_caption(string_t("now"), true, holder);
    EXPECT_EQ(drawer->layer->alpha, 1.0);
    ASSERT_NE(drawer->bands[1], nullptr);
    EXPECT_EQ(drawer->bands[1]->rect().right, 250.0f);
    step(0.01);
    EXPECT_EQ(drawer->state, caption_drawer_t::showing);
    holder.reset();
    step(0.01);
    EXPECT_EQ(drawer->state, caption_drawer_t::idle);
    EXPECT_EQ(drawer->layer->alpha, 0.0);

    // A caption pushed while the banner fades out fades in again from where it is.
    auto other = std::make_shared<int>(2);
    drawer->push_caption(string_t("again"), false, other);
    step(0.5);
    other.reset();
    step(0.1);
    step(0.1);
    const double faded = drawer->layer->alpha;
    EXPECT_LT(faded, 1.0);
    auto third = std::make_shared<int>(3);
    drawer->push_caption(string_t("third"), false, third);
    EXPECT_EQ(drawer->state, caption_drawer_t::fading_in);
    step(0.1);
    EXPECT_DOUBLE_EQ(drawer->layer->alpha, faded + 0.2);
}

TEST_F(StatusDrawers, NothingFadesRollsOrFlashesWhileGameTimeStands)
{
    const auto banner = captions();
    auto holder = std::make_shared<int>(1);
    banner->push_caption(string_t("held"), false, holder);
    const auto drawer = mp(1, 5);
    drawer->set_mp(5, 5, false);
    const auto flash = drawer->mp_flash(0, *mode).lock();
    const auto tp = pre_shared::make_pre_shared<Interface::tp_drawer_t>(*mode, 10, 100, true);
    tp->set_tp(90, 100);
    for (int frame = 0; frame < 5; ++frame) {
        banner->advance(standing());
        drawer->advance(standing());
        flash->advance(standing());
        tp->advance(standing());
    }
    EXPECT_EQ(banner->layer->alpha, 0.0);
    EXPECT_EQ(drawer->number->value(), 1);
    EXPECT_EQ(flash->elapsed, 0.0);
    EXPECT_EQ(tp->number->value(), 10);
}

TEST_F(StatusDrawers, TheCockpitMakesTheStatusDrawersAndReplacesThem)
{
    cockpit->create_status_drawers(10, 4, {30, 2, 40}, {60, 6, 100}, 0);
    const std::weak_ptr<Interface::pc_drawer_t> first = cockpit->pc_drawer;
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(cockpit->pc_drawer->level_text->value(), 4);
    EXPECT_EQ(cockpit->pc_drawer->max_hp, 60);
    EXPECT_EQ(cockpit->mp_drawer->pips.size(), 6u);
    EXPECT_EQ(cockpit->tp_drawer->number->value(), 40);
    EXPECT_EQ(cockpit->floor_drawer->floor, 1);
    ASSERT_NE(cockpit->caption_drawer, nullptr);

    cockpit->create_status_drawers(10, 5, {30, 2, 40}, {60, 6, 100}, 2);
    EXPECT_TRUE(first.expired()); // the core let the old panel go
    EXPECT_EQ(cockpit->pc_drawer->level_text->value(), 5);
    EXPECT_EQ(cockpit->floor_drawer->number->value(), 2);
}

} // namespace
