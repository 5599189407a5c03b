#pragma once
// The scripts' music, sound, voice, back-voice, registry and random-draw commands. Start-up
// installs them.
namespace orvane::adv {

void install_sound_port();

} // namespace orvane::adv
