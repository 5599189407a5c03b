#include "adv/save/choice_history.h"
#include "adv/message/message_hooks.h"
#include "adv/save/read_pages.h"
#include "adv/scenario/scenario_state.h"
#include "data/saves/save_header.h"
#include "foundation/files/data_file.h"
#include "foundation/files/write_folder.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

using namespace orvane;

namespace {

// An empty save folder and both lists not yet loaded.
class ReadHistory : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        std::filesystem::remove_all(write_folder() / "save");
        reset();
    }
    void TearDown() override
    {
        reset();
        std::filesystem::remove_all(write_folder() / "save");
    }
    static void reset()
    {
        adv::read_pages() = {};
        adv::choice_history() = {};
        adv::scenario_state() = {};
        settings = {};
    }

    static std::filesystem::path file(int number)
    {
        return write_folder() / "save" / ("save" + std::to_string(number) + ".dat");
    }
    static std::vector<std::uint8_t> contents(int number)
    {
        std::ifstream in(file(number), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void put(int number, const std::vector<std::uint8_t>& bytes)
    {
        ASSERT_TRUE(write_save_file(number, bytes));
    }
    static std::string log_text()
    {
        std::ifstream in(log_file_path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The files' layout, spelled out field by field.
struct expected_file {
    void u32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(std::uint8_t(value >> shift));
    }
    void name(const char* text)
    {
        bytes.insert(bytes.end(), text, text + std::char_traits<char>::length(text) + 1);
    }
    void raw(std::initializer_list<std::uint8_t> values) { bytes.insert(bytes.end(), values); }
    std::vector<std::uint8_t> bytes;
};

TEST_F(ReadHistory, PagesAreBitsPerScriptAndTheFileSpellsThemOut)
{
    EXPECT_TRUE(adv::MarkPageRead("script\\scene.scb", 17)) << "a new page is unread";
    EXPECT_FALSE(adv::MarkPageRead("scene", 17)) << "the same script by its file name";
    EXPECT_TRUE(adv::MarkPageRead("scene", 0));
    EXPECT_TRUE(adv::MarkPageRead("title", 9));
    EXPECT_FALSE(adv::MarkPageRead("title", -1));
    EXPECT_EQ(adv::read_pages().lastPage, 9);
    adv::SaveReadPagesWhenChanged();
    EXPECT_FALSE(adv::read_pages().changed);

    expected_file expected;
    expected.u32(2);
    expected.name("scene");
    expected.u32(3);
    expected.raw({0x01, 0x00, 0x02}); // page 0, and page 17: bit 1 of byte 2
    expected.name("title");
    expected.u32(2);
    expected.raw({0x00, 0x02});
    EXPECT_EQ(contents(data::read_pages_file), expected.bytes);

    adv::read_pages() = {};
    EXPECT_FALSE(adv::MarkPageRead("scene", 17)) << "read back from the file";
    EXPECT_TRUE(adv::MarkPageRead("scene", 16));
}

TEST_F(ReadHistory, AnUnreadPageEndsTheSkipUnlessUnreadPagesMaySkip)
{
    for (const bool may_skip_unseen : {false, true}) {
        reset();
        settings.msg_skip_unseen = may_skip_unseen;
        adv::scenario_state().skipToggle = 1;
        adv::MarkPageRead("scene", 3);
        EXPECT_EQ(adv::scenario_state().skipToggle, may_skip_unseen ? 1 : 0);
        adv::scenario_state().skipToggle = 1;
        adv::MarkPageRead("scene", 3);
        EXPECT_EQ(adv::scenario_state().skipToggle, 1) << "a read page leaves the skip on";
    }
}

TEST_F(ReadHistory, ChoicesAreRecordedOnceInTheOrderFirstTaken)
{
    ASSERT_TRUE(adv::RecordChoiceTaken("scene", 2, 1));
    ASSERT_TRUE(adv::RecordChoiceTaken("scene", 0, 2));
    ASSERT_TRUE(adv::RecordChoiceTaken("scene", 2, -4));
    ASSERT_TRUE(adv::RecordChoiceTaken("title", 0, 0));
    EXPECT_FALSE(adv::RecordChoiceTaken("title", -1, 0));

    expected_file expected;
    expected.u32(2);
    expected.name("scene");
    expected.u32(3);
    expected.u32(1), expected.u32(2);
    expected.u32(0);
    expected.u32(2), expected.u32(1), expected.u32(std::uint32_t(-4));
    expected.name("title");
    expected.u32(1);
    expected.u32(1), expected.u32(0);
    EXPECT_EQ(contents(data::choice_history_file), expected.bytes);

    adv::choice_history() = {};
    ASSERT_TRUE(adv::LoadChoiceHistory());
    EXPECT_EQ(adv::EncodeChoiceHistory(adv::choice_history().scripts), expected.bytes);

    // A choice taken again writes nothing.
    std::filesystem::remove(file(data::choice_history_file));
    ASSERT_TRUE(adv::RecordChoiceTaken("scene", 0, 2));
    EXPECT_FALSE(std::filesystem::exists(file(data::choice_history_file)));
}

TEST_F(ReadHistory, DamagedFilesAreRefusedAndWrittenWholeAtTheNextMark)
{
    struct case_t {
        const char* why;
        std::vector<std::uint8_t> bytes;
    };
    auto file_of = [](auto fill) {
        expected_file out;
        fill(out);
        return out.bytes;
    };
    const case_t pages[] = {
        {"a count beyond the file", file_of([](expected_file& f) { f.u32(1000000); })},
        {"a length beyond the file", file_of([](expected_file& f) { f.u32(1), f.name("s"), f.u32(99), f.raw({1}); })},
        {"a name without its NUL", file_of([](expected_file& f) { f.u32(1), f.raw({'s', 'c'}); })},
        {"bytes left over", file_of([](expected_file& f) { f.u32(0), f.raw({7}); })},
        {"too short for a count", {1, 0}},
    };
    for (const case_t& c : pages) {
        reset();
        put(data::read_pages_file, c.bytes);
        const std::size_t logged = log_text().size();
        EXPECT_TRUE(adv::MarkPageRead("scene", 1)) << c.why;
        EXPECT_NE(log_text().find("damaged", logged), std::string::npos) << c.why;
        EXPECT_EQ(adv::read_pages().scripts.size(), 1u) << c.why << ": only the new mark";
        adv::SaveReadPagesWhenChanged();
        EXPECT_TRUE(adv::DecodeReadPages(contents(data::read_pages_file))) << c.why;
    }
    const case_t choices[] = {
        {"a slot count beyond the file", file_of([](expected_file& f) { f.u32(1), f.name("s"), f.u32(500); })},
        {"an option count beyond the file",
         file_of([](expected_file& f) { f.u32(1), f.name("s"), f.u32(1), f.u32(3), f.u32(1); })},
        {"a name without its NUL", file_of([](expected_file& f) { f.u32(1), f.raw({'s'}); })},
    };
    for (const case_t& c : choices) {
        reset();
        put(data::choice_history_file, c.bytes);
        EXPECT_TRUE(adv::RecordChoiceTaken("scene", 0, 1)) << c.why;
        EXPECT_EQ(adv::choice_history().scripts.size(), 1u) << c.why;
        const auto written = adv::DecodeChoiceHistory(contents(data::choice_history_file));
        ASSERT_TRUE(written) << c.why;
        EXPECT_EQ(written->size(), 1u) << c.why;
    }
}

TEST_F(ReadHistory, TheMessageWindowAsksWhetherThePageWasReadBefore)
{
    adv::message_hooks() = {};
    adv::install_read_pages();
    const adv::message_hooks_t& hooks = adv::message_hooks();
    hooks.mark_page_read("scene", 4);
    EXPECT_FALSE(hooks.page_read_before());
    hooks.mark_page_read("scene", 4);
    EXPECT_TRUE(hooks.page_read_before());
    EXPECT_TRUE(hooks.record_choice_taken("scene", 1, 0));
    adv::message_hooks() = {};
}

} // namespace
