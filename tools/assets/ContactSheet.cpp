// Lays every sprite out on one page with its name, rasterised the way the game does it,
// so that a look at one picture shows what is missing, grey or out of style.
// Usage: contact_sheet [sprites folder] [font file] [output png]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 10;
// A cell on the page is kCell wide and kCell + kLabel = 216 px high.
constexpr int kCell = 180;     // px, square cell
constexpr int kPicture = 128;  // px, longest side of a rasterised sprite
constexpr int kLabel = 36;     // px below the picture for the name
constexpr int kFontSize = 13;  // pt

// Run() creates and frees both; the drawing functions just borrow them.
struct Sheet {
  SDL_Surface* page = nullptr;
  TTF_Font* font = nullptr;
};

// Looks at the folder itself and not below it. Directory order is unspecified, so sorting keeps
// each sprite's place the same from run to run.
std::vector<fs::path> ListSprites(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Fits the longer side into the picture box; the rasteriser keeps the aspect ratio.
SDL_Surface* Rasterise(const fs::path& file) {
  // Loaded once just to learn the proportions, then again from the file at the wanted size. The
  // caller owns the returned surface; null means that the sprite could not be loaded.
  SDL_Surface* probe = IMG_Load(file.string().c_str());
  if (!probe) return nullptr;
  bool wide = probe->w >= probe->h;
  SDL_FreeSurface(probe);
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  // The side given as 0 follows from the other: a 64x32 sprite is asked for as 128 by 0 and comes
  // out 128x64.
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(rw, wide ? kPicture : 0, wide ? 0 : kPicture);
  SDL_RWclose(rw);  // the sized loader never closes its source
  return picture;
}

// A two-coloured ground makes transparent parts visible. The pattern counts from the corner of the
// box, so it looks the same in each cell.
void DrawChecker(SDL_Surface* page, const SDL_Rect& box) {
  const int tile = 8;
  for (int y = box.y; y < box.y + box.h; y += tile) {
    for (int x = box.x; x < box.x + box.w; x += tile) {
      bool dark = ((x - box.x) / tile + (y - box.y) / tile) % 2 != 0;
      // Tiles are cut at the right and bottom edge, so a box that is no multiple of 8 is not
      // overdrawn.
      SDL_Rect r{x, y, std::min(tile, box.x + box.w - x), std::min(tile, box.y + box.h - y)};
      SDL_FillRect(
          page, &r,
          dark ? SDL_MapRGB(page->format, 0xC8, 0xDD, 0xE0) : SDL_MapRGB(page->format, 0xE4, 0xF0, 0xF2));
    }
  }
}

void DrawLabel(Sheet& sheet, const std::string& text, int cellX, int cellY) {
  SDL_Color ink{0x26, 0x30, 0x47, 0xFF};
  SDL_Surface* label = TTF_RenderUTF8_Blended_Wrapped(sheet.font, text.c_str(), ink, kCell - 8);
  if (!label) return;
  // The checker box ends at cellY + 140, so the name starts 4 px below it. It is centred by its
  // real width after wrapping.
  SDL_Rect to{cellX + (kCell - label->w) / 2, cellY + kPicture + 16, label->w, label->h};
  SDL_BlitSurface(label, nullptr, sheet.page, &to);
  SDL_FreeSurface(label);
}

bool DrawCell(Sheet& sheet, const fs::path& file, int index) {
  // Index 23 is column 3, row 2: cellX = 540, cellY = 432.
  int cellX = (index % kColumns) * kCell, cellY = (index / kColumns) * (kCell + kLabel);
  SDL_Rect box{cellX + (kCell - kPicture) / 2 - 4, cellY + 4, kPicture + 8, kPicture + 8};
  DrawChecker(sheet.page, box);
  SDL_Surface* picture = Rasterise(file);
  // Drawn before the picture is checked, so a sprite that fails still shows its name under an
  // empty box.
  DrawLabel(sheet, file.stem().string(), cellX, cellY);
  if (!picture) {
    std::fprintf(stderr, "contact_sheet: %s: %s\n", file.string().c_str(), IMG_GetError());
    return false;
  }
  // Centres the shorter side: a 128x64 picture starts 32 px lower within the 128 px area.
  SDL_Rect to{box.x + 4 + (kPicture - picture->w) / 2, box.y + 4 + (kPicture - picture->h) / 2, picture->w,
              picture->h};
  SDL_BlitSurface(picture, nullptr, sheet.page, &to);
  SDL_FreeSurface(picture);
  return true;
}

int Run(const fs::path& sprites, const fs::path& fontFile, const fs::path& output) {
  std::vector<fs::path> files = ListSprites(sprites);
  if (files.empty()) {
    std::fprintf(stderr, "contact_sheet: no .svg files in %s\n", sprites.string().c_str());
    return 1;
  }
  Sheet sheet;
  sheet.font = TTF_OpenFont(fontFile.string().c_str(), kFontSize);
  if (!sheet.font) {
    std::fprintf(stderr, "contact_sheet: font %s: %s\n", fontFile.string().c_str(), TTF_GetError());
    return 1;
  }
  // Rounds up, so 41 files need (41 + 9) / 10 = 5 rows.
  int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
  sheet.page = SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCell, rows * (kCell + kLabel), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(sheet.page, nullptr, SDL_MapRGB(sheet.page->format, 0xFF, 0xFF, 0xFF));
  int failed = 0;
  // A failed sprite is counted and the rest are still drawn.
  for (size_t i = 0; i < files.size(); ++i) failed += DrawCell(sheet, files[i], static_cast<int>(i)) ? 0 : 1;
  int saved = IMG_SavePNG(sheet.page, output.string().c_str());
  if (saved != 0)
    std::fprintf(stderr, "contact_sheet: %s: %s\n", output.string().c_str(), IMG_GetError());
  else
    std::printf("contact_sheet: %zu sprites, %d failed, written to %s\n", files.size(), failed,
                output.string().c_str());
  SDL_FreeSurface(sheet.page);
  TTF_CloseFont(sheet.font);
  // Success needs a saved page and no failed sprite. With failures the page is still written, but
  // the exit code is 1.
  return saved == 0 && failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments go by position, so naming a font requires naming the sprites folder too.
  fs::path sprites = argc > 1 ? argv[1] : TAPWAY_SOURCE_DIR "/content/sprites";
  fs::path font = argc > 2 ? argv[2] : TAPWAY_FONT_FILE;
  fs::path output = argc > 3 ? argv[3] : TAPWAY_SOURCE_DIR "/docs/contact-sheet.png";
  // SDL_Init(0) starts no subsystem, so no display is needed: the page is drawn in memory.
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "contact_sheet: %s\n", SDL_GetError());
    return 1;
  }
  int rc = Run(sprites, font, output);
  // Run() has closed its font by now, as it must before the font library shuts down.
  TTF_Quit();
  SDL_Quit();
  return rc;
}
