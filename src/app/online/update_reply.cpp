#include "app/online/update_reply.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <utility>

namespace orvane::app {
namespace {

constexpr std::string_view status_separators = " \r\n";

// The value of "key=value" when the line has that key.
bool key_value(std::string_view line, std::string_view key, std::string_view& value)
{
    if (line.size() <= key.size() || line[key.size()] != '=' || strncasecmp(line.data(), key.data(), key.size()) != 0)
        return false;
    value = line.substr(key.size() + 1);
    return true;
}

std::uint16_t version_number(std::string_view text)
{
    return static_cast<std::uint16_t>(std::strtol(std::string(text).c_str(), nullptr, 10));
}

} // namespace

int update_reply_status(std::string_view reply)
{
    const auto start = reply.find_first_not_of(status_separators);
    if (start == std::string_view::npos)
        return 0;
    const auto token = reply.substr(start, reply.find_first_of(status_separators, start) - start);
    return static_cast<int>(std::strtol(std::string(token).c_str(), nullptr, 10));
}

update_info_t parse_update_reply(std::string_view reply)
{
    update_info_t info;
    bool have_name = false, have_exec = false;
    const auto start = reply.find_first_not_of(status_separators);
    std::string_view rest = start == std::string_view::npos ? std::string_view()
                                                            : reply.substr(std::min(reply.size(), reply.find_first_of(status_separators, start)));
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::string_view value;
        if (key_value(line, "name", value) && !std::exchange(have_name, true))
            info.name = value;
        else if (key_value(line, "major", value))
            info.major = version_number(value);
        else if (key_value(line, "minor", value))
            info.minor = version_number(value);
        else if (key_value(line, "revision", value))
            info.revision = version_number(value);
        else if (key_value(line, "file", value))
            info.files.emplace_back(value);
        else if (key_value(line, "exec", value) && !std::exchange(have_exec, true))
            info.exec = value;
    }
    return info;
}

std::string update_version_text(const update_info_t& info)
{
    const char letter = info.revision == 0 ? ' ' : static_cast<char>(0x60 + info.revision);
    char text[64];
    std::snprintf(text, sizeof text, " ver.%d.%02d%c", info.major, info.minor, letter);
    return info.name + text;
}

} // namespace orvane::app
