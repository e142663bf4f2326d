#pragma once

// Registers the drawing components under their content names: Camera,
// SpriteRenderer, PointLight2D, ParticleSystem, LineRenderer, SpriteOutline.
// Safe to call more than once.
void RegisterRenderComponents();
