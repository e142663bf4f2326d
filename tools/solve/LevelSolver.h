#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solve/LevelProbe.h"
#include "solve/SolveAction.h"

// Kinds of action, so a tutorial can be solved with its own kind taken away.
enum class ActionFamily {
  StartDrag,        // launching from anywhere but where the character stands
  SignTap,          // taps on plain signs
  RotatingSign,     // taps on rotating signs
  StickySign,       // taps that stick to and leave sticky signs
  SignSwipe,        // swipes on swipe signs
  SignSwipeMove,    // swipes on swipe-moving signs
  SignSwipeSticky,  // taps and swipes on sticky swipe signs
  Teleporter,
  Top,
  Water,
  Hook,
};

struct SolverSettings {
  // Per role, the x range the launch drag may leave the character in; a role
  // without one launches where it stands.
  std::vector<std::pair<float, float>> startRange;
  int maxFrames = 60 * 90;  // a play that has not ended by then counts as lost
  int maxPlays = 4000;      // the search gives up after this many plays
  int beamWidth = 48;       // plays kept per number of actions, the furthest first
  int maxActions = 40;
  int minGap = 12;  // frames between two actions of one character
  std::set<ActionFamily> without;
  bool trace = false;    // one line per play on stderr
  int maxSolutions = 3;  // winners gathered among the plays with the fewest actions
};

struct SolverResult {
  bool solved = false;
  std::vector<SolveAction> actions;                    // the first winner, in the order its gestures start
  std::vector<std::vector<SolveAction>> alternatives;  // every winner found, the first included
  int plays = 0;
  float cameraHalfHeight = 5.0f;
  std::string note;  // why it failed
};

// Finds a winning input for a level by playing it through the game: breadth
// first by the number of actions, each play branching only at the moments
// where an input can act (LevelProbe), with a table of visited state cells so
// that plays which meet an earlier play are not followed twice.
class LevelSolver {
 public:
  LevelSolver(std::string scene, SolverSettings settings);
  // Searches with the plain branching first and, if that finds nothing,
  // again with the timing of plain taps split finer.
  SolverResult Solve();

 private:
  SolverResult Search(int fineSlots);
  struct Window {
    int role = 1;
    Chance chance;
    int first = 0;
    int last = 0;
    int episodeIndex = 0;  // how many windows of the same chance came just before it (slots)
  };
  struct Node {
    std::vector<SolveAction> actions;
    std::vector<Window> windows;  // after the last action
    double progress = 0.0;
    bool won = false;
    bool converged = false;
  };
  void Trace(const Node& node) const;

  Node Evaluate(std::vector<SolveAction> actions, int id, int fineSlots);
  std::vector<SolveAction> Next(const Node& node, int fineSlots) const;
  void AddCandidates(const Window& w, int earliest, int fineSlots, std::vector<SolveAction>& out) const;
  void AddLaunches(const Window& w, int earliest, int fineSlots, std::vector<SolveAction>& out) const;
  bool Allowed(ActionFamily family) const { return !settings_.without.contains(family); }
  int EarliestAfter(const std::vector<SolveAction>& actions, int role) const;

  std::string scene_;
  SolverSettings settings_;
  std::unordered_map<uint64_t, int> visited_;  // cell → the play that reached it first
  std::vector<float> standX_{0.0f, 0.0f};      // where each role stands at the start
  float cameraHalfHeight_ = 5.0f;
  int plays_ = 0;
};
