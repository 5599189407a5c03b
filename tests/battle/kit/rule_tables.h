#pragma once

namespace orvane::test {

// The tables of the rule tests: the data library's fixtures (tests/data/fixtures) with the kit's
// own rows added (tests/battle/kit/fixtures: a table's extra rows under the same header line; a
// document there replaces the data fixture's), written once beside the test program by the data
// tool's own writers. Every call then starts from a new game record with nothing loaded.
void use_rule_tables();

} // namespace orvane::test
