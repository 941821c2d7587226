#pragma once

#include <QStringList>

#include <string>

namespace tonarik::language {

// The languages the program speaks: Polish, its own, and English.
enum class Language { Polish, English };

// The language for a desktop whose preferred languages are `uiLanguages`
// (QLocale::uiLanguages(), the most preferred first): English when English
// comes before Polish, Polish otherwise, and always under the C and POSIX
// locales (where the program speaks as it always has).
[[nodiscard]] Language ChooseLanguage(const QStringList& uiLanguages);

// Makes the program's texts and Qt's own (the file dialog, standard buttons)
// speak `language`. False when a translation could not be loaded: without
// the English texts everything speaks Polish, and without Qt's Polish texts
// Qt's own speak English. Call once, after the application object exists.
bool InstallLanguage(Language language);

// `text` of `context` in the installed language, UTF-8 in and out: how the
// plain modules' sentences reach the translation.
[[nodiscard]] std::string TranslateUtf8(const char* context, const char* text);

}  // namespace tonarik::language
