/*
 * Looks for a winning list of actions by playing the level again from frame 0 for each list it
 * tries. Solve runs Search with coarse timing and, if that fails with budget left, once more with
 * finer timing. Search grows lists by one action per round: Evaluate plays a list and records the
 * windows after its last action, and Next turns those windows into the actions to append. The
 * plays share visited_, plays_, standX_ and cameraHalfHeight_. The empty play has to come first,
 * because it measures the camera and the standing positions that later launches are built from.
 */
#include "solve/LevelSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "levelrun/LevelRun.h"
#include "platform/core/SceneManager.h"

namespace {
constexpr int kSettleFrames = 8;  // an action shows in the character's state by then
constexpr int kCellEvery = 6;     // frames between two looks at the visited table
constexpr int kCellBucket = 15;   // frames that count as the same moment
constexpr int kStallFrames =
    150;                       // every character resting this long after the last action: nothing more comes
constexpr int kNarrowest = 3;  // frames a window must last to be worth an action
constexpr int kOtherRoleGap = 4;  // frames between actions of different characters
constexpr int kLaunchLead = 15;   // frames of rest before a launch
constexpr int kLaunchLater = 40;  // a second, later launch moment for levels that move
constexpr int kStartSamples = 5;  // launch positions tried across a start range
constexpr int kTopSectorsTried = 12;
constexpr int kWaterSlotsTried = 6;
constexpr int kReleaseSlotsTried = 5;
constexpr int kHookSlotsTried = 8;
constexpr int kFineSlotFrames = 8;
constexpr int kFineLaunchStep = 15;
constexpr int kFineLaunchSpan = 240;

// The result depends on the order of the calls, so the cells of role 1 and role 2 swapped give
// another key.
void MixInto(uint64_t& h, uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

// Other fields of the chance may differ: such windows still belong to one episode and are told
// apart by episodeIndex.
bool SameEpisode(const Chance& a, const Chance& b) { return a.kind == b.kind && a.object == b.object; }

constexpr std::array<ActionKind, 4> kSwipes{ActionKind::SwipeUp, ActionKind::SwipeRight,
                                            ActionKind::SwipeLeft, ActionKind::SwipeDown};
}  // namespace

LevelSolver::LevelSolver(std::string scene, SolverSettings settings)
    : scene_(std::move(scene)), settings_(std::move(settings)) {}

// With minGap 12, an action of role 1 at frame 100 lets role 1 act again from 112 and role 2 from
// 104. Without actions the answer is 0.
int LevelSolver::EarliestAfter(const std::vector<SolveAction>& actions, int role) const {
  int earliest = 0;
  for (const SolveAction& a : actions)
    earliest = std::max(earliest, a.frame + (a.role == role ? settings_.minGap : kOtherRoleGap));
  return earliest;
}

// The level is watched from a callback after each frame, and returning false there ends the play
// early. A play that loses is still useful: the windows seen before the loss are where its
// children branch. `id` marks the entries this play adds to visited_.
LevelSolver::Node LevelSolver::Evaluate(std::vector<SolveAction> actions, int id, int fineSlots) {
  Node node;
  node.actions = std::move(actions);
  // Next places each new action after the ones already in the list, so the back holds the latest
  // frame. The -1 lets frame 0 count as after the last action when there is none.
  int lastFrame = node.actions.empty() ? -1 : node.actions.back().frame;
  LevelProbe probe;
  // Indexed by role number, 1 or 2; element 0 stays unused.
  std::array<Window, 3> open{};
  std::array<bool, 3> isOpen{};
  std::array<float, 3> startY{}, best{};
  bool converged = false;
  // Stretches without a chance are opened like others, since they break up an episode, but they
  // are dropped here instead of being stored.
  auto close = [&](int role) {
    if (isOpen[role] && open[role].chance.kind != ChanceKind::None) node.windows.push_back(open[role]);
    isOpen[role] = false;
  };
  LevelRunOptions options;
  options.maxFrames = settings_.maxFrames;
  options.afterFrame = [&](int frame) {
    if (frame == 0) {
      probe.Attach();
      cameraHalfHeight_ = probe.CameraHalfHeight();
      for (int role = 1; role <= 2; ++role) {
        startY[role] = probe.Position(role).y;
        // Only the empty play may set this, as the launches of all later plays are measured
        // against it.
        if (node.actions.empty()) standX_[role - 1] = probe.Position(role).x;
      }
    }
    bool idle = true;
    for (int role = 1; role <= 2; ++role) {
      if (!probe.Present(role)) continue;
      if (probe.Dead(role)) return false;
      float y = probe.Position(role).y;
      // Role 1 gains by rising and role 2 by sinking. Only the furthest point counts, so falling
      // back costs nothing and the value stays at 0 or above.
      best[role] = std::max(best[role], role == 1 ? y - startY[role] : startY[role] - y);
      Chance c = probe.ChanceOf(role, frame, fineSlots);
      // A finished character waits for the next level; only one resting at its start is idle.
      if (c.kind != ChanceKind::Launch) idle = false;
      // Chances up to the last action belong to the parent, which has already branched on them.
      if (frame <= lastFrame) continue;
      if (isOpen[role] && open[role].chance == c) {
        open[role].last = frame;
        continue;
      }
      Window w{role, c, frame, frame, 0};
      // A change of chance on the same object continues the count: the third window in a row gets
      // index 2. AddCandidates uses the index to cap how many moments of one episode are tried.
      if (isOpen[role] && SameEpisode(open[role].chance, c)) w.episodeIndex = open[role].episodeIndex + 1;
      close(role);
      open[role] = w;
      isOpen[role] = true;
    }
    // With the last action at frame 100 an idle play ends at frame 251; the empty play ends at
    // 151.
    if (idle && frame > std::max(lastFrame, 0) + kStallFrames) return false;
    // Up to its last action the play repeats its parent and would match the parent's entries at
    // once, so the table is consulted only when the new action has had time to show. After an
    // action at frame 100 the first looks are at 108 and 114, both in time bucket 7.
    if (frame >= lastFrame + kSettleFrames && frame % kCellEvery == 0) {
      uint64_t key = static_cast<uint64_t>(frame / kCellBucket);
      for (int role = 1; role <= 2; ++role) MixInto(key, probe.Cell(role));
      // Used-up signs and collected orbs leave the scene: the count tells such plays apart.
      MixInto(key, SceneManager::Instance().Active().Objects().size());
      auto [it, added] = visited_.try_emplace(key, id);
      // Meeting an entry with its own id is normal, since a slow character can stay in one cell
      // for a whole bucket. Only another play's entry ends this one.
      if (!added && it->second != id) {
        converged = true;
        return false;
      }
    }
    return true;
  };
  // The camera height passed to Events is still the default during the empty play, which does no
  // harm as there are no actions to convert. Frame 0 of that play stores the measured one.
  ++plays_;
  LevelRunResult r = LevelRun::Play(scene_, ActionInput::Events(node.actions, cameraHalfHeight_), options);
  // Windows still open when the play stops end at the last frame on which they were seen.
  for (int role = 1; role <= 2; ++role) close(role);
  std::sort(node.windows.begin(), node.windows.end(),
            [](const Window& a, const Window& b) { return a.first < b.first; });
  node.won = r.Won();
  node.converged = converged;
  if (converged) node.windows.clear();  // the play it met carries on from here
  node.progress = best[1] + best[2];
  if (settings_.trace) Trace(node);
  return node;
}

void LevelSolver::Trace(const Node& node) const {
  std::fprintf(stderr, "play %d:", plays_);
  for (const SolveAction& a : node.actions)
    std::fprintf(stderr, " %s@%d/%d", ActionKindName(a.kind), a.frame, a.role);
  std::fprintf(stderr, "%s progress %.2f, windows",
               node.won         ? " WON"
               : node.converged ? " met an earlier play"
                                : "",
               node.progress);
  for (const Window& w : node.windows)
    std::fprintf(stderr, " %d[%d-%d]", static_cast<int>(w.chance.kind), w.first, w.last);
  std::fprintf(stderr, "\n");
}

// Offers launches at several positions and moments. A role without a start range, or with
// StartDrag taken away, launches only from where it stands.
void LevelSolver::AddLaunches(const Window& w, int earliest, int fineSlots,
                              std::vector<SolveAction>& out) const {
  size_t r = static_cast<size_t>(w.role - 1);
  float stand = standX_[r];
  std::vector<float> xs{stand};
  if (Allowed(ActionFamily::StartDrag) && r < settings_.startRange.size()) {
    // A range from -2 to 2 gives 0, -1, 1, -2 and 2. The order matters when the play budget runs
    // out partway.
    auto [lo, hi] = settings_.startRange[r];
    xs.clear();
    // Middle first, then outwards.
    for (int i : {2, 1, 3, 0, 4}) xs.push_back(lo + (hi - lo) * static_cast<float>(i) / (kStartSamples - 1));
    // A range of one point (or a narrow one) gives the same launch more than once.
    std::vector<float> unique;
    for (float x : xs)
      if (std::none_of(unique.begin(), unique.end(), [x](float u) { return std::abs(u - x) < 0.05f; }))
        unique.push_back(x);
    xs = unique;
  }
  for (float x : xs) {
    // Where the character already stands, a short touch launches it: the level's moving parts can be met
    // early.
    int hold = std::abs(x - stand) < 0.05f ? ActionInput::kShortHold : ActionInput::kLaunchHold;
    // The finger lands `hold` frames before the launch, so the launch frame must leave room for
    // that plus the rest. For a window from frame 0 this gives 60 with the long hold of 45 and 19
    // with the short hold of 4.
    int first = std::max({w.first + kLaunchLead, hold + kLaunchLead, earliest});
    std::vector<int> frames{first, first + kLaunchLater};
    // Finer: every moment of a few seconds, for levels whose rotating and moving parts set the pace.
    if (fineSlots > 0)
      for (int f = first + kFineLaunchStep; f <= first + kFineLaunchSpan; f += kFineLaunchStep)
        frames.push_back(f);
    // The coarse search keeps to the window. The finer one may go past its end, because an idle
    // play is cut off by the stall limit: the empty play stops at 151, while launches from 60 on
    // are tried up to 300.
    for (int frame : frames)
      if (frame <= w.last || fineSlots > 0)
        out.push_back({ActionKind::Launch, frame, w.role, x, "launch", hold});
  }
}

// Each window other than a launch gives one moment, its middle, which leaves the most room on both
// sides. A window of 100 to 120 with `earliest` at 112 is tried at 116; if it ended at 113, its
// two usable frames would be too few.
void LevelSolver::AddCandidates(const Window& w, int earliest, int fineSlots,
                                std::vector<SolveAction>& out) const {
  if (w.chance.kind == ChanceKind::Launch) return AddLaunches(w, earliest, fineSlots, out);
  int lo = std::max(w.first, earliest);
  if (w.last - lo + 1 < kNarrowest) return;
  int mid = (lo + w.last) / 2;
  // Every action but a launch passes through here, so a family listed in `without` never reaches
  // the search.
  auto add = [&](ActionKind kind, ActionFamily family, const char* why) {
    if (Allowed(family)) out.push_back({kind, mid, w.role, 0.0f, why});
  };
  auto swipes = [&](ActionFamily family, const char* why) {
    for (ActionKind k : kSwipes) add(k, family, why);
  };
  const Chance& c = w.chance;
  switch (c.kind) {
    case ChanceKind::Sign:
      switch (c.sign) {
        case SignKind::Tap:
          add(ActionKind::Tap, ActionFamily::SignTap, "sign");
          break;
        case SignKind::Rotating:
          add(ActionKind::Tap, ActionFamily::RotatingSign, "rotating sign");
          break;
        case SignKind::Sticky:
        case SignKind::StickyMove:
        case SignKind::StickySpin:
          add(ActionKind::Tap, ActionFamily::StickySign, "sticky sign");
          break;
        case SignKind::Automatic:
          break;  // it needs no input, and a tap loses
        case SignKind::Swipe:
          swipes(ActionFamily::SignSwipe, "swipe sign");
          break;
        case SignKind::SwipeMove:
          // Both directions along the track are tried, as nothing here tells which one helps.
          add(c.verticalTrack ? ActionKind::SwipeUp : ActionKind::SwipeRight, ActionFamily::SignSwipeMove,
              "swipe-moving sign");
          add(c.verticalTrack ? ActionKind::SwipeDown : ActionKind::SwipeLeft, ActionFamily::SignSwipeMove,
              "swipe-moving sign");
          break;
        case SignKind::SwipeSticky:
          add(ActionKind::Tap, ActionFamily::SignSwipeSticky, "sticky swipe sign");
          swipes(ActionFamily::SignSwipeSticky, "sticky swipe sign");
          break;
        case SignKind::Other:
          add(ActionKind::Tap, ActionFamily::SignTap, "sign");
          break;
      }
      break;
    case ChanceKind::Release:
      // Indexes 0 to 4 pass, so one long stay on a sign adds candidates from at most five windows.
      if (w.episodeIndex >= kReleaseSlotsTried) break;
      if (c.sign == SignKind::SwipeSticky)
        swipes(ActionFamily::SignSwipeSticky, "leave the sticky swipe sign");
      else
        add(ActionKind::Tap, ActionFamily::StickySign, "leave the sticky sign");
      break;
    case ChanceKind::Teleporter:
      add(ActionKind::Tap, ActionFamily::Teleporter, "teleporter");
      break;
    case ChanceKind::Top:
      if (w.episodeIndex < kTopSectorsTried) add(ActionKind::Tap, ActionFamily::Top, "let go of the top");
      break;
    case ChanceKind::Water:
      if (w.episodeIndex < kWaterSlotsTried) swipes(ActionFamily::Water, "swim");
      break;
    case ChanceKind::Hook:
      if (w.episodeIndex < kHookSlotsTried) add(ActionKind::Tap, ActionFamily::Hook, "shoot the hook");
      break;
    // Launches have left through AddLaunches above, and Evaluate does not store windows without a
    // chance.
    case ChanceKind::None:
    case ChanceKind::Launch:
      break;
  }
}

// Candidates come in the order of their windows' first frames, and the gap is worked out for each
// window's own role.
std::vector<SolveAction> LevelSolver::Next(const Node& node, int fineSlots) const {
  std::vector<SolveAction> out;
  for (const Window& w : node.windows) AddCandidates(w, EarliestAfter(node.actions, w.role), fineSlots, out);
  return out;
}

SolverResult LevelSolver::Solve() {
  SolverResult result = Search(0);
  if (result.solved || plays_ >= settings_.maxPlays) return result;
  // The second search numbers its plays from 0 again and must be free to pass through cells the
  // first one reached; old entries would end its plays as converged. plays_ is not reset, so both
  // searches draw on one budget.
  visited_.clear();
  SolverResult fine = Search(kFineSlotFrames);
  if (!fine.solved) fine.note = result.note + "; with finer timing: " + fine.note;
  return fine;
}

// Each round holds plays with the same number of actions. The first round that yields a winner is
// finished, up to maxSolutions, and then ends the search.
SolverResult LevelSolver::Search(int fineSlots) {
  SolverResult result;
  int ids = 0;
  auto finish = [&](SolverResult& r) -> SolverResult& {
    r.plays = plays_;
    r.cameraHalfHeight = cameraHalfHeight_;
    // Winners already gathered count as solved even when the budget ran out in the middle of a
    // round.
    if (!r.alternatives.empty()) {
      r.solved = true;
      r.actions = r.alternatives.front();
    }
    return r;
  };
  std::vector<Node> depth{Evaluate({}, ids++, fineSlots)};
  for (int count = 1; count <= settings_.maxActions && !depth.empty(); ++count) {
    // Being stable, the sort keeps plays of equal progress in the order they were found, so the
    // cut to the beam width does not vary between runs.
    std::stable_sort(depth.begin(), depth.end(),
                     [](const Node& a, const Node& b) { return a.progress > b.progress; });
    if (depth.size() > static_cast<size_t>(settings_.beamWidth))
      depth.resize(static_cast<size_t>(settings_.beamWidth));
    std::vector<Node> next;
    for (const Node& parent : depth) {
      for (const SolveAction& a : Next(parent, fineSlots)) {
        if (plays_ >= settings_.maxPlays) {
          result.note = "gave up after " + std::to_string(plays_) + " plays";
          return finish(result);
        }
        std::vector<SolveAction> actions = parent.actions;
        actions.push_back(a);
        Node child = Evaluate(std::move(actions), ids++, fineSlots);
        // A launch at frame 100 held for 45 starts at 55 and so moves ahead of a tap at 80. Only
        // winners are reordered, because Evaluate expects the latest action at the back of the
        // lists that still grow.
        if (child.won) {
          // Gestures replay in the order they start; the proofs shift them in that order.
          std::stable_sort(
              child.actions.begin(), child.actions.end(), [](const SolveAction& x, const SolveAction& y) {
                return x.frame - ActionInput::EarliestFrame(x) < y.frame - ActionInput::EarliestFrame(y);
              });
          result.alternatives.push_back(child.actions);
          if (static_cast<int>(result.alternatives.size()) >= settings_.maxSolutions) return finish(result);
          continue;
        }
        // A play that converged or found no chance after its last action has nothing to branch on
        // and is dropped.
        if (!child.windows.empty()) next.push_back(std::move(child));
      }
    }
    // Winners with fewer actions beat any with more.
    if (!result.alternatives.empty()) return finish(result);
    depth = std::move(next);
  }
  result.note = depth.empty() ? "no play gets further"
                              : "more than " + std::to_string(settings_.maxActions) + " actions";
  return finish(result);
}
