#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tonarik::maker {

// A sentence the maker says to the user, written in the program's own
// language (Polish) with %1, %2, … for its values. The translation tools read
// the mark as Qt's QT_TRANSLATE_NOOP, so the sentence has its English in the
// program's translation.
struct TextKey {
    const char* context;
    const char* text;
};
#define TONARIK_TEXT(context, text) (::tonarik::maker::TextKey{context, text})

// Gives a sentence in the user's language; the maker has no translation of
// its own, so the program and tonarik-zestaw set one at start-up, before any
// work begins.
using Translator = std::string (*)(const char* context, const char* text);
void SetTranslator(Translator translate);

// The sentence in the user's language (Polish without a translator), its
// %1, %2, … replaced in one pass by `values` (a value holding "%2" stays as
// it is).
[[nodiscard]] std::string Say(TextKey key, std::initializer_list<std::string_view> values = {});

// A number as the maker says it: `decimals` decimals, rounded to the nearest,
// with the language's decimal mark ("29,5" in Polish, "29.5" in English).
[[nodiscard]] std::string SaidDecimal(double value, int decimals = 1);

}  // namespace tonarik::maker
