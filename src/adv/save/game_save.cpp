#include "adv/save/game_save.h"

#include "adv/scenario/game_start.h"
#include "adv/save/scenario_block.h"
#include "adv/save/scenario_progress.h"
#include "adv/save/scenario_replay.h"
#include "adv/scenario/scenario_reset.h"
#include "data/record/game_record.h"
#include "data/record/record_codec.h"
#include "data/record/scenario_globals.h"
#include "data/saves/save_store.h"
#include "foundation/files/file_find.h"
#include "foundation/log/log.h"
#include "foundation/log/version.h"
#include "foundation/text/mb_text.h"
#include "foundation/types/counter_guard.h"
#include "script/script_files.h"
#include "script/script_stack.h"
#include "script/script_variables.h"

#include <vector>

namespace orvane::adv {
namespace {

// The game as captured at the current save point.
struct save_point_t {
    bool present = false;
    std::string title;
    std::string label;
    std::string script_file;
    std::vector<std::uint8_t> record;
    std::vector<std::uint8_t> variables;
    std::vector<saved_script_entry_t> call_stack;
};

save_point_t save_point;

// Saves and loads in progress: one started while another runs (a script saving during a load's
// replay, a menu command meanwhile) is refused.
std::int32_t saveload_nest = 0;

std::string title_of(const save_request_t& request, const std::string& label)
{
    if (!request.comment.empty())
        return request.comment;
    if (!request.location.empty())
        return request.marker + request.location;
    return label;
}

std::vector<saved_script_entry_t> current_call_stack()
{
    std::vector<saved_script_entry_t> entries;
    if (const script::ScriptHost* host = script::script_host())
        for (const script::ScriptStackEntry& entry : host->stack)
            entries.push_back({script::game_relative_script_path(entry.name), entry.label});
    return entries;
}

data::save_image_t slot_image()
{
    data::save_image_t image;
    image.header.title = save_point.title;
    image.header.time_stamp = data::filetime_now();
    image.header.product_version = version_about_info().build;
    image.header.product_name = version_product_name();
    image.header.script_file = save_point.script_file;
    image.header.label = save_point.label;
    const scenario_progress_t& progress = scenario_progress();
    const scenario_block_t scenario{save_point.call_stack, progress.pageCounter, progress.choiceHistory,
                                    progress.musicForce};
    image.sections = {{data::record_section_tag, save_point.record},
                      {data::script_section_tag, save_point.variables},
                      {data::scenario_section_tag, encode_scenario_block(scenario)}};
    return image;
}

int write_slot(int slot)
{
    if (!save_point.present) {
        log_printf("save%03d: no save point to save", slot);
        return saveload_not_written;
    }
    if (!data::write_save_file(slot, slot_image()))
        return saveload_not_written;
    // The thumbnail is written now from the last snapshot and again from the next ready one.
    save_snapshot().pendingSaveSlots.push_back(slot);
    WriteSnapshotForSlot(slot);
    return saveload_done;
}

// The parts of a save file, checked before anything of the running game is given up.
struct loaded_save_t {
    const data::save_section_t* record = nullptr;
    const data::save_section_t* variable_block = nullptr;
    script::script_variable_map variables;
    scenario_block_t scenario;
};

bool check_save(int slot, const data::save_image_t& image, loaded_save_t& out)
{
    out.record = image.find(data::record_section_tag);
    out.variable_block = image.find(data::script_section_tag);
    const data::save_section_t* scenario = image.find(data::scenario_section_tag);
    const char* fault = nullptr;
    if (!out.record || !out.variable_block || !scenario)
        fault = "a section is missing";
    else if (!script::LoadScriptVariables(out.variables, out.variable_block->bytes))
        fault = "damaged script variables";
    else if (!decode_scenario_block(scenario->bytes, out.scenario) || out.scenario.call_stack.empty())
        fault = "damaged scenario state";
    if (fault) {
        log_printf("save%03d: %s", slot, fault);
        return false;
    }
    // Every saved script has to be there before the running game is given up for the save.
    for (saved_script_entry_t& entry : out.scenario.call_stack) {
        entry.name = script::game_relative_script_path(entry.name);
        if (!find_first_file_any(std::string_view(entry.name), nullptr, nullptr)) {
            log_printf("save%03d: script is not found. %s", slot, script::script_path_in_this_game(entry.name).c_str());
            return false;
        }
    }
    try {
        data::check_game_record(out.record->bytes);
    } catch (const data::game_record_error&) {
        return false; // logged where it was found
    }
    return true;
}

// Enters the saved scripts again, the bottom one in place of whatever ran, the others called
// from it as they were.
bool enter_call_stack(const std::vector<saved_script_entry_t>& call_stack)
{
    if (!start_script(script::script_path_in_this_game(call_stack.front().name), call_stack.front().label))
        return false;
    for (std::size_t i = 1; i < call_stack.size(); ++i)
        if (!script::RunScriptJump(script::script_path_in_this_game(call_stack[i].name), call_stack[i].label,
                                   ": CallScript:"))
            return false;
    return true;
}

} // namespace

bool save_game(const save_request_t& request)
{
    if (saveload_nest != 0) {
        log_printf("save: refused while another save or load runs");
        return false;
    }
    counter_guard_t scope(saveload_nest);
    save_point.present = true;
    // A save asked for without a label (the dungeon's) is named after the label the script runs at.
    const std::string label = request.label.empty() ? script::ScriptStackTopLabel().value_or(std::string()) : request.label;
    save_point.label = std::string(mb_prefix(label, data::saved_label_capacity - 1));
    save_point.title = title_of(request, save_point.label);
    save_point.script_file = script::ScriptStackBaseName(0).value_or(std::string());
    save_point.record = data::save_game_record();
    save_point.variables = script::WriteScriptVariableBlock(script::script_variables);
    save_point.call_stack = current_call_stack();
    data::set_saved_label(save_point.label);
    return request.kind != 0 || write_slot(data::next_auto_save_slot()) == saveload_done;
}

void record_save_point(const char* label, const char* comment, bool /*flag*/)
{
    scenario_progress_t& progress = scenario_progress();
    if (progress.replayActive)
        return;
    const script::ScriptHost* host = script::script_host();
    const std::size_t depth = host ? host->stack.size() : 0;
    if (depth >= 2) {
        log_printf("Save: warning. save nest(%d) \"%s\"", int(depth), host->stack.back().base_name.c_str());
        return;
    }
    std::string_view name = label ? label : "";
    if (name.starts_with('*'))
        name.remove_prefix(1);
    progress.choiceHistory.clear();
    progress.pageCounter = 0;
    if (progress.saveEnabled)
        save_game({std::string(name), comment ? comment : "", "", "", 1});
    else
        forget_save_point(); // its progress count has just started again: it could not be replayed
}

const std::string& current_save_title() { return save_point.title; }

void forget_save_point()
{
    save_point = {};
    data::set_saved_label({});
}

int SaveGameData(int command, bool /*flag*/, int /*mode*/)
{
    const int slot = data::save_slot_for_command(command);
    if (slot < 0 || saveload_nest != 0)
        return saveload_not_written;
    counter_guard_t scope(saveload_nest);
    return write_slot(slot);
}

bool saving_available()
{
    return saveload_nest == 0 && save_point.present && scenario_progress().saveEnabled;
}

bool loading_available(bool quick)
{
    if (saveload_nest != 0 || !scenario_progress().loadEnabled)
        return false;
    if (!quick)
        return true;
    data::refresh_quick_save_state();
    return data::quick_save_exists();
}

int most_recent_save_slot()
{
    data::newest_slot_t newest;
    newest.consider(0, data::save_slot_count);
    return newest.slot;
}

int Script::SetData(int /*unused*/, int command, bool /*flag*/)
{
    const int slot = data::load_slot_for_command(command);
    if (slot < 0 || saveload_nest != 0)
        return saveload_not_loaded;
    counter_guard_t scope(saveload_nest);
    data::save_image_t image;
    data::save_read_t status;
    loaded_save_t loaded;
    if (!data::read_save_file(slot, image, status)) {
        if (status.missing)
            log_printf("save%03d: no save to load", slot);
        return saveload_not_loaded;
    }
    if (!check_save(slot, image, loaded))
        return saveload_not_loaded;

    // From here on the running game is given up.
    ResetScenario();
    data::clear_game_data();
    data::load_game_record(loaded.record->bytes);
    script::script_variables = std::move(loaded.variables);
    scenario_progress_t& progress = scenario_progress();
    progress.pageCounter = loaded.scenario.pageCounter;
    progress.choiceHistory = std::move(loaded.scenario.choiceHistory);
    // The reset stopped the music: the scene's music command starts it again even when the
    // number is unchanged.
    progress.musicForce = true;
    save_point = {true,
                  image.header.title,
                  image.header.label,
                  image.header.script_file,
                  loaded.record->bytes,
                  loaded.variable_block->bytes,
                  loaded.scenario.call_stack};
    data::set_saved_label(save_point.label);
    if (!enter_call_stack(loaded.scenario.call_stack)) {
        log_printf("save%03d: the saved scene cannot be entered again", slot);
        return saveload_state_replaced;
    }
    ReplayToSavedPage();
    return saveload_done;
}

} // namespace orvane::adv
