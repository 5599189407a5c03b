// The camp's skill menus over the floor: notes, whether a skill may be used, and its use as the
// player's turn.
#include "battle/camp_io/camp_io_fixture.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"

#include <optional>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t summoning_skill = 0x1300010A; // kind 75
constexpr std::int32_t plain_skill = 0x13000102;
constexpr std::int32_t own_range_skill = 0x13000106; // byte 84 bit 7
constexpr std::int32_t placement_skill = 0x1300010B; // kind 55 at the kept positions
constexpr std::int32_t equipped_range_passive = 0x2C000052; // kind 58: range 0x220000E0 with weapon 700
constexpr std::int32_t equipped_range = 0x220000E0;
constexpr std::int32_t ranged_weapon = 700;

class SkillOperations : public CampIoValetTest {
protected:
    // The texts of a skill in group 1: its name, its note and its note while its valet is out.
    static void skill_texts(std::int32_t id, const std::string& note, const std::string& summoned_note)
    {
        use_texts(battle::bt_text_name_group, {{id, "name"}});
        auto& list = battle::bt_text_table().groups[battle::bt_text_name_group].lists[id];
        list.clear();
        for (const std::string& text : {std::string("name"), note, std::string(), summoned_note})
            list.push_back(text.c_str());
    }
    battle::unit::valet_unit_t& valet() const { return dynamic_cast<battle::unit::valet_unit_t&>(floor.unit('v')); }
};

TEST_F(SkillOperations, ASummoningSkillsNoteChangesWhileItsValetIsOut)
{
    struct case_t {
        const char* what;
        std::int32_t skill;
        std::string summoned_note;
        bool valet_out;
        std::string note;
    };
    const case_t cases[] = {
        {"valet out", summoning_skill, "out now", true, "out now"},
        {"valet not out", summoning_skill, "out now", false, "calls"},
        {"no text for it", summoning_skill, "", true, "calls"},
        {"no summoning skill", plain_skill, "out now", true, "calls"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        skill_texts(c.skill, "calls", c.summoned_note);
        valet().member_arg = c.valet_out ? c.skill : 0;
        EXPECT_EQ(io->skill_note(c.skill, info::find_skillinf_by_key(c.skill)), c.note);
    }
}

TEST_F(SkillOperations, ASkillOfTheOwnRangeIsNamedByTheEquippedRange)
{
    skill_texts(own_range_skill, "reaches", "");
    use_texts(8, {{equipped_range, "spear reach"}});
    const info::skillinf_t* row = info::find_skillinf_by_key(own_range_skill);
    EXPECT_EQ(io->skill_note(own_range_skill, row), "reaches"); // nothing equipped
    data::item_t weapon = item_of(ranged_weapon);
    weapon.owner_or_count = 10;
    inventory().insert(weapon);
    give_passive(equipped_range_passive);
    data::change_party_record().range_id = 0;
    EXPECT_EQ(io->skill_note(own_range_skill, row), "spear reach");
    EXPECT_EQ(io->skill_note(plain_skill, info::find_skillinf_by_key(plain_skill)), "");
}

TEST_F(SkillOperations, TheDeviltryValueIsFilledIntoItsTemplate)
{
    use_texts(0, {{194, "DP %d%s/%x"}});
    const std::int32_t zero_value = 900, two = 901, missing = 999;
    EXPECT_EQ(io->deviltry_text(&two), "DP 2  /%x"); // conversions beyond the two stay text
    EXPECT_EQ(io->deviltry_text(&zero_value), "");
    EXPECT_EQ(io->deviltry_text(&missing), "");
    EXPECT_EQ(io->deviltry_text(nullptr), "");
}

TEST_F(SkillOperations, ASkillIsUsedAsThePlayersTurn)
{
    const info::skillinf_t* row = info::find_skillinf_by_key(plain_skill);
    EXPECT_EQ(io->use_skill(nullptr, input), camp::refused);
    EXPECT_EQ(io->use_devil_skill(nullptr, input), camp::refused);
    EXPECT_FALSE(resolved);

    for (const bool second_entry : {false, true}) {
        resolved.reset();
        EXPECT_EQ(second_entry ? io->use_devil_skill(row, input) : io->use_skill(row, input), camp::turn_started);
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->skill, plain_skill);
        EXPECT_EQ(resolved->target, info::unset_int);
    }

    resolved.reset();
    EXPECT_EQ(io->run_command(row, 7, input), camp::turn_started);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->value, 7);
    EXPECT_EQ(io->run_command(nullptr, 7, input), camp::refused);

    const std::int32_t index = std::int32_t(inventory().insert(item_of(herb_row, 2)));
    resolved.reset();
    EXPECT_EQ(io->use_item_at(row, index, input), camp::turn_started);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->id, herb_row);
    EXPECT_EQ(resolved->target, index);
    EXPECT_EQ(io->use_item_at(row, index + 1, input), camp::refused);
    EXPECT_EQ(io->use_item_at(row, -1, input), camp::refused);
}

TEST_F(SkillOperations, ThePlacementSkillNeedsEveryActiveValetKept)
{
    const info::skillinf_t* placement = info::find_skillinf_by_key(placement_skill);
    data::set_valet_active(20, true);
    data::set_valet_active(30, true);
    data::dungeon_record_t& record = data::change_dungeon_record();
    record.valet_positions_kept = true;
    record.valet_positions = {{20, {}}};
    EXPECT_FALSE(io->can_cast_skill(placement)); // valet 30 is missing
    data::change_dungeon_record().valet_positions = {{20, {}}, {30, {}}};
    EXPECT_TRUE(io->can_cast_skill(placement));
    data::change_dungeon_record().valet_positions_kept = false;
    EXPECT_FALSE(io->can_cast_skill(placement));

    EXPECT_TRUE(io->can_cast_skill(info::find_skillinf_by_key(plain_skill)));
    port.affordable = false;
    EXPECT_FALSE(io->can_cast_skill(info::find_skillinf_by_key(plain_skill)));
    EXPECT_FALSE(io->can_cast_skill(nullptr));
}

TEST_F(SkillOperations, ASkillIsUnlockedByTheDeviltryRowsThePartyReaches)
{
    const info::deviltry_index_t index(2); // rows 900 (value 0) and 901 (value 2)
    system().deviltry_index = &index;
    system().deviltry_key = info::summon_change_count();
    info::skillinf_t row{};
    for (const auto& [id, unlocked] : {std::pair{900, true}, {901, true}, {902, false}}) {
        SCOPED_TRACE(id);
        row.id = id;
        EXPECT_EQ(io->skill_unlocked(&row), unlocked);
    }
    row.id = 900;
    port.affordable = false;
    EXPECT_FALSE(io->skill_unlocked(&row));
    EXPECT_FALSE(io->skill_unlocked(nullptr));
    system().deviltry_index = nullptr;
}

TEST_F(SkillOperations, AFloorWithoutACachedSummonIndexBuildsItForTheUnlockAndTheDevilList)
{
    // No companion: the index of key 0 holds row 900 (value 0) only.
    data::game_record().valet.change().clear();
    system().deviltry_index = nullptr;
    info::skillinf_t row{};
    row.id = 900;
    EXPECT_TRUE(io->skill_unlocked(&row));
    row.id = 901;
    EXPECT_FALSE(io->skill_unlocked(&row));
    system().deviltry_index = nullptr;
    const std::vector<const info::deviltryinf_t*> entries = io->deviltry_entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->skill_id, 900);
}

} // namespace
