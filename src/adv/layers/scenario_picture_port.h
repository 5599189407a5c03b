#pragma once
namespace orvane::adv {

// The scripts' picture functions: layers, stand pictures, animation commands, sprites,
// transitions, pastes, captures, curtains, the movie and the model commands; start-up installs it
// once.
void install_picture_port();

} // namespace orvane::adv
