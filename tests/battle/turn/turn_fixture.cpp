#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/text/bt_text.h"

namespace orvane::test {

const Strings& TurnTest::party_and_two_foes()
{
    static const Strings rows{
        "#########",
        "#p.c....#",
        "#..e..f.#",
        "#########",
    };
    return rows;
}

legend_t TurnTest::party_legend()
{
    legend_t legend;
    legend.units['p'] = {.race = 10, .side = 0x01, .facing = 2};
    legend.units['c'] = {.race = 13, .side = 0x02, .valet = true};
    legend.units['e'] = {.race = 20, .side = 0x0100};
    legend.units['f'] = {.race = 20, .side = 0x0100};
    return legend;
}

void TurnTest::build(const Strings& rows, const legend_t& legend)
{
    floor = build_fixture_floor(system(), rows, legend);
    for (const auto& [letter, unit] : floor.units)
        rules.name(*unit, letter);
}

std::vector<std::string> TurnTest::passes() const
{
    std::vector<std::string> out;
    for (const std::string& call : rules.calls) {
        if (call == "spawn") {
            out.push_back(call);
            continue;
        }
        if (call.rfind("ai ", 0) != 0)
            continue;
        const std::string kind = call.substr(call.find("kind=") + 5, 1);
        const std::string third = call.substr(call.find("third=") + 6, 1);
        out.push_back(call.substr(3, 1) + kind + (third == "1" ? "" : "/" + third));
    }
    return out;
}

std::vector<std::string> TurnTest::calls_of(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const std::string& call : rules.calls)
        if (call.rfind(prefix, 0) == 0)
            out.push_back(call);
    return out;
}

const battle::act::turnend_t& last_turnend(const battle::order_list_t& orders)
{
    return dynamic_cast<const battle::act::turnend_t&>(*orders.back());
}

void use_battle_texts(const std::map<std::int32_t, std::string>& texts)
{
    battle::reset_bt_text();
    battle::bt_text_table().needs_load = false;
    auto& group = battle::bt_text_table().groups[battle::bt_text_message_group].texts;
    for (const auto& [id, text] : texts)
        group[id] = text.c_str();
}

std::shared_ptr<const data::passive_source_t> source_of(std::int32_t id)
{
    return std::make_shared<const data::passive_source_t>(data::passive_source_t{id});
}

battle::turn_callback_t answering(bool carried_out, bool* called)
{
    return [carried_out, called](battle::order_list_t&, std::shared_ptr<battle::act::action_t>&,
                                 battle::logic::FLICK_WEAPON&) {
        if (called)
            *called = true;
        return carried_out;
    };
}

} // namespace orvane::test
