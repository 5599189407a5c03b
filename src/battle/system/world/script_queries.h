#pragma once
// What the battle asks of the floor scripts through global script functions.
#include "core/lua_glue.h"

#include <cstdint>
#include <optional>

namespace orvane::battle {

// The values a script function answered; the stack goes back to the call's base when the
// answer goes.
class script_answer_t {
public:
    script_answer_t() = default;
    explicit script_answer_t(const lua::call_result_t& result) : result_(result) {}
    ~script_answer_t();
    script_answer_t(script_answer_t&& other) noexcept : result_(other.result_) { other.result_.L = nullptr; }
    script_answer_t& operator=(script_answer_t&&) = delete;

    bool ok() const { return result_.ok; }
    // The first value when it is a number.
    std::optional<double> first_number() const;

private:
    lua::call_result_t result_{nullptr, 0, 0, false};
};

// BTL_GetStageRank(value) and BTL_GetOpenedKotodama(value); without a script state, or without
// the function, an answer that is not ok.
script_answer_t get_stage_rank(lua_State* L, std::int32_t value);
script_answer_t get_opened_kotodama(lua_State* L, std::int32_t value);

} // namespace orvane::battle
