#pragma once
// The battle-state document: the whole of a live floor as one typed-value object, written into a
// save and read back when the floor is rebuilt. Reading is positional and tolerant: a missing or
// mistyped member or element takes its default.
#include "battle/system/state/stratum_source.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"

#include <cstdint>
#include <vector>

namespace orvane::battle {

class system_t;

// The "stratum" object: "type", "ver", "name", then "rank" (type 1) or "x" and "z" (type 2).
void write_stratum_source(const stratum_source_t& source, ovd::value_writer_t& writer);
// Every member defaults to 0 (the name to empty); "x" and "z" take integers, reals (truncated)
// and decimal text, kept as 16-bit values.
stratum_source_t read_stratum_source(const ovd::value_t& object);

// Writes the document's members into the object the writer has open. False, with nothing
// written, while the system has no floor (the layout image comes from it).
bool save_state(system_t& system, ovd::value_writer_t& writer);
// The document as bytes; empty when `save_state` refuses.
std::vector<std::uint8_t> encode_state(system_t& system);

// Reads what the restore takes into the system before the floor is rebuilt: the turn counters,
// the general values, the world's conditions and records, the "hi" queue (saved serials), the
// two sets, the seeds and the generator states.
void read_state(system_t& system, const ovd::value_t& document);
// What the document holds of the game record: game variable 25 from the world value read, and
// the latest result.
void read_record_state(const system_t& system, const ovd::value_t& document);

} // namespace orvane::battle
