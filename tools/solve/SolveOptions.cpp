/*
 * Turns the command line into a SolveOptions, or into nullopt plus an error text. Parse walks the
 * arguments once, leaning on ParseInt, ParseRange and FamilyNamed to check values, and stops at
 * the first mistake. Along the way it sorts options into those that concern this process alone and
 * those copied word for word into passOn, which SolvePool appends to a worker's command line. The
 * choice between scene, level and folder is checked last, once the arguments have been read.
 */
#include "solve/SolveOptions.h"

#include <map>

namespace {
// The whole string has to be the number: stoi reads "12x" as 12 but sets used to 2, which differs
// from the size 3, so it is refused. Empty text and numbers too large for int make stoi throw,
// which also ends in false.
bool ParseInt(const std::string& s, int& out) {
  try {
    size_t used = 0;
    out = std::stoi(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

// Splits at the first colon, so "0.5:1.25" gives {0.5, 1.25}. Equal ends are accepted as a range
// of one point, while "2:1" is refused because the low end must come first.
bool ParseRange(const std::string& s, std::pair<float, float>& out) {
  size_t colon = s.find(':');
  if (colon == std::string::npos) return false;
  try {
    out = {std::stof(s.substr(0, colon)), std::stof(s.substr(colon + 1))};
    return out.first <= out.second;
  } catch (...) {
    return false;
  }
}
}  // namespace

// The words accepted by --without. Usage repeats them by hand, so a new one has to be added in
// both places.
std::optional<ActionFamily> SolveOptionParser::FamilyNamed(const std::string& name) {
  static const std::map<std::string, ActionFamily> names{{"start-drag", ActionFamily::StartDrag},
                                                         {"tap", ActionFamily::SignTap},
                                                         {"rotating", ActionFamily::RotatingSign},
                                                         {"sticky", ActionFamily::StickySign},
                                                         {"swipe", ActionFamily::SignSwipe},
                                                         {"swipe-move", ActionFamily::SignSwipeMove},
                                                         {"swipe-sticky", ActionFamily::SignSwipeSticky},
                                                         {"teleporter", ActionFamily::Teleporter},
                                                         {"top", ActionFamily::Top},
                                                         {"water", ActionFamily::Water},
                                                         {"hook", ActionFamily::Hook}};
  auto it = names.find(name);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

const char* SolveOptionParser::Usage() {
  return "usage: solve --scene NAME [--scene-dir DIR] [--start LO:HI] [--start2 LO:HI] [--write FILE]\n"
         "       solve --level levels/sp/NNN.json\n"
         "       solve --all levels [--jobs N] [--from N] [--to N] [--mode sp|coop]\n"
         "options: --summary FILE  --content DIR  --margin FRAMES  --noise-runs N  --max-plays N  "
         "--prove-only  --no-ablation\n"
         "         --without "
         "start-drag|tap|rotating|sticky|swipe|swipe-move|swipe-sticky|teleporter|top|water|hook\n";
}

std::optional<SolveOptions> SolveOptionParser::Parse(const std::vector<std::string>& args,
                                                     std::string& error) {
  SolveOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i onto it, so the loop's own increment then
    // steps past the value. When nothing follows, it sets the error and leaves i alone.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    bool ok = true;
    bool passed = true;  // handed on to the workers of --all
    if (a == "--trace") {
      o.trace = true;
    } else if (a == "--prove-only") {
      o.proveOnly = true;
    } else if (a == "--no-ablation") {
      o.ablation = false;
    } else if (a == "--scene") {
      ok = value(o.scene);
      passed = false;
    } else if (a == "--level" && (ok = value(v))) {
      o.level = v;
      passed = false;
    } else if (a == "--all" && (ok = value(v))) {
      o.all = v;
      passed = false;
    } else if (a == "--scene-dir" && (ok = value(v))) {
      o.sceneDirs.emplace_back(v);
    } else if (a == "--content" && (ok = value(v))) {
      o.content = v;
    } else if (a == "--write" && (ok = value(v))) {
      o.write = v;
      passed = false;
    } else if (a == "--summary" && (ok = value(v))) {
      o.summary = v;
      passed = false;
    } else if (a == "--result" && (ok = value(v))) {
      o.result = v;
      passed = false;
    } else if ((a == "--start" || a == "--start2") && (ok = value(v))) {
      std::pair<float, float> r;
      if (!ParseRange(v, r)) error = a + " wants LOW:HIGH, not " + v;
      // Slot 0 belongs to --start and slot 1 to --start2, in whichever order they come. Growing
      // the list fills new slots with r, so --start2 1:2 alone gives {1:2, 1:2}; a later --start
      // 3:4 changes only the first. The max keeps --start from cutting off a second range already
      // given.
      o.startRanges.resize(std::max<size_t>(o.startRanges.size(), a == "--start" ? 1 : 2), r);
      o.startRanges[a == "--start" ? 0 : 1] = r;
      passed = false;
    } else if (a == "--without" && (ok = value(v))) {
      auto f = FamilyNamed(v);
      if (!f)
        error = "--without: no kind of action named " + v;
      else
        o.without.push_back(*f);
    } else if ((a == "--margin" || a == "--noise-runs" || a == "--max-plays" || a == "--jobs" ||
                a == "--from" || a == "--to") &&
               (ok = value(v))) {
      int n = 0;
      if (!ParseInt(v, n) || n < 0) error = a + " wants a whole number, not " + v;
      (a == "--margin"       ? o.margin
       : a == "--noise-runs" ? o.noiseRuns
       : a == "--max-plays"  ? o.maxPlays
       : a == "--jobs"       ? o.jobs
       : a == "--from"       ? o.from
                             : o.to) = n;
      // These three steer the pool itself. With --all levels --jobs 4 --margin 5, passOn ends up
      // as just --margin and 5.
      passed = a != "--jobs" && a != "--from" && a != "--to";
    } else if (a == "--mode" && (ok = value(o.mode))) {
      if (o.mode != "sp" && o.mode != "coop") error = "--mode is sp or coop";
      passed = false;
    } else if (ok) {
      error = "unknown option " + a;
    }
    // Checked after each option, so values stored by a branch that also set an error never reach
    // the caller.
    if (!ok || !error.empty()) return std::nullopt;
    if (passed) {
      o.passOn.push_back(a);
      if (!v.empty()) o.passOn.push_back(v);
    }
  }
  // Each non-empty target counts as 1, so the sum is 0 when none is given and 2 or more when they
  // are mixed.
  int modes = !o.scene.empty() + !o.level.empty() + !o.all.empty();
  if (modes != 1) {
    error = "give exactly one of --scene, --level and --all";
    return std::nullopt;
  }
  return o;
}
