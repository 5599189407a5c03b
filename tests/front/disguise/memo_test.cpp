#include "front/disguise/memo_store.h"
#include "front/disguise/memo_text.h"

#include "front/log_text.h"
#include "platform/text/cp932.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace orvane;
using namespace std::string_literals;
using front::decode_memo;

namespace {

std::string memo_cp932(const char* utf8) { return platform::text::utf8_to_cp932(utf8); }

struct memo_case_t {
    const char* name;
    std::string bytes;
    std::string shown; // code page 932
};

class MemoDecoding : public testing::TestWithParam<memo_case_t> {};

// "メモ" and a line end in each form; the shown text is always code page 932 with CR LF.
const std::string memo_crlf = memo_cp932("メモ\r\nA");

INSTANTIATE_TEST_SUITE_P(
    Marks, MemoDecoding,
    testing::Values(
        memo_case_t{"lf_only", "a\nb\n", "a\r\nb\r\n"},
        memo_case_t{"cr_only", "a\rb\r", "a\r\nb\r\n"},
        memo_case_t{"mixed", "a\r\n\r\rb\n\n", "a\r\n\r\n\r\nb\r\n\r\n"},
        memo_case_t{"code_page", memo_cp932("メモ\nA"), memo_crlf},
        memo_case_t{"utf8", "\xEF\xBB\xBF" "\xE3\x83\xA1\xE3\x83\xA2\nA", memo_crlf},
        memo_case_t{"utf16_little", "\xFF\xFE\xE1\x30\xE2\x30\n\0A\0"s, memo_crlf},
        memo_case_t{"utf16_big", "\xFE\xFF\x30\xE1\x30\xE2\0\n\0A"s, memo_crlf},
        memo_case_t{"utf32_little", "\xFF\xFE\0\0\xE1\x30\0\0\xE2\x30\0\0\r\0\0\0A\0\0\0"s, memo_crlf},
        memo_case_t{"utf32_big", "\0\0\xFE\xFF\0\0\x30\xE1\0\0\x30\xE2\0\0\0\r\0\0\0A"s, memo_crlf},
        memo_case_t{"empty", "", ""},
        memo_case_t{"only_a_mark", "\xEF\xBB\xBF", ""},
        // What cannot be converted becomes the code page's replacement character (one per
        // UTF-16 unit: a character beyond 16 bits gives two).
        memo_case_t{"utf16_odd_tail", "\xFF\xFE" "A\0B"s, "A?"},
        memo_case_t{"utf32_short_tail", "\xFF\xFE\0\0" "A\0\0\0B\0"s, "A?"},
        memo_case_t{"utf16_lone_surrogate", "\xFF\xFE\x00\xD8" "A\0"s, "?A"},
        memo_case_t{"utf32_surrogate_and_beyond", "\xFF\xFE\0\0\x00\xD8\0\0\0\0\x11\0" "A\0\0\0"s, "??A"},
        memo_case_t{"outside_the_code_page", "\xEF\xBB\xBF" "\xF0\x9F\x98\x80" "x", "??x"},
        memo_case_t{"bad_utf8", "\xEF\xBB\xBF" "\xC3" "x", "?x"}),
    [](const testing::TestParamInfo<memo_case_t>& info) { return std::string(info.param.name); });

TEST_P(MemoDecoding, ShowsTheTextInTheCodePageWithCrLf) { EXPECT_EQ(decode_memo(GetParam().bytes), GetParam().shown); }

TEST(MemoText, ClosingTextGetsCrLfEverywhere)
{
    EXPECT_EQ(front::memo_with_crlf(memo_cp932("メモ\nx\ry\r\n")), memo_cp932("メモ\r\nx\r\ny\r\n"));
}

class MemoStore : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        front::memo_cache() = {};
    }
    void TearDown() override { front::memo_cache() = {}; }

    test::temp_folder folder;
    std::filesystem::path file = folder / "memo.txt";
};

TEST_F(MemoStore, MissingFileOpensAnEmptyEditor) { EXPECT_EQ(front::load_memo(file), ""); }

TEST_F(MemoStore, SavesInTheCodePageWithoutMarkAndReadsItBack)
{
    test::write_file_bytes(file, "\xFE\xFF\x30\xE1\x30\xE2\0\n"s);
    const std::string shown = front::load_memo(file);
    EXPECT_EQ(shown, memo_cp932("メモ\r\n"));
    EXPECT_EQ(test::read_file_bytes(file), "\xFE\xFF\x30\xE1\x30\xE2\0\n"s) << "reading never rewrites the file";

    EXPECT_TRUE(front::save_memo(memo_cp932("メモ\nA"), file));
    EXPECT_EQ(test::read_file_bytes(file), "\x83\x81\x83\x82\r\nA");
    EXPECT_FALSE(front::memo_cache().valid);
    EXPECT_EQ(front::load_memo(file), memo_cp932("メモ\r\nA"));
}

TEST_F(MemoStore, FailedWriteLogsAndKeepsTheTextForNextTime)
{
    // A folder where the file should be cannot be replaced, whoever runs the test.
    std::filesystem::create_directories(file / "in_the_way");
    EXPECT_FALSE(front::save_memo("new\n", file));
    EXPECT_NE(test::log_text().find("Error: TDISGUISE_NOTEPAD: The memo cannot be written."), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(front::memo_cache().valid);
    EXPECT_EQ(front::load_memo(file), "new\r\n");

    std::filesystem::remove_all(file);
    EXPECT_TRUE(front::write_memo(file));
    EXPECT_EQ(test::read_file_bytes(file), "new\r\n");
    EXPECT_FALSE(front::memo_cache().valid);
}

} // namespace
