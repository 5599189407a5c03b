// The catalogue's interface: every entry point is reached through it, the default catalogue
// creates nothing, and a recording catalogue sees each call with its arguments in order.
#include "effect/factory/catalogue.h"
#include "probe_effect.h"
#include "recording_catalogue.h"

#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace orvane::test {
namespace {

template <typename Value>
Value sample_argument()
{
    if constexpr (std::is_same_v<Value, const char*>)
        return "";
    else
        return Value{};
}

struct entry_point_t {
    const char* name;
    // Calls the entry with value-initialised arguments; true when it answered null (or nothing).
    bool (*call)(effect::catalogue_t& catalogue);
};

template <typename Result, typename... Parameters>
bool answers_nothing(Result (effect::catalogue_t::*entry)(Parameters...), effect::catalogue_t& catalogue)
{
    if constexpr (std::is_void_v<Result>) {
        (catalogue.*entry)(sample_argument<std::decay_t<Parameters>>()...);
        return true;
    } else {
        return (catalogue.*entry)(sample_argument<std::decay_t<Parameters>>()...) == Result{};
    }
}

const std::vector<entry_point_t>& every_entry_point()
{
    static const std::vector<entry_point_t> entries = {
#define ORVANE_CATALOGUE_ENTRY(result, name, parameters, arguments)                                \
    {#name, [](effect::catalogue_t& catalogue) { return answers_nothing(&effect::catalogue_t::name, catalogue); }},
#include "effect/factory/catalogue_entries.h"
#undef ORVANE_CATALOGUE_ENTRY
    };
    return entries;
}

class CatalogueTest : public EffectRegistryTest {};

TEST_F(CatalogueTest, the_default_catalogue_answers_null_and_registers_nothing_for_every_entry)
{
    effect::install_catalogue(nullptr);
    for (const auto& entry : every_entry_point())
        EXPECT_TRUE(entry.call(effect::catalogue())) << entry.name;
    EXPECT_TRUE(EffectSlots.empty());
}

TEST_F(CatalogueTest, every_entry_point_reaches_the_installed_catalogue_under_its_own_name)
{
    recording_catalogue_t recorder;
    std::set<std::string> names;
    for (const auto& entry : every_entry_point()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        recorder.calls.clear();
        entry.call(effect::catalogue());
        ASSERT_EQ(recorder.calls.size(), 1u) << entry.name;
        EXPECT_EQ(recorder.calls[0].substr(0, recorder.calls[0].find('(')), entry.name);
    }
    // The constructors and spawners the factory's handlers call, the port's smoke ring and the
    // bursting arrow's sparkle.
    EXPECT_EQ(names.size(), 378u);
}

TEST_F(CatalogueTest, the_recording_catalogue_logs_arguments_in_order_and_answers_the_chosen_effect)
{
    recording_catalogue_t recorder;
    probe_effect chosen(log, "chosen", 16, 0);
    recorder.answers["CExplode"] = &chosen;

    auto& catalogue = effect::catalogue();
    const D3DXVECTOR3 position(1, 2, 3);
    EXPECT_EQ(catalogue.CExplode(position, 1.3f, false, 0x8CC85032, 1, true, 0.5, 2, 0), &chosen);
    EXPECT_EQ(catalogue.SpawnHitRing(position, 0xC8C86432, 0.15f, 1.4f, 0.6, 0), nullptr);
    EXPECT_EQ(catalogue.SpawnFuda_645(position, 1, 2, true, 0.08), 0.0);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  "CExplode((1, 2, 3), 1.3, false, 0x8CC85032, 1, true, 0.5, 2, 0)",
                                  "SpawnHitRing((1, 2, 3), 0xC8C86432, 0.15, 1.4, 0.6, 0)",
                                  "SpawnFuda_645((1, 2, 3), 1, 2, true, 0.08)",
                              }));
}

} // namespace
} // namespace orvane::test
