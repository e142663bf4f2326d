// The localisation loader on any bytes, in one of the five languages (picked
// by the input's length): texts or the not-found marker, never a crash.
#include "FuzzFolder.h"
#include "localisation/LanguageManager.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto file = FuzzFolder("localisation") / "Languages.xml";
  WriteFuzzFile(file, data, size);
  Languages::LanguageManager texts(static_cast<Languages::Language>(size % 5), file);
  for (int id = 0; id < 8; ++id) texts.GetText(id);
  texts.GetText("TXT_LEVEL");
  texts.GetRandomFemaleFirstname();
  texts.GetRandomLastname();
  texts.GetTexture("flag");
  Log::Clear();
  return 0;
}
