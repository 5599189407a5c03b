#pragma once
// The scripts' message-window and flow commands, answered by the scenario engine.
namespace orvane::adv {

// Start-up installs it once.
void install_message_port();

} // namespace orvane::adv
