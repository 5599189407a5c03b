#pragma once
#include <ostream>

namespace orvane::ovd {

class value_t;

// The JSON-like text form of a decoded tree, for the log: texts in double quotes without
// escaping, members in the object's order.
void value_to_stream(const value_t& value, std::ostream& out);

} // namespace orvane::ovd
