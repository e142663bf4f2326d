// The older version's plain store on any bytes, and the migration from it into
// a store that is not on disk: the values it reads, or the file left alone.
#include "FuzzFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/PlainStore.h"
#include "platform/store/PreferenceStore.h"
#include "state/GameSettings.h"
#include "state/SaveMigration.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetEcho(false);
  Paths::SetDataDir(FuzzFolder("plainstore"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile(Paths::DataDir() / PlainStore::fileName, data, size);
  PlainStore plain;
  plain.Open(Paths::DataDir());
  for (const char* key : SaveMigration::plainKeys) {
    plain.GetInt(key);
    plain.GetString(key);
    plain.GetBool(key);
    plain.GetFloat(key);
  }
  PreferenceStore memoryOnly;  // never opened: nothing reaches the disk, the plain file stays
  SaveMigration(plain, memoryOnly).Run();
  if (GameSettings::musicValue < 0 || GameSettings::musicValue > 100) __builtin_trap();
  Log::Clear();
  return 0;
}
