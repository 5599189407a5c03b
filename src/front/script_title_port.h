#pragma once
// The scripts' title bindings: the unlock marks' key, names and file, and asking for a mark.
// The title screen's own bindings keep answering "not available" until the screen exists.
namespace orvane::front {

void install_script_title_port();

} // namespace orvane::front
