// A typical battle-log message (template without its display tags, a unit name, a number,
// code page 932) against the plain form of the same work in the same run: a literal replace of
// the same placeholders in a std::u16string and one conversion of the result.
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "foundation/ovd/ovd_writer.h"
#include "foundation/text/string_cast.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace orvane;
using namespace orvane::battle;

namespace {

constexpr std::int32_t template_id = 101;
constexpr std::int32_t name_id = 5;

void load_table()
{
    ovd::value_writer_t root(ovd::value_writer_t::container_t::object);
    root.put_key("1");
    {
        ovd::value_writer_t names = root.begin_nested_object();
        names.put_key("5");
        names.put_key("Cave Lizard");
    }
    root.put_key("2");
    {
        ovd::value_writer_t messages = root.begin_nested_object();
        messages.put_key("101");
        messages.put_key("<d1><unit> takes <num> damage from the blast!");
    }
    std::vector<std::uint8_t> bytes;
    root.append_encoded(bytes);
    reset_bt_text();
    bt_text_table().needs_load = false;
    fill_bt_text(bytes);
}

void replace_plain(std::u16string& text, std::u16string_view placeholder, std::u16string_view value)
{
    for (std::size_t at = text.find(placeholder); at != std::u16string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

void BM_BattleLogMessage(benchmark::State& state)
{
    load_table();
    for (auto _ : state) {
        text_message_t message = get_bt_text_plain(template_id);
        number_tag(unit_kind_tag(message, name_id), 37);
        benchmark::DoNotOptimize(narrow_text(message));
    }
}
BENCHMARK(BM_BattleLogMessage);

void BM_PlainReplaceAndConversion(benchmark::State& state)
{
    const std::u16string plain = u"<unit> takes <num> damage from the blast!";
    for (auto _ : state) {
        std::u16string text = plain;
        replace_plain(text, u"<unit>", u"[ff8000]Cave Lizard[]");
        replace_plain(text, u"<num>", u"37");
        benchmark::DoNotOptimize(string_cast_t<char, char16_t>::cast(text));
    }
}
BENCHMARK(BM_PlainReplaceAndConversion);

} // namespace
