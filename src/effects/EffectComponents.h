#pragma once

// Registers the visual effects under their content names, one line each.
void RegisterEffectComponents();
