/*
 * Puts the maker's sentences into the user's language and fills in their values. Cancelled and
 * SaidDecimal both go through Say, which asks the installed translator, or keeps the Polish text
 * when there is none.
 */
#include "maker/user_text.h"

#include <atomic>

#include "engine/decimal_text.h"
#include "maker/result.h"

namespace tonarik::maker {

namespace {

std::atomic<Translator> installed{nullptr};

}  // namespace

void SetTranslator(Translator translate) {
    installed.store(translate);
}

std::string Say(TextKey key, std::initializer_list<std::string_view> values) {
    const Translator translate = installed.load();
    const std::string text = translate ? translate(key.context, key.text) : key.text;
    std::string said;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char digit = at + 1 < text.size() ? text[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(digit - '1');
        // Only one digit is read, so "%10" becomes the first value followed by "0"; a mark without
        // a value, such as "%3" when two are given, stays as written.
        if (text[at] == '%' && digit >= '1' && digit <= '9' && index < values.size()) {
            said += values.begin()[index];
            ++at;
        } else {
            said += text[at];
        }
    }
    return said;
}

std::string Cancelled() {
    //: English: Stopped; nothing was saved.
    return Say(TONARIK_TEXT("Maker", "Przerwano; nic nie zostało zapisane."));
}

std::string SaidDecimal(double value, int decimals) {
    //: The decimal mark in the numbers the maker writes. English: .
    return RoundedDecimalText(value, decimals, Say(TONARIK_TEXT("Maker", ",")));
}

}  // namespace tonarik::maker
