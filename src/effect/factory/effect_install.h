#pragma once
// Puts the effect engine behind the engine core's effect port: the game modes' loops, masks,
// overlay switch, fog read, removal and clearing reach the registry through it, numbered effects
// the factory, and the catalogue calls the installed catalogue; the camera work joins the loops;
// the scripts' ambient scene functions reach the scene manager.

namespace orvane::core {
class effect_port_t;
}

namespace orvane::effect {

void install_effects();
// The engine's port itself, for those that pass some of its calls on.
core::effect_port_t& engine_effect_port();

} // namespace orvane::effect
