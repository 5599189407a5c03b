// The title's unlock marks: names found in their first entry, the ninth name refused, every
// name at once, the scramble and its plain tail, the flag file written and read back, short and
// damaged files, and the title pages turning round.
#include "front/title/title_flags.h"

#include "front/title/script_title_port.h"
#include "script/title_port.h"

#include "adv/save/scenario_progress.h"
#include "device/d3d/font/font_environment.h"
#include "foundation/files/data_file.h"
#include "foundation/files/write_folder.h"
#include "foundation/log/log.h"
#include "foundation/pak/little_endian.h"

#include "front/log_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvane::test {
namespace {

constexpr int flag_file = 950;
constexpr std::uint32_t key = 0x5A17C3E1;

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

class TitleFlags : public testing::Test {
protected:
    void SetUp() override
    {
        log_start(); // the log lines reach the file from here on
        std::filesystem::remove_all(write_folder() / "save");
        front::title_flags() = {};
        front::title_pages() = {};
        use_entries({"cg01+cg02", "cg02+ev01", "*locked+bg01", "a+b+c+d+e+f+g+h+ninth"});
        front::title_flags().key = key;
        ASSERT_TRUE(front::load_title_flags(flag_file));
    }
    void TearDown() override
    {
        front::title_flags() = {};
        front::title_pages() = {};
        std::filesystem::remove_all(write_folder() / "save");
    }

    // The entries as the name records give them.
    static void use_entries(std::initializer_list<const char*> entries)
    {
        std::vector<std::uint8_t> records;
        for (const char* entry : entries) {
            std::vector<std::uint8_t> record(front::title_name_record_size, 0);
            std::copy(entry, entry + std::strlen(entry), record.begin());
            records.insert(records.end(), record.begin(), record.end());
        }
        front::load_title_names(records);
    }

    static std::optional<file_bytes_t> stored() { return read_save_file(flag_file); }
    static void store(const std::vector<std::uint8_t>& file) { ASSERT_TRUE(write_save_file(flag_file, file)); }
};

TEST_F(TitleFlags, ANameMarksItsFirstEntryOnlyWithoutRegardToCase)
{
    EXPECT_TRUE(front::SetMeFlag("CG02", false));
    EXPECT_EQ(front::title_flags().bits, (std::vector<std::uint8_t>{0x2, 0, 0, 0}));
    EXPECT_TRUE(front::FindFlag("cg02"));
    EXPECT_TRUE(front::SetMeFlag("cg02", false)); // marked before: no second record
    EXPECT_EQ(front::title_flags().seen_names, std::string("CG02\0", 5));

    struct refused_case {
        const char* name;
    };
    for (const auto& c : {refused_case{""}, refused_case{"*locked"}, refused_case{"nothing"}, refused_case{"ninth"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(front::SetMeFlag(c.name, false));
        EXPECT_FALSE(front::FindFlag(c.name));
    }
    EXPECT_NE(log_text().find("Title: SetMeFlag error: item(\"a+b+c+d+e+f+g+h+ninth\") fname(\"ninth\")"),
              std::string::npos);
    EXPECT_TRUE(front::SetMeFlag("h", false)); // the eighth name is the last with a bit
    EXPECT_EQ(front::title_flags().bits[3], 0x80);
}

TEST_F(TitleFlags, EveryNameAtOnceStopsAtTheEntryWithANinthName)
{
    use_entries({"cg01+cg02", "*locked+bg01"});
    front::title_flags().bits.assign(2, 0);
    EXPECT_TRUE(front::SetFullCompFlag(false));
    EXPECT_EQ(front::title_flags().bits, (std::vector<std::uint8_t>{0x3, 0x2}));
    EXPECT_EQ(front::title_flags().seen_names, std::string("cg01\0cg02\0bg01\0", 15));

    use_entries({"x", "a+b+c+d+e+f+g+h+i"});
    front::title_flags().bits.assign(2, 0);
    EXPECT_FALSE(front::SetFullCompFlag(false));
    use_entries({"x", "y"});
    front::title_flags().bits.assign(1, 0); // fewer bytes than entries
    EXPECT_FALSE(front::SetFullCompFlag(false));
    EXPECT_NE(log_text().find("Title: SetFullCompFlag error: 1 < 1"), std::string::npos);
}

TEST_F(TitleFlags, MarksMadeBeforeAnErrorOfEveryNameAtOnceAreStillWritten)
{
    use_entries({"cg01+cg02", "a+b+c+d+e+f+g+h+i"});
    front::title_flags().bits.assign(2, 0);
    EXPECT_FALSE(front::SetFullCompFlag(true));
    ASSERT_TRUE(stored().has_value());
    // Read back, the file marks the first entry's names as the memory does.
    front::title_flags().bits.assign(2, 0);
    ASSERT_TRUE(front::apply_title_flag_file(*stored()));
    EXPECT_EQ(front::title_flags().bits[0], 0x3);
}

TEST_F(TitleFlags, ScramblingTwiceGivesTheWordsBackAndLeavesTheTailPlain)
{
    const std::string plain("cg01\0ev01\0bg\0", 13); // three whole words and one byte
    for (std::uint32_t mode : {1u, 2u}) {
        SCOPED_TRACE(mode);
        std::vector<std::uint8_t> bytes = bytes_of(plain);
        front::title_scramble_t header{mode, 0x1234};
        ASSERT_TRUE(front::scramble_title_words(header, bytes.size(), bytes.data(), key));
        EXPECT_EQ(header.mode, 0u);
        // The first word: d = key + (not d), as the mode says; later words add the key.
        std::uint32_t d = key + (mode == 1 ? std::uint32_t(!0x1234u) : ~0x1234u);
        EXPECT_EQ(load_le<std::uint32_t>(bytes.data()), load_le<std::uint32_t>(plain.data()) ^ d);
        d += key;
        EXPECT_EQ(load_le<std::uint32_t>(bytes.data() + 4), load_le<std::uint32_t>(plain.data() + 4) ^ d);
        EXPECT_EQ(bytes[12], std::uint8_t(plain[12]));
        // Once processed, the same header does nothing.
        const std::vector<std::uint8_t> scrambled = bytes;
        ASSERT_TRUE(front::scramble_title_words(header, bytes.size(), bytes.data(), key));
        EXPECT_EQ(bytes, scrambled);
        front::title_scramble_t again{mode, 0x1234};
        ASSERT_TRUE(front::scramble_title_words(again, bytes.size(), bytes.data(), key));
        EXPECT_EQ(bytes, bytes_of(plain));
    }
    std::vector<std::uint8_t> bytes = bytes_of(plain);
    front::title_scramble_t unknown{3, 1};
    EXPECT_FALSE(front::scramble_title_words(unknown, bytes.size(), bytes.data(), key));
    EXPECT_EQ(bytes, bytes_of(plain));
    EXPECT_EQ(unknown.mode, 3u);
    front::title_scramble_t any{2, 1};
    EXPECT_FALSE(front::scramble_title_words(any, 4, nullptr, key));
}

TEST_F(TitleFlags, MarksAreWrittenScrambledAndReadBackFromTheFile)
{
    ASSERT_TRUE(front::SetMeFlag("ev01", true));
    ASSERT_TRUE(front::SetMeFlag("cg01", true));
    const auto file = stored();
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), 8u + 10u);
    EXPECT_EQ(load_le<std::uint32_t>(file->data()), 2u);
    EXPECT_EQ(std::string(file->begin() + 8, file->end()).find("ev01"), std::string::npos); // scrambled
    EXPECT_EQ(file->back(), 0); // the byte past the last whole word stays plain

    front::title_flags().bits.assign(4, 0);
    ASSERT_TRUE(front::load_title_flags(flag_file));
    EXPECT_EQ(front::title_flags().bits, (std::vector<std::uint8_t>{0x1, 0x2, 0, 0}));
    EXPECT_EQ(front::title_flags().seen_names, std::string("ev01\0cg01\0", 10));
    // Written back under a new seed.
    const auto rewritten = stored();
    ASSERT_TRUE(rewritten);
    EXPECT_NE(load_le<std::uint32_t>(rewritten->data() + 4), load_le<std::uint32_t>(file->data() + 4));
}

TEST_F(TitleFlags, ShortDamagedAndUnterminatedFiles)
{
    struct file_case {
        const char* name;
        std::vector<std::uint8_t> file;
        bool loads;
        std::vector<std::uint8_t> bits;
    };
    std::vector<std::uint8_t> plain_names = {0, 0, 0, 0, 0, 0, 0, 0};
    for (char c : std::string("cg01\0bg01", 9)) // the last name without its NUL
        plain_names.push_back(std::uint8_t(c));
    std::vector<std::uint8_t> unknown_mode = plain_names;
    unknown_mode[0] = 7;
    const file_case cases[] = {
        {"empty", {}, true, {0, 0, 0, 0}},
        {"shorter than its header", {2, 0, 0, 0, 1}, true, {0, 0, 0, 0}},
        {"a header and one plain byte", {0, 0, 0, 0, 0, 0, 0, 0, 'x'}, true, {0, 0, 0, 0}},
        {"plain names, the last unterminated", plain_names, true, {0x1, 0, 0x2, 0}},
        {"an unknown mode", unknown_mode, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.file);
        EXPECT_EQ(front::load_title_flags(flag_file), c.loads);
        EXPECT_EQ(front::title_flags().bits, c.bits);
    }
    std::filesystem::remove_all(write_folder() / "save");
    EXPECT_TRUE(front::load_title_flags(flag_file)); // no file: a fresh start
}

TEST_F(TitleFlags, NothingIsWrittenWithoutAKeyOrWithoutEntries)
{
    front::title_flags().key = 0;
    EXPECT_TRUE(front::SetMeFlag("cg01", true));
    EXPECT_FALSE(stored());
    EXPECT_FALSE(front::save_title_flags());
    EXPECT_FALSE(front::load_title_flags(flag_file));
    front::title_flags() = {};
    front::title_flags().key = key;
    EXPECT_FALSE(front::load_title_flags(flag_file));
    EXPECT_NE(log_text().find("Title: LoadFlag error."), std::string::npos);
    EXPECT_FALSE(front::load_title_key(std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(front::load_title_key(std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(front::title_flags().key, 0x04030201u);
}

TEST_F(TitleFlags, PagesTurnRoundWithinTheModesLastPage)
{
    struct page_case {
        const char* name;
        int mode;
        std::vector<int> last_pages, pages;
        int delta;
        std::vector<int> pages_after;
    };
    const page_case cases[] = {
        {"forward", 1, {0, 3}, {0, 1}, 1, {0, 2}},
        {"past the last", 1, {0, 3}, {0, 3}, 1, {0, 1}},
        {"before the first", 1, {0, 3}, {0, 1}, -1, {0, 3}},
        {"no page yet", 1, {0, 3}, {}, 1, {0, 3}},
        {"not paged", 0, {-1}, {2}, 1, {2}},
        {"no mode", -1, {3}, {1}, 1, {1}},
        {"mode beyond the last pages", 2, {3}, {1}, 1, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        front::title_pages() = {c.mode, c.last_pages, c.pages};
        front::step_title_page(c.delta);
        EXPECT_EQ(front::title_pages().pages, c.pages_after);
    }
    front::title_pages() = {3, {}, {}};
    front::set_title_page(2);
    EXPECT_EQ(front::title_pages().pages, (std::vector<int>{0, 0, 0, 2}));
}

TEST_F(TitleFlags, TheScriptsLoadAndAskThroughTheirBindings)
{
    front::install_script_title_port();
    script::title_port& port = *script::ports::title.operator->();
    EXPECT_FALSE(port.LoadTitleScranbleData("no_such_key"));
    EXPECT_FALSE(port.LoadTitleNameData("no_such_names"));
    EXPECT_NE(log_text().find("Title: LoadScranbleCode error."), std::string::npos);
    EXPECT_NE(log_text().find("Title: LoadName error."), std::string::npos);
    EXPECT_EQ(front::title_flags().names.size(), 4u); // a failed load keeps what was there

    ASSERT_TRUE(front::SetMeFlag("bg01", false));
    EXPECT_TRUE(port.CheckFlag("BG01"));
    EXPECT_FALSE(port.CheckFlag("cg01"));
    EXPECT_FALSE(port.CheckFlag(nullptr));
    front::title_flags().key = 0; // the key not loaded yet
    EXPECT_FALSE(port.LoadTitleFlagData(flag_file));
    EXPECT_TRUE(front::title_flags().bits.empty());
    EXPECT_FALSE(port.CheckFlag("bg01"));
    script::ports::title.uninstall();
}

TEST_F(TitleFlags, EveryNameSeenIsCheckedEntryByEntry)
{
    use_entries({"cg01+cg02", "*locked+bg01"});
    front::title_flags().bits.assign(2, 0);
    EXPECT_FALSE(front::CheckFullCompFlag());
    front::title_flags().bits = {0x3, 0x1}; // the "*" name marked, the other not
    EXPECT_FALSE(front::CheckFullCompFlag());
    front::title_flags().bits = {0x3, 0x2}; // "*locked" never counts
    EXPECT_TRUE(front::CheckFullCompFlag());
    ASSERT_TRUE(front::SetFullCompFlag(false));
    EXPECT_TRUE(front::CheckFullCompFlag());

    use_entries({"x", "a+b+c+d+e+f+g+h+i"});
    front::title_flags().bits = {0x1, 0xFF};
    EXPECT_FALSE(front::CheckFullCompFlag());
    EXPECT_NE(log_text().find("Title: CheckFullCompFlag error: item(\"a+b+c+d+e+f+g+h+i\") 0"), std::string::npos);
    use_entries({"x", "y"});
    front::title_flags().bits = {0x1};
    EXPECT_FALSE(front::CheckFullCompFlag());
    EXPECT_NE(log_text().find("Title: CheckFullCompFlag error: 1 < 1"), std::string::npos);
    use_entries({});
    EXPECT_FALSE(front::CheckFullCompFlag());
}

TEST_F(TitleFlags, EntryMarkBytesAreReadAndWrittenWithinRange)
{
    front::install_script_title_port();
    script::title_port& port = *script::ports::title.operator->();
    ASSERT_TRUE(front::SetMeFlag("cg02", false));
    for (int out_of_range : {-1, 4, 1000}) {
        EXPECT_EQ(port.GetSave99Flag(out_of_range), 0) << out_of_range;
        port.SetSave99Flag(out_of_range, 1);
    }
    EXPECT_FALSE(stored().has_value()); // nothing written out of range
    EXPECT_EQ(front::title_flags().bits, (std::vector<std::uint8_t>{0x2, 0, 0, 0}));
    port.SetSave99Flag(2, 0x1C3);
    EXPECT_EQ(port.GetSave99Flag(2), 0xC3);
    EXPECT_TRUE(stored().has_value()); // the setter writes the file
    script::ports::title.uninstall();
}

TEST_F(TitleFlags, PageTablesLoadGrowAndAnswer)
{
    front::install_script_title_port();
    script::title_port& port = *script::ports::title.operator->();
    std::vector<std::uint8_t> words(3 * 4 + 2, 0); // a two-byte remainder is ignored
    store_le<std::int32_t>(words.data(), 2);
    store_le<std::int32_t>(words.data() + 4, -1);
    store_le<std::int32_t>(words.data() + 8, 5);
    front::title_pages() = {1, {}, {}};
    ASSERT_TRUE(front::load_title_pages(words));
    EXPECT_EQ(front::title_pages().last_pages, (std::vector<int>{2, -1, 5}));
    EXPECT_EQ(port.GetTitleMode(), -1);
    EXPECT_EQ(port.GetTitlePage(), -1); // no mode

    port.SetTitleMode(4);
    EXPECT_EQ(port.GetTitlePage(), -1); // the mode has no page yet
    port.SetTitlePageMax(3);
    EXPECT_EQ(front::title_pages().last_pages, (std::vector<int>{2, -1, 5, -1, 3}));
    port.NextTitlePage();
    EXPECT_EQ(port.GetTitlePage(), 3); // from no page, the next is past the last: the last page
    port.NextTitlePage();
    EXPECT_EQ(port.GetTitlePage(), 1);
    port.BackTitlePage();
    EXPECT_EQ(port.GetTitlePage(), 3);
    port.SetTitleMode(-1);
    port.SetTitlePageMax(9); // nothing without a mode
    EXPECT_EQ(front::title_pages().last_pages.size(), 5u);

    // A failed load empties the page table and keeps the entries.
    EXPECT_FALSE(port.LoadTitlePageData("no_such_pages"));
    EXPECT_NE(log_text().find("Title: LoadPage error."), std::string::npos);
    EXPECT_TRUE(front::title_pages().last_pages.empty());
    EXPECT_EQ(front::title_flags().names.size(), 4u);
    EXPECT_FALSE(front::load_title_pages(std::vector<std::uint8_t>{1, 2, 3}));
    script::ports::title.uninstall();
}

TEST_F(TitleFlags, ScriptBindingsForCompletionAndSkipping)
{
    front::install_script_title_port();
    script::title_port& port = *script::ports::title.operator->();
    use_entries({"cg01", "*x+bg01"});
    front::title_flags().bits.assign(2, 0);
    EXPECT_FALSE(port.CheckFullCompFlag());
    EXPECT_TRUE(port.SetFullCompFlag(false));
    EXPECT_TRUE(port.CheckFullCompFlag());
    EXPECT_EQ(front::title_flags().bits, (std::vector<std::uint8_t>{0x1, 0x2}));

    adv::scenario_progress().replayStop = false;
    port.InterruptSkip();
    EXPECT_TRUE(adv::scenario_progress().replayStop);
    adv::scenario_progress() = {};

    port.CallVisual(-1, "", "", ""); // out of range: nothing happens, nothing is logged
    port.CallVisual(2, nullptr, nullptr, nullptr);
    EXPECT_EQ(log_text().find("title_cg"), std::string::npos);
    script::ports::title.uninstall();
}

TEST_F(TitleFlags, UserIconSheetsLoadByResolvedNameAndReleaseOnAnEmptyOne)
{
    front::install_script_title_port();
    script::title_port& port = *script::ports::title.operator->();
    std::vector<std::string> asked;
    d3d::font_environment().load_texture = [&](const std::string& name, UINT) {
        asked.push_back(name);
        return std::shared_ptr<d3d::font_texture_t>(); // no device here: every load fails
    };
    EXPECT_EQ(port.GetUserIconPath(), "");
    const script::USERICONINF none = port.GetUserIconInfo();
    EXPECT_EQ(none.div_x + none.div_y + none.size, 0);
    EXPECT_FALSE(port.LoadUserIcon("/abs/icons.png", 4, 4, 16));
    EXPECT_FALSE(port.LoadUserIcon("sheets\\icons", 4, 4, 16));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "/abs/icons.png"); // a full path as it is
    EXPECT_NE(asked[1].find("bmp\\sheets\\icons."), std::string::npos) << asked[1]; // the picture category
    EXPECT_FALSE(port.LoadUserIcon("", 4, 4, 16));
    EXPECT_FALSE(port.LoadUserIcon(nullptr, 4, 4, 16));
    EXPECT_EQ(asked.size(), 2u); // an empty name loads nothing
    d3d::font_environment() = {};
    script::ports::title.uninstall();
}

} // namespace
} // namespace orvane::test
