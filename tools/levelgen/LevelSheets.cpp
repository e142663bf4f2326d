// The pictures of docs/levels.md:
//   level_sheets plot LEVELS_DIR OUT.png         difficulty across the campaign, from the descriptions
//   level_sheets sheet OUT.png SHOT.png...       level screenshots side by side, each with its file name
// Difficulty of a level: its actions x 25 / its narrowest timing window in frames (25 is the
// widest window the solver measures). Until the solver has measured the window, the level is an
// open mark at its number of actions, the least it can score.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr int kPlotWidth = 1600, kPlotHeight = 700;
// The margins leave 1480 x 560 pixels for the curve.
constexpr int kLeft = 90, kRight = 30, kTop = 60, kBottom = 80;
// With its label strip a cell is 216 x 412; ten in a row make a sheet 2160 pixels wide.
constexpr int kShotWidth = 216, kShotHeight = 384, kShotLabel = 28, kShotColumns = 10;

constexpr double kWidestWindow = 25;

struct LevelPoint {
  int number;
  bool coop;
  int chapter;
  double difficulty;
  bool measured;  // the narrowest window is known
};

// A missing key or a value that is not a number gives 0, which PointOf takes as not measured.
double NumberIn(const nlohmann::json& m, const char* key) {
  return m.contains(key) && m[key].is_number() ? m[key].get<double>() : 0;
}

// `d` must hold an integer "number" and "chapter"; only "measured" may be absent.
LevelPoint PointOf(const nlohmann::json& d, bool coop) {
  LevelPoint p{d["number"].get<int>(), coop, d["chapter"].get<int>(), 0, false};
  if (!d.contains("measured")) return p;
  double actions = NumberIn(d["measured"], "actions"), window = NumberIn(d["measured"], "narrowestWindow");
  p.measured = window > 0;
  // Six actions with a window of 10 frames score 6 x 25 / 10 = 15. Without a window the score is
  // 6, the same as for the widest window.
  p.difficulty = p.measured ? actions * kWidestWindow / window : actions;
  return p;
}

std::vector<LevelPoint> ReadLevels(const fs::path& dir) {
  std::vector<LevelPoint> out;
  for (const char* mode : {"sp", "coop"}) {
    if (!fs::is_directory(dir / mode)) continue;
    for (const auto& e : fs::directory_iterator(dir / mode)) {
      if (e.path().extension() != ".json") continue;
      out.push_back(PointOf(nlohmann::json::parse(std::ifstream(e.path())), std::string(mode) == "coop"));
    }
  }
  // A directory is listed in no fixed order. Sorting puts single player before co-op, each by
  // number, and Plot relies on this to find runs of one chapter and mode.
  std::sort(out.begin(), out.end(), [](const LevelPoint& a, const LevelPoint& b) {
    return a.coop != b.coop ? b.coop : a.number < b.number;
  });
  return out;
}

// The packed value depends on the surface's pixel format, so it is made for the surface it will be
// drawn on.
Uint32 Rgb(SDL_Surface* s, int r, int g, int b) { return SDL_MapRGB(s->format, r, g, b); }

void Fill(SDL_Surface* s, int x, int y, int w, int h, Uint32 c) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(s, &r, c);
}

// `y` is the top of the text and `x` its left edge, or its middle when centred. If the text cannot
// be rendered, the label is left out.
void Text(SDL_Surface* s, TTF_Font* font, const std::string& text, int x, int y, SDL_Color c,
          bool centred = false) {
  SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), c);
  if (!t) return;
  SDL_Rect r{centred ? x - t->w / 2 : x, y, t->w, t->h};
  SDL_BlitSurface(t, nullptr, s, &r);
  SDL_FreeSurface(t);
}

// Paints from back to front, bands, grid, dots and then the mean line, since each fill covers what
// lies under it.
int Plot(const fs::path& levels, const fs::path& out, TTF_Font* font) {
  std::vector<LevelPoint> points = ReadLevels(levels);
  if (points.empty()) return 1;
  double top = 0;
  for (const auto& p : points) top = std::max(top, p.difficulty);
  // Leaves a tenth of headroom, so a highest score of 20 gives a scale up to 22. The floor of 1
  // keeps py from dividing by zero when every score is 0.
  top = std::max(1.0, top * 1.1);
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, kPlotWidth, kPlotHeight, 32, SDL_PIXELFORMAT_RGBA32);
  Fill(page, 0, 0, kPlotWidth, kPlotHeight, Rgb(page, 255, 255, 255));
  int w = kPlotWidth - kLeft - kRight, h = kPlotHeight - kTop - kBottom;
  int n = static_cast<int>(points.size());
  // n levels have n - 1 gaps, so the last one lands on the right edge; the max covers a single
  // level. Multiplying before dividing keeps the integer rounding from adding up.
  auto px = [&](int i) { return kLeft + i * w / std::max(1, n - 1); };
  // Pixel rows grow downwards, so the height is subtracted: half of `top` falls on row 60 + 560 -
  // 280 = 340.
  auto py = [&](double d) { return kTop + h - static_cast<int>(d / top * h); };
  SDL_Color ink{38, 48, 71, 255};
  // chapters as alternating bands
  for (int i = 0, band = 0; i < n; ++band) {
    // `j` ends one past the chapter's last level. A change of mode ends the band too, so equal
    // chapter numbers in the two modes stay apart.
    int j = i;
    while (j < n && points[j].chapter == points[i].chapter && points[j].coop == points[i].coop) ++j;
    // The extra pixel keeps a chapter of one level from having no width.
    if (band % 2) Fill(page, px(i), kTop, px(j - 1) - px(i) + 1, h, Rgb(page, 236, 244, 246));
    Text(page, font, std::to_string(points[i].chapter), (px(i) + px(j - 1)) / 2, kTop + h + 6, ink, true);
    i = j;
  }
  for (int k = 0; k <= 4; ++k) {
    double v = top * k / 4;
    Fill(page, kLeft, py(v), w, 1, Rgb(page, 200, 214, 218));
    char label[16];
    std::snprintf(label, sizeof label, "%.1f", v);
    Text(page, font, label, 20, py(v) - 9, ink);
  }
  // each level a dot, and the mean of the ten around it as a line
  for (int i = 0; i < n; ++i) {
    Uint32 c = points[i].coop ? Rgb(page, 214, 96, 160) : Rgb(page, 42, 159, 216);
    int x = px(i), y = py(points[i].difficulty);
    Fill(page, x - 3, y - 3, 7, 7, c);
    // A white centre in the 7-pixel dot makes the open mark.
    if (!points[i].measured) Fill(page, x - 1, y - 1, 3, 3, Rgb(page, 255, 255, 255));
  }
  int measured = 0;
  for (const auto& p : points) measured += p.measured;
  // The line follows the measured levels once there are any; open marks are only a floor.
  auto counts = [&](const LevelPoint& p) { return p.measured || measured == 0; };
  // -1 means there is no mean to join to. A real row is never above kTop, so the two cannot be
  // confused.
  int prevY = -1;
  for (int i = 0; i < n; ++i) {
    double sum = 0;
    int count = 0;
    // Spans i - 5 to i + 4 and is cut at the ends: the first level averages at most five. Levels
    // of the other mode or without a measurement are skipped, so the mean may rest on fewer than
    // ten.
    for (int j = std::max(0, i - 5); j < std::min(n, i + 5); ++j)
      if (points[j].coop == points[i].coop && counts(points[j])) sum += points[j].difficulty, ++count;
    // Breaks the line here instead of dividing by zero; it starts afresh at the next mean.
    if (count == 0) {
      prevY = -1;
      continue;
    }
    int y = py(sum / count);
    // Each step is a filled box spanning the old and new heights, at least 2 pixels each way so
    // that flat or crowded stretches still show. The line is not carried from one mode into the
    // other.
    if (prevY >= 0 && i > 0 && points[i].coop == points[i - 1].coop)
      Fill(page, px(i - 1), std::min(prevY, y), std::max(2, px(i) - px(i - 1)), std::abs(y - prevY) + 2,
           Rgb(page, 38, 48, 71));
    prevY = y;
  }
  Text(
      page, font,
      "Difficulty = actions x 25 / narrowest window (frames). Blue: single player, pink: co-op; open: window "
      "not measured (" +
          std::to_string(n - measured) + " of " + std::to_string(n) + "); line: mean of ten measured",
      kLeft, 16, ink);
  Text(page, font, "level (chapter numbers below)", kLeft + w / 2, kPlotHeight - 34, ink, true);
  int rc = IMG_SavePNG(page, out.string().c_str());
  SDL_FreeSurface(page);
  return rc == 0 ? 0 : 1;
}

int Sheet(const fs::path& out, const std::vector<fs::path>& shots, TTF_Font* font) {
  // Rounds up, so 21 shots take (21 + 9) / 10 = 3 rows.
  int rows = (static_cast<int>(shots.size()) + kShotColumns - 1) / kShotColumns;
  int cellH = kShotHeight + kShotLabel;
  SDL_Surface* page =
      SDL_CreateRGBSurfaceWithFormat(0, kShotColumns * kShotWidth, rows * cellH, 32, SDL_PIXELFORMAT_RGBA32);
  Fill(page, 0, 0, page->w, page->h, Rgb(page, 255, 255, 255));
  for (size_t i = 0; i < shots.size(); ++i) {
    SDL_Surface* shot = IMG_Load(shots[i].string().c_str());
    int x = static_cast<int>(i % kShotColumns) * kShotWidth, y = static_cast<int>(i / kShotColumns) * cellH;
    // A picture that cannot be loaded leaves its cell white but keeps its place and label, so the
    // others do not shift.
    if (shot) {
      // Scales the shot to 212 x 380 whatever its own proportions, with a 2-pixel border.
      SDL_Rect dst{x + 2, y + 2, kShotWidth - 4, kShotHeight - 4};
      SDL_BlitScaled(shot, nullptr, page, &dst);
      SDL_FreeSurface(shot);
    }
    Text(page, font, shots[i].stem().string(), x + kShotWidth / 2, y + kShotHeight,
         SDL_Color{38, 48, 71, 255}, true);
  }
  int rc = IMG_SavePNG(page, out.string().c_str());
  SDL_FreeSurface(page);
  return rc == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: level_sheets plot LEVELS_DIR OUT.png | sheet OUT.png SHOT.png...\n");
    return 2;
  }
  // No subsystem is started, as the drawing is done on surfaces in memory without a window.
  SDL_Init(0);
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(TAPWAY_FONT_FILE, 18);
  if (!font) {
    std::fprintf(stderr, "level_sheets: no font %s\n", TAPWAY_FONT_FILE);
    return 2;
  }
  std::string what = argv[1];
  // Stays 2, as for a usage error, when the first word is neither command. The output is the
  // second path for "plot" but the first for "sheet".
  int rc = 2;
  if (what == "plot") rc = Plot(argv[2], argv[3], font);
  if (what == "sheet") rc = Sheet(argv[2], std::vector<fs::path>(argv + 3, argv + argc), font);
  // The font must be closed while SDL_ttf is still running.
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_Quit();
  return rc;
}
