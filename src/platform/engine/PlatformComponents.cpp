/*
 * Hands the work to one registration function per subsystem; sound has a single component, so it
 * is registered here directly.
 */
#include "platform/engine/PlatformComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/FieldSet.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"

void RegisterPlatformComponents() {
  RegisterRenderComponents();
  RegisterPhysicsComponents();
  RegisterComponent<AudioSource>("AudioSource");
  RegisterUiComponents();
}
