#include "adv/text/global_words.h"

#include "foundation/log/log.h"
#include "script/script_variables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace orvane;

namespace {

class GlobalWords : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        script::SetScriptVar("Result", -5);
        script::script_variables["Code"] = script::script_value::from_real(2.5);
    }
    void TearDown() override { script::script_variables.clear(); }

    static std::string log_text()
    {
        std::ifstream in(log_file_path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(GlobalWords, EachNumberShowsOneViewOfResultOrCode)
{
    const script::script_value code = script::script_variables["Code"];
    char result_real[32];
    std::snprintf(result_real, sizeof result_real, "%g", script::script_value{-5, 0}.real());
    const std::string words[] = {"-5", std::to_string(code.low), "4294967291",
                                 std::to_string(std::uint32_t(code.low)), result_real, "2.5"};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(adv::GetGlobalWord(n), words[n]) << n;
}

TEST_F(GlobalWords, UnknownNumbersLogAndShowNothing)
{
    EXPECT_EQ(adv::GetGlobalWord(6), "");
    EXPECT_EQ(adv::GetGlobalWord(-1), "");
    EXPECT_NE(log_text().find("GetGlobalWord: error. no(6)\r\n"), std::string::npos);
}

TEST_F(GlobalWords, HashesAndTheirDigitsAreReplaced)
{
    struct case_t {
        const char* text;
        const char* expanded;
    };
    const case_t cases[] = {
        {"#", "-5"}, {"a#b", "a-5b"}, {"#0#2", "-54294967291"}, {"#9x", "x"}, {"##", "-5-5"}, {"", ""},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(adv::ExpandGlobalWords(c.text), c.expanded) << c.text;
    // A trail byte never starts a word.
    EXPECT_EQ(adv::ExpandGlobalWords("\x81#"), "\x81#");
}

TEST_F(GlobalWords, LongTextsAreCutBetweenCharacters)
{
    const std::string text(5000, '\x82');
    const std::string cut = adv::ExpandGlobalWords(text);
    EXPECT_EQ(cut.size(), adv::text_buffer_size - 2);
}

} // namespace
