#pragma once
// The speaker name table "mainName.dat": how a speaker's name plate shows the name.
#include "adv/scenario/scenario_tables.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orvane::adv {

// The records of a file's bytes: whole records only, a trailing part ignored; a record whose
// key or format has no terminator is replaced by the default record. Fewer than one whole
// record gives the default record alone. Each of these is logged once.
std::vector<NAME_RECORD> parse_name_table(const char* bytes, std::size_t size);

// The record for a name among records 1 onwards (case-sensitive, whole key), else record 0.
const NAME_RECORD& find_name_record(const std::vector<NAME_RECORD>& table, const char* name);

// The same in the table read from "mainName.dat" on first use (the default record when the
// file is missing).
const NAME_RECORD& FindSpeakerName(const char* name);

// The plate text: the first "%s" of the format receives the name, "%%" shows "%", any other
// conversion shows as written; at most 255 bytes, cut between characters.
std::string format_name_plate(const NAME_RECORD& record, const char* name);

} // namespace orvane::adv
