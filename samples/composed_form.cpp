#include "samples/composed_form.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace tonarik {

std::string ComposedForm(std::string_view utf8) {
    utf8proc_uint8_t* composed = nullptr;
    // Canonical composition only: no compatibility mappings, which would
    // change what a name says ("ﬁ" into "fi").
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                     static_cast<utf8proc_ssize_t>(utf8.size()), &composed,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(composed, &std::free);
    if (length < 0) {
        return std::string(utf8);  // not UTF-8: left alone
    }
    return std::string(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(length));
}

}  // namespace tonarik
