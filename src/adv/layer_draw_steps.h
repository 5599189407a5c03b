#pragma once
// The special draws of plane layers that DrawLayers hands a layer to.
#include "adv/scenario_layers.h"

namespace orvane::adv {

// A colour layer with a mosaic shows the screen under it in blocks: true when it was drawn.
bool DrawMosaic(CLayer& layer);
// A plane layer with a rule texture, drawn through its transition.
void DrawRuleLayer(layer_entry_t& entry, IDirect3DDevice9* device);

} // namespace orvane::adv
