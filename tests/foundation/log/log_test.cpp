#include "foundation/files/write_folder.h"
#include "foundation/log/log.h"
#include "foundation/log/logstream.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Every test starts from an emptied log with logging on.
class LogFile : public testing::Test {
protected:
    void SetUp() override
    {
        log_enabled = 1;
        log_start();
    }
    void TearDown() override { log_enabled = 1; }
    std::string contents() const { return test::read_file_bytes(log_file_path()); }
};

} // namespace

TEST_F(LogFile, LivesInTheWriteFolderAndIsEmptiedAtStart)
{
    EXPECT_EQ(log_file_path(), write_folder() / "lorvik_1.log");
    EXPECT_NE(log_file_path().string().find("Documents/MarlinnWorks/lorvik_1_trial"), std::string::npos);
    log_printf("%s", "old run");
    log_start();
    EXPECT_EQ(contents(), "");
}

TEST_F(LogFile, PrintfAppendsCrLfAndNoTimeStamp)
{
    log_printf("%d", 7);
    log_printf("x=%s", "y");
    EXPECT_EQ(contents(), "7\r\nx=y\r\n");
}

TEST_F(LogFile, SwitchStopsPrintfAndPutsButNotWrite)
{
    log_enabled = 0;
    log_printf("dropped");
    log_puts("dropped too");
    log_write("kept");
    EXPECT_EQ(contents(), "kept");
}

TEST_F(LogFile, LongLinesAreCutAt65531Characters)
{
    std::string huge(70000, 'a');
    log_printf("%s", huge.c_str());
    EXPECT_EQ(contents(), std::string(65531, 'a').append("\r\n"));
}

TEST_F(LogFile, WideTextIsWrittenAsCp932WithReplacements)
{
    log_write_wide(u"確認\u00e9");
    EXPECT_EQ(contents(), "\x8a\x6d\x94\x46?");
}

TEST_F(LogFile, WidePrintfFormatsCutsAndWritesAsCp932)
{
    log_wprintf(u"%s=%d %hs", u"確認", 7, "narrow");
    EXPECT_EQ(contents(), "\x8a\x6d\x94\x46=7 narrow\r\n");
    log_start();
    log_wprintf(u"%s", std::u16string(70000, u'a').c_str());
    EXPECT_EQ(contents(), std::string(65531, 'a') + "\r\n");
    log_start();
    log_enabled = 0;
    log_wprintf(u"dropped");
    EXPECT_EQ(contents(), "");
}

TEST_F(LogFile, StreamSendsOnePieceOnFlush)
{
    auto& stream = logstream::instance();
    stream << "abc";
    EXPECT_EQ(contents(), "");
    stream << log_endl;
    EXPECT_EQ(contents(), "abc\r\n");

    stream.flush(); // nothing pending: nothing written
    stream << 'a' << '\0' << 'b' << 12 << log_endl;
    EXPECT_EQ(contents(), "abc\r\nab12\r\n");
}

TEST_F(LogFile, StreamDropsFlushedTextWhileLoggingIsOff)
{
    auto& stream = logstream::instance();
    log_enabled = 0;
    stream << "hidden" << log_endl;
    log_enabled = 1;
    stream << "shown" << log_endl;
    EXPECT_EQ(contents(), "shown\r\n");
}

TEST_F(LogFile, StreamDeliversLinesLongerThanItsReserve)
{
    std::string line(10000, 'z');
    logstream::instance() << line << log_endl;
    EXPECT_EQ(contents(), line + "\r\n");
}
