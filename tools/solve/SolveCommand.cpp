/*
 * Runs the solve command: it searches for a level's solution, proves its timing and reports the
 * figures. Run picks the mode: a bare scene, a level with a description file, or else the pool.
 * The first two open a LevelRun session, fill a LevelFigures through SolveAndProve or
 * ProveShipped, print it, write the optional result file and close the session. They return 0 when
 * the level passes, 1 when it does not and 2 when it could not be started.
 */
#include "solve/SolveCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <tuple>

#include "levelrun/FinalStateHash.h"
#include "levelrun/LevelRun.h"
#include "platform/input/InputEventFormat.h"
#include "solve/LevelDescriptionFile.h"
#include "solve/LevelSolver.h"
#include "solve/MarginProof.h"
#include "solve/SolveOptions.h"
#include "solve/SolvePool.h"

namespace {
constexpr int kCentreRadius = 12;
constexpr int kCentrePasses = 2;
// The share of noisy plays that must win: 180 out of 200 just passes.
constexpr double kNoiseTarget = 0.9;

// The figures of one level, as the tool prints them and as --all gathers them.
struct LevelFigures {
  std::string scene;
  bool solved = false;
  MarginReport proof;
  int margin = 3;
  // Tells a tutorial that was tested without its mechanic from one that was not, since
  // ablationSolved is false in both cases.
  bool ablationRun = false;
  bool ablationSolved = false;  // a tutorial beaten without its mechanic: a fault of the level
  // Covers the search, the centring and the ablation. The proof counts its own plays, so the
  // output adds the two.
  int searchPlays = 0;
  double wallSeconds = 0.0;
  std::string note;

  // Solved alone is not enough: the centred solution must win, tolerate the margin on every
  // gesture and withstand the noise. A tutorial that can be beaten without its mechanic fails
  // whatever its proof says.
  bool Passes() const {
    return solved && proof.wins && proof.marginHolds && proof.NoiseSuccess() >= kNoiseTarget &&
           !ablationSolved;
  }
  nlohmann::ordered_json Json() const {
    return {{"scene", scene},
            {"passes", Passes()},
            {"solved", solved},
            {"actions", proof.actions},
            {"narrowestWindow", proof.narrowestWindow},
            {"margin", margin},
            {"marginHolds", proof.marginHolds},
            {"noiseSuccess", proof.NoiseSuccess()},
            {"seconds", proof.seconds},
            {"finalHash", FinalStateHash::Hex(proof.finalHash)},
            {"ablationRun", ablationRun},
            {"ablationSolved", ablationSolved},
            {"plays", searchPlays + proof.plays},
            {"wallSeconds", wallSeconds},
            {"note", note}};
  }
  std::string Line() const {
    // A longer line is cut to 399 characters, which at worst shortens the note at its end.
    char text[400];
    std::snprintf(
        text, sizeof text,
        "%s: %s, %d actions, window %d (needs %d), noise %.3f, %.2f s%s, %d plays, %.1f s%s%s", scene.c_str(),
        Passes() ? "proven" : "FAILED", proof.actions, proof.narrowestWindow, 2 * margin + 1,
        proof.NoiseSuccess(), proof.seconds,
        ablationRun ? (ablationSolved ? ", beaten WITHOUT its mechanic" : ", needs its mechanic") : "",
        searchPlays + proof.plays, wallSeconds, note.empty() ? "" : ": ", note.c_str());
    return text;
  }
};

std::filesystem::path ContentDir(const SolveOptions& o) {
  return o.content.empty() ? TAPWAY_CONTENT_DIR : o.content;
}

// Fields not set here, such as beamWidth and maxFrames, keep the defaults of SolverSettings.
SolverSettings SettingsFor(const SolveOptions& o, const std::vector<std::pair<float, float>>& ranges) {
  SolverSettings s;
  s.startRange = ranges;
  s.maxPlays = o.maxPlays;
  s.trace = o.trace;
  s.without.insert(o.without.begin(), o.without.end());
  return s;
}

// Names the action with the narrowest window, for the level's designer.
std::string Narrowest(const MarginReport& proof, const std::vector<SolveAction>& actions) {
  // There are no windows when the solution lost its unshifted play.
  if (proof.windows.empty()) return "";
  size_t worst = 0;
  for (size_t i = 1; i < proof.windows.size(); ++i)
    if (proof.windows[i].Width() < proof.windows[worst].Width()) worst = i;
  const TimingWindow& w = proof.windows[worst];
  // Gesture i is taken to be action i, which rests on the search returning winners in the order
  // their gestures start. A gesture beyond the list is named by its number only.
  std::string what = worst < actions.size()
                         ? std::string(ActionKindName(actions[worst].kind)) + " (" + actions[worst].why +
                               ") at frame " + std::to_string(actions[worst].frame)
                         : "gesture " + std::to_string(worst + 1);
  return "narrowest: action " + std::to_string(worst + 1) + ", " + what + ", wins from " +
         std::to_string(w.earliest) + " to +" + std::to_string(w.latest) + " frames";
}

// Centres every action of one winner in its window, then proves it.
MarginReport CentreAndProve(const std::string& scene, std::vector<SolveAction>& actions, float halfHeight,
                            const MarginSettings& ms, int& plays) {
  // `plays` receives only the plays spent on centring; those of the proof are in its report. The
  // actions are changed in place, so the caller ends up with the frames that were proven.
  std::vector<int> shift = MarginProof::Centre(scene, ActionInput::Events(actions, halfHeight), kCentreRadius,
                                               kCentrePasses, ms.maxFrames, plays);
  for (size_t i = 0; i < actions.size() && i < shift.size(); ++i) actions[i].frame += shift[i];
  return MarginProof::Prove(scene, ActionInput::Events(actions, halfHeight), ms);
}

// How much better one proof is than another: a passing one first, then the wider window.
bool Better(const MarginReport& a, const MarginReport& b) {
  // Tuples compare from left to right, so a proof that meets margin and noise with a window of 7
  // frames beats one that fails the noise with a window of 9.
  auto rank = [](const MarginReport& r) {
    return std::make_tuple(r.wins, r.marginHolds && r.NoiseSuccess() >= kNoiseTarget, r.narrowestWindow,
                           r.NoiseSuccess());
  };
  return rank(a) > rank(b);
}

// Search, then the proof of each winner found until one passes; the best one is kept.
LevelFigures SolveAndProve(const std::string& scene, const SolverSettings& settings, int margin,
                           const SolveOptions& o, std::vector<SolveAction>& actions, float& halfHeight) {
  LevelFigures f;
  f.scene = scene;
  f.margin = margin;
  SolverResult r = LevelSolver(scene, settings).Solve();
  f.searchPlays = r.plays;
  halfHeight = r.cameraHalfHeight;
  if (!r.solved) {
    f.note = "no solution: " + r.note;
    return f;
  }
  f.solved = true;
  MarginSettings ms;
  ms.margin = margin;
  ms.noiseRuns = o.noiseRuns;
  // The proof gets the same frame limit as the search, so a win in one is not cut short in the
  // other.
  ms.maxFrames = settings.maxFrames;
  bool first = true;
  // Each candidate is a copy, because centring rewrites its frames.
  for (std::vector<SolveAction> candidate : r.alternatives) {
    int plays = 0;
    MarginReport proof = CentreAndProve(scene, candidate, halfHeight, ms, plays);
    f.searchPlays += plays;
    // The first proof is stored whatever its outcome, so that `actions` and f.proof always belong
    // together, even if no candidate passes.
    if (first || Better(proof, f.proof)) {
      f.proof = proof;
      actions = candidate;
    }
    first = false;
    // Passes looks at the best proof so far; once that is good enough, the remaining winners are
    // not worth their plays.
    if (f.Passes()) break;
  }
  if (!f.Passes()) f.note = Narrowest(f.proof, actions);
  return f;
}

// Proves the input file as it stands, with neither search nor centring. An exception from reading
// or playing ends up in the note and leaves the level unsolved.
LevelFigures ProveShipped(const std::string& scene, const std::filesystem::path& input, int margin,
                          const SolveOptions& o) {
  LevelFigures f;
  f.scene = scene;
  f.margin = margin;
  MarginSettings ms;
  ms.margin = margin;
  ms.noiseRuns = o.noiseRuns;
  try {
    f.proof = MarginProof::Prove(scene, InputEventFormat::ReadFile(input), ms);
    f.solved = f.proof.wins;
  } catch (const std::exception& e) {
    f.note = e.what();
  }
  return f;
}

bool OpenSession(const SolveOptions& o) {
  std::string error;
  if (LevelRun::Open(ContentDir(o), o.sceneDirs, error)) return true;
  std::cerr << "solve: " << error << '\n';
  return false;
}

void WriteResult(const SolveOptions& o, const LevelFigures& f) {
  if (o.result.empty()) return;
  std::ofstream(o.result) << f.Json().dump() << '\n';
}

int RunScene(const SolveOptions& o) {
  if (!OpenSession(o)) return 2;
  auto start = std::chrono::steady_clock::now();
  std::vector<SolveAction> actions;
  float halfHeight = 5.0f;
  LevelFigures f = SolveAndProve(o.scene, SettingsFor(o, o.startRanges), o.margin, o, actions, halfHeight);
  f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The file is written for any solution found, even one whose proof falls short; the exit code
  // tells the difference.
  if (f.solved && !o.write.empty())
    std::ofstream(o.write) << ActionInput::FileText(actions, halfHeight,
                                                    "# " + o.scene + ", found by tools/solve\n");
  std::cout << f.Line() << std::endl;
  WriteResult(o, f);
  LevelRun::Close();
  return f.Passes() ? 0 : 1;
}

int RunLevel(const SolveOptions& o) {
  std::string error;
  auto d = LevelDescriptionFile::Read(o.level, error);
  if (!d) {
    std::cerr << "solve: " << error << '\n';
    return 2;
  }
  if (!OpenSession(o)) return 2;
  auto start = std::chrono::steady_clock::now();
  // The option can only raise the level's own requirement: with 3 asked for and 5 required, 5 is
  // used.
  int margin = std::max(o.margin, d->RequiredMargin());
  LevelFigures f;
  if (o.proveOnly) {
    f = ProveShipped(d->SceneName(), d->InputPath(), margin, o);
  } else {
    std::vector<SolveAction> actions;
    float halfHeight = 5.0f;
    f = SolveAndProve(d->SceneName(), SettingsFor(o, d->StartRanges()), margin, o, actions, halfHeight);
    // The level's input file is replaced only if the centred solution wins, though it need not
    // meet the margin or noise targets.
    if (f.solved && f.proof.wins) {
      char header[160];
      std::snprintf(header, sizeof header, "# %s: %d actions, found and proven by tools/solve\n",
                    d->SceneName().c_str(), static_cast<int>(actions.size()));
      std::ofstream(d->InputPath()) << ActionInput::FileText(actions, halfHeight, header);
    }
  }
  auto family = d->TaughtFamily();
  // Searches again with the taught family taken away. This makes sense only once the level is
  // known to be solvable, as a failed search would otherwise prove nothing about the mechanic.
  if (o.ablation && d->IsTutorial() && family && f.solved) {
    SolverSettings without = SettingsFor(o, d->StartRanges());
    without.without.insert(*family);
    // One winner is enough, because only its existence counts and it is not proven.
    without.maxSolutions = 1;
    f.ablationRun = true;
    SolverResult r = LevelSolver(d->SceneName(), without).Solve();
    f.ablationSolved = r.solved;
    f.searchPlays += r.plays;
  }
  // Failing to store the figures is reported but does not change the exit code.
  if (f.proof.wins && !d->WriteMeasured(f.proof, error)) std::cerr << "solve: " << error << '\n';
  f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << f.Line() << std::endl;
  WriteResult(o, f);
  LevelRun::Close();
  return f.Passes() ? 0 : 1;
}
}  // namespace

int SolveCommand::Run(const std::vector<std::string>& args, const std::string& self) {
  std::string error;
  auto o = SolveOptionParser::Parse(args, error);
  if (!o) {
    std::cerr << "solve: " << error << '\n' << SolveOptionParser::Usage();
    return 2;
  }
  // A scene takes precedence if both a scene and a level are given.
  if (!o->scene.empty()) return RunScene(*o);
  if (!o->level.empty()) return RunLevel(*o);
  return SolvePool::Run(*o, self);
}
