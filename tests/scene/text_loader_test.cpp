#include "foundation/log/log.h"
#include "platform/text/cp932.h"
#include "scene/field/text_loader.h"
#include "settings_text_kit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace std::string_literals;

// Takes every token; an "!" token raises an error there, "?" pushes itself back once.
class token_loader_t : public scene::CTextLoader {
public:
    explicit token_loader_t(std::string name = "TokenLoader") : CTextLoader(std::move(name)) {}

    bool Parse(const char* first) override
    {
        ++parses;
        first_was_null = first == nullptr;
        bool pushed = false;
        for (const char* token = first; token; token = NextToken()) {
            if (token == "?"s && !pushed) {
                pushed = true;
                UngetToken();
                continue;
            }
            tokens.emplace_back(token);
            if (token == "!"s)
                Error("at %s", token);
        }
        if (error_at_end)
            Error("%s", "end");
        return accept;
    }
    void OutputMessage(const char* text) override { lines.emplace_back(text); }
    bool parse(std::string_view text) { return ParseText(text.data(), text.size()); }

    int parses = 0;
    bool first_was_null = false;
    bool accept = true;
    bool error_at_end = false;
    std::vector<std::string> tokens;
    std::vector<std::string> lines;
};

TEST(TextLoader, SplitsTokensAndSkipsComments)
{
    struct case_t {
        std::string text;
        std::vector<std::string> tokens;
    };
    const case_t cases[] = {
        {"", {}},
        {"// only a comment\r\n , \t// and another", {}},
        {"a b,c\td\re\nf", {"a", "b", "c", "d", "e", "f"}},
        {"  ,,a,, ", {"a"}},
        {"\"x, y\tz\" \"\" w", {"x, y\tz", "", "w"}},
        {"a // b c\r\nd", {"a", "d"}},
        {"a // b\rc // d\ne", {"a", "c", "e"}},
        {"a//b c", {"a//b", "c"}},
        {"a\n// last line without a break", {"a"}},
        {"\"// quoted comment\" b\nc", {"c"}},
        {"a \"never closed, runs on", {"a", "never closed, runs on"}},
        {"a \"", {"a", ""}},
        {"\x95\x5c\x8e\xa6,\x82\xa0", {"\x95\x5c\x8e\xa6", "\x82\xa0"}},
        {"a\0b"s, {"a"}},
        {"x ? y", {"x", "?", "y"}},
    };
    for (const case_t& c : cases) {
        token_loader_t loader;
        EXPECT_TRUE(loader.parse(c.text));
        EXPECT_EQ(loader.parses, 1);
        EXPECT_EQ(loader.tokens, c.tokens) << c.text;
        EXPECT_EQ(loader.first_was_null, c.tokens.empty()) << c.text;
    }
}

TEST(TextLoader, ErrorLinesNameTheLoaderFileAndLine)
{
    struct case_t {
        std::string text;
        bool error_at_end;
        std::string line;
    };
    const case_t cases[] = {
        {"a\r\nb\r\n!", false, "TokenLoader: error: file(*): line(3): at !"},
        {"a\nb\n\n!\n", false, "TokenLoader: error: file(*): line(4): at !"},
        {"a\rb\r!", false, "TokenLoader: error: file(*): line(3): at !"},
        {"! a", false, "TokenLoader: error: file(*): line(1): at !"},
        {"a\r\nb // c\r\n", true, "TokenLoader: error: file(*): line(2): end"},
        {"a\nb\n\n\n", true, "TokenLoader: error: file(*): line(2): end"},
        {"", true, "TokenLoader: error: file(*): line(1): end"},
    };
    for (const case_t& c : cases) {
        token_loader_t loader;
        loader.error_at_end = c.error_at_end;
        loader.parse(c.text);
        EXPECT_EQ(loader.lines, std::vector<std::string>{c.line}) << c.text;
    }
}

TEST(TextLoader, ErrorsAfterTheParseStillFindTheirLine)
{
    token_loader_t loader;
    loader.parse("a\nb\nc");
    loader.Error("late");
    EXPECT_EQ(loader.lines, std::vector<std::string>{"TokenLoader: error: file(*): line(3): late"});
}

TEST(TextLoader, LongLinesAreCutToFitWithoutSplittingACharacter)
{
    // Two-byte characters behind one single byte: every cut at an even length splits one.
    const std::string message = "x" + [] {
        std::string text;
        for (int i = 0; i < 3000; ++i)
            text += "\x82\xa0";
        return text;
    }();
    const auto whole_characters = [](std::string_view text, std::size_t from) {
        for (std::size_t i = from; i < text.size(); i += 2)
            if (text[i] != '\x82' || i + 1 >= text.size() || text[i + 1] != '\xa0')
                return false;
        return true;
    };

    token_loader_t loader;
    loader.parse("");
    loader.Error("%s", message.c_str());
    const std::string prefix = "TokenLoader: error: file(*): line(1): ";
    ASSERT_EQ(loader.lines.size(), 1u);
    const std::string& line = loader.lines[0];
    EXPECT_EQ(line.size(), prefix.size() + 4095);
    EXPECT_EQ(line.substr(0, prefix.size() + 1), prefix + "x");
    EXPECT_TRUE(whole_characters(line, prefix.size() + 1));

    token_loader_t long_named(std::string(6000, 'n'));
    long_named.parse("");
    long_named.Error("%s", message.c_str());
    ASSERT_EQ(long_named.lines.size(), 1u);
    EXPECT_LE(long_named.lines[0].size(), 8191u);
    EXPECT_GE(long_named.lines[0].size(), 8190u);
    EXPECT_TRUE(whole_characters(long_named.lines[0], 6000 + prefix.size() - 11 + 1));
}

TEST(TextLoader, LoadReadsExistingFilesOnly)
{
    test::temp_folder folder;
    const std::string text_path = (folder.path() / "settings.txt").string();
    const std::string empty_path = (folder.path() / "empty.txt").string();
    test::write_file_bytes(text_path, "a\r\n!");
    test::write_file_bytes(empty_path, "");

    token_loader_t missing;
    EXPECT_FALSE(missing.Load((folder.path() / "none.txt").string().c_str()));
    token_loader_t empty;
    EXPECT_FALSE(empty.Load(empty_path.c_str()));
    EXPECT_EQ(missing.parses + empty.parses, 0);

    token_loader_t loader;
    loader.accept = false;
    EXPECT_FALSE(loader.Load(text_path.c_str())) << "the grammar's answer";
    EXPECT_EQ(loader.lines, std::vector<std::string>{"TokenLoader: error: file(" + text_path + "): line(2): at !"});
    loader.accept = true;
    EXPECT_TRUE(loader.Load(text_path.c_str()));
}

TEST(TextLoader, TheDefaultMessageGoesToTheLogAsItIs)
{
    class logging_loader_t : public scene::CTextLoader {
    public:
        logging_loader_t() : CTextLoader("Logging") {}
        bool Parse(const char*) override
        {
            Error("%s", "100% \x95\x5c");
            return false;
        }
    } loader;
    log_enabled = 1;
    log_start();
    loader.ParseText("x", 1);
    const std::string log = test::read_file_bytes(log_file_path());
    EXPECT_NE(log.find("Logging: error: file(*): line(1): 100% \x95\x5c\r\n"), std::string::npos) << log;
}

} // namespace
} // namespace orvane
