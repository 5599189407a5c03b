#pragma once
// Settings-text loaders that keep their error lines instead of logging them, and the lines the
// program writes, built from UTF-8 texts here.
#include "platform/text/cp932.h"
#include "scene/field/text_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

template <class Loader>
class capturing_t : public Loader {
public:
    using Loader::Loader;
    void OutputMessage(const char* text) override { lines.emplace_back(text); }
    bool parse(std::string_view text) { return this->ParseText(text.data(), text.size()); }

    std::vector<std::string> lines;
};

// "<loader>: error: file(<path>): line(<n>): " and the message in code page 932 with the token.
inline std::string error_line(std::string_view loader, int line, std::string_view message_utf8,
                              std::string_view token = {}, std::string_view path = "*")
{
    return std::string(loader) + ": error: file(" + std::string(path) + "): line(" + std::to_string(line) +
           "): " + platform::text::utf8_to_cp932(message_utf8) + std::string(token);
}

// A text that must fail with one error line: the line number, the message (UTF-8) and the
// token it names.
struct error_case_t {
    std::string text;
    int line;
    const char* message;
    const char* token;
};

// Each text parsed by a fresh loader from `make` fails with exactly its error line.
template <class Make>
void expect_error_lines(std::string_view loader_name, const std::vector<error_case_t>& cases, Make make)
{
    for (const error_case_t& c : cases) {
        auto loader = make();
        EXPECT_FALSE(loader->parse(c.text)) << c.text;
        EXPECT_EQ(loader->lines, std::vector<std::string>{error_line(loader_name, c.line, c.message, c.token)})
            << c.text;
    }
}

} // namespace orvane::test
