#pragma once
// The help balloon over an open camp, with the item, passive and skill tables a test writes
// beside the test program, the texts it sets, and readers of the parts a content holds.
#include "battle/text/bt_text.h"
#include "battle/text/bt_text_sources.h"
#include "data/tables/display_text.h"
#include "camp/system/camp_system.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp_fixture.h"
#include "data/party/data_io.h"
#include "data/record/game_record.h"
#include "data/tables/tables.h"
#include "data_folder_file.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::camp::test {

// The game record's interface with the member, its statistics and the skill note set by the test.
class balloon_io_t : public data::io_t {
public:
    std::int32_t current_member() override { return member; }
    stat_block_t get_base_params() override { return params; }
    std::string skill_note(std::int32_t, const info::skillinf_t*) override { return note; }
    bool in_dungeon() override { return dungeon; }
    bool can_show_stats() override { return stats_visible; }

    std::int32_t member = 10;
    stat_block_t params{10, 100, 20, 10};
    std::string note;
    bool dungeon = false;
    bool stats_visible = true;
};

// One text part of a content as added.
struct part_t {
    std::int32_t line;
    double indent;
    std::int32_t halign;
    std::string text;
    bool operator==(const part_t&) const = default;
};

inline void PrintTo(const part_t& part, std::ostream* out)
{
    *out << "{" << part.line << ", " << part.indent << ", " << part.halign << ", \"" << part.text << "\"}";
}

inline info::unitinf_t item_row(std::int32_t id, std::int32_t kind)
{
    info::unitinf_t row{};
    row.id = id;
    row.kind = kind;
    row.graphic_id = 0x21000020;
    row.flags68 = 0x01; // identified by default
    return row;
}

inline info::passiveinf_t passive_row(std::int32_t id, std::int32_t kind, std::int32_t key, std::int32_t amount = 0,
                                      float x = 0, float y = 0, std::int32_t target = 0, std::int32_t further = 0)
{
    info::passiveinf_t row{};
    row.id = id;
    row.kind = kind;
    row.param = key;
    row.ivalue[0] = amount;
    row.ivalue[1] = target;
    row.ivalue[2] = further;
    row.fvalue[0] = x;
    row.fvalue[1] = y;
    return row;
}

// A skill row: effect kind, flag bytes A, B, C, the count byte, the sub-type, and p, q, r.
inline info::skillinf_t skill_row(std::int32_t id, std::int32_t kind, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                  std::int8_t count, std::int32_t sub_type, float p, float q, float r)
{
    info::skillinf_t row{};
    row.id = id;
    row.effect_kind = kind;
    row.param = std::int32_t(std::uint32_t(a) | std::uint32_t(b) << 8 | std::uint32_t(c) << 16 |
                             std::uint32_t(std::uint8_t(count)) << 24);
    row.values[1] = sub_type;
    row.reals[0] = p;
    row.reals[1] = q;
    row.reals[2] = r;
    return row;
}

class BalloonContentsTest : public CampTest {
protected:
    void SetUp() override
    {
        data::reset_game_record();
        unload_tables();
        battle::bt_text_table().needs_load = false;
        battle::install_bt_text_sources();
        for (const auto& [id, text] : std::map<std::int32_t, const char*>{
                 {9, " turns "}, {10, " fewer "}, {11, ":"}, {13, "%"}, {196, " [keys %s]"}, {197, " (%s)"},
                 {198, "from %s"}, {274, "the start"}, {287, "Stacks %d"}, {288, "Holds %d"},
                 {289, "%d (%d %s %d)"}, {290, "%s%d[] (%d, %d, %s%d[])"}, {291, "Atk "}, {292, "Def "},
                 {293, "Atk2 "}, {294, " res"}, {295, "all foes"}, {296, "Sight"}, {297, "Hearing"}, {299, "gold"},
                 {300, "Passives: "}, {301, " / "}, {302, "Cursed kind"}, {303, "Nineteen"}, {304, "Guards %s"},
                 {305, "Twenty"}, {306, "TwentyOne"}, {308, "Stuck"}, {309, "P107"}, {310, "P65"}, {311, "P16"},
                 {312, "P14"}, {313, "P12"}, {314, "Fifteen"}, {315, "Ten up"}, {316, "Ten down"},
                 {317, "Up %s"}, {318, "Down %s"}, {319, "Nine up"}, {320, "Nine down"}, {321, "Hits %s"},
                 {322, "Spares %s"}, {323, "Likes %s"}, {324, "Hates %s"}, {325, "Slow"}, {326, "Fast"},
                 {327, "%s up"}, {328, "%s down"}, {329, "Gain %s"}, {330, "Lose %s"}, {334, "Seventy-nine"},
                 {335, "Sixty-four"}, {336, "Eighty-two"}, {371, "Drain"}, {375, "Extra"}, {376, "Push"},
                 {377, "Atk"}, {378, "Dmg"}, {379, "Mag"}, {380, "Heal"}})
            set_text(0, id, {text});
        set_text(0, 347, {"Sleep", "", "", "", "", "", "", "No [00ff00]sleep[]", "", "", "", "", "Sleeps"});
        set_text(0, 348, {"Poison", "", "", "", "", "", "", "No poison", "", "", "", "", "Poisons"});
        for (std::int32_t subject = 0; subject < 3; ++subject)
            set_text(3, subject, {std::vector<const char*>{"Fire", "Ice", "Bolt"}[std::size_t(subject)]});
        ASSERT_NO_FATAL_FAILURE(open());
    }
    void TearDown() override
    {
        viewer.reset();
        CampTest::TearDown();
        battle::reset_bt_text();
        data::set_display_text_source(nullptr);
        unload_tables();
        data::reset_game_record();
    }

    static void unload_tables()
    {
        info::unit_table().unload();
        info::skill_table().unload();
        info::passive_table().unload();
    }

    static void set_text(std::int32_t group, std::int32_t id, std::vector<const char*> elements)
    {
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[group];
        texts.texts[id] = string_t(elements[0]);
        if (elements.size() > 1) {
            std::vector<string_t>& list = texts.lists[id];
            list.clear();
            for (const char* element : elements)
                list.emplace_back(element);
        }
    }

    // Writes the tables (rows sorted by id) for the lookups that follow.
    void tables(const std::vector<info::unitinf_t>& units, const std::vector<info::passiveinf_t>& passives,
                const std::vector<info::skillinf_t>& skills = {})
    {
        unload_tables();
        files.clear();
        files.push_back(std::make_unique<orvane::test::data_folder_file>("btUnit", orvane::test::fld_table_bytes(units)));
        files.push_back(
            std::make_unique<orvane::test::data_folder_file>("btPassive", orvane::test::fld_table_bytes(passives)));
        files.push_back(std::make_unique<orvane::test::data_folder_file>("btSkill", orvane::test::fld_table_bytes(skills)));
    }

    void open()
    {
        auto facility = std::make_shared<fake_facility_t>([this](system_t& system) { first_node = attach_node(system); });
        ASSERT_EQ(open_camp_process(io, facility), 1);
        viewer = pre_shared::make_pre_shared<balloon_viewer_t>(*running_camp());
    }

    // The text parts of the newest content.
    std::vector<part_t> parts() const
    {
        std::vector<part_t> found;
        if (viewer->contents.empty())
            return found;
        for (const auto& part : viewer->contents.rbegin()->second.parts)
            if (auto* text = dynamic_cast<const balloon_viewer_t::text_part_t*>(part.get()))
                found.push_back({text->line, text->indent, text->halign, std::string(text->text.view())});
        return found;
    }

    std::shared_ptr<balloon_io_t> io = std::make_shared<balloon_io_t>();
    std::shared_ptr<balloon_viewer_t> viewer;
    std::vector<std::unique_ptr<orvane::test::data_folder_file>> files;
};

} // namespace orvane::camp::test
