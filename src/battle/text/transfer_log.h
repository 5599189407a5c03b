#pragma once
// The battle-log line of an item that a transfer item sent to the storage.
#include "data/items/item_slot.h"
#include "data/party/camp_io.h"
#include "foundation/text/rc_string.h"

#include <cstdint>

namespace orvane::battle {

// Message 167: "<unit>" the member, "<item>" the item's long name, "<item2>" the source's name.
string_t item_transfer_line(std::int32_t source_id, std::int32_t member_id, const data::item_t& slot);

// Adds the line to the dungeon's log through the party-state interface (nothing off the floor).
void log_item_transfer(camp::io_t& io, std::int32_t source_id, std::int32_t member_id, const data::item_t& slot);

} // namespace orvane::battle
