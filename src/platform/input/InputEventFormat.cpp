/*
 * Translates input events to and from the text of a recording. Reading runs from ReadFile to
 * ParseText, which cuts the text into lines and keeps the frames in order, then to ParseLine,
 * which drops the comment and splits the columns, and to LineReader, which checks each column and
 * builds the event. A malformed line ends the whole read with an InputFileError. Writing goes
 * through Line, one event at a time.
 */
#include "platform/input/InputEventFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/content/ContentError.h"

namespace {
// The kinds a file can hold. Writing, parsing and Recordable all search this table, so a new
// recordable kind needs an entry here and a larger array size.
constexpr std::array<std::pair<InputEventKind, std::string_view>, 5> kKinds{{
    {InputEventKind::Down, "down"},
    {InputEventKind::Move, "move"},
    {InputEventKind::Up, "up"},
    {InputEventKind::Cancel, "cancel"},
    {InputEventKind::Key, "key"},
}};

std::string_view KindName(InputEventKind kind) {
  for (auto [k, name] : kKinds)
    if (k == kind) return name;
  return "?";
}

std::string Number(float v) {
  // The shortest form of a float fits easily in 32 characters, so `ec` is not checked. to_chars
  // ignores the locale, which keeps the decimal point a point.
  std::array<char, 32> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);  // shortest that reads back exactly
  return std::string(buf.data(), end);
}

// Counting '\r' as a blank lets files with Windows line ends parse. The columns are views into
// `line` and must not outlive its text.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

template <class T>
bool ReadNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole column must be used up: from_chars reads "12px" as 12 without an error and merely
  // stops early.
  return ec == std::errc() && end == text.data() + text.size();
}

class LineReader {
 public:
  LineReader(std::string_view line, std::string_view file, int number)
      : line_(line), file_(file), number_(number) {}

  // Never returning is what lets Kind end in a call to this without a value to return.
  [[noreturn]] void Fail(const std::string& what) const {
    // The line is quoted with its control characters escaped, so the error stays one line.
    throw InputFileError(ContentError::OneLine(std::string(file_) + ":" + std::to_string(number_) + ": " +
                                               what + " in \"" + std::string(line_) + "\""));
  }

  InputEvent Parse(const std::vector<std::string_view>& t) const {
    if (t.size() != 5) Fail("expected 5 columns (frame kind finger x y), got " + std::to_string(t.size()));
    InputEvent e;
    // Bounded so that a run's frame count (last frame + the play-out) cannot overflow.
    if (!ReadNumber(t[0], e.frame) || e.frame < 0 || e.frame > InputEventFormat::kMaxFrame)
      Fail("frame must be a whole number from 0 to " + std::to_string(InputEventFormat::kMaxFrame));
    e.kind = Kind(t[1]);
    if (e.kind == InputEventKind::Key) {
      auto key = KeyCodes::FromName(t[2]);
      if (!key) Fail("unknown key \"" + std::string(t[2]) + "\"");
      e.key = *key;
    } else if (!ReadNumber(t[2], e.finger) || e.finger < 0) {
      Fail("finger must be a whole number from 0");
    }
    // from_chars accepts "inf" and "nan" as floats, so the finite check is what keeps them out.
    // Key lines pass through here too and need both numbers.
    if (!ReadNumber(t[3], e.position.x) || !std::isfinite(e.position.x)) Fail("x must be a number");
    if (!ReadNumber(t[4], e.position.y) || !std::isfinite(e.position.y)) Fail("y must be a number");
    return e;
  }

 private:
  InputEventKind Kind(std::string_view name) const {
    for (auto [k, n] : kKinds)
      if (n == name) return k;
    Fail("unknown kind \"" + std::string(name) + "\" (down, move, up, cancel or key)");
  }

  std::string_view line_;
  std::string_view file_;
  int number_;
};
}  // namespace

bool InputEventFormat::Recordable(InputEventKind kind) {
  for (auto [k, name] : kKinds)
    if (k == kind) return true;
  return false;
}

// A touch of finger 2 that begins at (540, 960) in frame 12 gives "12 down 2 540 960".
std::string InputEventFormat::Line(const InputEvent& e) {
  std::string finger =
      e.kind == InputEventKind::Key ? std::string(KeyCodes::Name(e.key)) : std::to_string(e.finger);
  Vec2 p = e.kind == InputEventKind::Key ? Vec2{} : e.position;
  return std::to_string(e.frame) + " " + std::string(KindName(e.kind)) + " " + finger + " " + Number(p.x) +
         " " + Number(p.y);
}

std::optional<InputEvent> InputEventFormat::ParseLine(std::string_view line, std::string_view file,
                                                      int lineNumber) {
  // Without a '#', find returns npos and substr keeps the whole line. LineReader still gets the
  // full line, so an error quotes it with its comment.
  std::string_view content = line.substr(0, line.find('#'));
  auto tokens = Split(content);
  if (tokens.empty()) return std::nullopt;
  return LineReader(line, file, lineNumber).Parse(tokens);
}

std::vector<InputEvent> InputEventFormat::ParseText(std::string_view text, std::string_view file) {
  std::vector<InputEvent> events;
  int number = 0;
  size_t start = 0;
  // A final line break leaves `start` equal to text.size(), which gives one last empty line;
  // ParseLine skips it and the npos check ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
    ++number;
    if (auto e = ParseLine(line, file, number)) {
      // Equal frames are fine, since several events can share one. The replayer walks the list in
      // order, so an event of frame 5 placed after one of frame 9 would not be fed until frame 9.
      if (!events.empty() && e->frame < events.back().frame)
        LineReader(line, file, number)
            .Fail("frame " + std::to_string(e->frame) + " comes after frame " +
                  std::to_string(events.back().frame));
      events.push_back(*e);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return events;
}

std::vector<InputEvent> InputEventFormat::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw InputFileError(file.string() + ": cannot open the recorded input");
  std::stringstream text;
  text << in.rdbuf();
  return ParseText(text.str(), file.string());
}
