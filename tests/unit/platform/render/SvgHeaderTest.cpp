/*
 * Gives SvgHeader::DeclaredSize the opening text of SVG files and compares the size it reads with
 * the expected one, or checks that it reads none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/render/backend/SvgHeader.h"

namespace {
struct HeaderCase {
  const char* svg;
  // Empty where the header gives no positive whole number of pixels: percentages, fractions,
  // millimetres, zero, or a tag that is missing or never closed.
  std::optional<Vec2> size;
};

class SvgHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(SvgHeaderTest, ReadsWholePixelSizesAndLeavesTheRestToTheLoader) {
  std::optional<Vec2> size = SvgHeader::DeclaredSize(GetParam().svg);
  // Stops the test on a mismatch, so the expected size below is read only when both sides hold
  // one.
  ASSERT_EQ(size.has_value(), GetParam().size.has_value()) << GetParam().svg;
  if (size) {
    EXPECT_EQ(*size, *GetParam().size) << GetParam().svg;
  }
}

// The second case hides a 1×1 tag in a comment, which must be skipped to reach 64×512. Test names
// carry the case's index, so inserting one renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgHeaderTest,
    testing::Values(
        HeaderCase{R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">)",
                   Vec2{120, 80}},
        HeaderCase{
            R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg width='64px' height = "512px">)",
            Vec2{64, 512}},
        // The tag's own attributes only: not a stroke's width, not a child's size.
        HeaderCase{R"(<svg stroke-width="3" width="8" height="16"><rect width="100" height="100"/></svg>)",
                   Vec2{8, 16}},
        HeaderCase{R"(<svg viewBox="0 0 100 50"><rect width="100" height="50"/></svg>)", std::nullopt},
        HeaderCase{R"(<svg width="100%" height="100%" viewBox="0 0 10 10">)", std::nullopt},
        HeaderCase{R"(<svg width="12.5" height="10">)", std::nullopt},
        HeaderCase{R"(<svg width="10mm" height="10mm">)", std::nullopt},
        HeaderCase{R"(<svg width="0" height="10">)", std::nullopt},
        HeaderCase{R"(<svg width="10" height="10")", std::nullopt},
        HeaderCase{R"(<svgx width="10" height="10">)", std::nullopt},
        HeaderCase{"not a picture", std::nullopt}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return "Case" + std::to_string(info.index); });
}  // namespace
