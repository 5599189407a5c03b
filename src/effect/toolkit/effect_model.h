#pragma once
// The effect that owns one effect mesh and animates its position, scale, spin, texture window,
// ring colours and alpha with tweens; drawn with its own world and texture transforms.
#include "effect/registry/effect.h"
#include "effect/toolkit/effect_mesh.h"
#include "effect/toolkit/tween.h"

#include <cstdint>

class D3DTexture;

struct SEffectModelDesc {
    D3DXVECTOR3 position;
    D3DXVECTOR3 scale;
    // Radians.
    float spin = 0;
    // ARGB of the first and the last ring.
    std::uint32_t topColour = 0;
    std::uint32_t bottomColour = 0;
    // u0, v0, u1, v1.
    D3DXVECTOR4 uvRect;
};

class CEffectModel : public CEffect {
public:
    // Answers whether the model lives on after its lifetime.
    using EndHandler = bool (*)(CEffectModel& model);

    // Registered by mode 5; the mesh is made by the owner (an effect whose mesh cannot be made is
    // deleted at once).
    CEffectModel(const SEffectModelDesc& desc, std::int32_t group, double lifetime);
    // Releases the texture and the mesh.
    ~CEffectModel() override;

    // Starts the model again as one just made from the descriptor would start: back in the
    // registry (mode 5), its time at 0 and not yet started, its animated values the descriptor's.
    // Mesh, texture, options and tweens stay as they are; the mesh keeps the colours its last run
    // left, for the owner to write anew. For an owner that keeps its models past their lifetime.
    void Restart(const SEffectModelDesc& desc);
    // Runs the tweens; writes ring colours and alpha into the mesh only when they change.
    bool Update(double dt) override;
    bool Draw() override;
    // Scale, then the rotation (about the axis, or about Y and onto the axis; then toward the
    // camera), then the position.
    D3DXMATRIX& BuildWorld(D3DXMATRIX& out) const;

    SEffectModelDesc start;
    double lifetime;
    C3DModel model;
    // One reference; null draws untextured.
    D3DTexture* texture = nullptr;
    D3DXVECTOR3 position;
    D3DXVECTOR3 scale;
    D3DXVECTOR3 axis{0, 1, 0};
    float spin;
    std::uint32_t topColour;
    std::uint32_t bottomColour;
    D3DXVECTOR4 uvRect;
    EaseFunction ringColourEase = &EaseLinear;
    EaseFunction ringAlphaEase = &EaseLinear;
    bool faceCamera = false;
    bool aimAxis = false;
    bool cull = false;
    bool depthTest = true;
    bool clip = false;
    float clipPlane[4] = {0, 0, 0, 0};
    std::int32_t addressMode = D3DTADDRESS_WRAP;
    EndHandler onEnd = nullptr;
    std::int32_t onEndData = 0;
    SVector3Tween positionTween;
    SVector3Tween scaleTween;
    SFloatTween spinTween;
    SVector4Tween uvTween;
    // Over R, G, B, A in 0..1.
    SVector4Tween topColourTween;
    SVector4Tween bottomColourTween;
    // A factor of the start alphas.
    SFloatTween alphaTween;

private:
    void UpdateColours();
    void UpdateAlpha();
};
