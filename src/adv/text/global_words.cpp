#include "adv/text/global_words.h"

#include "foundation/log/log.h"
#include "foundation/text/mb_text.h"
#include "platform/text/cp932.h"
#include "script/script_variables.h"

#include <cstdio>

namespace orvane::adv {

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

std::string formatted(const char* format, auto value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string GetGlobalWord(int number)
{
    switch (number) {
    case 0: return formatted("%d", script::GetScriptVar("Result"));
    case 1: return formatted("%d", script::GetScriptVar("Code"));
    case 2: return formatted("%u", static_cast<unsigned>(script::GetScriptVar("Result")));
    case 3: return formatted("%u", static_cast<unsigned>(script::GetScriptVar("Code")));
    case 4: return formatted("%g", script::GetScriptVarReal("Result"));
    case 5: return formatted("%g", script::GetScriptVarReal("Code"));
    default:
        log_printf("GetGlobalWord: error. no(%d)", number);
        return {};
    }
}

std::string_view fit_text_buffer(std::string_view text, const char* what)
{
    if (text.size() < text_buffer_size)
        return text;
    log_printf("%s: a text of %zu bytes is cut to %zu", what, text.size(), text_buffer_size - 1);
    return mb_prefix(text, text_buffer_size - 1);
}

std::string ExpandGlobalWords(std::string_view text)
{
    const std::string_view source = fit_text_buffer(text, "ExpandGlobalWords");
    std::string expanded;
    for (std::size_t i = 0; i < source.size();) {
        const unsigned char byte = static_cast<unsigned char>(source[i]);
        if (platform::text::is_lead_byte(byte) && i + 1 < source.size()) {
            expanded.append(source.substr(i, 2));
            i += 2;
            continue;
        }
        if (byte != '#') {
            expanded += source[i++];
            continue;
        }
        std::size_t end = ++i;
        while (end < source.size() && is_digit(source[end]) && end - i < 9)
            ++end;
        const int number = end == i ? 0 : std::stoi(std::string(source.substr(i, end - i)));
        expanded += GetGlobalWord(number);
        i = end;
    }
    return std::string(fit_text_buffer(expanded, "ExpandGlobalWords"));
}

} // namespace orvane::adv
