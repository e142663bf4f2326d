/*
 * Keeps one libsodium secretbox key in memory, backed by a key file, and seals and opens byte
 * strings with it. LoadOrCreate picks between Load and CreateNew, and both drop the old key before
 * taking another. hasKey_ tells whether key_ may be used: Open checks it, while Seal expects the
 * caller to have a key in place already. Copies of the key file's bytes are wiped once they have
 * been used.
 */
#include "platform/store/ValueSealer.h"

#include <sodium.h>
#include <sys/stat.h>

#include "platform/store/SafeFile.h"

// The header writes the key size as a plain 32 and does not include sodium.h; this stops the build
// should the two sizes ever differ.
static_assert(crypto_secretbox_KEYBYTES == 32);

namespace {
bool SodiumReady() {
  // The static runs sodium_init once, on first use. It returns 1 when the library was already
  // started, hence >= 0 and not == 0.
  static const bool ready = sodium_init() >= 0;
  return ready;
}
}  // namespace

ValueSealer::ValueSealer() { SodiumReady(); }
ValueSealer::~ValueSealer() { Forget(); }

void ValueSealer::Forget() {
  // Unlike a plain memset, sodium_memzero is not optimised away when the memory is not read again.
  sodium_memzero(key_.data(), key_.size());
  hasKey_ = false;
}

ValueSealer::KeyState ValueSealer::LoadOrCreate(const std::filesystem::path& keyFile, std::string* error) {
  Forget();
  std::error_code ec;
  // An error while looking for the file counts as "it exists": Load then reports the trouble, and
  // no new key is made on a doubtful answer.
  if (std::filesystem::exists(keyFile, ec) || ec) return Load(keyFile, error);
  if (CreateNew(keyFile, error)) return KeyState::Created;
  // A key still held means only the saving failed. Without one, libsodium did not start or the
  // other writer's file could not be read.
  return hasKey_ ? KeyState::Unwritable : KeyState::Unreadable;
  return Load(keyFile, error);
}

ValueSealer::KeyState ValueSealer::Load(const std::filesystem::path& keyFile, std::string* error) {
  Forget();
  auto bytes = SafeFile::ReadAll(keyFile, error);
  // A file the game may not read (another user's, say) says nothing about its contents.
  if (!bytes) return KeyState::Unreadable;
  if (bytes->size() != key_.size()) {
    if (error) *error = "key file " + keyFile.string() + " has " + std::to_string(bytes->size()) + " bytes";
    // Bytes of the wrong length may still be part of a key, so they are wiped as well.
    sodium_memzero(bytes->data(), bytes->size());
    return KeyState::Damaged;
  }
  // The size check above makes this copy fill key_ exactly.
  std::copy(bytes->begin(), bytes->end(), key_.begin());
  sodium_memzero(bytes->data(), bytes->size());
  hasKey_ = true;
  // A copied-in key file may be readable by others; the key is only the owner's.
  ::chmod(keyFile.c_str(), keyFileMode);
  return KeyState::Loaded;
}

bool ValueSealer::CreateNew(const std::filesystem::path& keyFile, std::string* error) {
  if (!SodiumReady()) {
    if (error) *error = "libsodium could not start";
    return false;
  }
  Forget();
  crypto_secretbox_keygen(key_.data());
  std::string_view bytes(reinterpret_cast<const char*>(key_.data()), key_.size());
  // hasKey_ stays false until the outcome is known, since another writer's key may have to replace
  // this one.
  switch (SafeFile::CreateExclusively(keyFile, bytes, keyFileMode, error)) {
    case SafeFile::Creation::Created:
      hasKey_ = true;
      return true;
    case SafeFile::Creation::AlreadyThere:
      // Another writer made the key first: that one is the key, ours was never used.
      return Load(keyFile, error) != KeyState::Unreadable;
    default:
      hasKey_ = true;  // usable for this run
      return false;
  }
}

std::string ValueSealer::Seal(std::string_view plain) const {
  // The layout is nonce (24 bytes), authentication tag (16), then the encrypted text, so 10 plain
  // bytes become 50. Open reads the same order back.
  std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(sealed.data());
  randombytes_buf(out, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), out, key_.data());
  return sealed;
}

std::optional<std::string> ValueSealer::Open(std::string_view sealed) const {
  // The length test also keeps the unsigned subtractions below from wrapping round; a sealed empty
  // string has exactly the minimum size.
  if (!hasKey_ || sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
    return std::nullopt;
  const auto* in = reinterpret_cast<const unsigned char*>(sealed.data());
  size_t boxSize = sealed.size() - crypto_secretbox_NONCEBYTES;
  std::string plain(boxSize - crypto_secretbox_MACBYTES, '\0');
  // The tag is verified before anything is decrypted, so a wrong key or a changed byte ends in
  // nullopt, not in garbled text.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                 in + crypto_secretbox_NONCEBYTES, boxSize, in, key_.data()) != 0)
    return std::nullopt;
  return plain;
}
