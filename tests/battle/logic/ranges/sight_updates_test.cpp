// What the player sees: the three walkers over fixture floors, and what the recorder keeps.
#include "battle/kit/fixture_floor.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/ranges/sight_updates.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/stratum/room_queries.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/hug.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace orvane::test {
namespace {

using namespace battle::logic;

constexpr std::int32_t off_markers_passive = 0x2C0000A2; // kind 85

class SightTest : public RuleTest {
protected:
    void build(std::vector<std::string> rows)
    {
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        for (char letter : {'f', 'e', 'k', 'g', 'h'})
            legend.units[letter] = {.race = 2050, .side = 0x0100};
        legend.lowers['i'] = {.race = 600};
        floor = build_fixture_floor(system(), rows, legend);
        if (floor.units.contains('k'))
            give_passive(floor.unit('k'), off_markers_passive);
    }
    // The two rooms: p and f in the first, e, k (kind 85) and the item i in the second.
    void build_two_rooms()
    {
        build({"############", //
               "#p...#..e..#", //
               "#....+..k..#", //
               "#...f#...i.#", //
               "############"});
    }
    battle::unit::unit_t& player() const { return floor.unit('p'); }
    battle::unit::object_t& object(char letter) const
    {
        if (const auto lower = floor.lowers.find(letter); lower != floor.lowers.end())
            return *lower->second;
        return floor.unit(letter);
    }
    std::int32_t player_room() const
    {
        const auto& area = player().area;
        return stratum::room_at(floor_cells_t(system()).view(), {area.x0, area.y0}).first;
    }
    // The letters of the ids, in the order "fekghi".
    std::string letters(const std::set<std::int32_t>& ids) const
    {
        std::string out;
        for (char letter : std::string("pfekghi"))
            if ((floor.units.contains(letter) || floor.lowers.contains(letter)) && ids.contains(object(letter).unit_id))
                out += letter;
        return out;
    }
    std::string hidden(const sight_recorder_t& recorder) const
    {
        std::set<std::int32_t> ids;
        for (const auto& entry : recorder.hidden)
            ids.insert(entry.id);
        EXPECT_EQ(ids.size(), recorder.hidden.size()) << "one entry per object";
        return letters(ids);
    }
    void run_room(sight_recorder_t& recorder, std::int32_t radius, std::set<std::int32_t> one_shot_ids = {})
    {
        auto one_shot = std::make_unique<std::set<std::int32_t>>(std::move(one_shot_ids));
        update_sight(recorder, system(), player(), radius, one_shot, player_room());
        EXPECT_EQ(one_shot, nullptr) << "the one-shot ids are consumed";
    }

    fixture_floor_t floor;
};

TEST_F(SightTest, WhatTheWalkersSeeAndDisplay)
{
    build_two_rooms();
    enum walker_t { in_room, everywhere };
    struct case_t {
        const char* name;
        walker_t walker;
        std::int32_t radius;
        bool reveals;
        std::string one_shot;
        std::string seen;
        std::string hidden;
    } const cases[] = {
        {"the room's foe beyond the radius", in_room, 1, false, "", "f", ""},
        {"revealed enemies, not kind 85", in_room, 1, true, "", "fe", ""},
        {"a one-shot floor item", in_room, 1, false, "i", "fi", ""},
        {"a one-shot id seen once more", in_room, 1, false, "", "f", ""},
        {"no room rule: nothing in the box", everywhere, 1, false, "", "", "feki"},
        {"no room rule: the foe inside the box", everywhere, 3, false, "", "f", "eki"},
        {"the box one cell short", everywhere, 2, false, "", "", "feki"},
        {"revealed without the room rule", everywhere, 1, true, "", "fe", "ki"},
        {"a negative radius counts as none", everywhere, -4, false, "", "", "feki"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        for (char letter : std::string("feki"))
            object(letter).hide_handle.reset();
        data::change_dungeon_record().reveals_enemies = c.reveals;
        sight_recorder_t recorder;
        if (c.walker == in_room) {
            std::set<std::int32_t> one_shot;
            for (char letter : c.one_shot)
                one_shot.insert(object(letter).unit_id);
            run_room(recorder, c.radius, one_shot);
        } else {
            update_sight_all(recorder, system(), player(), c.radius);
        }
        EXPECT_EQ(letters(recorder.seen_ids), c.seen);
        EXPECT_EQ(hidden(recorder), c.hidden);
        EXPECT_TRUE(recorder.touched);
        EXPECT_FALSE(recorder.seen_ids.contains(player().unit_id));
        EXPECT_EQ(player().hide_handle, nullptr) << "the player is never recorded";
    }
}

TEST_F(SightTest, SensingModes)
{
    build_two_rooms();
    struct case_t {
        std::int32_t mode;
        bool reveals;
        bool enemy;
        bool kind85;
    } const cases[] = {
        {sense_never, true, false, false},         {sense_every_enemy, false, true, false},
        {sense_when_revealed, false, false, false}, {sense_when_revealed, true, true, false},
        {sense_every_enemy, true, false, true},     {sense_when_revealed, true, false, true},
    };
    for (const case_t& c : cases) {
        data::change_dungeon_record().reveals_enemies = c.reveals;
        EXPECT_EQ(is_sensed_enemy(object(c.kind85 ? 'k' : 'e'), c.mode), c.enemy) << c.mode << " " << c.reveals;
        EXPECT_FALSE(is_sensed_enemy(object('i'), c.mode)) << "a floor item is no enemy";
        EXPECT_FALSE(is_sensed_enemy(player(), c.mode)) << "the player is no enemy";
    }
}

TEST_F(SightTest, AHeldUnitCountsWhereItsHolderStandsExceptInTheRoomPass)
{
    // g stands beside the player and holds h, far off in the second room.
    build({"############", //
           "#p...#..h..#", //
           "#.g..+.....#", //
           "#....#.....#", //
           "############"});
    ASSERT_TRUE(battle::unit::begin_hug(floor.unit('h'), floor.unit('g')));
    const std::int32_t held = floor.unit('h').unit_id;

    sight_recorder_t room;
    run_room(room, 1);
    EXPECT_FALSE(room.seen_ids.contains(held)) << "its own cell is out of the room and the box";

    sight_recorder_t all;
    update_sight_all(all, system(), player(), 1);
    EXPECT_TRUE(all.seen_ids.contains(held));
    EXPECT_EQ(floor.unit('h').hide_handle, nullptr);

    sight_recorder_t one;
    update_sight_of(one, player(), 1, floor.unit('h'), sense_never);
    EXPECT_EQ(one.seen_ids, std::set<std::int32_t>{held});
    EXPECT_TRUE(one.hidden.empty());
}

TEST_F(SightTest, AnUndisplayedObjectKeepsItsFirstHideHandleUntilShown)
{
    build_two_rooms();
    sight_recorder_t first;
    update_sight_all(first, system(), player(), 1);
    const std::shared_ptr<void> handle = object('i').hide_handle;
    ASSERT_NE(handle, nullptr);
    for (int pass = 0; pass < 3; ++pass) {
        sight_recorder_t again;
        update_sight_all(again, system(), player(), 1);
        EXPECT_TRUE(again.hidden.empty()) << pass;
        EXPECT_EQ(object('i').hide_handle, handle) << pass;
    }
    // Standing in the room displays everything: every handle is given back.
    sight_recorder_t room;
    run_room(room, 1);
    EXPECT_EQ(room.shown.size(), 4u);
    EXPECT_NE(std::find(room.shown.begin(), room.shown.end(), handle), room.shown.end());
    EXPECT_EQ(object('i').hide_handle, nullptr);
    EXPECT_EQ(letters(room.seen_ids), "f") << "displayed is not seen";
}

TEST_F(SightTest, SightingsAreKeptOnlyWithTheOption)
{
    build_two_rooms();
    const std::int32_t far_foe = object('e').unit_id;
    const std::int32_t near_foe = object('f').unit_id;
    const std::int32_t unmarked_foe = object('k').unit_id; // kind 85 keeps it off the markers only
    // Hidden once without the option: nothing is kept, so showing e later is a first sighting.
    sight_recorder_t quiet;
    update_sight_all(quiet, system(), player(), 1);
    EXPECT_TRUE(system().seen_before.empty());
    EXPECT_TRUE(system().new_sightings.empty());

    sight_recorder_t shown;
    shown.exclamation = true;
    run_room(shown, 1);
    EXPECT_EQ(system().new_sightings, (std::set<std::int32_t>{near_foe, far_foe, unmarked_foe})) << "not the item";
    // The handles of f, e, k and i, and the one sighting record each sighting hands on.
    ASSERT_EQ(shown.shown.size(), 7u);
    const std::shared_ptr<void> record = system().sighting_record.lock();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::count(shown.shown.begin(), shown.shown.end(), record), 3);

    // Out of the display again: kept as seen before, and no longer new.
    sight_recorder_t gone;
    gone.exclamation = true;
    update_sight_all(gone, system(), player(), 1);
    EXPECT_EQ(system().seen_before, (std::set<std::int32_t>{near_foe, far_foe, unmarked_foe}));
    EXPECT_TRUE(system().new_sightings.empty());

    // Back in view: seen before, so no new sighting and no record.
    sight_recorder_t back;
    back.exclamation = true;
    run_room(back, 1);
    EXPECT_TRUE(system().new_sightings.empty());
    EXPECT_TRUE(system().seen_before.empty());
    EXPECT_EQ(back.shown.size(), 4u);
}

TEST_F(SightTest, ThePlayersRecorderKeepsSightingsWithAFreshOptionsStore)
{
    const settings_t kept = settings;
    settings = settings_t{};
    build_two_rooms();
    sight_recorder_t out_of_view;
    update_sight_all(out_of_view, system(), player(), 1);
    sight_recorder_t fresh = player_sight_recorder();
    EXPECT_TRUE(fresh.exclamation);
    run_room(fresh, 1);
    EXPECT_FALSE(system().new_sightings.empty());
    settings.btl_exclamation = 0;
    EXPECT_FALSE(player_sight_recorder().exclamation);
    settings = kept;
}

TEST_F(SightTest, AHidingEnemyShownAgainIsNoNewSighting)
{
    build_two_rooms();
    auto& hider = dynamic_cast<battle::unit::enemy_unit_t&>(floor.unit('e'));
    sight_recorder_t gone;
    gone.exclamation = true;
    update_sight_all(gone, system(), player(), 1);
    ASSERT_TRUE(system().seen_before.contains(hider.unit_id));
    hider.hides = true;
    hider.ai().hidden = true;
    sight_recorder_t back;
    back.exclamation = true;
    run_room(back, 1);
    EXPECT_FALSE(system().seen_before.contains(hider.unit_id));
    EXPECT_FALSE(system().new_sightings.contains(hider.unit_id));
    EXPECT_FALSE(back.seen_ids.contains(hider.unit_id)) << "a hidden enemy is displayed, not seen";
}

} // namespace
} // namespace orvane::test
