#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "localisation/World.h"
#include "platform/core/Paths.h"

// A content folder of its own for one test, holding Localisation/Languages.xml
// with the given text; removed again at the end of the test.
class ResourceFolder {
 public:
  explicit ResourceFolder(std::string_view xml) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::path(::testing::TempDir()) /
            ("tapway_loc_" + std::string(test->test_suite_name()) + "_" + std::to_string(getpid()) + "_" +
             std::to_string(counter_++));
    std::filesystem::create_directories(root_ / "Localisation");
    Write(xml);
  }
  ~ResourceFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ResourceFolder(const ResourceFolder&) = delete;
  ResourceFolder& operator=(const ResourceFolder&) = delete;

  void Write(std::string_view xml) const {
    std::ofstream(Resource(), std::ios::binary | std::ios::trunc) << xml;
  }
  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Resource() const { return root_ / "Localisation" / "Languages.xml"; }

  // One entry in the layout of the shipped resource.
  static std::string Entry(std::string_view id, std::string_view name, std::string_view english,
                           std::string_view german = "", std::string_view french = "") {
    std::string e = "<language><ID>" + std::string(id) + "</ID><NAME>" + std::string(name) + "</NAME>";
    e += "<TEXT_ENGLISH>" + std::string(english) + "</TEXT_ENGLISH>";
    if (!german.empty()) e += "<TEXT_GERMAN>" + std::string(german) + "</TEXT_GERMAN>";
    if (!french.empty()) e += "<TEXT_FRENCH>" + std::string(french) + "</TEXT_FRENCH>";
    return e + "</language>";
  }
  static std::string DataSet(std::string_view entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data-set>" + std::string(entries) + "</data-set>\n";
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path root_;
};

// Points the content folder at `folder` and leaves World without a manager or
// a language source, for the length of one test.
class WorldScope {
 public:
  explicit WorldScope(const ResourceFolder& folder) : previous_(Paths::ContentDir()) {
    Paths::SetContentDir(folder.Root());
    World::Reset();
  }
  ~WorldScope() {
    World::Reset();
    World::SetLanguageSource(nullptr);
    Paths::SetContentDir(previous_);
  }
  WorldScope(const WorldScope&) = delete;
  WorldScope& operator=(const WorldScope&) = delete;

 private:
  std::filesystem::path previous_;
};
