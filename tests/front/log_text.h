#pragma once
// The program's log file as written so far (tests call log_start() first).
#include "foundation/log/log.h"
#include "support/temp_folder.h"

namespace orvane::test {

inline std::string log_text() { return read_file_bytes(log_file_path()); }

} // namespace orvane::test
