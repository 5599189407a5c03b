#include "battle/control/dump_writer.h"

#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

using namespace orvane;

namespace {

class DumpWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        log_enabled = 1;
        log_start();
    }
    void TearDown() override { log_enabled = 1; }
    static std::string logged() { return test::read_file_bytes(log_file_path()); }
};

// Digit grouping as some process locales use it.
struct grouping_numbers : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(DumpWriter, LinesEndInCrLfWithPlainNumbersAndReachTheLogOnFlush)
{
    const std::locale global = std::locale::global(std::locale(std::locale::classic(), new grouping_numbers));
    {
        battle::dump_writer_t dump;
        dump.out() << "serial:" << 12005;
        dump.end_line();
        EXPECT_EQ(logged(), "") << "nothing before the flush";
        dump.flush();
    }
    std::locale::global(global);
    EXPECT_EQ(logged(), "serial:12005\r\n");
}

TEST_F(DumpWriter, WrappedWordsEndTheLineAtTheWidth)
{
    battle::dump_writer_t dump;
    dump.out() << "item";
    dump.end_line();
    dump.append_wrapped("");
    const std::string word(50, 'w');
    for (int i = 0; i < 4; ++i)
        dump.append_wrapped(word);
    dump.end_line();
    dump.flush();
    const std::string blank_word = ' ' + word;
    EXPECT_EQ(logged(), "item\r\n" + blank_word + blank_word + blank_word + "\r\n" + blank_word + "\r\n")
        << "three words reach 153 characters and end the line; two would make 102";
}

TEST_F(DumpWriter, NothingReachesTheLogWhileLoggingIsDisabled)
{
    battle::dump_writer_t dump;
    dump.out() << "hidden";
    dump.end_line();
    log_enabled = 0;
    dump.flush();
    log_enabled = 1;
    dump.out() << "shown";
    dump.end_line();
    dump.flush();
    EXPECT_EQ(logged(), "shown\r\n");
}

TEST_F(DumpWriter, ALongTextIsFlushedAsItGrows)
{
    battle::dump_writer_t dump;
    const std::string line(1000, 'x');
    for (int i = 0; i < 17; ++i) {
        dump.out() << line;
        dump.end_line();
    }
    EXPECT_EQ(logged().size(), 17u * 1002u) << "more than 16383 characters went out without a flush";
}

} // namespace
