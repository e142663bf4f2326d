/*
 * Turns typed values into text and back, and packs type, key and text into one byte string. Decode
 * checks the key and then runs the matching parser, so an Int or Bool it returns is sure to parse
 * again.
 */
#include "platform/store/StoredValue.h"

#include <charconv>

StoredValue StoredValue::FromInt(int value) { return {Type::Int, std::to_string(value)}; }
StoredValue StoredValue::FromString(std::string_view value) { return {Type::String, std::string(value)}; }
StoredValue StoredValue::FromBool(bool value) { return {Type::Bool, value ? "true" : "false"}; }

std::optional<int> StoredValue::AsInt() const {
  if (type != Type::Int) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is no digit, so "12x" fails on ptr != end; a number
  // too large for int fails through ec.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<bool> StoredValue::AsBool() const {
  if (type != Type::Bool) return std::nullopt;
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::string StoredValue::Encode(std::string_view key) const {
  // FromInt(42) under the key "vol" gives i, vol, a zero byte and 42: seven bytes.
  std::string bytes(1, static_cast<char>(type));
  bytes += key;
  bytes += '\0';
  bytes += text;
  return bytes;
}

std::optional<StoredValue> StoredValue::Decode(std::string_view key, std::string_view bytes) {
  // The length test comes first and keeps the later indexing in range. The 2 counts the type byte
  // and the zero byte, so an empty String text just passes.
  if (bytes.size() < key.size() + 2 || bytes.substr(1, key.size()) != key || bytes[key.size() + 1] != '\0')
    return std::nullopt;
  StoredValue value;
  value.type = static_cast<Type>(bytes[0]);
  value.text = std::string(bytes.substr(key.size() + 2));
  // The optionals are tested for presence, not value, so a stored 0 or false passes. An unknown
  // type byte matches no branch and is refused.
  bool wellFormed = value.type == Type::String || (value.type == Type::Int && value.AsInt()) ||
                    (value.type == Type::Bool && value.AsBool());
  if (!wellFormed) return std::nullopt;
  return value;
}
