// libFuzzer entry: any bytes must parse without a crash, and what the parser
// says about a section must agree with itself.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "samples/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tonarik::IniFile file = tonarik::IniFile::Parse(bytes);
    for (const std::string_view section : {"SampleFolder", "dane", "Tonarik"}) {
        const auto entries = file.SectionEntries(section);
        if (file.SectionExists(section) == entries.empty()) {
            std::abort();
        }
        for (const auto& entry : entries) {
            if (entry.key.empty() || entry.value.size() > 4 * tonarik::IniFile::MaxValueLength) {
                std::abort();
            }
            if (!file.ReadValue(section, entry.key).has_value()) {
                std::abort();
            }
        }
    }
    return 0;
}
