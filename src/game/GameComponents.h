#pragma once

// Registers every component of the game itself under its content name, one
// table per subsystem.
void RegisterGameComponents();
