#pragma once
// How long an exchange of places (a unit's swap, a companion leaving or arriving) runs on screen:
// the battle waits for it before it removes an actor that took part.
namespace orvane::battle {

inline constexpr double exchange_seconds = 0.25;

} // namespace orvane::battle
