#pragma once
// Skill hit 10 with its rings, wrapped in two rings of white smoke that start 0.2 s into their own
// growth. Laid at once; nothing is kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnSkillHitSmoke(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
