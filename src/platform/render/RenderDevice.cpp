/*
 * Sets up an SDL renderer over either a window or a memory surface, then brackets the drawing of
 * each frame with BeginFrame and Present. Both factories build the back end first, call Adopt for
 * the shared settings and the sprite cache, and publish the size and the current device last, so a
 * throw part way leaves those globals as they were. Whether a screenshot is written at once or
 * held for the next Present depends on inFrame_ and on the kind of device.
 */
#include "platform/render/RenderDevice.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/render/backend/SoftwareBlit.h"
#include "platform/render/backend/SpriteCache.h"

// Does not own the device: the latest factory call to succeed sets it, and the caller holds the
// unique_ptr.
RenderDevice* RenderDevice::current_ = nullptr;

namespace {
// Call this straight after the SDL call that failed, because a later SDL failure replaces the
// message it reads.
std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// The largest window with the phone's aspect that fits the usable desktop.
SDL_Point FitToDesktop(int width, int height) {
  SDL_Rect usable{0, 0, width, height};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {width, height};
  // The 1.0 keeps a small screen from being enlarged. A 1080x1920 request on a 1920x960 usable
  // area takes min(1, 1.78, 0.5) and becomes 540x960.
  float scale = std::min({1.0f, usable.w / static_cast<float>(width), usable.h / static_cast<float>(height)});
  return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

// A desktop Linux without a DRM device has no GPU: OpenGL would only load a software
// rasteriser (over 70 MB) to do what SDL's own renderer does faster.
bool HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code e;
  // With the error code passed in, a missing /dev/dri gives an empty loop instead of an exception,
  // and the answer is false.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", e))
    if (entry.path().filename().string().rfind("card", 0) == 0 ||
        entry.path().filename().string().rfind("renderD", 0) == 0)
      return true;
  return false;
#else
  return true;
#endif
}

// An OpenGL renderer whose driver rasterises on the CPU (Mesa's llvmpipe, softpipe, swrast).
bool DrawsOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // The driver name is checked first because glGetString means something only while an OpenGL
  // context exists. The prefix test also accepts names such as opengles2.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned kGlRenderer = 0x1F01;
  const char* name = glGetString ? reinterpret_cast<const char*>(glGetString(kGlRenderer)) : nullptr;
  if (!name) return false;
  std::string n(name);
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
         n.find("swrast") != std::string::npos;
}
}  // namespace

RenderDevice::RenderDevice(int width, int height)
    : backend_(std::make_unique<RenderBackend>()), width_(width), height_(height) {
  if (width <= 0 || height <= 0)
    throw std::runtime_error("screen size must be positive, got " + std::to_string(width) + "x" +
                             std::to_string(height));
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindow(int width, int height, bool vsync) {
  // The unique_ptr owns the device from here on, so a throw further down runs the destructor,
  // which skips handles that are null.
  std::unique_ptr<RenderDevice> d(new RenderDevice(width, height));
  RenderBackend& b = *d->backend_;
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("SDL video");
  // A software renderer presents its window surface directly, not through a GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Point size = FitToDesktop(width, height);
  b.window = SDL_CreateWindow("Tapway", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_SHOWN);
  if (!b.window) throw SdlFailure("window");
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  // Tries up to three renderers in turn: an accelerated one if there is a graphics device, SDL's
  // software one if that fails or turns out to draw on the CPU, and last whichever driver SDL
  // picks.
  b.renderer = HasGraphicsDevice() ? SDL_CreateRenderer(b.window, -1, flags) : nullptr;
  if (!b.renderer || DrawsOnTheCpu(b.renderer)) {
    // OpenGL without a GPU is a slower, larger software renderer: use SDL's own.
    SDL_DestroyRenderer(b.renderer);
    b.renderer = SDL_CreateRenderer(b.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!b.renderer) b.renderer = SDL_CreateRenderer(b.window, -1, 0);
  if (!b.renderer) throw SdlFailure("renderer");
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(b.renderer, &info) == 0) Log::Info(std::string("Renderer: ") + info.name);
  // Everything draws in the phone's pixels; SDL scales to the window and maps
  // mouse positions back to them.
  SDL_RenderSetLogicalSize(b.renderer, width, height);
  d->Adopt();
  Screen::width = width;
  Screen::height = height;
  current_ = d.get();
  return d;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(int width, int height) {
  std::unique_ptr<RenderDevice> d(new RenderDevice(width, height));
  RenderBackend& b = *d->backend_;
  // ARGB8888: the layout SDL's software blitter has its fast blending paths for.
  b.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!b.surface) throw SdlFailure("off-screen surface");
  b.renderer = SDL_CreateSoftwareRenderer(b.surface);
  if (!b.renderer) throw SdlFailure("software renderer");
  // Lets SoftwareBlit write into this surface's memory directly. CreateWindow registers no such
  // target.
  SoftwareBlit::SetTarget(b.renderer, b.surface);
  d->Adopt();
  Screen::width = width;
  Screen::height = height;
  current_ = d.get();
  return d;
}

RenderDevice::~RenderDevice() {
  // A device created later may have taken over current_, which must then survive this one's end.
  if (current_ == this) current_ = nullptr;
  // Teardown goes from user to used: the cached textures, the renderer they belong to, then the
  // surface or window it draws on. ForgetTarget comes before the surface is freed, or SoftwareBlit
  // would keep a dangling pointer.
  sprites_.reset();
  if (backend_->renderer) SoftwareBlit::ForgetTarget(backend_->renderer);
  if (backend_->renderer) SDL_DestroyRenderer(backend_->renderer);
  if (backend_->surface) SDL_FreeSurface(backend_->surface);
  if (backend_->window) SDL_DestroyWindow(backend_->window);
}

bool RenderDevice::IsOffscreen() const { return backend_->window == nullptr; }

void RenderDevice::Adopt() {
  SDL_SetRenderDrawBlendMode(backend_->renderer, SDL_BLENDMODE_BLEND);
  // SDL reads this hint when a texture is created, so it is set before the sprite cache can make
  // one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  sprites_ = std::make_unique<SpriteCache>(backend_->renderer);
}

void RenderDevice::BeginFrame(Color clear) {
  // Clamps, then rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1.5 becomes 255.
  auto c = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(backend_->renderer, c(clear.r), c(clear.g), c(clear.b), 255);
  // False means this renderer is not the registered software target, so SDL has to clear it. The
  // clear colour's own alpha is ignored in both paths.
  if (!SoftwareBlit::Clear(backend_->renderer, {c(clear.r), c(clear.g), c(clear.b), 255}))
    SDL_RenderClear(backend_->renderer);
  inFrame_ = true;
}

void RenderDevice::Present() {
  if (!pendingScreenshot_.empty()) {
    WriteScreenshot(pendingScreenshot_);
    pendingScreenshot_.clear();
  }
  SDL_RenderPresent(backend_->renderer);
  inFrame_ = false;
}

bool RenderDevice::Screenshot(const std::string& path) {
  // An off-screen surface keeps its pixels after Present, so it can be read between frames too.
  if (inFrame_ || IsOffscreen()) return WriteScreenshot(path);
  // True here means only that the request is queued; another request before the next Present
  // replaces this path.
  pendingScreenshot_ = path;  // a window's back buffer is gone after presenting
  return true;
}

void RenderDevice::SetVSync(bool on) { SDL_RenderSetVSync(backend_->renderer, on ? 1 : 0); }

bool RenderDevice::WriteScreenshot(const std::string& path) const {
  // A window reads back at its real pixel size, which may be smaller than the phone's.
  float sx = 1.0f, sy = 1.0f;
  // The scale follows from the logical size set in CreateWindow: a 1080 pixel wide screen in a 540
  // pixel wide window gives 0.5, so w is 540.
  if (backend_->window) SDL_RenderGetScale(backend_->renderer, &sx, &sy);
  int w = std::max(1, static_cast<int>(width_ * sx + 0.5f));
  int h = std::max(1, static_cast<int>(height_ * sy + 0.5f));
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(backend_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                 shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Error("Screenshot " + path + " failed: " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

Color RenderDevice::ReadPixel(int x, int y) const {
  // Zeroed first because a read that fails or lies outside the picture writes nothing; the caller
  // then gets transparent black.
  Uint8 p[4] = {0, 0, 0, 0};
  SDL_Rect r{x, y, 1, 1};
  SDL_RenderReadPixels(backend_->renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}
