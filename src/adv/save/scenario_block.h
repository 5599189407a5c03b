#pragma once
// The "SCN " section of a save: the script call stack at the save point and the scenario's
// progress since then. Layout (little-endian): u32 version 1; u32 entry count, then per entry the
// script name and the label, each a u32 byte count and the bytes; i32 page counter; u32 choice
// count, then per choice i32 Result and i32 Code; u8 music-restart flag.
#include "adv/save/scenario_progress.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvane::adv {

struct saved_script_entry_t {
    std::string name;  // the script's path relative to the game's folder (a full path in older saves)
    std::string label; // the label it was last entered at
    bool operator==(const saved_script_entry_t&) const = default;
};

struct scenario_block_t {
    std::vector<saved_script_entry_t> call_stack; // bottom first
    std::int32_t pageCounter = 0;
    std::vector<choice_answer_t> choiceHistory;
    bool musicForce = false;
    bool operator==(const scenario_block_t&) const = default;
};

std::vector<std::uint8_t> encode_scenario_block(const scenario_block_t& block);
// False when the bytes are not a whole block of this version.
bool decode_scenario_block(std::span<const std::uint8_t> bytes, scenario_block_t& out);

} // namespace orvane::adv
