#pragma once
// Settings-text loaders that keep their error lines instead of logging them, and the lines the
// program writes, built from UTF-8 texts here.
#include "platform/text/cp932.h"
#include "scene/field/text_loader.h"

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

} // namespace orvane::test
