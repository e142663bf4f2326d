#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Languages {

// The five languages the game ships. The values are what the save store keeps
// (plus one), so they never change.
enum class Language : int32_t { English = 0, German = 1, French = 2, Spanish = 3, Italian = 4 };

inline constexpr std::array<Language, 5> allLanguages = {
    Language::English, Language::German, Language::French, Language::Spanish, Language::Italian};

// "German": the folder of the language's pictures.
std::string_view LanguageName(Language language);
// "TEXT_GERMAN": the element of the resource that holds the language's texts.
std::string TextElementName(Language language);

}  // namespace Languages
