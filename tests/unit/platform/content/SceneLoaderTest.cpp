/*
 * Loads scenes, templates and build lists from JSON written to a temporary folder, then checks the
 * objects that result or the wording of the error. The fixture makes the scene manager build
 * through the loader, so most tests write a file, load the scene by name and look objects up.
 * Broken content must end in a ContentError whose message is one line naming file, object and
 * field. Two small components registered for the tests offer the field kinds and the required
 * value that the cases need. Templates are cached by the loader, so the cache is emptied before
 * each test and whenever a template is rewritten within one.
 */
#include "platform/content/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../core/CoreTestSupport.h"
#include "platform/content/ContentChecker.h"
#include "platform/content/ContentError.h"
#include "platform/content/References.h"
#include "platform/core/Paths.h"

namespace {
enum class Mood { Calm, Angry };
}  // namespace
template <>
struct EnumNames<Mood> {
  // The texts stand in the order of the enumerators: Calm is 0 in both and Angry is 1. A new mood
  // needs its text at the matching place.
  static constexpr std::array<std::string_view, 2> names{"Calm", "Angry"};
};

namespace {
// Carries one field for each kind of value the loader is tested on, from plain numbers to
// references, lists and sprite names.
class Sample : public Component {
 public:
  float speed = 1.5f;
  int count = 0;
  bool fast = false;
  Vec3 offset;
  Mood mood = Mood::Calm;
  // Content gives a reference as a path of object names, such as B/Leaf from the scene's top or
  // ./Arrow from the object itself. For a component reference the path names the object that holds
  // the component.
  ObjectRef target;
  ComponentRef<Sample> partner;
  std::vector<float> steps;
  SpriteName look;
  // The texts are the keys used in content, and errors put the component's name before them, as in
  // Sample.speed. A field added with Runtime is known by name but refused in content, with an
  // error that calls it run-time state.
  static void Fields(FieldSet<Sample>& f) {
    f.Add("speed", &Sample::speed)
        .Add("count", &Sample::count)
        .Add("fast", &Sample::fast)
        .Add("offset", &Sample::offset)
        .Add("mood", &Sample::mood)
        .Add("target", &Sample::target)
        .Add("partner", &Sample::partner)
        .Add("steps", &Sample::steps)
        .Add("look", &Sample::look)
        .Runtime("running", &Sample::running);
  }
  bool running = false;
};

// One value the content must give and one tuning value with a default.
class Needy : public Component {
 public:
  float speed = 0.0f;
  float pitch = 1.0f;
  // Required makes a missing speed an error, so its default of 0 cannot slip through unnoticed.
  // Add leaves pitch at 1 when content says nothing.
  static void Fields(FieldSet<Needy>& f) { f.Required("speed", &Needy::speed).Add("pitch", &Needy::pitch); }
};

namespace fs = std::filesystem;

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCore();
    RegisterComponent<Sample>("Sample");
    RegisterComponent<Needy>("Needy");
    // The process id keeps test programs running at the same time out of each other's folders.
    // What an earlier process with the same id left behind is removed first.
    dir = fs::temp_directory_path() / ("tapway_loader_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "templates");
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "sprites");
    // Sprite names are checked against the files in this folder, so the look "dot" needs a file to
    // be found.
    Write("sprites/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    Paths::SetContentDir(dir);
    // Several tests write a template named Sign with different text, so a cached one from an
    // earlier test would give wrong results.
    SceneLoader::ClearTemplateCache();
    // From here on LoadSceneNow reaches the loader under test, and its errors come out through
    // that call.
    SceneManager::Instance().SetBuilder(SceneLoader::Build);
  }
  void TearDown() override {
    ResetCore();
    fs::remove_all(dir);
  }
  // The stream is a temporary, so the file is closed and complete when the call returns. The
  // folder part of rel must exist already, as opening a stream creates no folders.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Writes the text as scenes/Bad.json, replacing the one before, and loads it. A load without an
  // error gives "no error", which matches none of the expected fragments and so fails the caller's
  // check. Other kinds of exception are not caught and fail the test themselves.
  std::string LoadError(const std::string& scene) {
    Write("scenes/Bad.json", scene);
    try {
      SceneManager::Instance().LoadSceneNow("Bad");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "no error";
  }
  fs::path dir;
};

TEST_F(SceneLoaderTest, FieldsTransformsAndReferencesLoad) {
  Write("scenes/Good.json", R"({"objects": [
    {"name": "A", "tag": "Direction", "transform": {"position": [1, 2], "rotation": 45, "scale": [2, 2]},
     "components": [{"type": "Sample", "speed": 3, "count": 4, "fast": true, "offset": [1, 2, 3], "mood": "Angry",
                     "target": "B/Leaf", "partner": "B", "steps": [0.5, 1], "look": "dot"}]},
    {"name": "B", "components": [{"type": "Sample"}], "children": [{"name": "Leaf", "active": false}]}]})");
  // A refers to B and to B's child, which stand later in the file, so references can be settled
  // only once the objects exist.
  ASSERT_TRUE(SceneManager::Instance().LoadSceneNow("Good"));
  Object* a = SceneManager::Instance().Find("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag, "Direction");
  EXPECT_FLOAT_EQ(a->transform.GetRotation(), 45);
  // The scale is given as two numbers; the missing z becomes 1, so that a flat object keeps its
  // depth.
  EXPECT_EQ(a->transform.GetLossyScale(), Vec3(2, 2, 1));
  auto* s = a->GetComponent<Sample>();
  EXPECT_FLOAT_EQ(s->speed, 3);
  EXPECT_EQ(s->count, 4);
  EXPECT_TRUE(s->fast);
  EXPECT_EQ(s->offset, Vec3(1, 2, 3));
  EXPECT_EQ(s->mood, Mood::Angry);
  EXPECT_EQ(s->target.get()->name, "Leaf");  // inactive objects can be referred to
  EXPECT_EQ(s->partner.get(), SceneManager::Instance().Find("B")->GetComponent<Sample>());
  EXPECT_EQ(s->steps, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(s->look.name, "dot");
}

TEST_F(SceneLoaderTest, TemplateCopiesTakeOverrides) {
  Write("templates/Sign.json", R"({"name": "Sign", "tag": "Direction", "transform": {"position": [0, 0, 1]},
    "components": [{"type": "Sample", "speed": 2, "count": 7, "target": "./Arrow"}],
    "children": [{"name": "Arrow", "components": [{"type": "Sample", "count": 1}]}]})");
  Write("scenes/Good.json", R"({"objects": [
    {"template": "Sign", "name": "Sign1", "transform": {"position": [3, 0]},
     "components": [{"type": "Sample", "speed": 9}], "children": [{"name": "Arrow", "tag": "Extra"}]}]})");
  ASSERT_TRUE(SceneManager::Instance().LoadSceneNow("Good"));
  Object* sign = SceneManager::Instance().Find("Sign1");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->tag, "Direction");
  // The template's z of 1 does not survive: [3, 0] stands for (3, 0, 0).
  EXPECT_EQ(sign->transform.GetPosition(), Vec3(3, 0, 0));  // the override replaces the whole position
  // The copy's Sample is merged into the template's by type: speed 9 replaces 2, while count, not
  // mentioned by the copy, stays 7.
  EXPECT_FLOAT_EQ(sign->GetComponent<Sample>()->speed, 9);
  EXPECT_EQ(sign->GetComponent<Sample>()->count, 7);
  // The child is matched by its name. The copy's Arrow adds a tag to the template's Arrow instead
  // of making a second child, and count 1 is kept.
  ASSERT_EQ(sign->Children().size(), 1u);
  EXPECT_EQ(sign->Children()[0]->tag, "Extra");
  EXPECT_EQ(sign->Children()[0]->GetComponent<Sample>()->count, 1);

  // The position and angle passed in take the place of the template's own, so z ends as 0 and not
  // 1. No name is passed, so the copy keeps the template's.
  Object& copy = SceneLoader::Instantiate("Sign", SceneManager::Instance().Active(), {1, 1, 0}, 90);
  Object& second = SceneLoader::Instantiate("Sign", SceneManager::Instance().Active(), {2, 2, 0}, 0);
  // "./Arrow" is each copy's own child.
  EXPECT_EQ(copy.GetComponent<Sample>()->target.get(), copy.Children()[0]);
  // Two copies show that the path is settled for each one anew, not once for the template.
  EXPECT_EQ(second.GetComponent<Sample>()->target.get(), second.Children()[0]);
  EXPECT_EQ(copy.name, "Sign");
  EXPECT_EQ(copy.transform.GetPosition(), Vec3(1, 1, 0));
  EXPECT_FLOAT_EQ(copy.transform.GetRotation(), 90);
  EXPECT_EQ(copy.GetComponent<Sample>()->count, 7);
}

TEST_F(SceneLoaderTest, RequiredFieldMustBeGivenByTheObjectOrItsTemplate) {
  // The object sits one level down so that the message has to give the whole path, P/A, and not
  // just the name.
  std::string error = LoadError(R"({"objects": [{"name": "P", "children": [{"name": "A",
    "components": [{"type": "Needy", "pitch": 2}]}]}]})");
  EXPECT_NE(error.find("scenes/Bad.json: object 'P/A': field 'Needy.speed': is missing"), std::string::npos)
      << error;

  Write("templates/Runner.json", R"({"name": "Runner", "components": [{"type": "Needy", "speed": 3}]})");
  Write("scenes/Good.json", R"({"objects": [{"template": "Runner", "name": "R1"}]})");
  // The scene never mentions speed. The check for required fields therefore has to come after the
  // template's values are merged in.
  ASSERT_TRUE(SceneManager::Instance().LoadSceneNow("Good"));
  auto* needy = SceneManager::Instance().Find("R1")->GetComponent<Needy>();
  EXPECT_FLOAT_EQ(needy->speed, 3);
  EXPECT_FLOAT_EQ(needy->pitch, 1);  // a tuning value left out keeps its default
}

// One piece of broken content with the words its error must contain.
struct BadCase {
  const char* label;
  const char* scene;
  const char* expected;  // a fragment of the one-line error
};

TEST_F(SceneLoaderTest, BrokenContentNamesFileObjectAndField) {
  // The number cases fail at different stages. 1e39 fits a double but is beyond a float's largest
  // value, about 3.4e38, so the field is named. 1e400 is beyond a double too and fails while the
  // text is parsed, so only line and column are known. 3000000000 and -2147483649 lie just outside
  // or beyond the 32-bit range.
  const BadCase cases[] = {
      {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Smaple"}]}]})",
       "object 'A': field 'Smaple': names a component that does not exist"},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "sped": 1}]}]})",
       "object 'A': field 'Sample.sped': is not a field of Sample"},
      {"wrong type", R"({"objects": [{"name": "P", "children": [{"name": "A",
         "components": [{"type": "Sample", "speed": "fast"}]}]}]})",
       "object 'P/A': field 'Sample.speed': expected a number, got the text \"fast\""},
      {"int given a fraction", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": 1.5}]}]})",
       "field 'Sample.count': expected a whole number"},
      {"bad enum", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "mood": "Sad"}]}]})",
       "field 'Sample.mood': expected one of Calm, Angry, got \"Sad\""},
      {"reference to nothing", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "target": "Nope"}]}]})",
       "object 'A': field 'Sample.target': refers to \"Nope\", which is not in the scene"},
      {"run-time field", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "running": true}]}]})",
       "field 'Sample.running': is run-time state"},
      {"missing sprite", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "look": "ghost"}]}]})",
       "field 'Sample.look': names \"ghost\", but there is no such file in sprites/"},
      {"missing template", R"({"objects": [{"template": "Nothing"}]})",
       "field 'template': names the template \"Nothing\", which does not exist"},
      {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
       "object 'A': field 'colour': is not something an object can have"},
      {"bad transform", R"({"objects": [{"name": "A", "transform": {"position": [1]}}]})",
       "object 'A': field 'transform.position': expected [x, y] or [x, y, z]"},
      {"malformed JSON", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}", "Bad.json: line 2, column"},
      {"name not a text", R"({"objects": [{"name": 5}]})", "field 'name': expected a text, got the number 5"},
      {"template not a text", R"({"objects": [{"name": "A", "template": [1]}]})",
       "field 'template': expected a template name"},
      {"type not a text", R"({"objects": [{"name": "A", "components": [{"type": 5}]}]})",
       "object 'A': field 'components': each component needs \"type\""},
      {"float beyond float", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "speed": 1e39}]}]})",
       "object 'A': field 'Sample.speed': expected a number a float can hold"},
      {"position beyond float", R"({"objects": [{"name": "A", "transform": {"position": [1, -1.6e300]}}]})",
       "object 'A': field 'transform.position': expected a number a float can hold"},
      {"number beyond double", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "speed": 1e400}]}]})",
       "Bad.json: line 1, column"},
      {"int beyond int", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": 3000000000}]}]})",
       "field 'Sample.count': expected a whole number from -2147483648 to 2147483647"},
      {"int below int", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": -2147483649}]}]})",
       "field 'Sample.count': expected a whole number from"},
      {"newline in a name", R"({"objects": [{"name": "A\nB", "colour": 1}]})", "object 'A\\nB': field 'colour'"},
      {"NUL in a value", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "speed": "a\u0000b"}]}]})",
       "got the text \"a\\0b\""},
  };
  for (const BadCase& c : cases) {
    // Names the case in each failure message, since all cases share the same checks.
    SCOPED_TRACE(c.label);
    std::string error = LoadError(c.scene);
    EXPECT_NE(error.find("scenes/Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // Text quoted from content may hold line breaks. They are written as a backslash and a letter,
    // as in A\nB, so that one fault stays one line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
}

// Wraps inner in depth pairs of open and close: depth 2 with square brackets around 1 gives [[1]].
// With depth 0 the result is inner alone.
std::string Nested(int depth, const std::string& open, const std::string& close, const std::string& inner) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

TEST_F(SceneLoaderTest, DeepNestingIsRefusedNotRecursedInto) {
  // 20,000 levels of children used to run the loader out of stack.
  std::string children = Nested(20000, R"({"name": "A", "children": [)", "]}", R"({"name": "Leaf"})");
  std::string error = LoadError(R"({"objects": [)" + children + "]}");
  // A line and column, not an object path, show that the depth is caught while the text is read,
  // before objects are built from it.
  EXPECT_NE(error.find("scenes/Bad.json: line 1, column"), std::string::npos) << error;
  EXPECT_NE(error.find("nest deeper than 64 levels"), std::string::npos) << error;

  // So did 5,000 nested lists in a template's value, when the copy was merged.
  Write("templates/Deep.json", R"({"name": "Deep", "components": [{"type": "Sample", "steps": )" +
                                    Nested(5000, "[", "]", "1") + "}]}");
  error = LoadError(R"({"objects": [{"template": "Deep"}]})");
  // The scene itself is shallow, so the error has to name the template file as the place of the
  // fault.
  EXPECT_NE(error.find("templates/Deep.json: line 1, column"), std::string::npos) << error;

  // Nesting within the limit still loads.
  Write("scenes/Good.json", R"({"objects": [)" + Nested(30, R"({"name": "A", "children": [)", "]}", "") + "]}");
  // Each level opens an object and a list, so 30 levels and the outer pair make 62, within the 64
  // allowed. The 30 nested objects also stay within the separate limit of 32.
  EXPECT_TRUE(SceneManager::Instance().LoadSceneNow("Good"));
}

TEST_F(SceneLoaderTest, ObjectsBuiltInCodeAreLimitedTooDeep) {
  nlohmann::json leaf = {{"name", "Leaf"}};
  // Each pass wraps the value so far as the only child of a new object. JSON made in code never
  // goes through the text parser, so its nesting limit cannot help here and the builder has to
  // count object levels itself.
  for (int i = 0; i < SceneLoader::kMaxObjectDepth + 5; ++i) leaf = {{"name", "A"}, {"children", {leaf}}};
  Scene scene("Deep");
  try {
    // The second argument stands where a file name would, since this content has no file. The
    // scene is built directly, without the scene manager.
    SceneLoader::BuildFromJson({{"objects", {leaf}}}, "code", scene);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("objects nest deeper than 32 levels"), std::string::npos) << e.what();
  }
}

// Three faults around one template show which file gets the blame: the template for its own
// values, the scene for its overrides.
TEST_F(SceneLoaderTest, FaultInsideATemplateNamesTheTemplateAndTheCopy) {
  Write("templates/Sign.json", R"({"name": "Sign", "children": [{"name": "Arrow",
    "components": [{"type": "Sample", "speed": "fast"}]}]})");
  std::string error = LoadError(R"({"objects": [{"name": "Row", "children": [{"template": "Sign", "name": "Sign1"}]}]})");
  // rfind with position 0 matches only at the very start, so the template's place must lead the
  // message. The path begins at the template's own name, Sign, not at the copy's name, Sign1.
  EXPECT_EQ(error.rfind("templates/Sign.json: object 'Sign/Arrow': field 'Sample.speed': expected a number", 0), 0)
      << error;
  // The second half gives the way back to the scene: its full path, then the copy's place in it,
  // Row/Sign1.
  EXPECT_NE(error.find("(copied by " + (dir / "scenes/Bad.json").string() + ": object 'Row/Sign1')"),
            std::string::npos)
      << error;

  // A fault in the copy's own overrides stays the scene's, and says which template it copies.
  Write("templates/Sign.json", R"({"name": "Sign", "components": [{"type": "Sample", "speed": 2}]})");
  // The file was rewritten under the same name; without this the load could still use the faulty
  // text read before.
  SceneLoader::ClearTemplateCache();
  error = LoadError(R"({"objects": [{"template": "Sign", "name": "Sign1", "components": [{"type": "Sample", "count": 0.5}]}]})");
  EXPECT_NE(error.find("scenes/Bad.json: object 'Sign1' (a copy of templates/Sign.json): field 'Sample.count'"),
            std::string::npos)
      << error;

  // A component type that is not a text in the template does not stop the merge with an exception.
  Write("templates/Sign.json", R"({"name": "Sign", "components": [{"type": 5}]})");
  SceneLoader::ClearTemplateCache();
  // The override gives the merge something to look for by type, so it has to compare "Sample" with
  // the template's type of 5.
  error = LoadError(R"({"objects": [{"template": "Sign", "components": [{"type": "Sample"}]}]})");
  EXPECT_EQ(error.rfind("templates/Sign.json: object 'Sign': field 'components': each component needs", 0), 0)
      << error;
}

// Entries are counted from 0, so the number 5 in third place is reported as scenes[2].
TEST_F(SceneLoaderTest, BuildListFaultsNameTheEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"scenes": ["Startscreen", "AGB", 5]})", "build.json: field 'scenes[2]': expected a scene name, got the number 5"},
      {R"({"scenes": ["Startscreen", "AG)", "build.json: line 1, column"},
      {R"({"scenes": "Startscreen"})", "build.json: field 'scenes': expected a list of scene names"},
      {R"({"scenes": ["Startscreen", ""]})", "build.json: field 'scenes[1]': expected a scene name"},
  };
  // The second text breaks off inside a string, so it fails in the parser and is reported by line
  // and column instead of by field.
  for (auto [text, expected] : cases) {
    Write("build.json", text);
    try {
      SceneLoader::LoadBuildList(dir / "build.json");
      ADD_FAILURE() << text << ": no error";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(SceneLoaderTest, ContentCheckerNamesTheFaultInsteadOfThrowing) {
  Write("scenes/Bad.json", R"({"objects": [{"name": "A", "children": [{"name": 7}]}]})");
  // The checker turns the loader's fault into a result, with ok false and the same wording in
  // error, so a caller needs no try block.
  ContentChecker::Result r = ContentChecker::CheckFolder(dir);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("scenes/Bad.json: object 'A': field 'name': expected a text, got the number 7"),
            std::string::npos)
      << r.error;
}

TEST_F(SceneLoaderTest, MissingSceneIsNotAnErrorButLoadsNothing) {
  // A scene name without a file gives false and no ContentError, unlike a scene that names a
  // missing template.
  EXPECT_FALSE(SceneLoader::Build("NoSuchScene", SceneManager::Instance().Active()));
  // A name that would step out of the scenes folder gives an empty optional, just as an unknown
  // one does.
  EXPECT_FALSE(SceneLoader::FindSceneFile("../escape").has_value());
}

TEST_F(SceneLoaderTest, BuildListKeepsItsOrder) {
  Write("build.json", R"({"scenes": ["Startscreen", "AGB", "MainMenu", "Credits", "Level001"]})");
  // No scene files with these names exist in the folder, so reading the list does not depend on
  // them.
  auto list = SceneLoader::LoadBuildList(dir / "build.json");
  // Stops the test on a wrong size, so that the index 4 below stays in range.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[4], "Level001");
}
}  // namespace
