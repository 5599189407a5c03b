#pragma once
// The base of every visual effect and the one process-wide registry the frame loops walk: a
// slot array of effect pointers (null = free), the free indices and a live count per group.
#include "platform/d3dx/d3dx_math.h"

#include <array>
#include <cstdint>
#include <vector>

// Flag bits of an effect.
inline constexpr std::uint32_t effect_registered = 0x1;
// Its first Update has returned true.
inline constexpr std::uint32_t effect_started = 0x2;
// Its owner deletes it; the loops only take it out of the registry.
inline constexpr std::uint32_t effect_owner_held = 0x4;

// Draw groups 0 to 16; 16 is drawn by no pass.
inline constexpr int effect_group_count = 17;

// A screen rectangle of an effect's billboard: left, top, right, bottom.
using effect_screen_rect_t = std::array<float, 4>;

class CEffect {
public:
    // Mode 0 leaves the effect unregistered; 1 to 5 register it (see Register).
    CEffect(std::int32_t group, std::int32_t updateMask, std::int32_t drawMask, double startTime, std::int32_t mode);
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;
    virtual ~CEffect();

    virtual void SetPosition(const D3DXVECTOR3& /*position*/) {}
    virtual void SetParam(float /*value*/) {}
    virtual void SetColor(std::uint32_t /*argb*/) {}
    // 0 asks the effect to begin its ending; fading classes take an alpha.
    virtual void SetActive(std::int32_t /*value*/) {}
    virtual bool SetFlag(std::int32_t /*on*/, std::int32_t /*unused*/) { return false; }
    virtual void Reserved(std::int32_t, std::int32_t) {}
    // False: the effect has finished and leaves the registry.
    virtual bool Update(double dt) = 0;
    virtual bool Draw() { return true; }
    virtual bool IsEnabled(std::int32_t /*unused*/) { return true; }
    virtual void CollectScreenRects(std::vector<effect_screen_rect_t>& /*rects*/) {}

    // 1: a free slot, else a new one; 2: slot 0; 3: a new slot at the end; 4: groups 1 and 2 as
    // 2, others as 1; 5: groups 1 and 2 as 3, others as 1. Nothing when already registered.
    void Register(std::int32_t mode);
    // Frees the slot without deleting the effect; the slot value is kept.
    void Unregister();

    std::int32_t slot = -1;
    std::int32_t group;
    std::uint32_t flags = 0;
    std::int32_t updateMask;
    std::int32_t drawMask;
    std::int32_t seVolume;
    // Seconds since the start; negative while a start delay runs.
    double time;
    std::int32_t reserved[3] = {0, 0, 0};
};

// The registry and the values of the running passes (main thread only).
extern std::vector<CEffect*> EffectSlots;
extern std::vector<std::int32_t> EffectFreeSlots;
extern std::array<std::int32_t, effect_group_count> EffectGroupCount;
// While on, new effects get update mask 2 (unless their mask is -1).
extern bool EffectOverlay;
extern std::int32_t EffectUpdateMask;
extern std::int32_t EffectDrawGroup;
extern std::int32_t EffectDrawMask;
// The running update pass's frame time, 0 outside it.
extern double EffectFrameTime;
// The volume percent copied into each new effect.
extern std::int32_t EffectSeVolume;

// Each returns the slot it stored the effect in.
std::int32_t AcquireEffectSlot(CEffect* effect);
void AppendEffectSlot(CEffect* effect);
std::int32_t PushEffectSlot(CEffect* effect);
// Moves every entry up one place (renumbering the moved effects and the free indices).
std::int32_t InsertEffectSlotFront(CEffect* effect);
void ResetEffectRegistry();

// The live count of a group; 0 for a group outside 0-16.
std::int32_t effect_group_live(std::int32_t group);

// A process-wide effect value set for a scope and put back at its end, also when an exception
// leaves it: the overlay switch of code that starts effects for a unit's overlay, the update mask.
template <typename T>
class effect_value_scope {
public:
    effect_value_scope(T& value, T set) : value_(value), saved_(value) { value_ = set; }
    ~effect_value_scope() { value_ = saved_; }
    effect_value_scope(const effect_value_scope&) = delete;
    effect_value_scope& operator=(const effect_value_scope&) = delete;

private:
    T& value_;
    T saved_;
};

class EffectOverlayScope : public effect_value_scope<bool> {
public:
    EffectOverlayScope() : effect_value_scope(EffectOverlay, true) {}
};

class EffectUpdateMaskScope : public effect_value_scope<std::int32_t> {
public:
    explicit EffectUpdateMaskScope(std::int32_t mask) : effect_value_scope(EffectUpdateMask, mask) {}
};
