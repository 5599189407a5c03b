#pragma once
// A trail: a textured ribbon through the recent positions of something that moves. Every point
// ages; the ribbon fades or narrows toward its old end while the texture scrolls along it. The
// beam may own particles that it keeps and draws, with a glow, at its newest point.
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/spawned_effect.h"

#include <array>
#include <cstdint>
#include <vector>

class D3DTexture;

inline constexpr int beam_max_points = 129;

class CEffectBeam : public CSpawnedEffect {
public:
    // Registered in group 5, with no point.
    CEffectBeam(std::uint32_t colour, bool fadeAlpha, float width, float scrollSpeed, double lifetime);
    // Deletes the children still there and releases the texture.
    ~CEffectBeam() override;

    // Appends a point (dropping the oldest from a full beam); its texture coordinate follows the
    // distance from the point before.
    void AddPoint(const D3DXVECTOR3& position);
    // Moves the newest point; nothing without points.
    void MoveLastPoint(const D3DXVECTOR3& position);
    // The beam owns the particle from now on.
    void AddChild(CBillboard* particle);
    // Ages the points and runs the children on the beam's clock; false once every point is spent
    // and no child is left.
    bool Update(double dt) override;
    bool Draw() override;

    bool finished = false;
    // -1 while there is no point.
    int lastIndex = -1;
    std::array<double, beam_max_points> ages{};
    // Oldest first.
    std::array<D3DXVECTOR3, beam_max_points> points{};
    std::uint32_t colour;
    std::array<float, beam_max_points> texV{};
    // Null entries are ended children.
    std::vector<CBillboard*> children;
    // One reference; null draws untextured.
    D3DTexture* texture = nullptr;
    float texULeft = 0;
    float texURight = 1;
    // Half the ribbon's width in world units.
    float width;
    double lifetime;
    // Texture units a second.
    float scrollSpeed;
    // Spent points fade (true) or the ribbon narrows (false).
    bool fadeAlpha;
    bool depthTest = true;

private:
    // texV of the newest point from the one before it.
    void FollowTexture();
    void DrawRibbon();
    void DrawChildren();
};
