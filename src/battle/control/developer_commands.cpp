#include "battle/control/developer_commands.h"

#include "battle/act/playback/play_context.h"
#include "battle/control/developer_floor_commands.h"
#include "battle/control/developer_party_commands.h"
#include "battle/control/exit_codes.h"
#include "battle/control/floor_dump.h"
#include "battle/control/floor_status_line.h"
#include "battle/control/main.h"
#include "battle/control/typed_words.h"
#include "battle/keys/device_tests.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/floors/floor_start_hooks.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "core/ports.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/record/scenario_globals.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"
#include "foundation/log/logstream.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::battle {

namespace {

constexpr std::uint8_t applications_key = 0xDD;
constexpr std::uint8_t escape_key = 0x01;
constexpr int right_button = 1;
constexpr int pad_button_two = 1; // by index
constexpr std::size_t developer_reveal_word = 3; // the developers' source word among the floor's four
constexpr std::int32_t escaped_result_kind = 1;
constexpr std::int32_t valued_result_kind = 4;
constexpr std::uint16_t unjumpable_floor_bit = 0x8000;
constexpr std::int32_t floors_per_dungeon = 1000;

void play(const char* sound)
{
    core::shell_port().play_sound(sound);
}

// The reveal words in the order they are tried, with the bits each toggles (0: the whole word).
struct reveal_word_t {
    const char* word;
    std::uint32_t bit;
};
constexpr reveal_word_t reveal_words[] = {{"opm", 0},     {"rmap", 0x01},   {"runit", 0x02}, {"rportal", 0x04},
                                          {"rtrap", 0x08}, {"rfount", 0x10}, {"ritem", 0x20}};

// The floor number typed before a final "f" or "F": nothing when no digits stand before it;
// a number too large for the floor tables gives -1.
std::optional<std::int32_t> typed_floor_number(std::string_view typed)
{
    if (typed.empty() || (typed.back() != 'f' && typed.back() != 'F'))
        return std::nullopt;
    const std::size_t end = typed.size() - 1;
    std::size_t begin = end;
    while (begin > 0 && typed[begin - 1] >= '0' && typed[begin - 1] <= '9')
        --begin;
    if (begin == end)
        return std::nullopt;
    std::int32_t number = 0;
    const auto [stop, error] = std::from_chars(typed.data() + begin, typed.data() + end, number);
    return error == std::errc{} && stop == typed.data() + end ? number : -1;
}

// One pass of the commands over the controller's input.
class developer_pass_t {
public:
    developer_pass_t(main_t& controller, const inputter::state_t& input)
        : controller_(controller), system_(*controller.system), input_(input), party_(system_)
    {
    }

    // The commands of the held Applications key; true when the pass ends here with `answer`.
    bool run_key_commands(bool& answer);
    // The level-shift words that work without the key once the key's words were used.
    void run_unlocked_shift_words();
    // Leaving the floor by Escape, the right button or pad button 2.
    bool escape_check();

private:
    std::optional<bool> floor_jump();
    bool floor_log();
    bool result_words();
    std::optional<bool> win();
    void save_switch();
    void reveal_toggle();
    void party_words();
    void floor_words();
    void route();
    void shift_words();
    // The shift chosen this pass, or the recovery scheduled, carried out.
    void settle_levels_and_recovery();
    // Uses up the input and ends the controller with the latest result set.
    bool end_floor();

    main_t& controller_;
    system_t& system_;
    const inputter::state_t& input_;
    party_commands_t party_;
    bool recovery_scheduled_ = false;
    std::int32_t chosen_shift_ = 0;
    const char* shift_marker_ = nullptr;
};

std::optional<bool> developer_pass_t::floor_jump()
{
    const std::optional<std::int32_t> number = typed_floor_number(core::shell_port().typed_chars());
    if (!number || *number == 0)
        return std::nullopt;
    match_typed_word(nullptr);
    const floor_info_t floor = system_.floor_info ? *system_.floor_info : floor_info_t{};
    const floor_words_t words = floor_words_of(floor.floor_word);
    const std::int32_t dungeon = floor.floor_id / floors_per_dungeon;
    const std::int64_t after = std::int64_t(dungeon) * floors_per_dungeon - 1 + *number;
    const info::floorinf_t* target =
        *number > 0 && after <= std::numeric_limits<std::int32_t>::max() ? info::floor_upper_bound(std::int32_t(after))
                                                                           : nullptr;
    if ((words.type_word & 0xFF) != normal_floor || (words.type_word & unjumpable_floor_bit) || dungeon < 0 ||
        !target || target->id / floors_per_dungeon != dungeon || data::unpack_latest_result().value == exit_skip) {
        play("se003");
        return false;
    }
    logstream& log = logstream::instance();
    log << '@' << *number << 'F' << log_endl;
    write_floor_record(system_, "before");
    write_floor_head(log, "after ", target->id, target->level, floor_words_of(target->floor_word()));
    log << log_endl << log_endl;
    data::latest_result_t& result = data::change_latest_result();
    result.kind = valued_result_kind;
    result.value = exit_next;
    data::set_variable(jump_request_variable, target->id);
    play("se001");
    return end_floor();
}

bool developer_pass_t::result_words()
{
    struct result_word_t {
        const char* word;
        const char* marker;
        std::int32_t kind;
        std::int32_t value;
    };
    static constexpr result_word_t words[] = {
        {"lose", "@LOSE", 3, 0}, {"esc", "@ESC", 1, 0}, {"out", "@OUT", 2, 0}, {"next", "@NEXT", 4, exit_next}};
    for (const result_word_t& word : words)
        if (match_result_word(controller_, input_, word.word, word.kind, word.value)) {
            write_floor_record(system_, word.marker);
            if (word.kind == 3)
                data::change_latest_result().value = exit_next;
            controller_.end_floor();
            return true;
        }
    return false;
}

void developer_pass_t::save_switch()
{
    if (!match_typed_word("save"))
        return;
    if (system_.save_disabled) {
        play("se003");
        return;
    }
    std::int32_t& saving = data::saving_switch();
    saving = saving == 0 ? 1 : 0;
    write_floor_record(system_, saving ? "@SAVE on " : "@SAVE off");
    play(saving ? "se001" : "se002");
}

void developer_pass_t::reveal_toggle()
{
    for (const reveal_word_t& reveal : reveal_words) {
        if (!match_typed_word(reveal.word))
            continue;
        world_state_t& world = system_.world;
        std::uint32_t& word = world.flag_words[developer_reveal_word];
        bool on;
        if (reveal.bit == 0) {
            word = word == 0 ? 0xFFFFFFFFu : 0;
            on = word != 0;
        } else {
            word ^= reveal.bit;
            on = (word & reveal.bit) != 0;
        }
        const std::string marker = std::string("@") + reveal.word + ' ' + (on ? "on " : "off");
        write_floor_record(system_, marker.c_str());
        play(on ? "se001" : "se002");
        input_.fresh_input = false;
        world.merge_flag_words();
        order_list_t orders;
        act::append_owned_order(orders, logic::make_upd_marker(nullptr, nullptr, world.combined,
                                                          data::dungeon_record().marker & 1));
        act::play_orders(system_.interface.get(), orders);
        apply_floor_reveals(system_);
        return;
    }
}

bool developer_pass_t::end_floor()
{
    input_.fresh_input = false;
    controller_.end_floor();
    return true;
}

bool developer_pass_t::floor_log()
{
    if (!match_typed_word("log"))
        return false;
    write_floor_record(system_, "@LOG");
    write_floor_dump(system_);
    play("se001");
    return true;
}

std::optional<bool> developer_pass_t::win()
{
    if (!match_typed_word("win"))
        return std::nullopt;
    switch (win_floor(system_)) {
    case win_outcome::result_set:
        write_floor_record(system_, "@WIN");
        play("se001");
        return end_floor();
    case win_outcome::massacre:
        write_floor_record(system_, "@WIN massacre");
        play("se001");
        return false;
    case win_outcome::refused:
        break;
    }
    play("se003");
    return std::nullopt;
}

void developer_pass_t::party_words()
{
    if (match_typed_word("cure")) {
        write_floor_record(system_, "@CURE");
        recovery_scheduled_ = true;
    }
    if (match_typed_word("full")) {
        write_floor_record(system_, "@FULL");
        party_.raise_to_full_levels();
        recovery_scheduled_ = true;
    }
    struct party_word_t {
        const char* word;
        const char* marker;
        void (*change)(party_commands_t&);
    };
    static constexpr party_word_t words[] = {
        {"dying", "@DYING", [](party_commands_t& party) { party.make_dying(); }},
        {"barely", "@BARELY", [](party_commands_t& party) { party.make_barely_alive(); }},
        {"flabby", "@FLABBY", [](party_commands_t& party) { party.make_flabby(); }},
        {"denied", "@DENIED", [](party_commands_t& party) { party.deny_deviltry(); }},
        {"hungry", "@HUNGRY", [](party_commands_t& party) { party.make_hungry(); }},
        {"spup", "@SPUP", [](party_commands_t& party) { party.change_sp_maximum(2); }},
        {"spdn", "@SPDN", [](party_commands_t& party) { party.change_sp_maximum(-2); }},
    };
    for (const party_word_t& word : words)
        if (match_typed_word(word.word)) {
            write_floor_record(system_, word.marker);
            word.change(party_);
            play("se001");
            input_.fresh_input = false;
        }
}

void developer_pass_t::floor_words()
{
    if (match_typed_word("sweetfruit")) {
        write_floor_record(system_, "@SWEETFRUIT");
        const bool dropped = drop_sweetfruit(system_);
        if (dropped)
            input_.fresh_input = false;
        play(dropped ? "se001" : "se003");
    }
    struct floor_word_t {
        const char* word;
        const char* marker;
        void (*place)(system_t&);
    };
    static constexpr floor_word_t words[] = {{"itm", "@ITM", &place_initial_items_again},
                                             {"trp", "@TRP", &place_initial_traps_again}};
    for (const floor_word_t& word : words)
        if (match_typed_word(word.word)) {
            write_floor_record(system_, word.marker);
            word.place(system_);
            play("se001");
            input_.fresh_input = false;
        }
}

void developer_pass_t::route()
{
    if (!match_typed_word("route") || !get_player_unit(system_))
        return;
    write_floor_record(system_, "@ROUTE");
    log_route_to_player(system_, *controller_.pointer);
    play("se001");
    input_.fresh_input = false;
}

void developer_pass_t::shift_words()
{
    if (match_typed_word("lvu")) {
        system_.world.debug_flag = true;
        chosen_shift_ = 1;
        shift_marker_ = "@LVU";
    }
    if (match_typed_word("lvd")) {
        system_.world.debug_flag = true;
        chosen_shift_ = -1;
        shift_marker_ = "@LVD";
    }
}

void developer_pass_t::run_unlocked_shift_words()
{
    if (!system_.world.debug_flag)
        return;
    if (match_typed_word("uu")) {
        chosen_shift_ = 1;
        shift_marker_ = "@UU";
    }
    if (match_typed_word("nn")) {
        chosen_shift_ = -1;
        shift_marker_ = "@NN";
    }
    settle_levels_and_recovery();
}

void developer_pass_t::settle_levels_and_recovery()
{
    if (chosen_shift_ != 0 && !party_.levels_fixed()) {
        write_floor_record(system_, shift_marker_);
        party_.shift_level(chosen_shift_);
        recovery_scheduled_ = true;
    }
    if (!recovery_scheduled_)
        return;
    party_.recover();
    play("se001");
    input_.fresh_input = false;
}

bool developer_pass_t::run_key_commands(bool& answer)
{
    if (const std::optional<bool> jumped = floor_jump()) {
        answer = *jumped;
        return true;
    }
    if (floor_log()) {
        answer = false;
        return true;
    }
    if (result_words()) {
        answer = true;
        return true;
    }
    if (const std::optional<bool> won = win()) {
        answer = *won;
        return true;
    }
    save_switch();
    reveal_toggle();
    party_words();
    floor_words();
    route();
    shift_words();
    settle_levels_and_recovery();
    return false;
}

bool developer_pass_t::escape_check()
{
    const bool pad_escape = pad_button_pressed(pad_button_two) && core::input_port().pad_input_state() == 0;
    if (!system_.escape_allowed || !(key_pressed(escape_key) || mouse_button_pressed(right_button) || pad_escape))
        return false;
    play("se002");
    data::change_latest_result().kind = escaped_result_kind;
    return end_floor();
}

} // namespace

bool debug_command(main_t& controller, const inputter::state_t& input)
{
    if (!controller.ready || !input.fresh_input || data::unpack_latest_result().kind != -1)
        return false;
    developer_pass_t pass(controller, input);
    if (key_down(applications_key)) {
        bool answer = false;
        if (pass.run_key_commands(answer))
            return answer;
    } else {
        pass.run_unlocked_shift_words();
    }
    return pass.escape_check();
}

} // namespace orvane::battle
