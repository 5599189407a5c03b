// Spawning units and floor objects, the factories behind them and the actors they get.
#include "battle/kit/config_fixture.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/population/actors.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/factories.h"
#include "data/party/valets.h"
#include "data/rules/deviltry.h"
#include "data/tables/lookups.h"

#include <algorithm>

using namespace orvane;
using battle::spawn_request_t;
using stratum::cell_pos;

namespace {

const info::unitinf_t* row(std::int32_t id)
{
    return info::find_unitinf(id);
}

class Spawning : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        const std::string wall = "############";
        test::build_fixture_floor(system(), {wall, "#..........#", "#..........#", wall}, {});
    }

    void TearDown() override
    {
        if (config_written)
            test::restore_fixture_config();
        RuleTest::TearDown();
    }

    // btConfig with only the entry at `id`.
    void write_config_entry(std::int32_t id, const std::string& value)
    {
        std::string config = "[";
        for (std::int32_t i = 0; i < id; ++i)
            config += "null, ";
        test::write_config(config + value + "]");
        config_written = true;
    }

    bool config_written = false;

    static spawn_request_t at(std::int32_t x, std::int32_t y)
    {
        spawn_request_t request;
        request.position = {x, y};
        return request;
    }

    std::vector<std::string> calls_from(std::size_t first) const
    {
        return {presentation.calls.begin() + std::ptrdiff_t(first), presentation.calls.end()};
    }
};

TEST_F(Spawning, EqualCellsGiveEqualSeeds)
{
    // Two battles with the same run seeds and serial counters spawn the same unit seeds.
    const auto seeds_at = [&](cell_pos cell) {
        *system().serial_counter = 40;
        const battle::spawned_unit_t spawned = battle::spawn_units(system(), row(2003), at(cell.x, cell.y));
        return std::pair{spawned.unit->seed_lo(), spawned.unit->seed_hi()};
    };
    EXPECT_EQ(seeds_at({3, 1}), seeds_at({3, 1}));
    EXPECT_NE(seeds_at({3, 1}), seeds_at({4, 1}));
    const std::array<std::uint32_t, 4> seed = battle::spawn_seed(system(), {5, 2});
    const battle::run_seeds_t& run = system().seeds;
    EXPECT_EQ(seed, (std::array<std::uint32_t, 4>{std::rotl(run.x, 7), std::rotl(run.y, 5), std::rotl(run.z, 2),
                                                  std::rotl(run.w, 7)}));
}

TEST_F(Spawning, KindsLevelsAndTheActiveStack)
{
    system().floor_info->floor_extra = 4;
    struct case_t {
        const char* what;
        std::int32_t race;
        bool elite, mutant;
        std::int32_t level_mode, level;
        std::int32_t spawned_race;
        std::uint32_t spawn_kind;
        std::int32_t expected_level;
        bool stacked;
    };
    // The difficulty's bonus at floor level 4: 2 ordinary, 5 elite.
    const case_t cases[] = {
        {"ordinary at the floor's level", 2003, false, false, 0, stratum::unset_coord, 2003, 1, 4, false},
        {"a given level with the bonus", 2003, false, false, 1, 10, 2003, 1, 12, false},
        {"an elite with its bonus", 2003, true, false, 1, stratum::unset_coord, 2003, 2, 9, true},
        {"a mutant comes as its variant", 2001, false, true, 0, 3, 2003, 12, 3, false},
        {"an elite mutant", 2001, true, true, 0, 3, 2003, 14, 3, true},
        {"without the mutant option never the variant", 2001, false, false, 0, 3, 2001, 1, 3, false},
        {"a mutant without a variant", 2003, false, true, 0, 3, 2003, 12, 3, false},
    };
    for (const case_t& c : cases) {
        system().active_stack.clear();
        spawn_request_t request = at(2, 1);
        request.elite = c.elite;
        request.mutant = c.mutant;
        request.level_mode = c.level_mode;
        request.level = c.level;
        const battle::spawned_unit_t spawned = battle::spawn_units(system(), row(c.race), request);
        ASSERT_TRUE(spawned.unit) << c.what;
        EXPECT_EQ(spawned.unit->race->id, c.spawned_race) << c.what;
        EXPECT_EQ(spawned.unit->side_flags, c.spawn_kind << 8) << c.what;
        EXPECT_EQ(spawned.unit->level(), c.expected_level) << c.what;
        EXPECT_EQ(system().active_stack.size(), c.stacked ? 1u : 0u) << c.what;
        EXPECT_EQ(system().units.at(std::uint32_t(spawned.unit->unit_id)), spawned.unit) << c.what;
    }
    // btConfig 112 raises a mutant's level.
    write_config_entry(112, "6");
    spawn_request_t mutant = at(2, 1);
    mutant.mutant = true;
    mutant.level = 3;
    EXPECT_EQ(battle::spawn_units(system(), row(2003), mutant).unit->level(), 9);
}

TEST_F(Spawning, RefusedRowsLeaveNothingBehind)
{
    const std::int32_t counter = *system().serial_counter;
    const auto units = system().units.size();
    const auto locate = system().rng_locate.words;
    const auto calls = presentation.calls.size();
    for (const std::int32_t id : {0, 2010, 600, 2020})
        EXPECT_FALSE(battle::spawn_units(system(), row(id), at(2, 1)).unit) << id;
    for (const std::int32_t id : {0, 600, 700, 2003})
        EXPECT_FALSE(battle::spawn_floor_object(system(), row(id), {2, 1}, 0, 0, nullptr, false).object) << id;
    EXPECT_FALSE(battle::drop_item(system(), {2, 1}, battle::drop_by_command, data::item_t(row(2003)), nullptr).item);
    EXPECT_EQ(*system().serial_counter, counter);
    EXPECT_EQ(system().units.size(), units);
    EXPECT_TRUE(system().lowers.entries.empty());
    EXPECT_EQ(system().rng_locate.words, locate);
    EXPECT_EQ(presentation.calls.size(), calls);
}

TEST_F(Spawning, TrapsTakeTheirDefaultsAndCharges)
{
    struct case_t {
        const char* what;
        std::int32_t race, level, charges;
        std::int32_t trap_no, remaining;
        bool ext;
    };
    const case_t cases[] = {
        {"default level, charging row", 2010, 0, 0, 7, battle::unit::unlimited_uses, true},
        {"a given level", 2010, 3, 0, 3, battle::unit::unlimited_uses, true},
        {"negative charges on a charging row", 2010, 0, -1, 7, battle::unit::unlimited_uses, true},
        {"positive charges clear the flag", 2010, 0, 2, 7, battle::unit::unlimited_uses, false},
        {"uses of sub-kind 5", 2011, 1, -1, 1, 3, false},
    };
    for (const case_t& c : cases) {
        const battle::spawned_object_t spawned =
            battle::spawn_floor_object(system(), row(c.race), {2, 1}, c.level, c.charges, nullptr, false);
        const auto trap = std::dynamic_pointer_cast<battle::unit::ltrap_t>(spawned.object);
        ASSERT_TRUE(trap) << c.what;
        EXPECT_EQ(trap->trap_no, c.trap_no) << c.what;
        EXPECT_EQ(trap->remaining, c.remaining) << c.what;
        EXPECT_EQ(trap->ext, c.ext) << c.what;
    }
    EXPECT_EQ(system().lowers.entries.size(), std::size(cases));
    // A plain object is no trap.
    const auto plain = battle::spawn_floor_object(system(), row(2020), {3, 1}, 0, -1, nullptr, false).object;
    ASSERT_TRUE(plain);
    EXPECT_FALSE(std::dynamic_pointer_cast<battle::unit::ltrap_t>(plain));
}

TEST_F(Spawning, CachesAreDroppedByMatchingObjects)
{
    // A unit that blocks floor objects, two cells wide.
    battle::spawn_units(system(), row(2005), at(4, 1));
    EXPECT_EQ(battle::blocking_unit_cells(system()), std::vector<std::int32_t>{stratum::to_grid_no({4, 1})});
    battle::spawn_units(system(), row(2003), at(1, 1));
    EXPECT_TRUE(system().blocking_cells_cache); // an ordinary unit keeps the cache
    battle::spawn_units(system(), row(2005), at(7, 1));
    EXPECT_FALSE(system().blocking_cells_cache);

    EXPECT_FALSE(battle::box_has_marked_object(system(), {1, 1, 3, 3}));
    battle::spawn_floor_object(system(), row(2020), {2, 2}, 0, 0, nullptr, false);
    EXPECT_TRUE(system().marked_cells_cache); // a plain object keeps it
    battle::spawn_floor_object(system(), row(battle::marked_object_id), {2, 2}, 0, 0, nullptr, false);
    EXPECT_FALSE(system().marked_cells_cache);
    struct case_t {
        stratum::cell_box box;
        bool found;
    };
    for (const case_t& c : {case_t{{2, 2, 3, 3}, true}, case_t{{1, 1, 3, 3}, true}, case_t{{1, 1, 2, 2}, false},
                            case_t{{3, 1, 5, 3}, false}, case_t{{-2, -2, 1, 1}, false}})
        EXPECT_EQ(battle::box_has_marked_object(system(), c.box), c.found)
            << c.box.x0 << "," << c.box.y0 << "-" << c.box.x1 << "," << c.box.y1;
}

TEST_F(Spawning, ActorRecordsByKind)
{
    struct unit_case_t {
        const char* what;
        std::int32_t race;
        bool elite, mutant;
        std::int32_t actor_kind, auxiliary;
        std::array<std::uint8_t, 2> flags_b;
    };
    const unit_case_t units[] = {
        {"ordinary", 2003, false, false, 7, 0, {0, 1}},
        {"blocking with bit 3", 2005, false, false, 6, 0, {1, 1}},
        {"elite of rank 0", 2003, true, false, 9, 0, {0, 1}},
        {"mutant", 2003, false, true, 8, 5, {0, 1}},
        {"elite mutant", 2003, true, true, 9, 0, {0, 1}},
    };
    for (const unit_case_t& c : units) {
        spawn_request_t request = at(3, 2);
        request.elite = c.elite;
        request.mutant = c.mutant;
        request.direction = 6;
        const auto unit = battle::spawn_units(system(), row(c.race), request).unit;
        const auto record = battle::unit_actor_init(system(), *unit);
        EXPECT_EQ(record->actor_kind, c.actor_kind) << c.what;
        EXPECT_EQ(record->auxiliary_kind, c.auxiliary) << c.what;
        EXPECT_EQ(record->flags_b, c.flags_b) << c.what;
        EXPECT_EQ(record->serial, std::uint32_t(unit->unit_id)) << c.what;
        EXPECT_EQ(record->graphic_id, c.race) << c.what; // 0x21FFFFFF: the row's own id
        EXPECT_EQ(record->size, row(c.race)->size) << c.what;
        EXPECT_EQ(record->x, 3) << c.what;
        EXPECT_EQ(record->y, 2) << c.what;
        EXPECT_EQ(record->direction, 6) << c.what;
        EXPECT_FALSE(record->player) << c.what;
    }
    struct object_case_t {
        std::int32_t race;
        std::int32_t actor_kind;
        std::uint8_t charge;
    };
    for (const object_case_t& c : {object_case_t{2010, 1, 1}, object_case_t{2011, 4, 0}, object_case_t{2012, 3, 0},
                                   object_case_t{battle::marked_object_id, 5, 0}, object_case_t{2020, 0, 0}}) {
        const auto object = battle::spawn_floor_object(system(), row(c.race), {4, 2}, 0, 0, nullptr, false).object;
        const auto record = battle::object_actor_init(system(), *object);
        EXPECT_EQ(record->actor_kind, c.actor_kind) << c.race;
        EXPECT_EQ(record->flags_a, (std::array<std::uint8_t, 2>{c.charge, 0})) << c.race;
        EXPECT_EQ(record->direction, 4) << c.race;
        EXPECT_EQ(record->x, 4) << c.race;
    }
    data::item_t potion(row(600));
    const auto item = battle::drop_item(system(), {5, 1}, battle::drop_by_command, potion, nullptr).item;
    EXPECT_EQ(battle::object_actor_init(system(), *item)->actor_kind, 2);
}

TEST_F(Spawning, ActorsAreQueuedByTheFastTokenAndTheLink)
{
    // Held fast token: into the main container, set up in the fast mode.
    std::size_t first = presentation.calls.size();
    const auto unit = battle::spawn_units(system(), row(2003), at(2, 1)).unit;
    const std::string id = std::to_string(unit->unit_id);
    ASSERT_EQ(unit->get_max_hp(), 1.0);
    EXPECT_EQ(calls_from(first), (std::vector<std::string>{"#1 create_actor " + id + " 7",
                                                           "#2 unit_footer " + id + " \"\" 0 1 1", "#2 after #1",
                                                           "#1 into main"}));

    // Without it: behind every running chain, or at once into the second container.
    system().fast_token_a.reset();
    first = presentation.calls.size();
    battle::spawn_floor_object(system(), row(2020), {3, 1}, 0, 0, nullptr, false);
    EXPECT_EQ(calls_from(first).back(), "#3 after #5");
    EXPECT_EQ(calls_from(first)[0], "#3 create_actor " + std::to_string((*system().serial_counter - 1) | 0x20000000) + " 0");
    first = presentation.calls.size();
    battle::spawn_floor_object(system(), row(2020), {4, 1}, 0, 0, nullptr, true);
    EXPECT_EQ(calls_from(first).back(), "#6 into second");

    // A link: the actor fades out holding it and is tied to it.
    const battle::presentation_command_ptr link = shown().wait(1.0);
    first = presentation.calls.size();
    spawn_request_t linked = at(5, 1);
    linked.link = link;
    linked.fade = true;
    const battle::spawned_unit_t spawned = battle::spawn_units(system(), row(2003), linked);
    const std::string serial = std::to_string(spawned.unit->unit_id);
    const std::vector<std::string> calls = calls_from(first);
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[calls.size() - 4], "#11 hide_actors [" + serial + "] 1 #8");
    EXPECT_EQ(calls[calls.size() - 3], "#11 after #9");
    EXPECT_EQ(calls[calls.size() - 2], "#12 link_to_actor " + serial + " #8");
    EXPECT_EQ(calls[calls.size() - 1], "#12 after #11");
    EXPECT_EQ(test::command_name(spawned.node), "#12");
    // No actor at all.
    first = presentation.calls.size();
    spawn_request_t hidden = at(6, 1);
    hidden.no_actor = true;
    EXPECT_FALSE(battle::spawn_units(system(), row(2003), hidden).node);
    EXPECT_EQ(presentation.calls.size(), first);
}

TEST_F(Spawning, AMissingActorBecomesAWait)
{
    shown().refuse_actors = true;
    const auto unit = battle::spawn_units(system(), row(2003), at(2, 1));
    EXPECT_EQ(presentation.calls.back(), "#1 into main");
    EXPECT_EQ(presentation.calls[presentation.calls.size() - 2], "#1 wait 0");
}

TEST_F(Spawning, PreloadsTheUnitsItsPassivesName)
{
    const std::size_t first = presentation.calls.size();
    spawn_request_t quiet = at(2, 1);
    quiet.no_actor = true;
    battle::spawn_units(system(), row(2007), quiet);
    EXPECT_EQ(calls_from(first), std::vector<std::string>{"add_unit_actor 10"});
}

TEST_F(Spawning, SetUpCommandsByMode)
{
    const auto valet_init = [&] {
        const battle::unit::seed_source_t source{};
        return battle::unit::make_unit_init(&system(), *system().serial_counter, *row(20), 2, 2, 4, 0x02, source);
    };
    data::get_or_add_valet(20);
    const auto valet = battle::unit::make_valet(valet_init());
    ASSERT_TRUE(valet);
    const std::string id = std::to_string(valet->unit_id);
    struct case_t {
        std::int32_t mode;
        bool cockpit;
    };
    for (const case_t& c : {case_t{battle::setup_fast, true}, case_t{battle::setup_restore, true},
                            case_t{battle::setup_new, false}}) {
        presentation.calls.clear();
        battle::setup_unit_actor(system(), shown().wait(0.5), *valet, c.mode);
        const bool has_cockpit = std::any_of(presentation.calls.begin(), presentation.calls.end(),
                                             [](const std::string& call) { return call.find("add_valet_cockpit") != std::string::npos; });
        EXPECT_EQ(has_cockpit, c.cockpit) << c.mode;
        EXPECT_NE(presentation.calls.back().find("after"), std::string::npos) << c.mode;
    }

    // The aura shows by the controller's switch.
    const auto unit = battle::spawn_units(system(), row(2003), at(3, 1)).unit;
    for (const std::int32_t aura_switch : {-1, 0, 1}) {
        unit->controller().aura_switch = aura_switch;
        presentation.calls.clear();
        battle::setup_unit_actor(system(), shown().wait(0.5), *unit, battle::setup_new);
        const bool aura = std::any_of(presentation.calls.begin(), presentation.calls.end(),
                                      [](const std::string& call) { return call.find("change_aura") != std::string::npos; });
        EXPECT_EQ(aura, aura_switch > 0) << aura_switch;
    }
}

TEST_F(Spawning, TheConditionCommandComesOnlyWithConditions)
{
    const auto unit = battle::spawn_units(system(), row(2003), at(3, 1)).unit;
    const auto condition_calls = [&] {
        presentation.calls.clear();
        battle::setup_unit_actor(system(), shown().wait(0.5), *unit, battle::setup_new);
        std::vector<std::string> found;
        for (const std::string& call : presentation.calls)
            if (call.find("actor_condition") != std::string::npos)
                found.push_back(call.substr(call.find("actor_condition")));
        return found;
    };
    EXPECT_TRUE(condition_calls().empty());
    // Only a stored (extra) condition: the command comes with it.
    unit->add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x24000001}), 1.0);
    EXPECT_EQ(condition_calls(), (std::vector<std::string>{"actor_condition " + std::to_string(unit->unit_id) + " [" +
                                                           std::to_string(0x24000001) + "] []"}));
}

TEST_F(Spawning, TrapsIgniteOnlyOnDifficultiesWithoutTheFlag)
{
    const auto charging = battle::spawn_floor_object(system(), row(2010), {2, 1}, 0, 0, nullptr, false).object;
    const auto plain = battle::spawn_floor_object(system(), row(2011), {3, 1}, 0, 0, nullptr, false).object;
    const auto ignites = [&](battle::unit::lower_t& object) {
        presentation.calls.clear();
        battle::setup_lower_actor(system(), shown().wait(0.5), object, battle::setup_new);
        return std::any_of(presentation.calls.begin(), presentation.calls.end(),
                           [](const std::string& call) { return call.find("ignite_actor") != std::string::npos; });
    };
    ASSERT_TRUE(system().difficulty);
    const bool flagged = system().difficulty->world_state_flag();
    EXPECT_EQ(ignites(*charging), !flagged);
    EXPECT_FALSE(ignites(*plain));
    system().difficulty = info::find_difficulty(2); // flag bit 0 clear
    EXPECT_TRUE(ignites(*charging));
    system().difficulty = info::find_difficulty(0); // flag bit 0 set
    EXPECT_FALSE(ignites(*charging));
}

TEST_F(Spawning, FactoriesRefuseRowsTheirClassCannotStandFor)
{
    const battle::unit::seed_source_t source{};
    const auto init_of = [&](std::int32_t id) {
        return battle::unit::make_unit_init(&system(), *system().serial_counter, *row(id), 1, 1, 4, 0, source);
    };
    EXPECT_FALSE(battle::unit::make_enemy(init_of(2010)));
    EXPECT_FALSE(battle::unit::make_player(init_of(600)));
    EXPECT_FALSE(battle::unit::make_trap(init_of(2020)));
    EXPECT_FALSE(battle::unit::make_lower(init_of(2003)));
    EXPECT_FALSE(battle::unit::make_lower(init_of(2010)));
    EXPECT_FALSE(battle::unit::make_item(init_of(2020), data::item_t(row(600))));
    const auto player = battle::unit::make_player(init_of(10));
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->pc_controller); // made at once
    EXPECT_EQ(player->shared_from_this(), player);
}

TEST_F(Spawning, FloorItemsKeepThePayloadOfTheirKind)
{
    data::item_t potion(row(600));
    potion.owner_or_count = 3;
    potion.rot = 0.5f;
    potion.level = 9;         // not an equipment word
    potion.appends = {4, 5};  // likewise
    data::item_t sword(row(700));
    sword.owner_or_count = 30;
    sword.level = 2;
    sword.appends = {6, 7};
    sword.rot = 0.25f; // not an equipment word
    const auto lying_potion = battle::drop_item(system(), {2, 1}, battle::drop_put_down, potion, nullptr).item;
    const auto lying_sword = battle::drop_item(system(), {3, 1}, battle::drop_put_down, sword, nullptr).item;
    EXPECT_EQ(lying_potion->item.owner_or_count, 3);
    EXPECT_EQ(lying_potion->item.rot, 0.5f);
    EXPECT_EQ(lying_potion->item.level, 0);
    EXPECT_EQ(lying_potion->item.appends, (std::array<std::int32_t, 2>{}));
    EXPECT_EQ(lying_sword->item.owner_or_count, 30);
    EXPECT_EQ(lying_sword->item.level, 2);
    EXPECT_EQ(lying_sword->item.appends, (std::array<std::int32_t, 2>{6, 7}));
    EXPECT_EQ(lying_sword->item.rot, 0.0f);
}

TEST_F(Spawning, ADestroyedValetRaisesTheSummonCount)
{
    data::get_or_add_valet(20);
    const battle::unit::seed_source_t source{};
    auto valet = battle::unit::make_valet(
        battle::unit::make_unit_init(&system(), *system().serial_counter, *row(20), 2, 2, 4, 0x02, source));
    ASSERT_TRUE(valet);
    const std::int32_t before = info::summon_change_count();
    valet.reset();
    EXPECT_EQ(info::summon_change_count(), before + 1);
}

} // namespace
