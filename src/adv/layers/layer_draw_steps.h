#pragma once
// The special draws of plane layers that DrawLayers hands a layer to, and the effects pass over
// the layers.
#include "adv/layers/scenario_layers.h"

#include <cstdint>

namespace orvane::adv {

// A colour layer with a mosaic shows the screen under it in blocks: true when it was drawn.
bool DrawMosaic(CLayer& layer);
// A plane layer with a rule texture, drawn through its transition.
void DrawRuleLayer(layer_entry_t& entry, IDirect3DDevice9* device);
// The visual effects of `group` whose draw masks share a bit with `mask`, over what is drawn,
// added to it (the title's too).
void draw_effects_added(IDirect3DDevice9* device, int group, std::int32_t mask);

} // namespace orvane::adv
