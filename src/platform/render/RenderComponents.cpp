/*
 * Binds each drawing component type to a name string through the RegisterComponent template; the
 * string is separate from the class name, so renaming a class here leaves the registered name as
 * it was.
 */
#include "platform/render/RenderComponents.h"

#include "platform/content/FieldSet.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PointLight2D.h"
#include "platform/render/SpriteOutline.h"
#include "platform/render/SpriteRenderer.h"

void RegisterRenderComponents() {
  RegisterComponent<Camera>("Camera");
  RegisterComponent<SpriteRenderer>("SpriteRenderer");
  RegisterComponent<PointLight2D>("PointLight2D");
  RegisterComponent<ParticleSystem>("ParticleSystem");
  RegisterComponent<LineRenderer>("LineRenderer");
  RegisterComponent<SpriteOutline>("SpriteOutline");
}
