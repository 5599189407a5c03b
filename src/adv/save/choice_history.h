#pragma once
// The options the player has ever taken, per script and choice, kept across sessions in save
// file 901. Layout (little-endian): u32 script count, then per script its name (NUL-terminated),
// u32 slot count, then per slot a u32 option count and the options (i32 each), in the order first
// taken.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane::adv {

struct choice_record_t {
    std::string script; // the script's file name, without folder and extension
    std::vector<std::vector<std::int32_t>> slots; // by choice number
    bool operator==(const choice_record_t&) const = default;
};

struct choice_history_t {
    std::vector<choice_record_t> scripts;
    bool loaded = false;
};
choice_history_t& choice_history();

// Records the option taken at a script's choice and writes the file when it is new; false for a
// negative choice or when the file cannot be read.
bool RecordChoiceTaken(const std::string& script, std::int32_t choice, std::int32_t option);

std::vector<std::uint8_t> EncodeChoiceHistory(const std::vector<choice_record_t>& scripts);
// None when the bytes are not a whole file.
std::optional<std::vector<choice_record_t>> DecodeChoiceHistory(std::span<const std::uint8_t> bytes);

// Save file 901, as the read pages' file.
bool LoadChoiceHistory();
bool SaveChoiceHistory();
void ClearChoiceHistory();

} // namespace orvane::adv
