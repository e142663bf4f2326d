#include "game/GameComponents.h"

#include "platform/content/FieldSet.h"

void RegisterGameComponents() {}
