#include "platform/render/Screen.h"

// Portrait reference size until a device says otherwise.
int Screen::width = 1080;
int Screen::height = 1920;
