// The whole catalogue at once: every entry the factory calls is the game catalogue's own, and every
// numbered effect, played with the game catalogue, answers an effect exactly where the factory
// hands one back (registered or not as each id must be). Each answer is held, steered and deleted
// as a puppet's holder does, which the sanitizer build watches; playing every id also puts every
// texture, model and sound the catalogue asks for before the sample's audit.
#include "kit/catalogue_kit.h"

#include "core/layer3d_ports.h"
#include "effect/factory/effect_install.h"

#include <set>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

std::set<std::string> whole_table_entries()
{
    std::set<std::string> names;
#define ORVANE_CATALOGUE_ENTRY(result, name, parameters, arguments) names.insert(#name);
#include "effect/factory/catalogue_entries.h"
#undef ORVANE_CATALOGUE_ENTRY
    return names;
}

std::set<std::string> whole_table_filled()
{
    std::set<std::string> names;
#define ORVANE_CATALOGUE_ENTRY(result, name, parameters, arguments) names.insert(#name);
#include "effect/catalogue/filled_entries.h"
#undef ORVANE_CATALOGUE_ENTRY
    return names;
}

TEST(WholeCatalogue, TheGameFillsEveryEntryButTheTwoNoEffectIsMadeOf)
{
    // Ids 160 and 162 call entries of their own that no effect of the catalogue is made of: they
    // answer as the default catalogue does and show nothing.
    const std::set<std::string> left_to_the_default = {"SpawnFx_160", "SpawnFx_162"};
    std::set<std::string> unfilled;
    const std::set<std::string> filled = whole_table_filled();
    for (const std::string& name : whole_table_entries())
        if (!filled.contains(name))
            unfilled.insert(name);
    EXPECT_EQ(unfilled, left_to_the_default);
}

// The ids whose effect the factory hands back, and those of them it hands back unregistered.
struct whole_table_span_t {
    std::int32_t first;
    std::int32_t last;
};

bool whole_table_in(std::int32_t id, std::initializer_list<whole_table_span_t> spans)
{
    for (const whole_table_span_t& span : spans)
        if (id >= span.first && id <= span.last)
            return true;
    return false;
}

bool whole_table_returns(std::int32_t id)
{
    return whole_table_in(id, {{96, 105}, {107, 107}, {110, 127}, {129, 129}, {131, 131}, {133, 133}, {136, 138},
                         {142, 147}, {149, 149}, {153, 153}, {156, 156}, {158, 158}, {209, 210}, {213, 214},
                         {278, 278}, {281, 283}, {332, 332}, {348, 349}, {372, 372}, {402, 402}, {469, 479},
                         {649, 649}, {658, 658}, {670, 670}, {672, 672}, {696, 699}, {706, 706}});
}

// The machine gun (209) comes back unregistered, as its own effect says, for its holder to register.
bool whole_table_returns_unregistered(std::int32_t id)
{
    return whole_table_in(id, {{96, 97}, {105, 105}, {114, 117}, {121, 126}, {142, 144}, {158, 158}, {209, 209}, {281, 283},
                         {372, 372}, {469, 479}, {658, 658}, {670, 670}, {672, 672}, {696, 699}});
}

std::vector<std::int32_t> whole_table_ids()
{
    std::vector<std::int32_t> ids = {-1, 0, 717};
    for (std::int32_t id = 1; id <= 716; ++id)
        ids.push_back(id);
    return ids;
}

// A request as the presentation makes one: a unit off the origin, a target three cells ahead, the
// first colour variant and small free parameters.
SEffectRequest whole_table_request(std::int32_t id)
{
    SEffectRequest request = plain_request(id);
    request.position = D3DXVECTOR3(1, 0, 2);
    request.target = D3DXVECTOR3(1, 0, 5);
    request.variant = 1;
    request.param1.f = 1.0f;
    request.param2.f = 1.0f;
    return request;
}

class WholeTableIds : public CatalogueKitTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(WholeTableIds, AnswersAsTheFactoryMustAndLivesThroughItsHolder)
{
    const std::int32_t id = GetParam();
    core::effect_port_t& effects = effect::engine_effect_port();
    CEffect* kept = nullptr;
    bool answered_registered = false;
    catalogue_run_t frames = run(
        [&] {
            kept = effects.play_effect(whole_table_request(id));
            if (kept) {
                answered_registered = (kept->flags & effect_registered) != 0;
                effects.adopt_effect(kept);
            }
            // The holder keeps the effect, so the kit need not.
            return nullptr;
        },
        steady_frames(10));
    // An answer where none is due still goes through its holder's steps, which remove it.
    EXPECT_EQ(kept != nullptr, whole_table_returns(id)) << "an effect answered";
    if (!kept)
        return;
    EXPECT_EQ(answered_registered, !whole_table_returns_unregistered(id)) << "registered as it was answered";

    // The holder moves, resizes, recolours and fades it, then lets it run on and removes it.
    effects.set_effect_position(kept, D3DXVECTOR3(2, 0, 3));
    effects.set_effect_param(kept, 2.0f);
    kept->SetColor(0x80FF8040);
    effects.set_effect_active(kept, 128);
    run_more(frames, steady_frames(20));
    effects.set_effect_active(kept, 0);
    run_more(frames, long_frames(2));
    effects.remove_effect(kept);
    run_more(frames, steady_frames(2));
}

std::string whole_table_id_name(const testing::TestParamInfo<std::int32_t>& info)
{
    return info.param < 0 ? "minus_" + std::to_string(-info.param) : std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(WholeCatalogue, WholeTableIds, testing::ValuesIn(whole_table_ids()), whole_table_id_name);

} // namespace
} // namespace orvane::test
