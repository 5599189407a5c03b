#pragma once
// The curves only the battle pop-ups move by.
namespace efEffect {

// A word's rise, fed the age in seconds: up to 1 at 0.15 s, down to 0.5 at 0.3 s, a small second
// hop to 0.75 until 0.5 s, then at rest at 0.5.
float PopupBounceCurve(double x);
// A word's growth, fed the share of its lifetime: full size at 0.3.
float PopupGrowCurve(double x);
// An emphasised digit's shrink from triple size, fed the share of its lifetime: done at 0.2.
float PopupPopInCurve(double x);

} // namespace efEffect
