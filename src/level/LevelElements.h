#pragma once

// Registers the level elements under their content names, one line each.
void RegisterLevelElements();
