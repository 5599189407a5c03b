#pragma once
// The size curve of the light pillars: open in the first 5 % of the life, hold until 70 %, then
// close over the last 30 %.
float EaseSnapHoldFade(double x);
