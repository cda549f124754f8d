#pragma once

#include <cstdint>
#include <string>

namespace Vermora
{

class GameFiles;

// The process-wide language list, filled once at start-up, and the current language.

// Fills the list from the file; a file without the root "languages" raises Common::Exception.
void LoadLanguages(const std::string& path, GameFiles& files);
// The first position of the code; raises Common::Exception "Unknown language" when absent.
uint32_t LanguageIndex(const std::string& code);
bool IsKnownLanguage(const std::string& code);
std::string LanguageCode(uint32_t index);
uint32_t LanguageCount();

uint32_t CurrentLanguage();
void SetCurrentLanguage(uint32_t index);

} // namespace Vermora
