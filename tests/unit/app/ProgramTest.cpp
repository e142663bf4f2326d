// Runs the real program headless, as CI and the level checks do.
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace {
struct RunResult {
  int code = -1;
  std::string output;      // stdout and stderr
  std::string stderrText;  // stderr alone
};

// Gives each test a folder named after the process and the test, so tests running at once do not
// share files. Tapway runs the built binary through the shell and collects its exit code and both
// output streams.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tapway_program_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Each run gets a data folder of its own unless `data` names a shared one.
  RunResult Tapway(const std::string& args, const std::string& data = "") {
    // runs goes up only when no name is given: the first such run uses data0, the next data1. The
    // test of bad paths works out this name in advance, so a change here must be made there too.
    fs::path dataDir = dir / (data.empty() ? "data" + std::to_string(runs++) : data);
    fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    // The shell splits args, so several options fit in one string and '' becomes an empty
    // argument. Paths go in unquoted and must hold no spaces.
    std::string cmd = std::string(TAPWAY_BINARY) + " --data-dir " + dataDir.string() + " " + args + " > " +
                      out.string() + " 2> " + err.string();
    RunResult r;
    int status = std::system(cmd.c_str());
    // system returns a wait status, not the exit code: on Linux exit 2 comes back as 512, and
    // WEXITSTATUS turns it into 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.stderrText = ReadText(err);
    r.output = ReadText(out) + r.stderrText;
    return r;
  }
  static std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  nlohmann::json ReadReport(const fs::path& file) { return nlohmann::json::parse(std::ifstream(file)); }
  fs::path dir;
  int runs = 0;
};

TEST_F(ProgramTest, DemoRunsHeadlessAndWritesItsReport) {
  RunResult r =
      Tapway("--headless --scene Demo --frames 600 --fixed-step --report " + (dir / "r.json").string());
  ASSERT_EQ(r.code, 0) << r.output;
  auto report = ReadReport(dir / "r.json");
  EXPECT_EQ(report["frames"], 600);
  EXPECT_EQ(report["scene"], "Demo");
  // Without this flag a report with no zone would pass, as the check on visits would not run.
  bool foundZone = false;
  for (auto& o : report["objects"]) {
    EXPECT_TRUE(o.contains("path") && o.contains("tag") && o.contains("position") &&
                o.contains("components"));
    for (auto& c : o["components"])
      if (c["type"] == "DemoZone") {
        foundZone = true;
        EXPECT_GE(c["fields"]["visits"].get<int>(), 2);  // the traveller crossed the zone both ways
      }
  }
  EXPECT_TRUE(foundZone);
  EXPECT_TRUE(report["log"].is_array());
}

TEST_F(ProgramTest, SameSceneAndInputGiveTheSameReport) {
  // A line starts with its frame number. The second press goes down and up within frame 90, so
  // both events fall in one frame.
  std::ofstream(dir / "tap.input")
      << "# press and release the hold button\n30 down 0 540 170\n31 up 0 540 170\n"
      << "90 down 0 540 170\n90 up 0 540 170\n";
  std::string args =
      "--headless --scene Demo --frames 200 --fixed-step --input " + (dir / "tap.input").string();
  // Both runs get a data folder of their own, so nothing the first one saves can reach the second,
  // and the fixed step keeps real time out of the result.
  ASSERT_EQ(Tapway(args + " --report " + (dir / "a.json").string()).code, 0);
  ASSERT_EQ(Tapway(args + " --report " + (dir / "b.json").string()).code, 0);
  EXPECT_EQ(ReadReport(dir / "a.json"), ReadReport(dir / "b.json"));
}

TEST_F(ProgramTest, BrokenSceneExitsWithOneLineNamingFileObjectAndField) {
  std::ofstream(dir / "scenes" / "Broken.json")
      << R"({"objects": [{"name": "Box", "collider": {"shape": "box", "size": "big"}}]})";
  RunResult r = Tapway("--headless --frames 5 --scene " + (dir / "scenes" / "Broken.json").string());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("Broken.json: object 'Box': field 'BoxCollider.size': expected [x, y]"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
}

TEST_F(ProgramTest, BrokenBuildListExitsWithOneLineNamingTheEntry) {
  fs::create_directories(dir / "content");
  // The first list is valid JSON with a number where a scene name belongs; the second breaks off
  // inside a string and cannot be parsed.
  for (const char* list : {R"({"scenes": ["Startscreen", 4]})", R"({"scenes": ["Startscr)"}) {
    std::ofstream(dir / "content" / "build.json") << list;
    RunResult r = Tapway("--headless --frames 2 --content " + (dir / "content").string());
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.stderrText.find("build.json: "), std::string::npos) << r.stderrText;
    EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
  }
}

TEST_F(ProgramTest, MissingRequiredValueExitsWithOneLineNamingFileObjectAndField) {
  std::ofstream(dir / "scenes" / "Bare.json")
      << R"({"objects": [{"name": "Placeholder", "components": [{"type": "DirectionFieldDeactivated"}]}]})";
  RunResult r = Tapway("--headless --frames 5 --scene " + (dir / "scenes" / "Bare.json").string());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(
      r.output.find("Bare.json: object 'Placeholder': field 'DirectionFieldDeactivated.directionObject'"),
      std::string::npos)
      << r.output;
  EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
}

// Each of these is one line and exit 2 before anything runs: no data folder is even made.
TEST_F(ProgramTest, BadPathsOnTheCommandLineStopBeforeAnythingRuns) {
  std::ofstream(dir / "file.txt") << "x";
  fs::create_directories(dir / "folder");
  // This frame number still fits a 32-bit int, whose largest value is 2147483647, so the refusal
  // does not depend on the number overflowing one.
  std::ofstream(dir / "late.input") << "2147483000 down 0 10 10\n";
  const std::string file = (dir / "file.txt").string(), folder = (dir / "folder").string();
  const std::pair<std::string, std::string> cases[] = {
      {"--data-dir ''", "--data-dir needs a folder"},
      {"--data-dir " + file, "not a folder"},
      {"--input " + folder, "--input " + folder + ": not a file"},
      {"--input " + (dir / "missing.input").string(), "no such file"},
      {"--scene ''", "--scene needs a scene name"},
      {"--report " + (dir / "no" / "r.json").string(), "--report"},
      {"--report " + folder, "is a folder"},
      {"--screenshot " + (dir / "no" / "s.png").string(), "--screenshot"},
      {"--content " + (dir / "nothing").string(),
       "--content " + (dir / "nothing").string() + ": no such folder"},
      {"--scene NoSuchScene", "no scene named 'NoSuchScene'"},
      {"--input " + (dir / "late.input").string(), "frame must be a whole number from 0 to"},
  };
  for (const auto& [args, complaint] : cases) {
    SCOPED_TRACE(args);
    // Works out the folder Tapway will choose, so it must come before the call raises runs: with
    // runs at 3 it is data3.
    fs::path dataDir = dir / ("data" + std::to_string(runs));
    RunResult r = Tapway("--headless --frames 3 " + args);
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.stderrText.find(complaint), std::string::npos) << r.stderrText;
    EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
    bool readWhileRunning = args.find("late.input") != std::string::npos;  // a bad line, not a bad path
    if (!readWhileRunning) {
      EXPECT_FALSE(fs::exists(dataDir)) << "it ran before it checked";
    }
  }
}

// A time-out stops a headless run with SIGTERM (or Ctrl-C with SIGINT): the run
// finishes its frame, writes the report and ends with 0.
TEST_F(ProgramTest, StopSignalEndsAHeadlessRunWithItsReport) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    fs::path report = dir / ("stopped" + std::to_string(signal) + ".json");
    // Started with fork and execv rather than Tapway, which waits for the end and gives no process
    // ID to signal. The frame count is far too high to be reached during the test.
    std::vector<std::string> args = {
        TAPWAY_BINARY, "--data-dir", (dir / "data").string(), "--headless", "--scene",      "Demo",
        "--frames",    "100000000",  "--fixed-step",          "--report",   report.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Between fork and execv the child keeps to plain system calls, as locks and buffers copied
      // from the parent may be in any state.
      int devnull = ::open("/dev/null", O_WRONLY);
      dup2(devnull, 1);
      dup2(devnull, 2);
      execv(argv[0], argv.data());
      // Reached only if execv fails; _exit skips the parent's exit handlers, and 127 fails the
      // check for 0 below.
      _exit(127);
    }
    // Signal once the run has its handler, which it installs before the engine starts.
    auto caught = [&] {
      // SigCgt is a hexadecimal mask of the caught signals, where signal n has bit n - 1: SIGTERM,
      // 15, has bit 14, mask 4000, and SIGINT, 2, has bit 1, mask 2. A signal sent before the
      // handler is in place would kill the child outright.
      std::ifstream status("/proc/" + std::to_string(child) + "/status");
      for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
          return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
      // An unreadable status file counts as not caught yet. The ull keeps both returns the same
      // type, as the lambda needs.
      return 0ull;
    };
    // Waits at most 3000 times 10 ms, 30 seconds; the signal is then sent either way.
    for (int i = 0; i < 3000 && !caught(); ++i) usleep(10000);
    // The handler comes before the engine, so this gives the engine time to start.
    usleep(200000);
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(fs::exists(report));
    int frames = ReadReport(report)["frames"];
    EXPECT_LT(frames, 100000000);
  }
}

TEST_F(ProgramTest, BadArgumentsExitWithCodeTwo) {
  EXPECT_EQ(Tapway("--frames many").code, 2);
  EXPECT_EQ(Tapway("--headless --frames 3 --scene NoSuchScene").code, 2);
}

TEST_F(ProgramTest, OffscreenScreenshotShowsTheSprite) {
  std::ofstream(dir / "scenes" / "Shot.json") << R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}]},
    {"name": "Block", "transform": {"position": [1, 1]}, "sprite": {"sprite": "pixel", "width": 1, "height": 1,
     "color": "#ff0000"}}]})";
  fs::path shot = dir / "shot.png";
  RunResult r = Tapway("--headless --frames 3 --screenshot " + shot.string() + " --at 2 --scene " +
                       (dir / "scenes" / "Shot.json").string());
  ASSERT_EQ(r.code, 0) << r.output;
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 puts red, green, blue and alpha in this byte order on any machine, so the reads below
  // do not depend on the PNG's own format.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  auto pixel = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // 1080x1920 with half-height 5: 192 px per unit; (1, 1) lands at (732, 768) from the top.
  EXPECT_EQ(s->w, 1080);
  EXPECT_EQ(pixel(732, 768), (std::array<int, 3>{255, 0, 0}));
  // The block is 192 px wide, from 636 to 828 across and 672 to 864 down, so the middle of the
  // screen stays black.
  EXPECT_EQ(pixel(540, 960), (std::array<int, 3>{0, 0, 0}));
  // This is the block's place mirrored below the middle, 960 + 192 = 1152; red here would mean the
  // picture is upside down.
  EXPECT_EQ(pixel(732, 1152), (std::array<int, 3>{0, 0, 0}));
  SDL_FreeSurface(s);
}
}  // namespace
