/*
 * Runs one child process per level description and reports how many failed. JobsUnder lists the
 * work, Start launches this same program with --level and --result, and Run keeps up to width
 * children going, reaping one before starting the next. Children hand back their figures through
 * files in a temporary folder, which Run gathers into the summary before deleting it.
 */
#include "solve/SolvePool.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "solve/LevelDescriptionFile.h"

extern char** environ;

namespace {
struct Job {
  std::filesystem::path description;
  std::filesystem::path result;
};

std::vector<Job> JobsUnder(const SolveOptions& o, const std::filesystem::path& resultDir) {
  std::vector<Job> jobs;
  for (const char* mode : {"sp", "coop"}) {
    if (!o.mode.empty() && o.mode != mode) continue;
    std::filesystem::path dir = o.all / mode;
    if (!std::filesystem::is_directory(dir)) continue;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified; sorting fixes the order of starts and of summary lines
    // within a mode.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      std::string error;
      auto d = LevelDescriptionFile::Read(f, error);
      if (!d || d->Number() < o.from || d->Number() > o.to) continue;
      // The mode prefix keeps sp/001.json and coop/001.json from sharing a result file.
      jobs.push_back({f, resultDir / (std::string(mode) + "_" + f.stem().string() + ".json")});
    }
  }
  return jobs;
}

pid_t Start(const std::string& self, const SolveOptions& o, const Job& job) {
  std::vector<std::string> args{self, "--level", job.description.string(), "--result", job.result.string()};
  args.insert(args.end(), o.passOn.begin(), o.passOn.end());
  // The pointers lead into the strings of args, so args must be complete before they are taken: a
  // later insert could move the strings.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}
}  // namespace

int SolvePool::Run(const SolveOptions& o, const std::string& self) {
  auto start = std::chrono::steady_clock::now();
  std::filesystem::path resultDir =
      std::filesystem::temp_directory_path() / ("tapway_solve_" + std::to_string(::getpid()));
  std::filesystem::create_directories(resultDir);
  std::vector<Job> jobs = JobsUnder(o, resultDir);
  // hardware_concurrency may return 0 when the count is unknown, and a width of 0 would start
  // nothing.
  int width = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::map<pid_t, size_t> running;
  size_t next = 0;
  int failed = 0;
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && static_cast<int>(running.size()) < width) {
      pid_t pid = Start(self, o, jobs[next]);
      if (pid < 0) {
        std::cerr << "solve: cannot start a worker for " << jobs[next].description << '\n';
        ++failed;
      } else {
        running[pid] = next;
      }
      ++next;
    }
    int status = 0;
    pid_t done = ::wait(&status);
    // No child is left to wait for, as happens when the last starts all failed.
    if (done < 0) break;
    // A worker succeeds only by exiting with status 0; one killed by a signal counts as failed.
    if (running.erase(done) && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) ++failed;
  }
  std::ofstream summary;
  if (!o.summary.empty()) summary.open(o.summary);
  // Goes by job order, not finishing order. A job without a result line adds nothing here.
  for (const Job& job : jobs) {
    std::ifstream in(job.result);
    std::string line;
    if (summary && std::getline(in, line)) summary << line << '\n';
  }
  std::filesystem::remove_all(resultDir);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << jobs.size() << " levels, " << failed << " not proven, " << seconds << " s on " << width
            << " workers" << std::endl;
  return failed ? 1 : 0;
}
