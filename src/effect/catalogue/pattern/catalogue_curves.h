#pragma once
// The growth curves the catalogue's families share beside the engine's own eases.
namespace efEffect {

// √(t / 0.15) up to 15 % of the life, then held at 1: a mark or a crystal shoots up to full size
// early and stays there.
float EaseSqrtHold15(double t);

} // namespace efEffect
