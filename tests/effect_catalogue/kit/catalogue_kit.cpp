#include "kit/catalogue_kit.h"

#include "kit/sample_asset_audit.h"

#include "effect/catalogue/game_catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/play_effect.h"
#include "effect/lightning/beam.h"
#include "effect/lightning/thunder.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/camera_work.h"
#include "effect/toolkit/effect_lights.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/fades.h"
#include "effect/toolkit/vertex_mgr.h"

#include <algorithm>
#include <cstdio>

namespace orvane::test {

namespace {

std::vector<std::string>* kit_sounds = nullptr;

std::int32_t hear_sound(const std::string& id, std::int32_t volumePercent, double delaySeconds)
{
    note_requested_sound(id);
    if (!kit_sounds)
        return 0;
    char text[96];
    if (delaySeconds == 0 && volumePercent == 100)
        std::snprintf(text, sizeof text, "%s", id.c_str());
    else
        std::snprintf(text, sizeof text, "%s after %g at %d", id.c_str(), delaySeconds, volumePercent);
    kit_sounds->push_back(text);
    return 1;
}

bool is_batch(const CEffect* effect)
{
    return dynamic_cast<const CVertexMgr*>(effect) != nullptr;
}

void step_frames(catalogue_run_t& run, const dt_schedule_t& schedule)
{
    const std::int32_t mask = schedule.paused ? ~std::int32_t(3) : -1;
    EffectUpdateMaskScope masked(mask);
    for (int frame = 0; frame < schedule.frames; ++frame) {
        UpdateEffects(schedule.dt);
        if (schedule.drawn)
            for (std::int32_t group = 0; group < effect_group_count; ++group)
                DrawEffectLayer(group, -1);
        run.frames.push_back(take_effect_census(run.started));
    }
}

} // namespace

dt_schedule_t steady_frames(int frames, double dt)
{
    return {"steady", dt, frames, false};
}

dt_schedule_t long_frames(int frames, double dt)
{
    return {"long", dt, frames, false};
}

dt_schedule_t zero_frames(int frames)
{
    return {"zero", 0.0, frames, false};
}

dt_schedule_t paused_frames(int frames, double dt)
{
    return {"paused", dt, frames, true};
}

dt_schedule_t drawn_frames(int frames, double dt)
{
    return {"drawn", dt, frames, false, true};
}

int catalogue_run_t::last_listed_frame() const
{
    int last = -1;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i].started_listed)
            last = int(i);
    return last;
}

int effect_census_t::all_particles() const
{
    int all = 0;
    for (int count : particles)
        all += count;
    return all;
}

effect_census_t take_effect_census(const CEffect* started)
{
    effect_census_t census;
    census.group_live = EffectGroupCount;
    for (const CEffect* effect : EffectSlots) {
        if (!effect || is_batch(effect))
            continue;
        ++census.effects;
        census.models += dynamic_cast<const CEffectModel*>(effect) != nullptr;
        census.bolts += dynamic_cast<const CEffectThunder*>(effect) != nullptr;
        census.beams += dynamic_cast<const CEffectBeam*>(effect) != nullptr;
        census.thunder_balls += dynamic_cast<const CThunderBall*>(effect) != nullptr;
        census.fades += dynamic_cast<const efEffect::CScreenFade*>(effect) || dynamic_cast<const efEffect::CFieldFade*>(effect);
        census.started_listed = census.started_listed || (started && effect == started);
    }
    for (std::size_t group = 0; group < VertexMgrTable.size(); ++group)
        if (const CVertexMgr* batch = VertexMgrTable[group])
            census.particles[group] = int(std::count_if(batch->particles.begin(), batch->particles.end(),
                                                        [](const CBillboard* particle) { return particle; }));
    census.lights = int(EffectLightList.size());
    return census;
}

catalogue_start_t by_request(const SEffectRequest& request)
{
    return [request] { return PlayEffect(request); };
}

catalogue_start_t by_spawn(std::function<void()> spawn)
{
    return [spawn] {
        spawn();
        return static_cast<CEffect*>(nullptr);
    };
}

catalogue_start_t unaudited(catalogue_start_t start)
{
    return [start] {
        gather_requested_assets(false);
        CEffect* answered = start();
        gather_requested_assets(true);
        return answered;
    };
}

SEffectRequest plain_request(std::int32_t id)
{
    SEffectRequest request{};
    request.id = id;
    request.scale = 1.0f;
    request.direction = D3DXVECTOR3(1, 0, 0);
    return request;
}

std::string case_name(const testing::TestParamInfo<catalogue_case_t>& info)
{
    return info.param.name;
}

std::ostream& operator<<(std::ostream& out, const catalogue_case_t& item)
{
    return out << item.name << " (" << item.schedule.name << ")";
}

void CatalogueKitTest::SetUp()
{
    ParticleTest::SetUp();
    ResetCameraWork();
    seed_effect_random();
    effect::install_effect_sound_player(&hear_sound);
    effect::install_catalogue(&effect::game_catalogue());
    gather_requested_assets(true);
}

void CatalogueKitTest::TearDown()
{
    delete held;
    held = nullptr;
    gather_requested_assets(false);
    kit_sounds = nullptr;
    effect::install_effect_sound_player(nullptr);
    effect::install_catalogue(nullptr);
    ResetCameraWork();
    ParticleTest::TearDown();
}

catalogue_run_t CatalogueKitTest::run(const catalogue_start_t& start, const dt_schedule_t& schedule)
{
    catalogue_run_t run;
    kit_sounds = &run.sounds;
    CEffect* answered = start();
    kit_sounds = nullptr;
    run.started = answered;
    if (answered && !(answered->flags & effect_registered)) {
        run.answered_unregistered = true;
        answered->Register(1);
        answered->flags |= effect_owner_held;
        delete held;
        held = answered;
    }
    run_more(run, schedule);
    return run;
}

void CatalogueKitTest::run_more(catalogue_run_t& run, const dt_schedule_t& schedule)
{
    kit_sounds = &run.sounds;
    step_frames(run, schedule);
    kit_sounds = nullptr;
}

std::vector<const CEffectModel*> registered_models()
{
    return registered_of<CEffectModel>();
}

} // namespace orvane::test
