#include "camp/viewers/status_lines.h"
#include "camp/viewers/unit_figure.h"
#include "camp/viewers/valet_status.h"
#include "balloon_contents_fixture.h"
#include "battle/kit/config_fixture.h"
#include "data/party/progression.h"
#include "data/party/valets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>

namespace orvane::camp::test {
namespace status {

constexpr std::int32_t rat = 110;
constexpr std::int32_t bite = 0x10020001, guard = 0x10020002, howl = 0x10020003, pack = 0x10020004,
                       frenzy = 0x10020005, chorus = 0x10020006;
constexpr std::int32_t sleep = 0x24000002, dim = 0x24000001, poison = 0x24000003;
constexpr char label[] = "[3f7f3f]";
constexpr char gain[] = "[3f7fff]";
constexpr char loss[] = "[ff3f3f]";

// The statistics the viewer computes, replaceable by a test: by default a plain function of the
// level, the number of entries and the youkon the companion's record holds at that moment.
class stats_viewer_t : public balloon_viewer_t {
public:
    using stats_t = std::function<data::stat_block_t(std::int32_t level, std::size_t entries)>;
    stats_viewer_t(std::weak_ptr<stats_viewer_t> self, system_t& system) : balloon_viewer_t(std::move(self), system) {}

    data::stat_block_t valet_stats(const info::unitinf_t&, std::int32_t level,
                                   std::span<const info::master_entry_t* const> entries) const override
    {
        ++calls;
        return stats(level, entries.size());
    }

    static data::stat_block_t plain(std::int32_t level, std::size_t entries)
    {
        const auto& youkon = data::valet_record(rat).youkon;
        return {level * 10.0 + 100.0 * double(entries), level + youkon[1] + 0.5, level + youkon[2] + 0.5,
                level + youkon[3] + 0.5};
    }

    stats_t stats = plain;
    mutable int calls = 0;
};

info::masterinf_t master_row(std::int32_t unit, std::vector<info::master_entry_t> entries)
{
    info::masterinf_t row{};
    row.unit_id = unit;
    std::copy(entries.begin(), entries.end(), row.entries);
    return row;
}

info::master_entry_t level_entry(std::int32_t id, std::int16_t lo, std::int16_t hi = 100)
{
    return {id, lo, hi, 0};
}

info::master_entry_t rank_entry(std::int32_t id, std::int16_t rank)
{
    return {id, info::master_entry_t::rank_entry, rank, 0};
}

info::conditioninf_t condition_row(std::int32_t id, bool on_line)
{
    info::conditioninf_t row{};
    row.id = id;
    row.flags53 = on_line ? 0x01 : 0;
    return row;
}

class ValetStatusTest : public BalloonContentsTest {
protected:
    void SetUp() override
    {
        BalloonContentsTest::SetUp();
        for (const auto& [id, text] : std::map<std::int32_t, const char*>{
                 {20, "=>"}, {31, "??"}, {157, "Locked"}, {220, "Youkon"}, {221, "[yk]"}, {235, "Youriki"},
                 {276, "Lv"}, {277, "Best"}, {279, "Next"}, {280, "HP"}, {281, "Atk"}, {282, "Def"},
                 {283, "Mag"}, {286, "Resist"}, {340, "S"}, {341, "A"}, {342, "B"}, {343, "C"}, {344, "D"},
                 {345, "-"}, {412, "Unseen"}, {413, "Rooted"}})
            set_text(0, id, {text});
        set_text(0, 29, {"", ", "});
        set_text(1, rat, {"Rat"});
        for (const auto& [id, name] : std::map<std::int32_t, const char*>{
                 {bite, "Bite"}, {guard, "Guard"}, {howl, "Howl"}, {pack, "Pack"}, {frenzy, "Frenzy"}})
            set_text(1, id, {name});
        orvane::test::write_config_entries({{190, "5"}, {191, "10"}, {193, "20"}, {195, "30"}});
        viewer.reset();
        stats_viewer = pre_shared::make_pre_shared<stats_viewer_t>(*running_camp());
        viewer = stats_viewer;
        companion(5, {0, 1, 1, 1});
        write_tables({});
    }
    void TearDown() override
    {
        stats_viewer.reset();
        status_mode_flags().clear();
        info::master_table().unload();
        info::condition_table().unload();
        BalloonContentsTest::TearDown();
        orvane::test::write_config_entries({});
    }

    static data::valet_record_t& companion(std::int32_t level, std::array<std::int32_t, 4> youkon)
    {
        data::valet_record_t& record = *data::get_or_add_valet(rat);
        record.level.level = level;
        record.level.best_level = level;
        record.youkon = youkon;
        return record;
    }

    // The tables of the rat: its unit row, the given passive rows, the master row and conditions.
    void write_tables(const std::vector<info::passiveinf_t>& passives,
                      const std::vector<info::master_entry_t>& entries = {level_entry(bite, 1), rank_entry(guard, 1),
                                                                          level_entry(howl, 1), rank_entry(pack, 3),
                                                                          level_entry(frenzy, 10)},
                      const std::vector<info::skillinf_t>& skills = {})
    {
        tables({item_row(rat, 1)}, passives, skills);
        info::master_table().unload();
        info::condition_table().unload();
        files.push_back(std::make_unique<orvane::test::data_folder_file>(
            "btMaster", orvane::test::fld_table_bytes(std::vector{master_row(rat, entries)})));
        files.push_back(std::make_unique<orvane::test::data_folder_file>(
            "btCondition", orvane::test::fld_table_bytes(std::vector{condition_row(dim, true), condition_row(sleep, true),
                                                                     condition_row(poison, false)})));
    }

    std::shared_ptr<void> status(std::int32_t delta = 0, bool level_override = false, youkon_preview_t youkon = {},
                                 youriki_preview_t youriki = {}, std::int32_t underline = 0)
    {
        return viewer->show_valet_status(rat, delta, level_override, nullptr, false, youkon, youriki, underline);
    }

    // The parts at the line, in the order added.
    std::vector<part_t> at_line(std::int32_t line) const
    {
        std::vector<part_t> found;
        for (const part_t& part : parts())
            if (part.line == line)
                found.push_back(part);
        return found;
    }

    // The part at the line and indent; an empty text when there is none.
    std::string text_at(std::int32_t line, double indent) const
    {
        for (const part_t& part : parts())
            if (part.line == line && part.indent == indent)
                return part.text;
        return "(none)";
    }

    std::shared_ptr<stats_viewer_t> stats_viewer;
};

TEST_F(ValetStatusTest, ResistanceTiersChangeOnEachBoundary)
{
    struct case_t {
        float pos, neg;
        std::int32_t tier;
    };
    for (const case_t& c : {case_t{1.0f, 0, 340}, {0.995f, 0, 340}, {0.99f, 0, 341}, {0.85f, 0, 341}, {0.8f, 0, 341},
                            {0.79f, 0, 342}, {0.01f, 0, 342}, {0.004f, 0, 345}, {0, -0.85f, 344},
                            {0, -0.8f, 344}, {0, -0.79f, 343}, {0, -0.01f, 343}, {0, -0.004f, 345}, {0, 0, 345},
                            {0.85f, -0.9f, 341}})
        EXPECT_EQ(resistance_tier(c.pos, c.neg), c.tier) << c.pos << " " << c.neg;
}

TEST_F(ValetStatusTest, ResistanceColumnsKeepTheirPlaceForANamelessConditionAndShowEachTier)
{
    set_text(1, sleep, {"Sleep", "", "Slp"});
    set_text(1, poison, {"Poison", "", "Psn"}); // not on the line
    write_tables({passive_row(rat, 3, sleep, 0, 0, 0.5f), passive_row(rat, 3, sleep, 0, 0, 0.85f),
                  passive_row(rat, 3, sleep, 0, 0, -0.9f), passive_row(rat, 5, 0, 0, 0, -0.85f),
                  passive_row(rat, 5, 2, 0, 0, 0.004f), passive_row(rat, 138, 347), passive_row(rat, 138, 348)});
    const auto shown = status();
    // The first flagged condition has no short name: the second takes the second column.
    float x = 18.0f + 5.5f - 5.25f;
    x += 5.25f;
    x += 5.25f;
    std::vector<part_t> expected{{17, 18, -1, std::string(label) + "Resist"},
                                 {17, x, -1, std::string(label) + "Slp"},
                                 {17, x + 2.05f, -1, "A"}};
    x += 1.05f;
    for (const char* name : {"Fire", "Ice", "Bolt"}) {
        x += 5.25f;
        const std::string tier = name == std::string("Fire") ? "D" : "-";
        expected.push_back({17, x, -1, label + std::string(name)});
        expected.push_back({17, x + 2.05f, -1, tier});
    }
    expected.push_back({17, 89, 1, " Sleep Poison"});
    std::vector<part_t> line = at_line(17);
    // The experience still needed shares the line.
    std::erase_if(line, [](const part_t& part) { return part.indent == 15; });
    EXPECT_EQ(line, expected);
    EXPECT_FLOAT_EQ(expected[1].indent, 28.75f);
    EXPECT_FLOAT_EQ(expected[3].indent, 35.05f);
    EXPECT_TRUE(viewer->icon_fonts.empty());
}

TEST_F(ValetStatusTest, YoukonTotalColoursThePendingChange)
{
    const std::int32_t rise[4] = {0, 2, 0, 0}, fall[4] = {0, -1, 0, 0}, none[4] = {};
    struct case_t {
        const char* what;
        youkon_preview_t preview;
        std::string expected;
    };
    const case_t cases[] = {
        {"no preview", {}, "3[] / 50"},
        {"a rise", {rise, 4, 0, false}, gain + std::string("5[] / 50")},
        {"from zero", {rise, 4, 0, true}, "2[] / 50"},
        {"a fall", {fall, 4, 0, false}, loss + std::string("2[] / 50")},
        {"a rise whose last step falls", {rise, 1, -1, false}, loss + std::string("5[] / 50")},
        {"no change, a step down", {none, 1, -1, false}, loss + std::string("3[] / 50")},
        {"no change, no step", {none, 1, 0, false}, "3[] / 50"},
    };
    for (const case_t& c : cases) {
        const auto shown = status(0, false, c.preview);
        EXPECT_EQ(text_at(1, 89), c.expected) << c.what;
        EXPECT_EQ(text_at(1, 75), "[yk]") << c.what;
        EXPECT_EQ(text_at(1, 77), label + std::string("Youkon")) << c.what;
    }
}

TEST_F(ValetStatusTest, YourikiShowsTheValueThePreviewedCostAndTheNextRanksThreshold)
{
    data::set_id_value(data::id_map_t::youriki, rat, 10);
    struct case_t {
        const char* what;
        std::int32_t rank;
        const char* limit;
        youriki_preview_t preview;
        std::string value, threshold;
    };
    const case_t cases[] = {
        {"rank 1: rank 2's threshold", 1, "5", {}, "10[] /", "20"},
        {"a gain", 1, "5", {0, -3, true}, gain + std::string("13[] /"), "20"},
        {"a cost", 0, "5", {1, 4, true}, loss + std::string("6[] /"), "10"},
        {"a cost not present", 0, "5", {1, 4, false}, "10[] /", "10"},
        {"capped at the last rank", 3, "2", {}, "10[] /", "20"},
        {"past the threshold table", 3, "5", {}, "10[] /", ""},
    };
    for (const case_t& c : cases) {
        orvane::test::write_config_entries({{190, c.limit}, {191, "10"}, {193, "20"}, {195, "30"}});
        data::set_id_value(data::id_map_t::youriki_ranks, rat, c.rank);
        const auto shown = status(0, false, {}, c.preview);
        EXPECT_EQ(text_at(1, 57), label + std::string("Youriki")) << c.what;
        EXPECT_EQ(text_at(1, 66.9), c.value) << c.what;
        EXPECT_EQ(text_at(1, 71), c.threshold) << c.what;
    }
}

TEST_F(ValetStatusTest, LevelLinesShowTheOverrideOnlyWhenItChangesTheLevel)
{
    companion(5, {0, 1, 1, 1}).level.best_level = 6;
    struct case_t {
        std::int32_t delta;
        bool override_level;
        std::vector<part_t> line13;
    };
    const case_t cases[] = {
        {0, true, {}},
        {-1, true, {{13, 3, -1, loss + std::string("=>")}, {13, 15, 1, loss + std::string("5")}}},
        {2, true, {{13, 3, -1, gain + std::string("=>")}, {13, 15, 1, gain + std::string("8")}}},
        {0, false, {{13, 2, -1, label + std::string("Next")}}},
    };
    for (const case_t& c : cases) {
        const auto shown = status(c.delta, c.override_level);
        EXPECT_EQ(text_at(5, 15), "5") << c.delta;
        EXPECT_EQ(text_at(9, 15), "6") << c.delta;
        std::vector<part_t> line = at_line(13);
        std::erase_if(line, [](const part_t& part) { return part.indent >= 18; });
        EXPECT_EQ(line, c.line13) << c.delta << " " << c.override_level;
    }
}

TEST_F(ValetStatusTest, StatisticsPreviewTheChangeUnlessTheyAreHidden)
{
    // Level 5, two entries held now (bite, howl) and guard at rank 1.
    data::set_id_value(data::id_map_t::youriki_ranks, rat, 1);
    const auto shown = status(2, true);
    // HP: 50 + 300 now; at level 7 nothing more is held: 70 + 300.
    EXPECT_EQ(text_at(1, 27), "350");
    EXPECT_EQ(text_at(1, 27.5), gain + std::string("=>"));
    EXPECT_EQ(text_at(1, 34), gain + std::string("370"));
    EXPECT_EQ(text_at(5, 34), gain + std::string("8"));

    io->stats_visible = false;
    const auto hidden = status(2, true);
    for (std::int32_t line : {1, 5, 9, 13}) {
        EXPECT_EQ(text_at(line, 27), "??") << line;
        EXPECT_EQ(text_at(line, 27.5), "(none)") << line;
    }
}

TEST_F(ValetStatusTest, AYoukonStepColoursWhatTheSlotsLastStepDoes)
{
    const std::int32_t plan[4] = {0, 2, -1, 0};
    const auto shown = status(0, false, {plan, 1, 1, false});
    // Atk rises with slot 1 (the step's own colour); Def falls with slot 2, but the step left it
    // alone: no colour.
    EXPECT_EQ(text_at(5, 27), "6");
    EXPECT_EQ(text_at(5, 34), gain + std::string("8"));
    EXPECT_EQ(text_at(9, 34), "5");
    EXPECT_EQ(text_at(1, 34), "250");
    EXPECT_EQ(data::valet_record(rat).youkon, (std::array<std::int32_t, 4>{0, 1, 1, 1}));

    // From zero the statistics start from no youkon.
    const auto total = status(0, false, {plan, 4, 0, true});
    EXPECT_EQ(text_at(5, 27), "5");
    EXPECT_EQ(text_at(5, 34), gain + std::string("7"));
    EXPECT_EQ(text_at(9, 34), loss + std::string("4"));
}

TEST_F(ValetStatusTest, AFailingStatisticsFunctionLeavesTheRecordAsItWas)
{
    const std::int32_t plan[4] = {1, 2, 3, 4};
    stats_viewer->stats = [](std::int32_t level, std::size_t entries) -> data::stat_block_t {
        if (data::valet_record(rat).youkon[1] != 1)
            throw std::runtime_error("no statistics");
        return stats_viewer_t::plain(level, entries);
    };
    for (const bool from_zero : {false, true}) {
        EXPECT_THROW(status(0, false, {plan, 2, 1, from_zero}), std::runtime_error);
        EXPECT_EQ(data::valet_record(rat).youkon, (std::array<std::int32_t, 4>{0, 1, 1, 1})) << from_zero;
    }
}

TEST_F(ValetStatusTest, GeneratedPreviewsLeaveTheRecordUnchanged)
{
    std::mt19937 generator(188);
    std::uniform_int_distribution<std::int32_t> small(-3, 3), slot(0, 4), level(1, 20);
    for (int i = 0; i < 200; ++i) {
        data::valet_record_t& record = companion(level(generator), {small(generator), small(generator),
                                                                    small(generator), small(generator)});
        const data::valet_record_t before = record;
        const std::int32_t plan[4] = {small(generator), small(generator), small(generator), small(generator)};
        const youkon_preview_t youkon{slot(generator) == 0 ? nullptr : plan, slot(generator), small(generator),
                                      small(generator) > 0};
        const youriki_preview_t youriki{small(generator), small(generator), small(generator) > 0};
        status_mode_flags().clear();
        const auto mode = std::make_shared<bool>(small(generator) > 0);
        status_mode_flags().push_back(mode);
        const auto shown = status(small(generator), small(generator) > 0, youkon, youriki, slot(generator));
        const data::valet_record_t& after = data::valet_record(rat);
        ASSERT_EQ(after.youkon, before.youkon) << i;
        ASSERT_EQ(after.level.level, before.level.level) << i;
        ASSERT_EQ(after.level.experience, before.level.experience) << i;
    }
}

TEST_F(ValetStatusTest, PassivesFillTheMiddleColumnsAndRankEntriesTheRightColumn)
{
    data::set_id_value(data::id_map_t::youriki_ranks, rat, 1);
    const auto shown = status();
    const std::vector<part_t> expected{{5, 35.5, -1, "Bite"},    {5, 69.5, -1, "Guard"},
                                       {9, 35.5, -1, "Howl"},    {13, 69.5, -1, "Locked"},
                                       {9, 52.5, -1, "Locked"}};
    std::vector<part_t> passives;
    for (const part_t& part : parts())
        if (part.indent == 35.5 || part.indent == 52.5 || part.indent == 69.5)
            passives.push_back(part);
    EXPECT_EQ(passives, expected);

    // A rank preview tags what the new rank brings.
    const auto preview = format_valet_status_with_rank(*viewer, rat, 2, 0);
    EXPECT_EQ(text_at(13, 69.5), gain + std::string("Pack"));
}

TEST_F(ValetStatusTest, ASetSkillListsThePassivesItsUnitsRowsBring)
{
    info::skillinf_t set{};
    set.id = howl;
    set.reserved78[0] = 0xFF; // a set skill
    const std::vector<info::passiveinf_t> passives{
        [] {
            info::passiveinf_t row = passive_row(rat, 7, 0);
            row.source_id = bite; // held from level 1: shown
            return row;
        }(),
        passive_row(rat, 2, sleep), passive_row(rat, 2, dim), passive_row(rat, 19, 0), passive_row(rat, 21, 0),
        [] {
            info::passiveinf_t row = passive_row(rat, 7, 0);
            row.source_id = frenzy; // held from level 10: hidden
            return row;
        }(),
        [] {
            info::passiveinf_t row = passive_row(rat, 7, 0);
            row.source_id = chorus; // not in the list: hidden
            return row;
        }(),
    };
    set_text(1, bite, {"Bite", "", "", "Sharp teeth"});
    set_text(1, sleep, {"Drowse"});
    set_text(1, dim, {"Dim"});
    struct case_t {
        const char* name;
        std::string expected;
    };
    for (const case_t& c : {case_t{"Howl", "Howl(Dim, Drowse, Rooted, Sharp teeth, Unseen)"},
                            case_t{"@Howl", "@Howl(Dim, Drowse, Rooted, Unseen, harp teeth)"}}) {
        set_text(1, howl, {c.name});
        write_tables(passives, {level_entry(howl, 1), level_entry(bite, 1), rank_entry(bite, 2), level_entry(frenzy, 10)},
                     {set});
        const data::valet_record_t& record = data::valet_record(rat);
        const std::vector<status_line_t> lines = format_status_lines(record, 5, 2, "<new>");
        // Bite is listed inside the set skill's line: its level entry goes, its rank entry stays.
        ASSERT_EQ(lines.size(), 3u) << c.name;
        EXPECT_EQ(lines[0].text, c.expected);
        EXPECT_TRUE(lines[0].available);
        EXPECT_EQ(lines[1].text, "Bite"); // held now through its level entry
        EXPECT_EQ(lines[1].entry->lo, info::master_entry_t::rank_entry);
        EXPECT_EQ(lines[2].text, "Locked");
        EXPECT_FALSE(lines[2].available);
    }
}

TEST_F(ValetStatusTest, HiddenPassivesFollowTheirEntrysRangeOrTheInvertedFlag)
{
    const info::master_entry_t from_one = level_entry(bite, 1), later = level_entry(howl, 3), ranked = rank_entry(pack, 1);
    const std::vector<const info::master_entry_t*> list{&from_one, &later, &ranked};
    const auto row = [](std::int32_t source, bool inverted) {
        info::passiveinf_t made = passive_row(rat, 7, 0);
        made.source_id = source;
        made.flags = inverted ? 0x04 : 0;
        return made;
    };
    struct case_t {
        std::int32_t source;
        bool inverted, hidden;
    };
    for (const case_t& c : {case_t{0, false, false}, {0, true, false}, {bite, false, false}, {howl, false, true},
                            {pack, false, true}, {chorus, false, true}, {bite, true, true}, {chorus, true, false}})
        EXPECT_EQ(is_hidden_passive(list, row(c.source, c.inverted)), c.hidden) << c.source << " " << c.inverted;
}

TEST_F(ValetStatusTest, TheBestModeReadsTheBestExperiencesLevelOutsideTheDungeonOnly)
{
    const std::int32_t viewed = [] {
        const data::valet_best_view_t view(rat, false);
        return data::valet_record(rat).level.level;
    }();
    ASSERT_NE(viewed, 5);
    const auto hp_at = [](std::int32_t level) {
        const std::size_t held = info::master_entries_in_range(rat, level, 0).size();
        return std::to_string(std::int32_t(stats_viewer_t::plain(level, held)[0]));
    };
    const auto flag = std::make_shared<bool>(true);
    status_mode_flags().push_back(flag);
    struct case_t {
        bool dungeon;
        std::int32_t level;
    };
    for (const case_t& c : {case_t{false, viewed}, case_t{true, 5}}) {
        io->dungeon = c.dungeon;
        const auto shown = status();
        EXPECT_EQ(text_at(1, 27), hp_at(c.level)) << c.dungeon;
        // The current level stays the one shown.
        EXPECT_EQ(text_at(5, 15), "5") << c.dungeon;
        EXPECT_EQ(data::valet_record(rat).level.level, 5) << c.dungeon;
    }
    *flag = false;
    io->dungeon = false;
    const auto plain = status();
    EXPECT_EQ(text_at(1, 27), hp_at(5));
}

TEST_F(ValetStatusTest, AnUnknownCompanionBeginsNothingAndShortcutsPassTheirValues)
{
    const auto before = viewer->contents.size();
    EXPECT_EQ(viewer->show_valet_status(0, 0, false, nullptr, true, {}, {}, 0), nullptr);
    EXPECT_EQ(viewer->show_valet_status(999, 0, false, nullptr, false, {}, {}, 0), nullptr);
    // Asked for, the figure comes alone.
    EXPECT_EQ(viewer->show_valet_status(999, 0, false, nullptr, true, {}, {}, 0), show_figure(*running_camp(), 999));
    EXPECT_EQ(viewer->contents.size(), before);

    const auto underlines = [&] {
        std::vector<std::pair<double, double>> found;
        for (const auto& part : viewer->contents.rbegin()->second.parts)
            if (auto* line = dynamic_cast<const balloon_viewer_t::under_line_part_t*>(part.get()))
                found.emplace_back(line->x0, line->x1);
        return found;
    };
    const std::int32_t plan[4] = {0, 1, 0, 0};
    auto shown = format_valet_status(*viewer, rat, 1);
    EXPECT_EQ(underlines(), (std::vector<std::pair<double, double>>{{2, 15}}));
    shown = format_valet_status_with_youkon(*viewer, rat, plan, 1, 1);
    EXPECT_EQ(underlines(), (std::vector<std::pair<double, double>>{{75, 89}}));
    EXPECT_EQ(text_at(1, 89), gain + std::string("4[] / 50"));
    shown = format_valet_status_youkon_total(*viewer, rat, plan, 3);
    EXPECT_EQ(underlines(), (std::vector<std::pair<double, double>>{{57, 71}}));
    EXPECT_EQ(text_at(1, 89), "1[] / 50");
    shown = format_valet_status_plain(*viewer, rat);
    EXPECT_TRUE(underlines().empty());
    shown = format_valet_status_with_level(*viewer, rat, 1, 0);
    EXPECT_EQ(text_at(13, 15), gain + std::string("6"));

    data::shortcuts_t& shortcuts = data::game_record().shortcut.change();
    shortcuts[3] = {std::uint32_t(rat), 0};
    shown = format_valet_status_with_key(*viewer, rat, data::shortcut_t{std::uint32_t(rat), 0});
    EXPECT_EQ(text_at(1, 30), " [keys 4]");
    EXPECT_EQ(text_at(1, 0), "Rat");
}

} // namespace status
} // namespace orvane::camp::test
