#pragma once
// The login parameters: {key, value} texts the login code leaves for the scripts to look up.
#include <string>
#include <utility>
#include <vector>

namespace orvane::app {

using login_params_t = std::vector<std::pair<std::string, std::string>>;
login_params_t& login_params();

// With a key: the value of its first entry (keys compared ignoring case). Without one: the value
// of the next entry with the key last looked for. None when there is no such entry.
const char* get_login_param(const char* key);

} // namespace orvane::app
