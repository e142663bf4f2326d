/*
 * Turns the program's arguments into LaunchOptions, then checks the paths they name.
 * ParseCommandLine works on text alone and stops at the first error; CheckLaunchPaths takes its
 * result and looks at the file system without creating or opening anything. Both report a problem
 * as one line of text that names the option.
 */
#include "platform/engine/CommandLine.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>

namespace {
// The whole string must be a number in int range: "12x", "+5", " 5" and an empty string all fail.
// out may already have been written when the result is false, as "12x" leaves 12 in it.
bool ParseInt(const std::string& s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ParseSize(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  // Splits at the first x, so "1080x2340" gives 1080 and 2340, while "1080x2340x2" fails because
  // "2340x2" is not a number. Each side must lie within 64 to 8192.
  return ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 8192 &&
         h <= 8192;
}
}  // namespace

std::string UsageText() {
  return "usage: tapway [--headless] [--scene NAME] [--scene-dir DIR] [--frames N] [--fixed-step]\n"
         "              [--input FILE] [--record FILE] [--screenshot FILE [--at FRAME]] [--size WxH]\n"
         "              [--data-dir DIR] [--content DIR] [--report FILE]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  LaunchOptions o;
  ParseResult r;
  // Leaves r.options empty, which is how the caller can tell that parsing failed.
  auto fail = [&](const std::string& e) {
    r.error = e;
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An empty value is no value: --data-dir "" must not fall back to the player's real folder.
    auto value = [&](std::string& out) {
      // A following word that starts with "--" is taken as the next option, so "--scene
      // --headless" reports a missing name. A single dash passes: "-5" reaches the number check
      // and is refused there.
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) return false;
      // Steps over the value so that the loop doesn't read it as an option.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Returns at once with options and error both empty, so callers must look at help before
      // treating empty options as an error. Arguments after it are not read, but a mistake before
      // it is still reported.
      r.help = true;
      return r;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fixed-step") {
      o.fixedStep = true;
    } else if (a == "--frames") {
      if (!value(v) || !ParseInt(v, o.frames) || o.frames < 0)
        return fail("--frames needs a number of frames");
    } else if (a == "--at") {
      if (!value(v) || !ParseInt(v, o.screenshotFrame) || o.screenshotFrame < 0)
        return fail("--at needs a frame number");
    } else if (a == "--size") {
      if (!value(v) || !ParseSize(v, o.width, o.height))
        return fail("--size needs WIDTHxHEIGHT, e.g. 1080x2340");
      o.sizeGiven = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return fail("--scene needs a scene name");
    } else if (a == "--scene-dir") {
      if (!value(v)) return fail("--scene-dir needs a folder");
      // Repeats add up here in the order given; for the other options that take a value, the last
      // one wins.
      o.sceneDirs.push_back(v);
    } else if (a == "--input") {
      if (!value(o.inputFile)) return fail("--input needs a file");
    } else if (a == "--record") {
      if (!value(o.recordFile)) return fail("--record needs a file");
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return fail("--screenshot needs a file");
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return fail("--data-dir needs a folder");
    } else if (a == "--content") {
      if (!value(o.contentDir)) return fail("--content needs a folder");
    } else if (a == "--report") {
      if (!value(o.reportFile)) return fail("--report needs a file");
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  // Rules between options wait until all arguments are read, because the options may come in any
  // order.
  if (o.screenshotFrame >= 0 && o.screenshotFile.empty()) return fail("--at needs --screenshot FILE");
  // Frames count from 0: with --frames 10 the last valid --at is 9. Without --frames there is no
  // end to compare with.
  if (o.screenshotFrame >= 0 && o.frames >= 0 && o.screenshotFrame >= o.frames)
    return fail("--at " + std::to_string(o.screenshotFrame) + " is past the last frame (--frames " +
                std::to_string(o.frames) + ")");
  // A headless run has no window to close, so something else has to end it.
  if (o.headless && o.frames < 0 && o.inputFile.empty())
    return fail("--headless needs --frames N (or --input FILE) so the run ends");
  r.options = o;
  return r;
}

namespace {
namespace fs = std::filesystem;

// Returns an empty string when the folder is usable. The error_code overload makes a failed lookup
// a result instead of an exception.
std::string FolderProblem(const std::string& option, const std::string& dir, bool mayBeMissing) {
  std::error_code ec;
  auto status = fs::status(dir, ec);
  if (!fs::exists(status)) return mayBeMissing ? "" : option + " " + dir + ": no such folder";
  if (!fs::is_directory(status)) return option + " " + dir + ": not a folder";
  return "";
}

std::string InputProblem(const std::string& option, const std::string& file) {
  std::error_code ec;
  auto status = fs::status(file, ec);
  if (!fs::exists(status)) return option + " " + file + ": no such file";
  // Folders, pipes and devices are refused, since only a regular file passes.
  if (!fs::is_regular_file(status)) return option + " " + file + ": not a file";
  if (::access(file.c_str(), R_OK) != 0) return option + " " + file + ": cannot be read";
  return "";
}

// A file the run will write: its folder must exist and take new files, and the file itself, if
// there, must be a writable file. Found now, not after the last frame.
std::string OutputProblem(const std::string& option, const std::string& file) {
  std::error_code ec;
  auto status = fs::status(file, ec);
  if (fs::is_directory(status)) return option + " " + file + ": is a folder";
  // For an existing file only its own write permission matters; the folder is not checked.
  if (fs::exists(status))
    return ::access(file.c_str(), W_OK) == 0 ? "" : option + " " + file + ": cannot be written";
  fs::path folder = fs::path(file).parent_path();
  // A bare name such as "shot.png" has no parent path and lands in the current folder.
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec))
    return option + " " + file + ": the folder " + folder.string() + " does not exist";
  // Creating a file in a folder takes both write and search permission on it.
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return option + " " + file + ": the folder cannot be written to";
  return "";
}
}  // namespace

std::string CheckLaunchPaths(const LaunchOptions& o) {
  std::vector<std::string> problems;
  // Only the data folder may be missing; the content and scene folders must exist.
  if (!o.dataDir.empty()) problems.push_back(FolderProblem("--data-dir", o.dataDir, true));
  if (!o.contentDir.empty()) problems.push_back(FolderProblem("--content", o.contentDir, false));
  for (const auto& dir : o.sceneDirs) problems.push_back(FolderProblem("--scene-dir", dir, false));
  if (!o.inputFile.empty()) problems.push_back(InputProblem("--input", o.inputFile));
  if (!o.recordFile.empty()) problems.push_back(OutputProblem("--record", o.recordFile));
  if (!o.screenshotFile.empty()) problems.push_back(OutputProblem("--screenshot", o.screenshotFile));
  if (!o.reportFile.empty()) problems.push_back(OutputProblem("--report", o.reportFile));
  // Checks that passed left empty strings in the list, so the first non-empty one is reported, in
  // the order above.
  for (const auto& p : problems)
    if (!p.empty()) return p;
  return "";
}
