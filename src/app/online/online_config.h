#pragma once
#include <string>

// The servers and the edition word of this build. The addresses end with "/"; tests point them
// at a server of their own.
namespace orvane::app {

extern std::string info_server_url;
extern std::string update_server_url;
inline constexpr char edition_word[] = "trial";

} // namespace orvane::app
