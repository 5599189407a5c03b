#include "app/online/login_params.h"

#include "platform/text/cp932.h"

#include <cstddef>
#include <mutex>

namespace orvane::app {

namespace {

std::mutex login_lock;
login_params_t params;
bool logged_in = false;
std::string searched_key;
std::size_t next_position = 0;

} // namespace

void set_login_state(login_params_t new_params, bool new_logged_in)
{
    std::lock_guard lock(login_lock);
    params = std::move(new_params);
    logged_in = new_logged_in;
    next_position = 0;
}

bool is_logged_in()
{
    std::lock_guard lock(login_lock);
    return logged_in;
}

void clear_logged_in()
{
    std::lock_guard lock(login_lock);
    logged_in = false;
}

const char* get_login_param(const char* key)
{
    // A copy: the list may be refilled as soon as the lock is released.
    thread_local std::string found;
    std::lock_guard lock(login_lock);
    if (key) {
        searched_key = key;
        next_position = 0;
    }
    for (; next_position < params.size(); ++next_position) {
        const auto& [name, value] = params[next_position];
        if (platform::text::compare_no_case(name, searched_key) == 0) {
            ++next_position;
            found = value;
            return found.c_str();
        }
    }
    return nullptr;
}

} // namespace orvane::app
