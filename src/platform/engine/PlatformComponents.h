#pragma once

// Registers every engine component (drawing, physics, sound, UI) under its content name.
void RegisterPlatformComponents();
