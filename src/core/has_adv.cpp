#include "core/has_adv.h"

namespace orvane::core {

namespace {

std::function<std::string()>& script_path_answer()
{
    static std::function<std::string()> answer;
    return answer;
}

} // namespace

std::string has_adv_t::script_path() const
{
    const auto& answer = script_path_answer();
    return answer ? answer() : std::string();
}

void has_adv_t::install_script_path(std::function<std::string()> answer) { script_path_answer() = std::move(answer); }

} // namespace orvane::core
