#pragma once
// One frame of the scenario process: input, the text reveal, waits, the auto and skip modes
// and the script step; and its drawing.
#include "platform/sys/win_types.h"

#include <cstdint>

namespace orvane::adv {

void ScenarioUpdate(double seconds);
void ScenarioDraw();

// The page is left as on a click: the waits end, the windows take their end-of-page state and
// the voices stop when they should.
void LeavePage();

// The first process below the scenario that may run (not a scenario or the system menu) gets
// one update; a process whose update is switched off stops the search.
void UpdateProcessBelow(double seconds);

// The scenario's own effects: those whose masks have this bit.
inline constexpr std::uint32_t scenario_effect_bit = 0x80000000u;
// The effect view, the lights and one update of the scenario's effects by `seconds`.
void UpdateScenarioEffects(double seconds);

// The pointer in client pixels while the main window is active, else far outside.
POINT ClientPointer();

// The key bindings the scenario reads: 1 and 4 advance, 5 cancels and hides (6 skips, read by
// the skip test).
inline constexpr int binding_advance = 1;
inline constexpr int binding_decide = 4;
inline constexpr int binding_cancel = 5;

// The key of a binding: the player's own, else the built-in one (1 C, 4 Z, 5 X).
std::uint32_t BindingKey(int binding);

} // namespace orvane::adv
