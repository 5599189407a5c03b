#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The update server's reply: a decimal status first (101: a newer version exists), then
// "key=value" lines separated by LF.
namespace orvane::app {

inline constexpr int update_available_status = 101;

struct update_info_t {
    std::string name;
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t revision = 0;
    std::vector<std::string> files; // addresses to download, in reply order
    std::string exec;               // the downloaded file the update starts with
};

// The first token's decimal value; 0 when there is none.
int update_reply_status(std::string_view reply);

// The lines after the status. Keys compare without regard to case and are followed directly
// by "="; a value runs to the end of its line. Name and exec come from the first line of their
// key, the version numbers from the last; unknown lines are ignored.
update_info_t parse_update_reply(std::string_view reply);

// "Game ver.1.05b"; revision 0 gives a blank instead of the letter.
std::string update_version_text(const update_info_t& info);

} // namespace orvane::app
