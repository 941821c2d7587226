// libFuzzer entry: any bytes read as an in-progress file without a crash or
// undefined behaviour; whatever reads can be written again, so a test taken
// up from a file can always be kept.

#include <cstdint>
#include <cstdlib>

#include "results/kept_test.h"
#include "results/record_json.h"
#include "session/in_progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<tonarik::session::InProgressTest> read =
        tonarik::session::ReadInProgress(bytes);
    if (!read) {
        return 0;
    }
    for (const tonarik::TrialRecord& trial : read->record.trials) {
        rapidjson::Document document;
        const rapidjson::Value written = tonarik::TrialJson(trial, document.GetAllocator());
        if (!tonarik::JsonText(written, tonarik::JsonLayout::Compact)) {
            std::abort();  // a number read that has no JSON form
        }
    }
    return 0;
}
