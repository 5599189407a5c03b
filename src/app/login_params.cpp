#include "app/login_params.h"

#include "platform/text/cp932.h"

#include <cstddef>

namespace orvane::app {

namespace {

std::string searched_key;
std::size_t next_position = 0;

} // namespace

login_params_t& login_params()
{
    static login_params_t params;
    return params;
}

const char* get_login_param(const char* key)
{
    if (key) {
        searched_key = key;
        next_position = 0;
    }
    const auto& params = login_params();
    for (; next_position < params.size(); ++next_position) {
        const auto& [name, value] = params[next_position];
        if (platform::text::compare_no_case(name, searched_key) == 0) {
            ++next_position;
            return value.c_str();
        }
    }
    return nullptr;
}

} // namespace orvane::app
