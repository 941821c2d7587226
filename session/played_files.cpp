/*
 * Derives two facts about a test's files from its record and the catalogue: each lossy class's
 * mean bit rate, and the one encoder its sets share. Both functions reduce the trials to distinct
 * set names, then look those sets up. They treat gaps differently: the bit rates skip a set that
 * cannot be measured, while one set without an encoder name makes the whole answer none.
 */
#include "session/played_files.h"

#include <map>
#include <set>
#include <string>

#include "decoding/sound_reader.h"
#include "engine/quality_classes.h"
#include "maker/set_origin.h"

namespace tonarik::session {

namespace {

// The seconds of sound `reference` holds, as its header says.
std::optional<double> SecondsOf(const std::filesystem::path& reference) {
    const std::unique_ptr<decoding::SoundReader> reader = decoding::OpenSoundReader(reference);
    // Turning away a count of zero or less keeps the bit rate below from being divided by a zero
    // length.
    if (!reader || reader->AnnouncedFrames() <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(reader->AnnouncedFrames()) / reader->SampleRate();
}

}  // namespace

std::vector<std::optional<double>> MeanKilobitsOf(const SampleCatalogue& catalogue,
                                                  const TestRecord& record) {
    const int lossy = LossyClassCountOf(record.codec);
    std::vector<std::optional<double>> means(static_cast<std::size_t>(lossy));
    // Each set's length, read once however many of its classes played.
    std::map<std::string, std::optional<double>> secondsOfSet;
    const auto seconds = [&](const std::string& set) {
        // An entry is added only on the first request, so a failed reading is remembered as none
        // and not tried again for the next class.
        const auto [known, added] = secondsOfSet.try_emplace(set);
        if (added) {
            const auto reference = catalogue.SetFile(set, ReferenceFile);
            known->second = reference ? SecondsOf(*reference) : std::nullopt;
        }
        return known->second;
    };
    for (int c = 0; c < lossy; ++c) {
        std::set<std::string> sets;
        for (const TrialRecord& trial : record.trials) {
            if (trial.classIndex == c) {
                sets.insert(trial.set);
            }
        }
        double sum = 0.0;
        int measured = 0;
        for (const std::string& set : sets) {
            const auto file = catalogue.SetFile(set, ClassFileOf(record.codec, c));
            const std::optional<double> length = seconds(set);
            std::error_code error;
            const auto bytes = file ? std::filesystem::file_size(*file, error) : 0;
            if (!file || error || !length) {
                continue;
            }
            // A 960,000-byte file over 30 seconds gives 960,000 * 8 / 30 / 1000 = 256 kb/s. Each
            // set weighs the same, however long it is or often it was drawn.
            sum += static_cast<double>(bytes) * 8.0 / *length / 1000.0;
            ++measured;
        }
        if (measured > 0) {
            means[static_cast<std::size_t>(c)] = sum / measured;
        }
    }
    return means;
}

std::optional<std::string> EncoderOf(const SampleCatalogue& catalogue, const TestRecord& record) {
    std::set<std::string> sets;
    for (const TrialRecord& trial : record.trials) {
        sets.insert(trial.set);
    }
    std::optional<std::string> common;
    for (const std::string& set : sets) {
        const auto reference = catalogue.SetFile(set, ReferenceFile);
        const std::optional<maker::SetOrigin> origin =
            reference ? maker::ReadSetOrigin(reference->parent_path()) : std::nullopt;
        std::optional<std::string> encoder;
        if (origin) {
            for (const auto& [codec, name] : origin->encoders) {
                if (codec == LadderOf(record.codec).name) {
                    encoder = name;
                }
            }
        }
        // The first set has nothing to match; later ones must name exactly the same encoder.
        // Without trials the loop never runs and `common` stays none.
        if (!encoder || (common && *common != *encoder)) {
            return std::nullopt;
        }
        common = encoder;
    }
    return common;
}

}  // namespace tonarik::session
