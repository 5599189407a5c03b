#pragma once
// The login parameters: {key, value} texts the login test leaves for the scripts to look up, and
// whether that test succeeded. The test fills them on a thread of its own while the main thread
// reads them, so one lock guards both.
#include <string>
#include <utility>
#include <vector>

namespace orvane::app {

using login_params_t = std::vector<std::pair<std::string, std::string>>;

// Replaces the parameters and the logged-in flag together.
void set_login_state(login_params_t params, bool logged_in);
bool is_logged_in();
// A changed account is no longer the one that logged in; its parameters stay.
void clear_logged_in();

// With a key: the value of its first entry (keys compared ignoring case). Without one: the value
// of the next entry with the key last looked for. None when there is no such entry. The text is
// a copy, valid on the calling thread until its next call.
const char* get_login_param(const char* key);

} // namespace orvane::app
