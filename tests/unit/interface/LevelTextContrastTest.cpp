#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

// Every text of the level interface reads at 4.5:1 or better against what lies
// behind it: the level's calm background, a panel, a dimmed backdrop or a button.
namespace {
struct Rgba {
  double r, g, b, a;
};

Rgba FromHex(const std::string& hex) {
  auto byte = [&](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0; };
  return {byte(0), byte(1), byte(2), hex.size() >= 9 ? byte(3) : 1.0};
}

// The faces the pictures show behind a label, from the palette the sprites are drawn with.
const Rgba kCalm = FromHex("#dceef0");        // level background and panels
const Rgba kButtonFace = FromHex("#2f6db5");  // button_wide and button_round

Rgba Over(Rgba top, Rgba under) {
  return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
          top.b * top.a + under.b * (1 - top.a), 1.0};
}

double Luminance(Rgba c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(Rgba a, Rgba b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgba ColourOf(const nlohmann::json& c) {
  auto it = c.find("color");
  if (it == c.end()) return {1, 1, 1, 1};
  if (it->is_string()) return FromHex(it->get<std::string>());
  return {(*it)[0], (*it)[1], (*it)[2], it->size() > 3 ? (*it)[3].get<double>() : 1.0};
}

// Half the height of a centred rectangle, in reference pixels (0 when it stretches).
double HalfHeight(const nlohmann::json& object) {
  for (const auto& c : object.value("components", nlohmann::json::array()))
    if (c.value("type", "") == "UIRect" && c.contains("sizeDelta"))
      return c["sizeDelta"][1].get<double>() / 2;
  return 0;
}

double CentreY(const nlohmann::json& object) {
  for (const auto& c : object.value("components", nlohmann::json::array()))
    if (c.value("type", "") == "UIRect" && c.contains("anchoredPosition"))
      return c["anchoredPosition"][1].get<double>();
  return 0;
}

// `outside` is what lies behind the parent, for a child placed wholly above or below it
// (the volume read-outs stand over their buttons, on the panel).
void CheckTexts(const nlohmann::json& object, Rgba behind, const std::string& path, Rgba outside,
                double parentHalf) {
  const std::string here = path + "/" + object.value("name", "?");
  const double half = HalfHeight(object);
  if (parentHalf > 0 && half > 0 && std::abs(CentreY(object)) - half >= parentHalf) behind = outside;
  const Rgba underThis = behind;
  for (const auto& c : object.value("components", nlohmann::json::array())) {
    if (c.value("type", "") == "Image") {
      const std::string sprite = c.value("sprite", "");
      if (sprite == "panel") behind = kCalm;
      if (sprite.rfind("button_", 0) == 0) behind = kButtonFace;
      if (sprite.empty()) behind = Over(ColourOf(c), behind);
    }
  }
  for (const auto& c : object.value("components", nlohmann::json::array()))
    if (c.value("type", "") == "Text") {
      Rgba text = Over(ColourOf(c), behind);
      EXPECT_GE(Contrast(text, behind), 4.5) << here;
    }
  for (const auto& child : object.value("children", nlohmann::json::array()))
    CheckTexts(child, behind, here, underThis, half);
}
}  // namespace

TEST(LevelTextContrast, HandWorkedRatiosOfThePalette) {
  // Worked by hand from the sRGB formula: white on the calm background is the
  // old "Level Clear!" (1.2:1); ink on it is what replaced it.
  EXPECT_NEAR(Contrast(FromHex("#ffffff"), kCalm), 1.20, 0.01);
  EXPECT_NEAR(Contrast(FromHex("#263047"), kCalm), 10.98, 0.02);
  EXPECT_NEAR(Contrast(FromHex("#ffffff"), FromHex("#3e8ede")), 3.43, 0.02);
}

TEST(LevelTextContrast, EveryInterfaceTextReadsAgainstItsBackground) {
  for (const char* name : {"level_interface.json", "level_interface_coop.json"}) {
    std::ifstream in(std::filesystem::path(TAPWAY_SOURCE_DIR) / "content" / "templates" / name);
    ASSERT_TRUE(in) << name;
    nlohmann::json doc = nlohmann::json::parse(in);
    const nlohmann::json& objects = doc.contains("objects") ? doc["objects"] : nlohmann::json::array({doc});
    for (const auto& o : objects) CheckTexts(o, kCalm, name, kCalm, 0);
  }
}
