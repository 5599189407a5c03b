#include "adv/save/scenario_block.h"

#include "adv/save/byte_fields.h"

namespace orvane::adv {
namespace {

constexpr std::uint32_t scenario_block_version = 1;

} // namespace

std::vector<std::uint8_t> encode_scenario_block(const scenario_block_t& block)
{
    block_writer out;
    out.number(scenario_block_version);
    out.number(std::uint32_t(block.call_stack.size()));
    for (const saved_script_entry_t& entry : block.call_stack) {
        out.text(entry.name);
        out.text(entry.label);
    }
    out.number(block.pageCounter);
    out.number(std::uint32_t(block.choiceHistory.size()));
    for (const choice_answer_t& answer : block.choiceHistory) {
        out.number(answer.result);
        out.number(answer.code);
    }
    out.number(std::uint8_t(block.musicForce));
    return std::move(out.bytes);
}

bool decode_scenario_block(std::span<const std::uint8_t> bytes, scenario_block_t& out)
{
    block_reader in(bytes);
    scenario_block_t block;
    std::uint32_t version = 0, entries = 0, choices = 0;
    if (!in.number(version) || version != scenario_block_version || !in.count(entries, 8))
        return false;
    block.call_stack.resize(entries);
    for (saved_script_entry_t& entry : block.call_stack) {
        if (!in.text(entry.name) || !in.text(entry.label))
            return false;
    }
    if (!in.number(block.pageCounter) || !in.count(choices, 8))
        return false;
    block.choiceHistory.resize(choices);
    for (choice_answer_t& answer : block.choiceHistory) {
        if (!in.number(answer.result) || !in.number(answer.code))
            return false;
    }
    std::uint8_t music_force = 0;
    if (!in.number(music_force) || music_force > 1 || !in.at_end())
        return false;
    block.musicForce = music_force == 1;
    out = std::move(block);
    return true;
}

} // namespace orvane::adv
