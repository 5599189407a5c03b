#pragma once
// The scripts' sound commands: so far the foreground voices (`_playvoice`, `_stopvoice`,
// `_getvoicetime`, `_getvoicevolume`, `_is_onceplayvoice`); the others still answer that they
// are not available. Start-up installs it.
namespace orvane::adv {

void install_sound_port();

} // namespace orvane::adv
