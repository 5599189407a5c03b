#pragma once
// The about box of the window menu: the program's title, version and legal notice.
#include "foundation/log/version.h"
#include "platform/win/dialog.h"

#include <string>

namespace orvane::front {

// "<title> Ver.<major>.<minor, two digits>", a revision letter ('a' for 1) when there is one,
// then the legal notice on the next line; with a nickname a line saying who is logged in.
// Code page 932.
std::string about_text(const version_about_t& about, const char* nickname);

// The program's about box; its OK ends it with 0.
platform::win::dialog_t about_dialog();

} // namespace orvane::front
