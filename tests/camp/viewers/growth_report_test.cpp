#include "camp/viewers/growth_report.h"
#include "balloon_contents_fixture.h"
#include "camp/system/message_boxes.h"
#include "data/party/valets.h"
#include "data/rules/derived_passives.h"

#include <gtest/gtest.h>

namespace orvane::camp::test {
namespace growth {

constexpr std::int32_t rat = 110;
constexpr std::int32_t bite = 0x10020001, howl = 0x10020003;

// Keeps the notices asked for with their callbacks and offsets.
class notices_t : public message_box_port_t {
public:
    notices_t() { install_message_box_port(this); }
    ~notices_t() override { install_message_box_port(nullptr); }
    std::shared_ptr<void> notice(core::core_t&, const string_t& text, const std::function<void()>& on_close,
                                 float offset) override
    {
        texts.push_back(std::string(text.view()));
        closers.push_back(on_close);
        offsets.push_back(offset);
        return std::make_shared<int>(0);
    }
    std::shared_ptr<void> query(core::core_t&, const string_t&, const string_t&, const std::function<void(bool)>&,
                                bool) override
    {
        return nullptr;
    }
    std::vector<std::string> texts;
    std::vector<std::function<void()>> closers;
    std::vector<float> offsets;
};

info::masterinf_t master_row(std::vector<info::master_entry_t> entries)
{
    info::masterinf_t row{};
    row.unit_id = rat;
    std::copy(entries.begin(), entries.end(), row.entries);
    return row;
}

class GrowthReportTest : public BalloonContentsTest {
protected:
    void SetUp() override
    {
        BalloonContentsTest::SetUp();
        for (const auto& [id, text] : std::map<std::int32_t, const char*>{
                 {225, "%s grew."}, {226, "%s lost its growth."}, {250, "%s reached a new level."},
                 {251, "%s rose in rank."}, {252, "Level %d"}, {253, "Gained %s"}, {254, "Learned %s"}})
            set_text(0, id, {text});
        set_text(1, rat, {"Rat"});
        set_text(1, howl, {"Howl"});
        for (std::int32_t v = 1; v <= 3; ++v)
            set_text(1, data::youkon_line_passive_id(2, v), {"line", ("step " + std::to_string(v)).c_str()});
        info::master_table().unload();
        files.push_back(std::make_unique<orvane::test::data_folder_file>(
            "btMaster", orvane::test::fld_table_bytes(std::vector{
                            master_row({{bite, 1, 100, 0}, {howl, 7, 100, 0}, {howl, info::master_entry_t::rank_entry, 2, 0}})})));
        record().level.level = 5;
        record().youkon = {0, 1, 2, 0};
    }
    void TearDown() override
    {
        info::master_table().unload();
        BalloonContentsTest::TearDown();
    }

    static data::valet_record_t& record() { return *data::get_or_add_valet(rat); }

    std::shared_ptr<void> report(growth_snapshot_t& snapshot, int& calls)
    {
        return show_growth_report(snapshot, *running_camp(), -0.075f, [&calls] { ++calls; });
    }

    notices_t notices;
};

TEST_F(GrowthReportTest, ReportsListHeadlinesThenDetailsForEachChange)
{
    struct case_t {
        const char* what;
        std::function<void()> change;
        std::string expected;
    };
    const case_t cases[] = {
        {"a growth value rising by two", [] { record().youkon[2] = 4; }, "Rat grew.\n\nGained step 3\n"},
        {"index 0 alone", [] { record().youkon[0] = 3; }, "Rat grew.\n"},
        {"all values falling to 0", [] { record().youkon = {}; }, "Rat lost its growth.\n"},
        {"a level with a learned entry", [] { record().level.level = 7; },
         "Rat reached a new level.\n\nLevel 7\nLearned Howl\n"},
        {"a rank and a level at once",
         [] {
             data::set_id_value(data::id_map_t::youriki_ranks, rat, 2);
             record().level.level = 6;
             record().youkon[1] = 2;
         },
         "Rat rose in rank.\nRat grew.\nRat reached a new level.\n\nLevel 6\nLearned Howl\n"},
    };
    for (const case_t& c : cases) {
        record().level.level = 5;
        record().youkon = {0, 1, 2, 0};
        data::set_id_value(data::id_map_t::youriki_ranks, rat, 0);
        growth_snapshot_t snapshot(rat);
        c.change();
        int calls = 0;
        EXPECT_NE(report(snapshot, calls), nullptr) << c.what;
        ASSERT_FALSE(notices.texts.empty());
        // The step rising to 4 has no text: no line for it.
        EXPECT_EQ(notices.texts.back(), c.expected) << c.what;
        EXPECT_EQ(notices.offsets.back(), -0.075f);
        EXPECT_EQ(calls, 0) << c.what;
        notices.closers.back()();
        EXPECT_EQ(calls, 1) << c.what;
    }
}

TEST_F(GrowthReportTest, NoChangeReleasesTheHoldersAndCallsBackAtOnce)
{
    growth_snapshot_t snapshot(rat);
    auto effect = std::make_shared<int>(1);
    const std::weak_ptr<int> watched = effect;
    snapshot.holders.push_back(std::move(effect));
    int calls = 0;
    EXPECT_EQ(report(snapshot, calls), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(snapshot.holders.empty());
    EXPECT_TRUE(notices.texts.empty());
}

TEST_F(GrowthReportTest, HoldersLiveUntilTheReportIsDismissed)
{
    growth_snapshot_t snapshot(rat);
    auto effect = std::make_shared<int>(1);
    const std::weak_ptr<int> watched = effect;
    snapshot.holders.push_back(std::move(effect));
    record().youkon[2] = 3;
    int calls = 0;
    bool released_first = false;
    const auto box = show_growth_report(snapshot, *running_camp(), 0.0f,
                                        [&] {
        released_first = watched.expired();
        ++calls;
    });
    EXPECT_NE(box, nullptr);
    EXPECT_TRUE(snapshot.holders.empty());
    EXPECT_FALSE(watched.expired());
    notices.closers.back()();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(released_first);
    EXPECT_EQ(calls, 1);
}

TEST_F(GrowthReportTest, AnUnknownCompanionSummarisesAsNothing)
{
    const valet_summary_t summary(999);
    EXPECT_EQ(summary.level, 0);
    EXPECT_EQ(summary.youriki_rank, 0);
    EXPECT_TRUE(summary.learned.empty());
    EXPECT_EQ(summary.growth, (std::array<std::int32_t, 4>{}));
    const valet_summary_t rat_summary(rat);
    EXPECT_EQ(rat_summary.level, 5);
    EXPECT_EQ(rat_summary.learned, (std::vector<std::int32_t>{bite}));
}

} // namespace growth
} // namespace orvane::camp::test
