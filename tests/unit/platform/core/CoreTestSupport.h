/*
 * Drives the engine core by hand for the tests and gives them a component that logs what happens
 * to it. A test resets the shared singletons, registers the component, adds it to objects and then
 * steps frames, reading the order of hooks from the journal or the number of calls from a counter.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

// The core passes of one frame, in the engine's order, without physics or drawing.
inline void RunCoreFrame(float dt = 1.0f / 60.0f) {
  // Time moves first, so the scheduler pass below compares its requests with this frame's time and
  // not the last one's.
  Time::Advance(dt);
  SceneManager::Instance().RunStarts();
  SceneManager::Instance().RunUpdates();
  Scheduler::Instance().RunDue(Time::time);
  SceneManager::Instance().RunLateUpdates();
  SceneManager::Instance().FinishFrame();
}

inline void ResetCore() {
  SceneManager::Instance().Reset();
  // A test's builder may capture its local variables by reference, so it must not outlive that
  // test.
  SceneManager::Instance().SetBuilder(nullptr);
  Time::Reset();
}

// Writes every hook it receives into a shared journal.
class Recorder : public Component {
 public:
  static std::vector<std::string>* journal;
  std::string label = "r";
  int fired = 0;

  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Fire() {
    ++fired;
    Note("Fire");
  }
  void Other() { Note("Other"); }

  static void Fields(FieldSet<Recorder>& f) { f.Add("label", &Recorder::label).Runtime("fired", &Recorder::fired); }
  static void Operations(OperationSet<Recorder>& o) { o.Add("Fire", &Recorder::Fire).Add("Other", &Recorder::Other); }

 private:
  void Note(const char* hook) {
    // Without a journal the hooks are dropped, so a test that only needs the counter can leave it
    // null.
    if (journal) journal->push_back(label + "." + hook);
  }
};
inline std::vector<std::string>* Recorder::journal = nullptr;

inline void RegisterRecorder() { RegisterComponent<Recorder>("Recorder"); }
