// A reference names an object by name or path; the finder walks the scene for the first
// few look-ups and answers from sorted names after that: both ways give the same object.
#include <gtest/gtest.h>

#include <memory>

#include "../core/CoreTestSupport.h"
#include "platform/content/ReferenceFinder.h"
#include "platform/core/Scene.h"

namespace {
class ReferenceFinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCore();
    Object& a = scene.CreateObject("A");
    childB = &scene.CreateObject("B", &a);
    c = &scene.CreateObject("C", childB);
    rootB = &scene.CreateObject("B");
    Object& secondA = scene.CreateObject("A");
    d = &scene.CreateObject("D", &secondA);
    scene.Destroy(scene.CreateObject("Gone"));  // marked for removal, still in the list
    gone = &scene.CreateObject("Gone");
    sleeping = &scene.CreateObject("Sleeping");
    sleeping->SetActive(false);
    Scene elsewhere("Elsewhere");
    keeper = &elsewhere.CreateObject("Keeper");
    keeper->DontDestroyOnLoad();
  }
  void TearDown() override { ResetCore(); }

  Scene scene{"Built"};
  Object *childB, *c, *rootB, *d, *gone, *sleeping, *keeper;
};

TEST_F(ReferenceFinderTest, WalkedAndSortedLookUpsFindTheSameObjects) {
  struct Case {
    const char* path;
    Object* owner;
    Object* expected;
  };
  const Case cases[] = {
      {"B", nullptr, childB},     // a bare name: the first object of that name, child or root
      {"A/B/C", nullptr, c},      // a path through the first root of its first name
      {"A/D", nullptr, d},        // the first "A" lacks "D": the second one has it
      {"B/C", nullptr, nullptr},  // a path starts at a root: the root "B" has no "C"
      {"Gone", nullptr, gone},    // one marked for removal is passed over
      {"Sleeping", nullptr, sleeping},
      {"Keeper", nullptr, keeper},  // not in the scene: the persistent set
      {"./C", childB, c},           // a child of the object whose field is read
      {"./C", rootB, nullptr},
      {"Nobody", nullptr, nullptr},
  };
  for (const Case& k : cases) {
    ReferenceFinder walked(scene), sorted(scene);
    for (int i = 0; i < 10; ++i) sorted.Find("warm-up");
    EXPECT_EQ(walked.Find(k.path, k.owner), k.expected) << k.path;
    EXPECT_EQ(sorted.Find(k.path, k.owner), k.expected) << k.path;
  }
}
}  // namespace
