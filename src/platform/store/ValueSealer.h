#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Seals and opens values with one secret key kept in a file of its own with
// owner-only permissions. Every seal uses a fresh random nonce, stored in
// front of the sealed bytes.
class ValueSealer {
 public:
  enum class KeyState { Loaded, Created, Damaged, Unreadable, Unwritable };

  ValueSealer();
  ~ValueSealer();
  ValueSealer(const ValueSealer&) = delete;
  ValueSealer& operator=(const ValueSealer&) = delete;

  // Reads the key file, or makes a new key when it is missing. Damaged: the
  // file exists but holds no usable key (it is left as it is). Unreadable:
  // the file cannot be read at all (permissions, I/O), which is no sign of
  // damage. Unwritable: a new key could not be saved; it is still usable for this run.
  KeyState LoadOrCreate(const std::filesystem::path& keyFile, std::string* error = nullptr);
  // Reads an existing key file only.
  KeyState Load(const std::filesystem::path& keyFile, std::string* error = nullptr);
  // A new random key saved as keyFile, which must not exist. Should another
  // writer create it first, its key is loaded instead, so every writer seals
  // under the one key that reached the disk. False: nothing could be saved.
  bool CreateNew(const std::filesystem::path& keyFile, std::string* error = nullptr);

  bool HasKey() const { return hasKey_; }
  std::string Seal(std::string_view plain) const;
  // nullopt when the bytes were not sealed under this key or were altered.
  std::optional<std::string> Open(std::string_view sealed) const;

  static constexpr unsigned keyFileMode = 0600;

 private:
  void Forget();

  std::array<unsigned char, 32> key_{};
  bool hasKey_ = false;
};
