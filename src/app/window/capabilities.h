#pragma once
// What the settings dialogs may offer on this machine and device.
namespace orvane::app {

// Desktop composition can be switched off only on systems that have it as an option.
bool can_disable_composition();
// The 9-on-12 layer needs a system and a Direct3D object that offer it.
bool can_use_d3d9on12();
// `ShaderEnable` is on and the device runs vertex (pixel) shaders of version 2.0 or later.
bool can_use_vs20();
bool can_use_ps20();

} // namespace orvane::app
