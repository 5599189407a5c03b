#include "script/script_variables.h"
#include "unit_fixture.h"

using namespace orvane;
using namespace orvane::battle::unit;

namespace {

using UnitPassives = test::UnitTest;
using ids = std::vector<std::int32_t>;

std::shared_ptr<const data::passive_source_t> source_of(std::int32_t id)
{
    return std::make_shared<const data::passive_source_t>(data::passive_source_t{id});
}

std::vector<double> values_of(const data::stored_passive_map_t& map)
{
    std::vector<double> values;
    for (const auto& [kind, entry] : map)
        values.push_back(entry.value);
    return values;
}

TEST_F(UnitPassives, AddingMergesEntriesOfOneSource)
{
    const auto unit = fresh_enemy(race(20));
    EXPECT_EQ(unit->add_passive(source_of(0x24777777), 1.0).changed, false);
    EXPECT_TRUE(unit->stored_passives().empty());

    for (const auto& [first, second] : {std::pair{3.0, 5.0}, std::pair{5.0, 3.0}}) {
        unit->clear_stored_passives();
        const auto source = source_of(0x24000009);
        const data::passive_result_t added = unit->add_passive(source, first);
        EXPECT_TRUE(added.changed);
        EXPECT_TRUE(added.previous.empty());
        EXPECT_EQ(unit->add_passive(source, second).previous, ids{0x24000009});
        EXPECT_EQ(values_of(unit->stored_passives()), std::vector<double>{5.0}) << first;
        // Another application of the same id stays apart.
        unit->add_passive(source_of(0x24000009), 1.0);
        EXPECT_EQ(unit->stored_passives().size(), 2u);
    }
}

TEST_F(UnitPassives, RemovalsAnswerWhatWasHeldBefore)
{
    const auto unit = fresh_enemy(race(20));
    unit->add_passive(source_of(0x24000015), 2.0);
    for (int use = 1; use <= 2; ++use) {
        EXPECT_FALSE(unit->use_up_passives().changed) << use;
        EXPECT_TRUE(unit->has_passive_id(0x24000015)) << use;
    }
    const data::passive_result_t third = unit->use_up_passives();
    EXPECT_TRUE(third.changed);
    EXPECT_EQ(third.previous, ids{0x24000015});
    EXPECT_FALSE(unit->has_passive_id(0x24000015));

    EXPECT_EQ(unit->remove_passive(0x24000009).changed, false);
    data::stored_passive_map_t& stored = unit->stored_passives_mut();
    stored.insert({50, {0x24000888, 0, nullptr, nullptr, 1.0}});
    unit->add_passive(source_of(0x24000004), 1.0);
    unit->add_passive(source_of(0x24000001), 1.0); // purgeable
    const data::passive_result_t removed = unit->remove_passive(0x24000009);
    EXPECT_TRUE(removed.changed); // the entry without a row went
    EXPECT_EQ(removed.previous, (ids{0x24000001, 0x24000004, 0x24000888}));
    stored.insert({50, {0x24000888, 0, nullptr, nullptr, 1.0}});
    EXPECT_TRUE(unit->purge_passives().changed);
    EXPECT_EQ(unit->passive_values(), ids{0x24000004});
    EXPECT_EQ(unit->clear_stored_passives().previous, ids{0x24000004});
    EXPECT_FALSE(unit->clear_stored_passives().changed);
}

TEST_F(UnitPassives, TriStatesAuraReactionsAndConditionIds)
{
    struct tri_case_t {
        std::vector<std::int32_t> passives;
        std::int32_t kind27;
        std::int32_t kind28;
    };
    const std::vector<tri_case_t> cases = {
        {{}, 0, 0},
        {{0x2C000030}, 1, 0},
        {{0x2C000032}, -1, 0},
        {{0x2C000030, 0x2C000031}, 0, 0},
        {{0x2C000032, 0x2C000033}, -1, -1},
        {{0x2C000030, 0x2C000033}, 1, 0},
    };
    const auto unit = fresh_enemy(race(20));
    for (const tri_case_t& c : cases) {
        unit->clear_stored_passives();
        for (const std::int32_t id : c.passives)
            unit->add_passive(source_of(id), 1.0);
        EXPECT_EQ(unit->state_of_kind27(), c.kind27) << c.passives.size();
        EXPECT_EQ(unit->state_of_kind28(), c.kind28) << c.passives.size();
    }

    unit->clear_stored_passives();
    EXPECT_EQ(unit->aura(), 1.0f);
    EXPECT_TRUE(unit->kind95_reactions().empty());
    unit->add_passive(source_of(0x2C000040), 1.0);
    EXPECT_EQ(unit->aura(), 0.0f);
    unit->add_passive(source_of(0x2C000041), 1.0);
    unit->add_passive(source_of(0x2C000042), 1.0);
    unit->add_passive(source_of(0x2C000043), 1.0);
    EXPECT_EQ(unit->aura(), 1.5f);
    EXPECT_EQ(unit->kind95_reactions(), (std::vector<unit_t::reaction_t>{{7, 1.5f}}));

    EXPECT_TRUE(unit->sorted_condition_ids().empty());
    unit->add_passive(source_of(0x2C000044), 1.0);
    EXPECT_EQ(unit->sorted_condition_ids(), (ids{0x24000004, 0x24000009}));
}

TEST_F(UnitPassives, TheFloorAppendsItsConditionsUntilTheCachesAreReset)
{
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t* system = battle::current_system();
    system->world.anacoustic = std::make_unique<battle::world_state_t::timed_state_t>(
        battle::world_state_t::timed_state_t{3, 0.0f, 0});
    system->world.poison_rain = std::make_unique<std::int32_t>(2);
    const auto make = [&](const info::unitinf_t& row, std::uint32_t side_flags, std::int32_t protection) {
        object_init_t init = make_unit_init(system, counter, row, 0, 0, 0, side_flags, source);
        init.fresh_spawn = true;
        const auto unit = std::make_shared<enemy_unit_t>(init);
        // The unit asked for its passives while it was made; the set stays until the reset.
        if (protection != 0) {
            unit->add_passive(source_of(protection), 1.0);
            unit->reset_caches();
        }
        return unit;
    };
    info::unitinf_t inert = race(20);
    inert.place_flags |= 0x02;
    struct append_case_t {
        const char* name;
        std::shared_ptr<enemy_unit_t> unit;
        ids conditions;
    };
    const std::vector<append_case_t> cases = {
        {"party, unprotected", make(race(20), 0x02, 0), {0x2400002F, 0x24000031}},
        {"party, side 0 protected", make(race(20), 0x02, 0x2C000020), {0x2400002F}},
        {"party, side 2 protected", make(race(20), 0x02, 0x2C000021), {0x2400002F, 0x24000031}},
        {"strong foe, side 2 protected", make(race(20), 0x0200, 0x2C000021), {0x2400002F}},
        {"strong foe, side 0 protected", make(race(20), 0x0200, 0x2C000020), {0x2400002F, 0x24000031}},
        {"inert", make(inert, 0x0100, 0), {}},
    };
    const auto appended_ids = [](const unit_t& unit) {
        ids found;
        for (const auto& [kind, row] : unit.append_conditions()->entries)
            found.push_back(row->id);
        std::sort(found.begin(), found.end());
        return found;
    };
    for (const append_case_t& c : cases)
        EXPECT_EQ(appended_ids(*c.unit), c.conditions) << c.name;

    system->world.poison_rain.reset();
    EXPECT_EQ(appended_ids(*cases[0].unit), (ids{0x2400002F, 0x24000031}));
    EXPECT_TRUE(cases[0].unit->has_passive_kind(72));
    cases[0].unit->reset_caches();
    EXPECT_EQ(appended_ids(*cases[0].unit), ids{0x2400002F});
}

TEST_F(UnitPassives, ThePlayerReportsTheConditionOfItsDifficulty)
{
    // Difficulty 3 of the fixtures has flag bit 2; difficulty 0 has not.
    for (const auto& [difficulty, expected] : {std::pair{3, ids{0x2400001E}}, std::pair{0, ids{}}}) {
        script::SetScriptVar("Difficulty", difficulty);
        ASSERT_TRUE(battle::initialize(false, true));
        const auto player = std::make_shared<player_unit_t>(
            make_unit_init(battle::current_system(), counter, race(10), 0, 0, 0, side_player, source));
        EXPECT_EQ(player->sorted_condition_ids(), expected) << difficulty;
        battle::release_process();
    }
}

} // namespace
