// Platform code: one of the places with calls of one system only.

#include "platform/numeric_locale.h"

#ifndef _WIN32
#include <locale.h>
#endif

namespace tonarik::platform {

#ifdef _WIN32

// Qt leaves the C runtime's locale on Windows at "C": nothing to do.
CNumericLocale::CNumericLocale() = default;
CNumericLocale::~CNumericLocale() = default;

#else

// The thread's own locale (POSIX uselocale), so other threads are untouched.
CNumericLocale::CNumericLocale() {
    const locale_t numbers = newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE));
    if (numbers != static_cast<locale_t>(nullptr)) {
        own_ = numbers;
        before_ = uselocale(numbers);
    }
}

CNumericLocale::~CNumericLocale() {
    if (own_ != nullptr) {
        uselocale(static_cast<locale_t>(before_));
        freelocale(static_cast<locale_t>(own_));
    }
}

#endif

}  // namespace tonarik::platform
