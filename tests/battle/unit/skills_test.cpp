#include "battle/kit/config_fixture.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/unit/party_caches.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "unit_fixture.h"


using namespace orvane;
using namespace orvane::battle::unit;

namespace {

using ids = std::vector<std::int32_t>;

class UnitSkills : public test::UnitTest {
protected:
    void TearDown() override
    {
        if (config_changed)
            test::restore_fixture_config();
        UnitTest::TearDown();
    }

    static void give(unit_t& unit, std::int32_t passive_id)
    {
        unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{passive_id}), 1.0);
    }
    static void wear(std::vector<std::pair<std::int32_t, std::int32_t>> items)
    {
        data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
        inventory.slots.clear();
        for (const auto& [id, owner] : items) {
            data::item_t slot(info::find_unitinf(id));
            slot.owner_or_count = owner;
            inventory.slots.push_back(slot);
        }
    }

    bool config_changed = false;
};

ids skill_ids_of(const unit_t& unit)
{
    return unit.skill_ids();
}

TEST_F(UnitSkills, BasicSkillByPassiveOrLevelBracket)
{
    struct case_t {
        const char* what;
        std::int32_t race;
        std::int32_t level;
        std::int32_t passive; // 0: none
        std::int32_t skill;
        std::int32_t range;
    };
    const case_t cases[] = {
        {"first bracket", 50, 1, 0, 202, 0x22000022},
        {"second bracket from its lower level", 50, 10, 0, 203, 0x22000023},
        {"upper level excluded", 50, 99, 0, 0, 0x22000001},
        {"kind 94 without a parameter falls back", 50, 1, 0x2C000050, 202, 0x22000022},
        {"kind 94 names the skill", 50, 10, 0x2C000051, 201, 0x22000021},
        {"race without a record", 20, 5, 0, 0, 0x22000001},
    };
    for (const case_t& c : cases) {
        const auto unit = fresh_enemy(race(c.race), c.level);
        if (c.passive)
            give(*unit, c.passive);
        const basic_skill_t& skill = unit->basic_skill();
        EXPECT_EQ(skill.skill_id, c.skill) << c.what;
        EXPECT_EQ(skill.row, c.skill ? info::find_skillinf_by_key(c.skill) : nullptr) << c.what;
        EXPECT_EQ(skill.range_id, c.range) << c.what;
    }
}

TEST_F(UnitSkills, BasicSkillCacheFollowsKind94AndReset)
{
    const auto unit = fresh_enemy(race(50), 1);
    EXPECT_EQ(unit->basic_skill().skill_id, 202);
    unit->change_state().levels.best_level = 10; // no reset: the cache stays
    EXPECT_EQ(unit->basic_skill().skill_id, 202);
    give(*unit, 0x2C000051); // gaining kind 94 makes it again
    EXPECT_EQ(unit->basic_skill().skill_id, 201);
    unit->clear_stored_passives(); // and losing it, at the level of now
    EXPECT_EQ(unit->basic_skill().skill_id, 203);
    unit->change_state().levels.best_level = 1;
    EXPECT_EQ(unit->basic_skill().skill_id, 203);
    unit->reset_caches();
    EXPECT_EQ(unit->basic_skill().skill_id, 202);
}

TEST_F(UnitSkills, BasicAttackRequests)
{
    std::int32_t attack_id = -1;
    const auto plain = fresh_enemy(race(20));
    range_request_t request = plain->basic_attack_request(attack_id);
    EXPECT_EQ(attack_id, 0);
    EXPECT_EQ(request.range_id, 0x220000F1);
    EXPECT_TRUE(request.hit);
    EXPECT_TRUE(request.basic);
    EXPECT_TRUE(request.options.empty());

    const auto hitting = fresh_enemy(race(50), 1);
    give(*hitting, 0x2C000051);
    give(*hitting, 0x2C00005A);
    request = hitting->basic_attack_request(attack_id);
    EXPECT_EQ(attack_id, 0x22000021);
    EXPECT_EQ(request.range_id, 0x22000021);
    EXPECT_TRUE(request.hit);
    EXPECT_TRUE(request.basic);
    EXPECT_EQ(request.options.size(), 1u);

    const auto bracket = fresh_enemy(race(50), 1);
    request = bracket->basic_attack();
    EXPECT_EQ(request.range_id, 0x22000022);
    EXPECT_FALSE(request.hit);
    EXPECT_FALSE(bracket->has_equipped_range());
}

TEST_F(UnitSkills, EquippedRangeOfThePlayerAndTheBogey)
{
    struct case_t {
        const char* what;
        std::vector<std::int32_t> passives;
        std::vector<std::pair<std::int32_t, std::int32_t>> inventory;
        std::int32_t range; // no_equipped_range: the basic attack
    };
    const case_t cases[] = {
        {"no kind 58", {}, {{700, test::wearer}}, no_equipped_range},
        {"weapon 700 worn", {0x2C000052, 0x2C000053}, {{700, test::wearer}}, 0x220000E0},
        {"700 carried, not worn", {0x2C000052, 0x2C000053}, {{700, 0}}, 0x220000E1},
        {"another wearer's 700", {0x2C000052, 0x2C000053}, {{700, 10}}, 0x220000E1},
        {"no row matches", {0x2C000052}, {{702, test::wearer}}, no_equipped_range},
    };
    for (const case_t& c : cases) {
        data::change_party_record() = {};
        wear(c.inventory);
        for (std::int32_t id : c.passives)
            give(*std::make_shared<player_unit_t>(unit_init(race(test::wearer), side_player)), id);
        const auto player = std::make_shared<player_unit_t>(unit_init(race(test::wearer), side_player));
        const auto bogey = std::make_shared<bogey_unit_t>(unit_init(race(test::wearer)));
        for (const unit_t* unit : {static_cast<const unit_t*>(player.get()), static_cast<const unit_t*>(bogey.get())}) {
            std::int32_t attack_id = -1;
            const range_request_t request = unit->basic_attack_request(attack_id);
            const bool equipped = c.range != no_equipped_range;
            EXPECT_EQ(unit->has_equipped_range(), equipped) << c.what;
            EXPECT_EQ(request.basic, !equipped) << c.what;
            EXPECT_EQ(request.range_id, equipped ? c.range : 0x220000F1) << c.what;
            EXPECT_EQ(attack_id, equipped ? 0x220000F0 : 0) << c.what;
            EXPECT_EQ(request.hit, !equipped) << c.what;
        }
        EXPECT_EQ(data::party_record().range_id, c.range) << c.what;
        EXPECT_EQ(bogey->range_cache, c.range) << c.what;
    }
}

TEST_F(UnitSkills, PlayerRangeIsComputedOnceFromAFreshRecord)
{
    give(*std::make_shared<player_unit_t>(unit_init(race(test::wearer), side_player)), 0x2C000052);
    give(*std::make_shared<player_unit_t>(unit_init(race(test::wearer), side_player)), 0x2C000053);
    const auto player = std::make_shared<player_unit_t>(unit_init(race(test::wearer), side_player));
    EXPECT_EQ(data::party_record().range_id, 0);
    EXPECT_TRUE(player->has_equipped_range());
    EXPECT_EQ(data::party_record().range_id, 0x220000E1);
    wear({{700, test::wearer}}); // the cache answers until it is cleared
    EXPECT_EQ(player->basic_attack().range_id, 0x220000E1);
    data::change_party_record().range_id = 0;
    EXPECT_EQ(player->basic_attack().range_id, 0x220000E0);
}

TEST_F(UnitSkills, SightRadiusByClass)
{
    const auto enemy = fresh_enemy(race(20));
    EXPECT_EQ(enemy->sight_radius().radius, 2);
    EXPECT_FALSE(enemy->sight_radius().unlimited);
    config_changed = true;
    std::string config = "[";
    for (int i = 0; i < 89; ++i)
        config += "null, ";
    test::write_config(config + "5]");
    EXPECT_EQ(enemy->sight_radius().radius, 2); // kept until the caches are reset
    enemy->reset_caches();
    EXPECT_EQ(enemy->sight_radius().radius, 5);
    const auto valet = std::make_shared<valet_unit_t>(unit_init(race(20), 0x02));
    EXPECT_EQ(valet->sight_radius().radius, 5);
    give(*enemy, 0x2C000054);
    EXPECT_TRUE(enemy->sight_radius().unlimited);

    const auto player = std::make_shared<player_unit_t>(unit_init(race(10), side_player));
    EXPECT_EQ(player->sight_radius().radius, 2);
    EXPECT_EQ(data::party_record().sight_radius, 2);
    data::change_party_record().sight_radius = 0;
    give(*player, 0x2C000055);
    give(*player, 0x2C000056); // 1: smaller
    EXPECT_EQ(player->sight_radius().radius, 4);
    give(*player, 0x2C000054);
    EXPECT_TRUE(player->sight_radius().unlimited);
}

TEST_F(UnitSkills, PartyKind16MaskIsMadeOnce)
{
    const auto player = std::make_shared<player_unit_t>(unit_init(race(10), side_player));
    EXPECT_EQ(party_kind16_mask(*player), 0u);
    give(*player, 0x2C000057);
    give(*player, 0x2C000058);
    EXPECT_EQ(party_kind16_mask(*player), 0u); // made already
    data::change_party_record().kind16_mask = data::unset_kind16_mask;
    EXPECT_EQ(party_kind16_mask(*player), 0x17u);
}

TEST_F(UnitSkills, SkillListsFollowLevelsSupersedingAndKind94)
{
    struct case_t {
        const char* what;
        std::int32_t level;
        std::vector<std::int32_t> passives;
        std::uint32_t side_flags;
        ids skills;
    };
    const case_t cases[] = {
        {"level 1", 1, {}, 0, {0x10000001, 1100, 1102, 204}},
        {"1101 supersedes 1100 from level 5", 5, {}, 0, {0x10000001, 1101, 1102, 204}},
        {"kind 94 replaces the first basic attack", 5, {0x2C000051}, 0, {201, 1101, 1102, 204}},
        {"party bit 4 keeps the basic attacks with rows", 5, {}, side_plain, {204}},
        {"party bit 4 keeps the basic skill alone", 5, {0x2C000051}, side_plain, {201}},
        {"no master row", 1, {}, 0, {}},
    };
    for (const case_t& c : cases) {
        const auto unit = fresh_enemy(race(c.skills.empty() ? 20 : 50), c.level, c.side_flags);
        for (std::int32_t id : c.passives)
            give(*unit, id);
        EXPECT_EQ(skill_ids_of(*unit), c.skills) << c.what;
    }
    // The replacement takes over the levels and strength of the entry it replaces.
    const auto unit = fresh_enemy(race(50), 5);
    give(*unit, 0x2C000051);
    // Copied out first: the entry is a packed row, whose members take no references.
    const info::master_entry_t& replaced = *unit->skill_list().front().entry;
    const std::int16_t lo = replaced.lo, hi = replaced.hi;
    const std::int32_t value = replaced.value;
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 99);
    EXPECT_EQ(value, 100);
}

TEST_F(UnitSkills, SkillListIsCachedPerKind94AndReachAsked)
{
    struct counting_rules_t : battle::logic::rules_port_t {
        std::shared_ptr<const battle::logic::skills_reach_t>
        skills_reach(const unit_t&, const std::vector<skill_list_entry_t>& list) override
        {
            sizes.push_back(list.size());
            return {};
        }
        std::vector<std::size_t> sizes;
    } rules;
    battle::logic::install_rules_port(&rules);
    const auto unit = fresh_enemy(race(50), 1);
    const skill_list_t* first = &unit->skill_list();
    EXPECT_EQ(&unit->skill_list(), first);
    unit->change_state().levels.best_level = 5;
    EXPECT_EQ(skill_ids_of(*unit), (ids{0x10000001, 1100, 1102, 204})); // cached
    give(*unit, 0x2C000051);
    EXPECT_EQ(skill_ids_of(*unit).front(), 201);
    unit->reset_caches();
    EXPECT_EQ(skill_ids_of(*unit), (ids{201, 1101, 1102, 204}));
    EXPECT_EQ(unit->skill_list_depth, 0);
    EXPECT_FALSE(rules.sizes.empty());
    battle::logic::install_rules_port(nullptr);
}

TEST_F(UnitSkills, ValetReadinessAndRank)
{
    const auto valet = std::make_shared<valet_unit_t>(unit_init(race(20), 0x02));
    EXPECT_EQ(valet->able, race(20).valet_able());
    EXPECT_EQ(valet->is_able(), race(20).valet_able());
    give(*valet, 0x2C000059);
    EXPECT_TRUE(valet->is_able());
    valet->set_hp(0.5, false);
    EXPECT_FALSE(valet->is_able());

    EXPECT_EQ(valet->passive_rank(), 0);
    data::set_id_value(data::id_map_t::youriki_ranks, 20, 2);
    EXPECT_EQ(valet->passive_rank(), data::valet_youriki_rank(20));
    EXPECT_EQ(fresh_enemy(race(20))->passive_rank(), 0);
}

} // namespace
