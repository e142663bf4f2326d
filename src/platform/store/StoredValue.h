#pragma once

#include <optional>
#include <string>
#include <string_view>

// One typed preference value as text. Sealed together with its key, so a
// value copied onto another key's row is refused when it is opened.
struct StoredValue {
  enum class Type : char { Int = 'i', String = 's', Bool = 'b' };

  Type type = Type::String;
  std::string text;  // decimal for Int, "true"/"false" for Bool

  static StoredValue FromInt(int value);
  static StoredValue FromString(std::string_view value);
  static StoredValue FromBool(bool value);

  std::optional<int> AsInt() const;
  std::optional<bool> AsBool() const;

  // The bytes that get sealed: type, key, a zero byte, then the text.
  std::string Encode(std::string_view key) const;
  // nullopt when the bytes are not a well-formed value of `key`.
  static std::optional<StoredValue> Decode(std::string_view key, std::string_view bytes);
};
