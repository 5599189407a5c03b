#include "effect/registry/effect.h"

#include "foundation/log/log.h"

std::vector<CEffect*> EffectSlots;
std::vector<std::int32_t> EffectFreeSlots;
std::array<std::int32_t, effect_group_count> EffectGroupCount{};
bool EffectOverlay = false;
std::int32_t EffectUpdateMask = -1;
std::int32_t EffectDrawGroup = 16;
std::int32_t EffectDrawMask = -1;
double EffectFrameTime = 0.0;
std::int32_t EffectSeVolume = 100;

namespace {

constexpr std::int32_t overlay_update_mask = 2;

// Groups 1 and 2 keep their order of creation: they go to the front or the end, never into a
// free slot.
bool ordered_group(std::int32_t group)
{
    return group == 1 || group == 2;
}

void count_in_group(std::int32_t group, std::int32_t change)
{
    if (group >= 0 && group < effect_group_count)
        EffectGroupCount[std::size_t(group)] += change;
}

} // namespace

std::int32_t effect_group_live(std::int32_t group)
{
    return group >= 0 && group < effect_group_count ? EffectGroupCount[std::size_t(group)] : 0;
}

CEffect::CEffect(std::int32_t group, std::int32_t updateMask, std::int32_t drawMask, double startTime,
                 std::int32_t mode)
    : group(group),
      updateMask(EffectOverlay && updateMask != -1 ? overlay_update_mask : updateMask),
      drawMask(drawMask),
      seVolume(EffectSeVolume),
      time(startTime)
{
    if (mode != 0)
        Register(mode);
}

CEffect::~CEffect()
{
    Unregister();
}

void CEffect::Register(std::int32_t mode)
{
    if (flags & effect_registered)
        return;
    switch (mode) {
    case 1:
        slot = AcquireEffectSlot(this);
        break;
    case 2:
        slot = InsertEffectSlotFront(this);
        break;
    case 3:
        slot = PushEffectSlot(this);
        break;
    case 4:
        slot = ordered_group(group) ? InsertEffectSlotFront(this) : AcquireEffectSlot(this);
        break;
    case 5:
        slot = ordered_group(group) ? PushEffectSlot(this) : AcquireEffectSlot(this);
        break;
    default:
        orvane::log_printf("CEffect::Register: unknown mode %d", mode);
        return;
    }
    flags |= effect_registered;
    count_in_group(group, 1);
}

void CEffect::Unregister()
{
    if (!(flags & effect_registered))
        return;
    flags &= ~effect_registered;
    if (slot >= 0 && std::size_t(slot) < EffectSlots.size()) {
        EffectSlots[std::size_t(slot)] = nullptr;
        EffectFreeSlots.push_back(slot);
    }
    count_in_group(group, -1);
}

std::int32_t AcquireEffectSlot(CEffect* effect)
{
    if (EffectFreeSlots.empty())
        return PushEffectSlot(effect);
    const std::int32_t index = EffectFreeSlots.back();
    EffectFreeSlots.pop_back();
    EffectSlots[std::size_t(index)] = effect;
    return index;
}

void AppendEffectSlot(CEffect* effect)
{
    EffectSlots.push_back(effect);
}

std::int32_t PushEffectSlot(CEffect* effect)
{
    AppendEffectSlot(effect);
    return std::int32_t(EffectSlots.size() - 1);
}

std::int32_t InsertEffectSlotFront(CEffect* effect)
{
    EffectSlots.insert(EffectSlots.begin(), effect);
    // Every moved effect learns its new slot, so that leaving the registry frees its own entry.
    for (std::size_t i = 1; i < EffectSlots.size(); ++i)
        if (EffectSlots[i])
            EffectSlots[i]->slot = std::int32_t(i);
    for (std::int32_t& index : EffectFreeSlots)
        ++index;
    return 0;
}

void ResetEffectRegistry()
{
    std::vector<CEffect*>().swap(EffectSlots);
    EffectFreeSlots.clear();
}
