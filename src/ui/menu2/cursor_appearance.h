#pragma once
// Cursor skins of grid menus.
#include "ui/menu2/advancables.h"
#include "ui/menu2/appearance.h"
#include "ui/menu2/rounding.h"

namespace orvane::menu2 {

class CCursorAppearance : public CAppearance {
public:
    // Stores the cell size and asks for a layout when it differs (or one is pending already).
    void SetSize(float width, float height);
    // Stores where the cursor goes and asks for a layout when it moves.
    void SetTarget(float x, float y);
    point_t Size() const { return size_; }
    point_t Target() const { return target_; }

private:
    point_t size_{};
    point_t target_{};
};

// A pulsing quad over the cursor cell, its corners laid out from the cell size. In plain mode it
// does not pulse.
class CStandardCursorAppearance : public CCursorAppearance, public CAdvancable {
public:
    void Layout() override;
    void Draw(state_scope_t& scope, const frect_t& rect) override;
    void Advance(double elapsed) override { time += elapsed; }
    // Back to the start of the pulse, with a new layout.
    void Reset();

    // The corners from the cell's top left: top left, top right, bottom right, bottom left.
    point_t corners[4]{};
    bool plain = false;
    double time = 0;
    D3DCOLOR colour = 0xFFFFFFFF;
};

} // namespace orvane::menu2
