#pragma once

// How a sprite is drawn: its own picture, or white wherever it is opaque (outlines, shadows).
enum class SpriteVariant { Picture, Silhouette };
