// One attack command of the player resolved on a fixture floor from the kit's seeds: the order
// list it leaves and how far each stream moved.
#include "battle/logic/resolver/resolver_fixture.h"

#include "battle/act/suborders/status_suborders.h"
#include "battle/kit/golden.h"
#include "battle/kit/order_dump.h"
#include "battle/kit/stream_audit.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvane;
using namespace orvane::test;

namespace {

std::string dump_subject(const act::subject_t& subject)
{
    std::string line = "subject unit=" + std::to_string(subject.serial) + " hit=" + std::to_string(subject.hit_level) +
                       " untouched=" + std::to_string(subject.untouched) +
                       " direction=" + std::to_string(subject.direction) + " doa=" + std::to_string(subject.doa) +
                       " dead_reason=" + std::to_string(subject.dead_reason) + " fatal=" + std::to_string(subject.fatal);
    if (subject.hp)
        line += " hp=" + exact_real(subject.hp->before) + "->" + exact_real(subject.hp->after);
    return line + "\n";
}

template <std::int32_t N>
void register_log_line()
{
    register_dump<act::show_log_t<N>>("show_log_t<" + std::to_string(N) + ">",
                                      [](const act::show_log_t<N>& line, dump_fields_t& fields) {
                                          fields.mark(line.mark).field("message", line.message);
                                      });
}

TEST_F(Resolver, OneAttackCommandGivesAFixedOrderListAndFixedStreamPositions)
{
    register_log_line<0>();
    register_log_line<1>();
    register_log_line<3>();
    register_log_line<4>();
    legend.units['e'] = {.race = 20, .side = 0x100, .hp = 30.0};
    legend.units['g'] = {.race = 20, .side = 0x100, .hp = 12.0};
    build({"########", "#......#", "#.e.u..#", "#....g.#", "########"});
    row.id = 0x10000F41;
    make_plain_attack();
    row.area_range = logic::range_id::whole_floor;
    row.param = 0x01;             // the built-in inflict follows the attack
    row.values[1] = 25 | 20 << 8; // critical 25 %, miss 20 %
    row.flags[84 - 80] = 0x80; // a weapon attack, announced by text 152
    battle::turn_command_t command(info::unset_int, &row, 0);

    std::int32_t result = -1;
    const stream_steps_t drawn = streams_drawn_by([&] { result = resolve(command, 1); });

    std::string text = "result=" + std::to_string(result) + "\n" + dump_orders(orders);
    ASSERT_TRUE(order);
    text += "target_box=" + std::to_string(order->target_box[0]) + "," + std::to_string(order->target_box[1]) + "," +
            std::to_string(order->target_box[2]) + "," + std::to_string(order->target_box[3]) +
            " result_level=" + std::to_string(order->result_level) + "\n";
    for (const act::subject_t& subject : order->subjects)
        text += dump_subject(subject);
    text += dump_suborders(order->suborders);
    for (const auto& [name, steps] : drawn)
        text += "stream " + name + " steps=" + std::to_string(steps) + "\n";
    for (std::size_t i = 0; i < data::stream_count; ++i)
        text += "stream " + std::string(stream_name(i)) + " state=" +
                std::to_string(data::dungeon_record().streams[i].x) + "\n";
    expect_golden(std::string(ORVANE_RULE_GOLDENS) + "/resolver_known_answer.txt", text);
}

} // namespace
