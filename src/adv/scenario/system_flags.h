#pragma once
// The scenario state as the scripts see it: system flags 0-25.
#include <cstdint>

namespace orvane::adv {

inline constexpr int scenario_flag_count = 26;

// The flag's value; numbers outside 0-25 read as flag 0.
std::int32_t GetSystemFlag(int n);
// Sets a flag through its rule (read-only flags and a 0 for flag 21 are refused and change
// nothing); true when the flag was 1 before.
bool SetSystemFlag(int n, std::int32_t value);
// `_ResetSystemFlag` (22): a strict wait no longer counts as cut short.
void ClearPendingState();

// The skip and auto modes, as the skip and auto keys and buttons switch them.
void ToggleSkip();
void ToggleAuto();

} // namespace orvane::adv
