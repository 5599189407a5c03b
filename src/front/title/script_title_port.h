#pragma once
// The scripts' title bindings: the unlock marks' key, names and file, the title's items, its
// process and pages. The gallery's and the user icon's bindings keep answering "not available".
namespace orvane::front {

void install_script_title_port();

} // namespace orvane::front
