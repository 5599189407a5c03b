#pragma once
// Puts the effect engine behind the engine core's effect port: the game modes' loops, masks,
// overlay switch, fog read, removal and clearing reach the registry through it, numbered effects
// the factory, and the catalogue calls the installed catalogue; the camera work joins the loops;
// the scripts' ambient scene functions reach the scene manager.

namespace orvane::effect {

void install_effects();

} // namespace orvane::effect
