// libFuzzer entry: any bytes read as a results file without a crash or
// undefined behaviour; a file that reads is written (every number it takes
// has a JSON form) to text that reads back to the same text.

#include <cstdint>
#include <cstdlib>

#include "results/kept_test.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<tonarik::KeptTest> read = tonarik::TestFromJson(bytes);
    if (!read) {
        return 0;
    }
    // Every number the reader takes has a JSON form: what reads is written.
    const std::optional<QByteArray> written = tonarik::TestToJson(*read);
    if (!written) {
        std::abort();
    }
    const std::optional<tonarik::KeptTest> again = tonarik::TestFromJson(*written);
    if (!again || tonarik::TestToJson(*again) != written) {
        std::abort();
    }
    return 0;
}
