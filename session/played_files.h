#pragma once

#include <optional>
#include <vector>

#include "engine/listening_record.h"
#include "samples/sample_catalogue.h"

namespace tonarik::session {

// What the files a test played were, as the kept test says it.

// For each lossy class of `record`'s ladder, its files' mean bit rate in
// kb/s (the whole file, container included, over the reference's length),
// averaged over the sets `record`'s trials played of that class; none for
// a class no trial played or whose files are gone.
[[nodiscard]] std::vector<std::optional<double>> MeanKilobitsOf(const SampleCatalogue& catalogue,
                                                                const TestRecord& record);

// What encoded `record`'s codec in every set its trials played, as their
// makers kept it; none when a set does not say or two say otherwise.
[[nodiscard]] std::optional<std::string> EncoderOf(const SampleCatalogue& catalogue,
                                                   const TestRecord& record);

}  // namespace tonarik::session
