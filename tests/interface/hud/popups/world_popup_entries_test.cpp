// The facade's pop-up, world-stop and radar entries: the kotodama picture of the kind word, the
// item pop-up's profile and request, sprite pop-ups only of sprite rows, the world-stop holder
// shared through its token and handed to the receiver, actors made during a stop, the detect
// word and the pre-roll's update mask.
#include "actor_fixture.h"
#include "actor_rows_fixture.h"
#include "core/layer3d_ports.h"
#include "data/tables/tables.h"
#include "interface/hud/hud_fixture.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/links/world_stop.h"
#include "interface/hud/popups/pop_any.h"
#include "interface/hud/radar/radar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using battle::presentation_command_ptr;
using Interface::POP_ANY::pop_any_t;

class WorldPopupEntries : public HudTest {
protected:
    void run(const presentation_command_ptr& command)
    {
        facade->main_container()->push(command);
        step(0.01);
    }
    std::vector<pop_any_t*> pops()
    {
        std::vector<pop_any_t*> found;
        mode->advancers.for_each([&](advancer::node_t& node) {
            if (auto* pop = dynamic_cast<pop_any_t*>(&node))
                found.push_back(pop);
        });
        return found;
    }
    std::shared_ptr<Interface::actor_t> make_actor(std::int32_t unit, bool takes_part)
    {
        auto record = std::make_shared<Interface::unit_actor_init_t>();
        record->unit_id = unit;
        record->row_id = 5;
        record->cell_x = 3;
        record->cell_y = 4;
        record->effect_puppet_flag = takes_part ? 1 : 0;
        return facade->impl->actors.create_actor(record);
    }
    static bool stopped(const Interface::actor_t& actor)
    {
        const auto inversion = actor.invert_color.lock();
        return inversion && std::any_of(inversion->entries.begin(), inversion->entries.end(),
                                        [](const auto& entry) { return !entry.owner.expired(); });
    }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}, {.id = 6, .kind = 'A', .number = 6}}};
};

TEST_F(WorldPopupEntries, TheKotodamaPictureFollowsTheKindWordsFourBits)
{
    for (std::int32_t grade = 0; grade < 16; ++grade) {
        const std::int32_t word = (grade << 20) | 0x1234;
        EXPECT_EQ(Interface::kotodama_image_of(word), 1015u + std::uint32_t(grade)) << grade;
    }
    EXPECT_EQ(Interface::kotodama_image_of(0), 1015u);
    EXPECT_EQ(Interface::kotodama_image_of(0x00300000), 1018u);
    EXPECT_EQ(Interface::kotodama_image_of(std::int32_t(0xFFF00000u)), 1030u); // only bits 20-23
}

TEST_F(WorldPopupEntries, AnItemPopUpTakesItsProfileAndARequestOnlyWithAnEffect)
{
    std::vector<info::unitinf_t> units(1);
    units[0].id = 700;
    units[0].graphic_id = 0x21000020;
    std::vector<std::uint8_t> raw(sizeof(info::unitinf_t));
    std::memcpy(raw.data(), units.data(), raw.size());
    const std::vector<std::uint8_t> table = write_fld_table(sizeof(info::unitinf_t), raw);
    data_folder_file file("btUnit", std::string(table.begin(), table.end()));
    info::unit_table().unload();

    run(facade->pop_item(700, {7, 2}, false, 44));
    run(facade->pop_item(700, {3, 1}, true, 0));
    run(facade->pop_item(701, {3, 1}, true, 44)); // no row: nothing
    const std::vector<pop_any_t*> made = pops();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->profile, &Interface::POP_ANY::item_pop_profile);
    ASSERT_NE(made[0]->request, nullptr);
    EXPECT_EQ(made[0]->request->facade, facade.get());
    EXPECT_EQ(made[0]->request->kind, 82);
    EXPECT_EQ(made[0]->request->effect_id, 44);
    EXPECT_EQ(made[0]->request->area, (battle::cell_area_t{7, 2, 8, 3}));
    EXPECT_EQ(made[0]->request->offset, -0.3);
    EXPECT_EQ(made[1]->profile, &Interface::POP_ANY::quick_item_pop_profile);
    EXPECT_EQ(made[1]->request, nullptr);
    info::unit_table().unload();
}

TEST_F(WorldPopupEntries, OnlyASpriteRowPopsItsSprite)
{
    run(facade->popup_actor(6, {2.5f, 3.5f})); // a parts figure's row
    run(facade->popup_actor(9, {2.5f, 3.5f})); // no row
    EXPECT_TRUE(pops().empty());
    run(facade->popup_actor(5, {2.5f, 3.5f}));
    EXPECT_EQ(pops().size(), 1u);
    run(facade->popup_kotodama(0x00100000, {1.5f, 1.5f}));
    run(facade->popup_youkon(30, {1.5f, 1.5f}));
    EXPECT_EQ(pops().size(), 3u);
}

TEST_F(WorldPopupEntries, TheWorldStopsWhileAnyHolderLivesAndStopsActorsMadeMeanwhile)
{
    const auto taking_part = make_actor(1, true);
    const auto standing_by = make_actor(2, false);
    std::shared_ptr<void> first;
    run(facade->stop_world([&](std::shared_ptr<void> handle) { first = std::move(handle); }));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(stopped(*taking_part));
    EXPECT_FALSE(stopped(*standing_by));

    // A second stop shares the first one's token; the token ends with the last holder.
    std::shared_ptr<const void> second;
    run(facade->the_world([&](std::shared_ptr<const void> holder) { second = std::move(holder); }));
    const std::weak_ptr<int> token = facade->impl->world_stop_token;
    ASSERT_FALSE(token.expired());
    EXPECT_EQ(std::get<0>(*std::static_pointer_cast<const std::tuple<std::shared_ptr<int>>>(second)), token.lock());

    // An actor made while the world stands stops too.
    const auto late = make_actor(3, true);
    EXPECT_TRUE(stopped(*late));

    first.reset();
    EXPECT_FALSE(token.expired());
    EXPECT_TRUE(stopped(*taking_part));
    second.reset();
    EXPECT_TRUE(token.expired());
    EXPECT_FALSE(stopped(*taking_part));
    EXPECT_FALSE(stopped(*late));
}

TEST_F(WorldPopupEntries, AStopWithoutAReceiverEndsAtOnce)
{
    const auto actor = make_actor(1, true);
    run(facade->show_world_stopped());
    EXPECT_TRUE(facade->impl->world_stop_holder.expired());
    EXPECT_TRUE(facade->impl->world_stop_token.expired());
    EXPECT_FALSE(stopped(*actor));
    EXPECT_FALSE(stopped(*make_actor(2, true)));
}

TEST_F(WorldPopupEntries, AnActorIsInvertedOnlyWhileTheTokenLivesAndOnlyIfItTakesPart)
{
    const auto taking_part = make_actor(1, true);
    const auto standing_by = make_actor(2, false);
    auto token = std::make_shared<int>(0);
    run(facade->invert_actor(1, token));
    run(facade->invert_actor(2, token));
    run(facade->invert_actor(1, nullptr));
    EXPECT_TRUE(stopped(*taking_part));
    EXPECT_TRUE(taking_part->stop_passive.expired()); // not frozen
    EXPECT_FALSE(stopped(*standing_by));
}

TEST_F(WorldPopupEntries, TheDetectWordReachesTheMarkersAndAPingCountIsReset)
{
    run(facade->set_marker_mask(0x20));
    EXPECT_EQ(facade->impl->markers.detection, 0x20);
    run(facade->reset_radar_ping(13)); // no radar: nothing
    facade->impl->cockpit->set_radar_mode(1);
    facade->impl->cockpit->radar->ping_counts[13] = 4;
    run(facade->reset_radar_ping(13));
    run(facade->reset_radar_ping(99));
    EXPECT_EQ(facade->impl->cockpit->radar->ping_counts[13], 0);
}

TEST_F(WorldPopupEntries, TimedEntriesGoAtAgeThreeAndAnIndicatorIsCleared)
{
    facade->impl->timed_entries = {{1, 0}, {2, 2}, {3, 1}};
    facade->age_timed_entries();
    EXPECT_EQ(facade->impl->timed_entries, (std::map<std::int32_t, std::int32_t>{{1, 1}, {3, 2}}));
    facade->age_timed_entries();
    EXPECT_EQ(facade->impl->timed_entries, (std::map<std::int32_t, std::int32_t>{{1, 2}}));
    facade->age_timed_entries();
    EXPECT_TRUE(facade->impl->timed_entries.empty());

    facade->impl->cockpit->hud_indicators[13] = 5;
    run(facade->clear_hud_indicator(13));
    EXPECT_EQ(facade->impl->cockpit->hud_indicators[13], 0);
}

// An effect port that records the update mask and can fail a step.
class recording_effects_t : public core::effect_port_t {
public:
    void update_effects(double dt) override
    {
        masks.push_back(mask);
        steps.push_back(dt);
        if (fail_at == int(steps.size()))
            throw std::runtime_error("step failed");
    }
    std::uint32_t exchange_update_mask(std::uint32_t next) override { return std::exchange(mask, next); }

    std::uint32_t mask = 0xFFFFFFFF;
    std::vector<std::uint32_t> masks;
    std::vector<double> steps;
    int fail_at = 0;
};

TEST_F(WorldPopupEntries, ThePreRollStepsThirtyThirtiethsUnderItsMaskAndPutsTheMaskBackEvenOnAThrow)
{
    recording_effects_t effects;
    core::install_effect_port(&effects);
    facade->preroll_effects();
    EXPECT_EQ(effects.steps, std::vector<double>(30, 1.0 / 30.0));
    EXPECT_EQ(effects.masks, std::vector<std::uint32_t>(30, 0xFFFFFFFDu));
    EXPECT_EQ(effects.mask, 0xFFFFFFFFu);

    effects.steps.clear();
    effects.fail_at = 3;
    effects.mask = 0x7;
    EXPECT_THROW(facade->preroll_effects(), std::runtime_error);
    EXPECT_EQ(effects.mask, 0x7u);
    core::install_effect_port(nullptr);
}

} // namespace
