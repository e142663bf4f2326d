/*
 * Draws a straight line as a filled quad of two triangles. The end points are taken as world
 * points or sent through the object's transform, then Draw turns them into pixels and widens the
 * segment to both sides. SortDepth uses the same world points and takes their mean z.
 */
#include "platform/render/LineRenderer.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/backend/RenderBackend.h"

void LineRenderer::Fields(FieldSet<LineRenderer>& f) {
  f.Add("startPoint", &LineRenderer::startPoint);
  f.Add("endPoint", &LineRenderer::endPoint);
  f.Add("width", &LineRenderer::width);
  f.Add("color", &LineRenderer::color);
  f.Add("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::SetPosition(int index, Vec3 point) {
  if (index == 0) startPoint = point;
  if (index == 1) endPoint = point;
}

Vec3 LineRenderer::WorldStart() const {
  return useWorldSpace ? startPoint : GetTransform().TransformPoint(startPoint);
}

Vec3 LineRenderer::WorldEnd() const {
  return useWorldSpace ? endPoint : GetTransform().TransformPoint(endPoint);
}

float LineRenderer::SortDepth() const { return 0.5f * (WorldStart().z + WorldEnd().z); }

void LineRenderer::Draw(DrawContext& ctx) {
  Vec2 a = ctx.ToPixels(WorldStart());
  Vec2 b = ctx.ToPixels(WorldEnd());
  float dx = b.x - a.x;
  float dy = b.y - a.y;
  float len = std::hypot(dx, dy);
  // The pixel length is a divisor below, so lines of almost no length leave here.
  if (len < 1e-3f || width <= 0.0f) return;
  // Half the width, across the line.
  float h = 0.5f * width * ctx.PixelsPerUnit();
  // (-dy, dx) / len is the unit vector across the line. For a line running right with h = 10 the
  // offset is (0, 10), so the quad is 20 pixels thick.
  float nx = -dy / len * h;
  float ny = dx / len * h;
  SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  SDL_Vertex v[4] = {{{a.x + nx, a.y + ny}, c, {0, 0}},
                     {{a.x - nx, a.y - ny}, c, {0, 0}},
                     {{b.x - nx, b.y - ny}, c, {0, 0}},
                     {{b.x + nx, b.y + ny}, c, {0, 0}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(ctx.backend.renderer, nullptr, v, 4, indices, 6);
}
