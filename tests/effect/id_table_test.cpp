// The numbered effects against their table: per id the catalogue calls in order with their
// values, the sounds with their delays and volumes, the engine's own parts it builds, and the
// effect it answers. The expected rows are written out here from the effect table, one by one.
#include "effect/factory/factory_sounds.h"
#include "effect/factory/play_effect.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/vertex_mgr.h"
#include "probe_particle.h"
#include "recording_catalogue.h"

#include <deque>
#include <functional>
#include <set>

namespace orvane::test {
namespace {

std::vector<std::string> heard;

std::int32_t record_sound(const std::string& id, std::int32_t volumePercent, double delaySeconds)
{
    char text[96];
    if (delaySeconds == 0 && volumePercent == 100)
        std::snprintf(text, sizeof text, "%s", id.c_str());
    else
        std::snprintf(text, sizeof text, "%s after %g at %d", id.c_str(), delaySeconds, volumePercent);
    heard.push_back(text);
    return 1;
}

// The engine's own parts left behind: particles by kind, draw group and colour, and the ray
// bursts and lightning balls with their values.
std::vector<std::string> engine_parts()
{
    std::vector<std::string> parts;
    char text[160];
    for (CVertexMgr* batch : VertexMgrTable) {
        if (!batch)
            continue;
        for (const CBillboard* particle : batch->particles) {
            if (!particle)
                continue;
            std::snprintf(text, sizeof text, "%s g%d 0x%08X %g s", dynamic_cast<const CPrimitive*>(particle) ? "primitive" : "billboard",
                          particle->group, particle->initial.colour, particle->lifetime);
            parts.push_back(text);
        }
    }
    for (const CEffect* effect : EffectSlots) {
        if (const auto* rays = dynamic_cast<const efEffect::CConcentrate*>(effect)) {
            std::snprintf(text, sizeof text, "rays %g %g 0x%08X g%d %g s every %g s", rays->length, rays->width,
                          rays->colour, rays->rayGroup, rays->lifetime, rays->interval);
            parts.push_back(text);
        } else if (const auto* ball = dynamic_cast<const CThunderBall*>(effect)) {
            std::snprintf(text, sizeof text, "thunder ball %g %g %s %g s", ball->size, ball->widthFactor,
                          ball->blue ? "blue" : "white", ball->duration);
            parts.push_back(text);
        }
    }
    return parts;
}

using strings = std::vector<std::string>;

struct row_t {
    std::int32_t id;
    // Changes to the standard request.
    std::function<void(SEffectRequest&)> adjust;
    strings calls;
    strings sounds;
    strings parts;
    // The entry whose effect the id answers; null: it answers null.
    const char* result;
};

// P, T: the standard request's position and target.
#define P "(1, 2, 3)"
#define T "(5, 2, 7)"

const auto keep = [](SEffectRequest&) {};
auto with_scale(float scale)
{
    return [scale](SEffectRequest& r) { r.scale = scale; };
}
auto with_variant(std::int32_t variant)
{
    return [variant](SEffectRequest& r) { r.variant = variant; };
}
auto with_param1(float value)
{
    return [value](SEffectRequest& r) { r.param1.f = value; };
}
auto with_param2(float value)
{
    return [value](SEffectRequest& r) { r.param2.f = value; };
}

strings rings_6(const char* ring)
{
    const std::string r = ring;
    return {"billboard g5 0xC8FFFFFF 0.3 s",
            "billboard g5 0x96FFFFFF 0.4 s",
            "billboard g5 " + r + " 0.5 s",
            "billboard g5 " + r + " 0.5 s",
            "billboard g5 " + r + " 0.5 s",
            "billboard g5 " + r + " 0.5 s",
            "rays 9 0.9 " + r + " g5 0.5 s every 0.02 s",
            "rays 15 0.6 0xC8FFFFFF g5 0.5 s every 0.03 s"};
}

const std::vector<row_t>& rows()
{
    static const std::vector<row_t> table = {
        {1, keep, {"CExplode(" P ", 3, true, 0x8CC85032, 1, false, 0.5, 1.3, 0)"}, {}, {}, nullptr},
        {1, with_scale(10), {"CExplode(" P ", 10, true, 0x8CC85032, 1, false, 0.5, 3, 0)"}, {}, {}, nullptr},
        {2, keep, {"SpawnSmokePuff(" P ", 3)"}, {}, {}, nullptr},
        {3, keep, {"SpawnSmoke_3(" P ", 3)"}, {}, {}, nullptr},
        {4, keep, {"SpawnSmokeBall(" P ")"}, {}, {}, nullptr},
        {5, with_variant(2), {"SpawnCombo_5(" P ", 2, 3)"}, {}, {}, nullptr},
        {6, keep, {}, {}, rings_6("0x64FFFFFF"), nullptr},
        {6, with_variant(8), {}, {}, rings_6("0x64FFFFFF"), nullptr},
        {6, with_variant(1), {}, {}, rings_6("0x64C85050"), nullptr},
        {6, with_variant(3), {}, {}, rings_6("0x5064FA14"), nullptr},
        {6, with_variant(6), {}, {}, rings_6("0x64C86432"), nullptr},
        {7,
         keep,
         {"CCombo(" P ", 3, 0x64C85050, 0x78C83232, 0, 5)", "CCombo(" P ", 3, 0x64000000, 0x78000000, 1, 2)",
          "SpawnBall02Trail(" P ", 0xC8C83232, 3, 5, 0)"},
         {"ef082", "ef109"},
         {},
         nullptr},
        {8,
         keep,
         {"CCombo(" P ", 3, 0x643232C8, 0x783232C8, 0, 5)", "CCombo(" P ", 3, 0x32FFFFFF, 0x3CFFFFFF, 1, 2)",
          "SpawnBall02Trail(" P ", 0xC83232C8, 3, 5, 0)"},
         {"ef082", "ef109"},
         {},
         nullptr},
        {9,
         keep,
         {"CMagicSquare(" P ", 0x286464C8, -1, 3.9, 1)", "CMagicSquare(" P ", 0x506464C8, 1, 3, 1)",
          "SpawnBall02Trail(" P ", 0xC83232C8, 3, 5, 0)", "SpawnBall02Trail(" P ", 0xC86464C8, 3, 5, 0.3)",
          "SpawnBall02Trail(" P ", 0xC86464C8, 3, 5, 0.6)"},
         {"ef805"},
         {},
         nullptr},
        {10,
         keep,
         {"CCombo(" P ", 3, 0x64C85050, 0x78C83232, 0, 5)", "CCombo(" P ", 3, 0x64C86432, 0x78502814, 1, 5)",
          "SpawnBall02Trail(" P ", 0xC8C86432, 3, 5, 0)"},
         {"ef082", "ef109"},
         {},
         nullptr},
        {11,
         keep,
         {"SpawnBallBurstSized(" P ", 0xC8C86432, 4.5)", "SpawnCircleFlash(" P ", 0xF0C85032, 3, 1, 1.4, 0)"},
         {},
         {},
         nullptr},
        {12, keep, {"SpawnFx_12(" P ", 3)"}, {}, {}, nullptr},
        {161, keep, {"SpawnFx_12(" P ", 3)"}, {}, {}, nullptr},
        {13, keep, {"SpawnFx_13(" P ", 3)"}, {}, {}, nullptr},
        {14, keep, {"SpawnFx_14(" P ", 3)"}, {}, {}, nullptr},
        {15, keep, {"SpawnFx_15(" P ", 3)"}, {}, {}, nullptr},
        {16, keep, {"SpawnFx_16(" P ", 3)"}, {}, {}, nullptr},
        {17, keep, {"SpawnFx_17(" P ", 3)"}, {}, {}, nullptr},
        {18, keep, {"SpawnFx_18(" P ", 3)", "SpawnCircleFlash(" P ", 0xF0C85032, 3, 2, 1, 0)"}, {}, {}, nullptr},
        {19, keep, {"CProjectileInPlace(0, 1.5, " P ", (3, 2, 5), " T ", 4.5, null, 3, 0)"}, {}, {}, nullptr},
        {19, with_param2(0.5f), {"CProjectileInPlace(0, 1.5, " P ", (3, 2.5, 5), " T ", 4.5, null, 3, 0)"}, {}, {},
         nullptr},
        {20, keep, {"SpawnHealing_20(" P ", 3, 1.5)"}, {}, {}, nullptr},
        {21, keep, {"CHealing(" P ", 3, 1.5, 1, 0xC86464C8, 4, 0)"}, {}, {}, nullptr},
        {22, keep, {"CHealing(" P ", 3, 1.5, 1, 0xC86464C8, 6, 10.8)"}, {}, {}, nullptr},
        {23, keep, {"SpawnAreaHealing_23(" P ", 3, 1.5)"}, {}, {}, nullptr},
        {24, keep, {"SpawnHealing_24(" P ", 3, 1.5)"}, {}, {}, nullptr},
        {604, keep, {"SpawnHealing_24(" P ", 3, 1.5)"}, {}, {}, nullptr},
        {25, keep, {"CRevival(" P ", 1, 3, true, 3)"}, {}, {}, nullptr},
        {25, with_param1(-2.7f), {"CRevival(" P ", -2, 3, true, 3)"}, {}, {}, nullptr},
        {26, keep, {"SpawnBloodBurst(" P ", 1)"}, {}, {}, nullptr},
        {27, keep, {"SpawnCureBadStatus_27(" P ", 3)"}, {}, {}, nullptr},
        {28, keep, {"SpawnCureBadStatus_28(" P ", 3)"}, {}, {}, nullptr},
        {29, keep, {"SpawnBatPoison_29(" P ", 3)"}, {}, {}, nullptr},
        {360, keep, {"SpawnBatPoison_29(" P ", 3)"}, {}, {}, nullptr},
        {30, keep, {"SpawnFx_30(" P ", 3)"}, {}, {}, nullptr},
        {361, keep, {"SpawnFx_30(" P ", 3)"}, {}, {}, nullptr},
        {31, keep, {"SpawnFx_31(" P ")"}, {}, {}, nullptr},
        {362, keep, {"SpawnFx_31(" P ")"}, {}, {}, nullptr},
        {32, keep, {"SpawnSmoke_32(" P ", 3)"}, {}, {}, nullptr},
        {33, keep, {"SpawnSmoke_32(" P ", 3)"}, {}, {}, nullptr},
        {34, keep, {"CBatPoison(" P ", 1, 0.6, 0xA0C86496, 0x78C86496, 5)"}, {"ef072", "ef098"}, {}, nullptr},
        {35, keep, {"SpawnFx_35(" P ", 3, 6.6, 0)"}, {"ef073", "ef810", "ef098"}, {}, nullptr},
        {36, keep, {}, {"ef153", "ef098"}, {"thunder ball 9 0.7 blue 0.8 s"}, nullptr},
        {37, keep, {"CBatFailItem(" P ", 1, 0.8, 0xA0B4B4B4)"}, {}, {}, nullptr},
        {38, keep, {"CDowner(" P ", 0xC8969632, 3, 4)"}, {}, {}, nullptr},
        {39, keep, {"SpawnDowner_39(" P ", 3)"}, {}, {}, nullptr},
        {355, keep, {"SpawnDowner_39(" P ", 3)"}, {}, {}, nullptr},
        {40, keep, {"SpawnDowner_40(" P ", 3)"}, {}, {}, nullptr},
        {356, keep, {"SpawnDowner_40(" P ", 3)"}, {}, {}, nullptr},
        {41, keep, {"SpawnUpper_41(" P ", 3)"}, {}, {}, nullptr},
        {42, keep, {"SpawnUpper_42(" P ", 3)"}, {}, {}, nullptr},
        {43, keep, {"CUpper(" P ", 0xC8643296, 1, true, 5, 3)"}, {}, {}, nullptr},
        {44, keep, {"CUpper(" P ", 0xC83232C8, 1, true, 5, 3)"}, {}, {}, nullptr},
        {45, keep, {"SpawnUpper_45(" P ", 3)"}, {}, {}, nullptr},
        {148, keep, {"SpawnUpper_45(" P ", 3)"}, {}, {}, nullptr},
        {46, with_scale(2), {"SpawnMolotov_46(" P ", 3)"}, {}, {}, nullptr},
        {529, with_scale(2), {"SpawnMolotov_46(" P ", 3)"}, {}, {}, nullptr},
        {47, with_scale(2), {"SpawnMolotov_46(" P ", 3)", "CFireStorm(" P ", false, 1.6)"}, {}, {}, nullptr},
        {48, keep, {"SpawnFx_48(" P ", 0.6, 0.9, 0, 1, 4, 0)"}, {}, {}, nullptr},
        {49, keep, {"CGlaciation(" P ", 0.6, 0, 1)"}, {}, {}, nullptr},
        {50, keep, {"SpawnFx_50(" P ", 1, 0)"}, {}, {}, nullptr},
        {51, keep, {"SpawnFx_51(0, 1)"}, {}, {}, nullptr},
        {52, keep, {"SpawnFx_51(0, 0)"}, {}, {}, nullptr},
        {52, with_param2(0.5f), {"SpawnFx_51(0, 1)"}, {}, {}, nullptr},
        {53, keep, {"SpawnFx_53(0, 1)"}, {}, {}, nullptr},
        {54, keep, {"SpawnFx_53(0, 0)"}, {}, {}, nullptr},
        {54, with_param2(-1.0f), {"SpawnFx_53(0, 1)"}, {}, {}, nullptr},
        {55, keep, {"SpawnRotateHit_55(" P ", 3)"}, {}, {}, nullptr},
        {381, keep, {"SpawnRotateHit_55(" P ", 3)"}, {}, {}, nullptr},
        {56, keep, {"SpawnCrush_56(" P ", 3)"}, {}, {}, nullptr},
        {380, keep, {"SpawnCrush_56(" P ", 3)"}, {}, {}, nullptr},
        {57, keep, {"SpawnWindSonic_57(" P ", 3)"}, {}, {}, nullptr},
        {339, keep, {"SpawnWindSonic_57(" P ", 3)"}, {}, {}, nullptr},
        {58, keep, {"SpawnWindSonic_58(" P ", 3)"}, {}, {}, nullptr},
        {340, keep, {"SpawnWindSonic_58(" P ", 3)"}, {}, {}, nullptr},
        {59, keep, {"CTornado(" P ", 10.8, 36)"}, {}, {}, nullptr},
        {60, keep, {"CFire(" P ", 1.5, 1.5, 0.225, 4.5, 13, 0xA06464C8, 0xC83232C8, true, 0.035, 1.4)"},
         {"ef064", "ef228"}, {}, nullptr},
        {60, with_scale(6), {"CFire(" P ", 3, 3, 0.45, 9, 13, 0xA06464C8, 0xC83232C8, true, 0.035, 1.4)"},
         {"ef064", "ef228", "ef704"}, {}, nullptr},
        {60, with_scale(7), {"CFire(" P ", 3.5, 3.5, 0.525, 10.5, 13, 0xA06464C8, 0xC83232C8, true, 0.035, 1.4)"},
         {"ef064", "ef228", "ef704", "ef703"}, {}, nullptr},
    };
    return table;
}

#undef P
#undef T

class IdTableTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        heard.clear();
        effect::install_effect_sound_player(&record_sound);
    }
    void TearDown() override
    {
        effect::install_effect_sound_player(nullptr);
        ParticleTest::TearDown();
    }

    static SEffectRequest standard_request(const row_t& row)
    {
        SEffectRequest request;
        request.id = row.id;
        request.position = D3DXVECTOR3(1, 2, 3);
        request.target = D3DXVECTOR3(5, 2, 7);
        request.scale = 3.0f;
        request.param1.f = 1.5f;
        row.adjust(request);
        return request;
    }
    static std::string name_of(const std::string& call) { return call.substr(0, call.find('(')); }

    recording_catalogue_t catalogue;
    probe_log_t probes;
};

TEST_F(IdTableTest, each_id_makes_its_calls_and_sounds_in_order_and_answers_its_effect)
{
    for (const row_t& row : rows()) {
        const SEffectRequest request = standard_request(row);
        // Once with every entry answering null: the handler goes on with its next call.
        catalogue.calls.clear();
        catalogue.answers.clear();
        heard.clear();
        EXPECT_EQ(PlayEffect(request), nullptr) << row.id;
        EXPECT_EQ(catalogue.calls, row.calls) << row.id;
        EXPECT_EQ(heard, row.sounds) << row.id;
        EXPECT_EQ(engine_parts(), row.parts) << row.id;
        reset_effect_engine();

        // Once with every entry it calls answering an effect of its own.
        std::deque<probe_effect> made;
        for (const std::string& call : row.calls) {
            const std::string name = name_of(call);
            if (!catalogue.answers.count(name))
                catalogue.answers[name] = &made.emplace_back(probes, name, 16, 0);
        }
        catalogue.calls.clear();
        heard.clear();
        CEffect* const answered = PlayEffect(request);
        EXPECT_EQ(catalogue.calls, row.calls) << row.id;
        EXPECT_EQ(heard, row.sounds) << row.id;
        EXPECT_EQ(answered, row.result ? catalogue.answers.at(row.result) : nullptr) << row.id;
        reset_effect_engine();
    }
}

TEST_F(IdTableTest, every_id_of_the_rows_makes_a_call_or_an_engine_part)
{
    std::set<std::int32_t> seen;
    for (const row_t& row : rows()) {
        seen.insert(row.id);
        EXPECT_FALSE(row.calls.empty() && row.parts.empty()) << row.id;
    }
    for (std::int32_t id = 1; id <= 60; ++id)
        EXPECT_TRUE(seen.count(id)) << "no row for " << id;
}

// Notes the overlay switch at each combo it is asked for.
class overlay_catalogue_t : public recording_catalogue_t {
public:
    CEffect* CCombo(const D3DXVECTOR3& position, float size, std::uint32_t first, std::uint32_t second, float mode,
                    float group) override
    {
        overlay_seen.push_back(EffectOverlay);
        return recording_catalogue_t::CCombo(position, size, first, second, mode, group);
    }
    std::vector<bool> overlay_seen;
};

TEST_F(IdTableTest, the_overlay_combo_is_made_on_the_overlay_and_leaves_the_switch_off)
{
    for (const bool before : {false, true}) {
        overlay_catalogue_t overlay;
        EffectOverlay = before;
        PlayEffectAt(10, D3DXVECTOR3(0, 0, 0));
        EXPECT_EQ(overlay.overlay_seen, (std::vector<bool>{true, true})) << before;
        EXPECT_FALSE(EffectOverlay) << before;
    }
}

} // namespace
} // namespace orvane::test
