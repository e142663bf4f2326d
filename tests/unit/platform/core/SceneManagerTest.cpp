/*
 * Checks how the scene manager orders hooks over a frame, when new, inactive and destroyed objects
 * take part, how lookups choose an object, and when a requested scene replaces the current one.
 * Each test builds objects in the active scene, steps frames and compares the journal that the
 * recorders fill. The scene manager and the journal pointer are shared by the whole process, so
 * the fixture sets them before each test and clears them after it.
 */
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace {
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCore();
    RegisterRecorder();
    Recorder::journal = &journal;
  }
  void TearDown() override {
    // The reset comes before the pointer is cleared, so a hook it might trigger still finds a live
    // journal. The pointer must then go, because the journal dies with the fixture.
    ResetCore();
    Recorder::journal = nullptr;
  }
  Scene& Active() { return SceneManager::Instance().Active(); }
  // The label is set after the component is added. On an active object Awake has already run by
  // then and is logged as "r.Awake".
  Recorder* Add(Object& o, const char* label) {
    auto* r = o.AddComponent<Recorder>();
    r->label = label;
    return r;
  }
  std::vector<std::string> journal;
};

TEST_F(SceneManagerTest, HooksRunInFrameOrderAndStartWaitsForTheNextFrame) {
  Object& o = Active().CreateObject("A");
  Add(o, "a");
  journal.clear();  // Awake ran with the label unset
  RunCoreFrame();
  RunCoreFrame();
  // Five entries for two frames: Start, Update and LateUpdate in the first, then Update and
  // LateUpdate alone, since Start runs once.
  std::vector<std::string> expected{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

// Created during an Update: Awake at once, Start and Update only from the next frame on.
class Spawner : public Component {
 public:
  void Update() override {
    // Without this flag each further frame would add another child and more lines to the journal.
    if (spawned) return;
    spawned = true;
    Object& child = GetObject().GetScene().CreateObject("Child");
    child.AddComponent<Recorder>()->label = "child";
  }
  bool spawned = false;
};

TEST_F(SceneManagerTest, ObjectsCreatedDuringAFrameStartOnTheNextFrame) {
  Active().CreateObject("Spawner").AddComponent<Spawner>();
  RunCoreFrame();  // Spawner starts, updates and spawns
  // The label is still "r" here because Awake runs inside AddComponent, before the spawner renames
  // the child. No Start, Update or LateUpdate follows in the same frame.
  std::vector<std::string> afterSpawn{"r.Awake"};
  EXPECT_EQ(journal, afterSpawn);
  RunCoreFrame();
  std::vector<std::string> next{"r.Awake", "child.Start", "child.Update", "child.LateUpdate"};
  EXPECT_EQ(journal, next);
}

TEST_F(SceneManagerTest, InactiveObjectWakesWhenActivatedAndGetsNoUpdates) {
  Object& parent = Active().CreateObject("Parent");
  Object& o = Active().CreateObject("Child", &parent);
  // The child's own flag stays on; switching off the parent is enough to hold back Awake. The
  // label is therefore set in time, and the later entry reads "c.Awake".
  parent.SetActive(false);
  Add(o, "c");
  RunCoreFrame();
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, std::vector<std::string>{"c.Awake"});
  RunCoreFrame();
  EXPECT_EQ(journal.back(), "c.LateUpdate");
}

TEST_F(SceneManagerTest, RemovalHappensAtTheEndOfTheFrame) {
  Object& parent = Active().CreateObject("P");
  Object& child = Active().CreateObject("C", &parent);
  Add(child, "c");
  RunCoreFrame();
  Active().Destroy(parent);
  EXPECT_EQ(Active().Find("P"), nullptr);  // lookups stop seeing it at once
  // Both objects stay in the list until the frame is finished, and the child's last hook is still
  // LateUpdate. Destroying the parent takes the child along.
  EXPECT_EQ(Active().Objects().size(), 2u);
  EXPECT_EQ(journal.back(), "c.LateUpdate");
  SceneManager::Instance().FinishFrame();
  EXPECT_TRUE(Active().Objects().empty());
  EXPECT_EQ(journal.back(), "c.OnDestroy");
}

TEST_F(SceneManagerTest, FindByNameTagAndPath) {
  Object& a = Active().CreateObject("Sign");
  a.tag = "Direction";
  Object& b = Active().CreateObject("Sign2");
  b.tag = "Direction";
  Object& hidden = Active().CreateObject("Hidden");
  hidden.tag = "Direction";
  hidden.SetActive(false);
  Object& leaf = Active().CreateObject("Leaf", &b);
  EXPECT_EQ(SceneManager::Instance().Find("Sign"), &a);
  // A slash steps from a parent to its child, and a name must match whole: "Sign" does not find
  // "Sign2".
  EXPECT_EQ(SceneManager::Instance().Find("Sign2/Leaf"), &leaf);
  EXPECT_EQ(SceneManager::Instance().Find("Hidden"), nullptr);
  EXPECT_EQ(SceneManager::Instance().FindWithTag("Direction"), &a);
  // Three objects carry the tag, but the inactive one is left out, which gives 2.
  EXPECT_EQ(SceneManager::Instance().FindAllWithTag("Direction").size(), 2u);
  EXPECT_EQ(SceneManager::Instance().FindWithTag("Teleporter"), nullptr);
}

TEST_F(SceneManagerTest, SceneLoadsAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
  std::vector<std::string> built;
  SceneManager::Instance().SetBuilder([&](const std::string& name, Scene& s) {
    if (name == "Missing") return false;
    built.push_back(name);
    s.CreateObject(name + "Root");
    return true;
  });
  // LoadSceneNow switches at once, while LoadScene below only leaves a request that FinishFrame
  // carries out. That is why the active name is still "First" right after the request.
  ASSERT_TRUE(SceneManager::Instance().LoadSceneNow("First"));
  Object& keeper = Active().CreateObject("GameSettings");
  Add(keeper, "keeper");
  keeper.DontDestroyOnLoad();
  SceneManager::Instance().LoadScene("Second");
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "First");
  RunCoreFrame();
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "Second");
  EXPECT_NE(SceneManager::Instance().Find("SecondRoot"), nullptr);
  EXPECT_EQ(SceneManager::Instance().Find("FirstRoot"), nullptr);
  // The survivor must be the same object at the same address, not a rebuilt copy, so references to
  // it stay valid across the load.
  EXPECT_EQ(SceneManager::Instance().Find("GameSettings"), &keeper);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "keeper.OnDestroy"), 0);

  SceneManager::Instance().LoadScene("Missing");
  RunCoreFrame();
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "Second");  // a missing scene keeps the current one
}

TEST_F(SceneManagerTest, BuildIndexComesFromTheBuildList) {
  SceneManager::Instance().SetBuildList({"Startscreen", "AGB", "MainMenu"});
  SceneManager::Instance().SetBuilder([](const std::string&, Scene&) { return true; });
  // The index is the position in the build list counted from 0, so the third name gives 2 and an
  // unlisted name gives -1.
  EXPECT_EQ(SceneManager::Instance().BuildIndexOf("MainMenu"), 2);
  EXPECT_EQ(SceneManager::Instance().BuildIndexOf("Elsewhere"), -1);
  // Loading by number goes through the same list and is also deferred until FinishFrame: 1 stands
  // for "AGB".
  SceneManager::Instance().LoadScene(1);
  SceneManager::Instance().FinishFrame();
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "AGB");
  EXPECT_EQ(SceneManager::Instance().ActiveBuildIndex(), 1);
}
}  // namespace
