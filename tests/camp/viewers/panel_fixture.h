#pragma once
// Camps with the right-hand panels: a party-state interface whose answers the tests set, the
// data tables the panels read (units, images, difficulties) written beside the test program,
// and readers of the lines a panel has built.
#include "battle/text/bt_text.h"
#include "camp/system/camp_system.h"
#include "camp_fixture.h"
#include "data/party/data_io.h"
#include "data/record/game_record.h"
#include "data/tables/tables.h"
#include "data_folder_file.h"
#include "foundation/pak/little_endian.h"
#include "script/script_variables.h"
#include "ui/widget/font_text.h"
#include "ui/widget/image_rows.h"
#include "ui/widget/line_segment.h"

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvane::camp::test {

inline constexpr std::int32_t member = 0x01000010;

// The game record's interface with the member's status, statistics and previews set by the test.
class panel_io_t : public data::io_t {
public:
    std::int32_t current_member() override { return member_id; }
    member_status_t get_level_info() override { return status; }
    bool can_show_stats() override { return stats_shown; }
    equipment_preview_t get_equipment_params(const data::item_t* slot, std::int32_t flag, std::int32_t colour) override
    {
        calls.push_back({slot ? slot->id : 0, flag, colour});
        const auto found = slot ? previews.find(slot->id) : previews.end();
        return found != previews.end() ? found->second : plain;
    }

    struct call_t {
        std::int32_t item;
        std::int32_t flag;
        std::int32_t colour;
        bool operator==(const call_t&) const = default;
    };

    std::int32_t member_id = member;
    member_status_t status{member, 12, 15, 0, 340};
    bool stats_shown = true;
    equipment_preview_t plain{{10, 20, 30, 40}, {}, {}};
    // Previews by item id.
    std::map<std::int32_t, equipment_preview_t> previews;
    std::vector<call_t> calls;
};

inline imageinf_t image_row(std::uint32_t id, std::int32_t icon)
{
    imageinf_t row{};
    store_le<std::uint32_t>(row.bytes + imageinf_t::id_offset, id);
    store_le<std::int32_t>(row.bytes + imageinf_t::icon_offset, icon);
    return row;
}

inline info::difficultyinf_t difficulty_row(std::int32_t id, const char* name, std::uint8_t flags)
{
    info::difficultyinf_t row{};
    row.id = id;
    std::strncpy(row.name, name, sizeof row.name);
    row.flags = flags;
    return row;
}

// One text line of a panel as built.
struct line_t {
    std::string text;
    float x, y;
    int halign;
};

inline std::vector<line_t> lines_of(const std::vector<std::shared_ptr<void>>& widgets)
{
    std::vector<line_t> lines;
    for (const auto& made : widgets)
        if (auto* text = dynamic_cast<widget::font_text_t*>(static_cast<widget::base_t*>(made.get())))
            lines.push_back({text->text(), text->x(), text->y(), text->align().horizontal});
    return lines;
}

// The line at (x, y), if one is there.
inline std::optional<line_t> line_at(const std::vector<line_t>& lines, float x, float y)
{
    for (const line_t& line : lines)
        if (line.x == x && line.y == y)
            return line;
    return std::nullopt;
}

inline std::vector<std::string> texts_at_row(const std::vector<line_t>& lines, float y)
{
    std::vector<std::string> texts;
    for (const line_t& line : lines)
        if (line.y == y)
            texts.push_back(line.text);
    return texts;
}

class PanelTest : public CampTest {
protected:
    PanelTest()
        : units("btUnit", orvane::test::fld_table_bytes(
                              std::vector<info::unitinf_t>{unit_row(member, 0x04), unit_row(0x01000020, 0)})),
          images("btImage", orvane::test::fld_table_bytes(std::vector<imageinf_t>{
                                image_row(0x21100010, 0x510), image_row(0x21000022, 0x22), image_row(0x21000030, 0x30),
                                image_row(0x21000040, 0x40)})),
          difficulties("btDifficulty", orvane::test::fld_table_bytes(std::vector<info::difficultyinf_t>{
                                           difficulty_row(0, "", 0), difficulty_row(1, "Hard", 0),
                                           difficulty_row(2, "Strict", 0x08), difficulty_row(3, "Fixed", 0x40)}))
    {
        unload_tables();
    }
    ~PanelTest() override { unload_tables(); }

    static void unload_tables()
    {
        info::unit_table().unload();
        image_table().unload();
        info::difficulty_table().unload();
    }

    static info::unitinf_t unit_row(std::int32_t id, std::int32_t equipment_match)
    {
        info::unitinf_t row{};
        row.id = id;
        row.kind = 1;
        row.sub_kind = equipment_match;
        return row;
    }

    void SetUp() override
    {
        data::reset_game_record();
        script::script_variables.clear();
        battle::bt_text_table().needs_load = false;
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        for (const auto& [id, text] : std::map<std::int32_t, const char*>{
                 {20, "up"}, {31, "??"}, {159, "nobody"}, {160, "{%d}--"}, {161, "Money"}, {162, "Change"},
                 {163, "After"}, {164, "Tickets"}, {165, "Tickets used"}, {166, "Tickets left"}, {201, "Extra"},
                 {222, "{1}Youkon"}, {370, "{%d}%s"}, {371, "Lv"}, {372, "(best %d)"}, {373, "next %d"},
                 {377, "Atk"}, {378, "Def"}, {379, "Mag"}, {380, "Res"}})
            texts.texts[id] = string_t(text);
        battle::bt_text_table().groups[1].texts[member] = string_t("Rin");
        battle::bt_text_table().groups[1].texts[0x01000020] = string_t("Sora");
    }
    void TearDown() override
    {
        CampTest::TearDown();
        battle::reset_bt_text();
        script::script_variables.clear();
        data::reset_game_record();
    }

    // Opens a camp over the test's interface, by the scenario or from the dungeon.
    void open(bool opened_by_scenario = true)
    {
        auto facility = std::make_shared<fake_facility_t>([this](system_t& system) { first_node = attach_node(system); });
        facility->opened_by_scenario = opened_by_scenario;
        ASSERT_EQ(open_camp_process(io, facility), 1);
    }

    static void advance(advancer::node_t& node, bool running = true)
    {
        advancer::state_t state;
        state.running = running;
        state.dt = 1.0 / 60;
        node.advance(state);
    }

    std::shared_ptr<panel_io_t> io = std::make_shared<panel_io_t>();
    orvane::test::data_folder_file units;
    orvane::test::data_folder_file images;
    orvane::test::data_folder_file difficulties;
};

} // namespace orvane::camp::test
