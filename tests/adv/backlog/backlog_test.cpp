#include "adv/backlog/backlog.h"

#include "adv/message/message_hooks.h"
#include "script/system_ports.h"

#include "adv/message_fixture.h"

#include <string>
#include <vector>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

class Backlog : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        adv::install_backlog();
    }
    void TearDown() override
    {
        adv::GetBacklog().Clear();
        message_window_test::TearDown();
    }
    static adv::CBacklog& backlog() { return adv::GetBacklog(); }
    static std::vector<std::string> log_lines_after(std::size_t from)
    {
        std::vector<std::string> lines;
        const std::string text = log_text().substr(from);
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
};

using strings = std::vector<std::string>;

TEST_F(Backlog, APendingRecordIsKeptWhenItHasAVoiceOrMoreThanBlanks)
{
    struct case_t {
        strings lines;
        strings voices;
        bool suppressed;
        bool kept;
        const char* why;
    };
    const case_t cases[] = {
        {{sjis("　 \t"), "\r\n"}, {}, false, false, "ideographic and plain spaces only"},
        {{sjis("　 \t")}, {""}, false, true, "an empty voice entry still counts"},
        {{sjis("　あ")}, {}, false, true, "a character after the spaces"},
        {{"", " x"}, {}, false, true, "the second line"},
        {{"\x81\x41"}, {}, false, true, "a two-byte character other than the space"},
        {{"text"}, {"v001"}, true, false, "recording suppressed (flag 6)"},
        {{}, {}, false, false, "nothing at all"},
    };
    for (const case_t& c : cases) {
        backlog().Clear();
        adv::scenario_state().recordSuppressed = c.suppressed;
        backlog().pending.lines = c.lines;
        backlog().pending.voices = c.voices;
        backlog().pending.name = "Aoi";
        backlog().Commit();
        EXPECT_EQ(backlog().records.size(), c.kept ? 1u : 0u) << c.why;
        EXPECT_TRUE(backlog().pending.lines.empty() && backlog().pending.voices.empty() &&
                    backlog().pending.name.empty())
            << "cleared in every case: " << c.why;
    }
}

TEST_F(Backlog, AWholeMessageIsRecordedWithoutDisturbingTheMessageShown)
{
    backlog().pending.name = "Guide";
    backlog().pending.lines = {"shown now"};
    backlog().AddMessage("one\r\ntwo", "Aoi", "v001", "aoi_smile");
    backlog().AddMessage(nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(backlog().records.size(), 2u);
    const adv::CBacklogRecord& first = backlog().records[0];
    EXPECT_EQ(first.name, "Aoi");
    EXPECT_EQ(first.face, "aoi_smile");
    EXPECT_EQ(first.voices, strings{"v001"});
    EXPECT_EQ(first.lines, (strings{"one", "two"}));
    EXPECT_EQ(backlog().records[1].lines, strings{""});
    EXPECT_EQ(backlog().records[1].voices, strings{""}) << "a null voice is an empty entry";
    EXPECT_EQ(backlog().pending.name, "Guide");
    EXPECT_EQ(backlog().pending.lines, strings{"shown now"});
}

TEST_F(Backlog, TheMessageWindowChoicesAndTheScriptFillRecordsThroughTheirSeams)
{
    const adv::message_hooks_t& hooks = adv::message_hooks();
    hooks.backlog_add_line("Aoi", "first line");
    hooks.backlog_add_line("", "second line");
    hooks.backlog_set_face("aoi_smile");
    backlog().AddVoice("v002");
    hooks.backlog_commit();
    hooks.backlog_add_message(sjis("はい"), sjis("選択"));
    ASSERT_EQ(backlog().records.size(), 2u);
    EXPECT_EQ(backlog().records[0].name, "Aoi") << "a line without a name keeps the one before";
    EXPECT_EQ(backlog().records[0].lines, (strings{"first line", "second line"}));
    EXPECT_EQ(backlog().records[0].face, "aoi_smile");
    EXPECT_EQ(backlog().records[0].voices, strings{"v002"});
    EXPECT_EQ(backlog().records[1].name, sjis("選択"));
}

TEST_F(Backlog, TheDumpWritesTheNewestRecordFieldByField)
{
    std::size_t from = log_text().size();
    backlog().Dump();
    EXPECT_EQ(log_lines_after(from), strings{"<none>"});
    backlog().AddMessage("old", "X", nullptr, nullptr);
    backlog().AddMessage("a\nb", "Aoi", "v001", "aoi_smile");
    from = log_text().size();
    backlog().Dump();
    EXPECT_EQ(log_lines_after(from), (strings{" name  : Aoi", " face  : aoi_smile", " voice : v001", " msg   : a",
                                               "         b"}));
}

} // namespace
