/*
 * Stores and restores comparisons of a reference file with another sound file as JSON, each
 * together with digests of both files as they were when measured. Writing drops pairs whose files
 * are gone, builds the JSON text and then writes it; reading parses the text and checks each
 * figure, and a single bad entry empties the whole result. The key names and ranges are shared
 * between the reading and writing helpers, so a change to one side needs the same change on the
 * other, and a new FormatVersion if the meaning changes.
 */
#include "analysis/measured_files.h"

#include <QCryptographicHash>

#include <cmath>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/whole_file.h"
#include "results/json_document.h"
#include "samples/text_encoding.h"
#include "samples/utf8_path.h"

namespace tonarik::analysis {

namespace {

// 2: files known by their contents, not by their time; the length and the
// formats measured too. 3: lags looked for up to 2 s, and how surely each
// was found. Files of earlier versions are measured again.
constexpr std::int64_t FormatVersion = 3;

// Far more than the sets of any collection need (a file a few hundred bytes).
constexpr std::uintmax_t LargestMeasuredFile = 16 * 1024 * 1024;

// What a digest covers: 20 s of any file the program plays.
constexpr std::uintmax_t DigestedBytes = 64 * 1024 * 1024;

// An integer of `object` between `least` and `most`.
std::optional<std::int64_t> Within(const rapidjson::Value& object, const char* key,
                                   std::int64_t least, std::int64_t most) {
    // Both bounds count as inside. A value out of range becomes the same empty answer as a missing
    // one, so MatchFrom can narrow the result to int without overflow.
    const std::optional<std::int64_t> value = IntegerOf(MemberOf(object, key));
    return value && *value >= least && *value <= most ? value : std::nullopt;
}

// An empty hash is what DigestOf gives for a file it could not read or was told to stop reading,
// and it is refused here. An entry stored with such a digest would therefore make the whole file
// unusable at the next reading.
std::optional<FileDigest> DigestFrom(const rapidjson::Value& object, const char* size,
                                     const char* hash) {
    const auto bytes = IntegerOf(MemberOf(object, size));
    const std::optional<std::string> text = StringOf(object, hash);
    // A hash as DigestOf writes it: hexadecimal digits, a few dozen.
    if (!bytes || *bytes < 0 || !text || text->empty() || text->size() > 128 ||
        text->find_first_not_of("0123456789abcdef") != std::string::npos) {
        return std::nullopt;
    }
    // Negative sizes were refused above, so the cast to an unsigned type cannot wrap round.
    return FileDigest{static_cast<std::uintmax_t>(*bytes), *text};
}

// A match as written, with figures a measurement can give; nothing for
// anything else.
std::optional<std::optional<decoding::FileMatch>> MatchFrom(const rapidjson::Value* value) {
    // The two levels of optional mean different things: an empty outer one is a missing or invalid
    // match, which spoils the file, while an empty inner one is a JSON null, a valid entry for a
    // pair without a match.
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->IsNull()) {
        return std::optional<decoding::FileMatch>();
    }
    // A 20 s window: no count of frames or samples goes beyond a few
    // million, and 16-bit sound spans less than 200 dB.
    constexpr std::int64_t MostFrames = 100'000'000;
    constexpr double MostDecibels = 200.0;
    const rapidjson::Value* level = MemberOf(*value, "levelDecibels");
    const rapidjson::Value* correlation = MemberOf(*value, "correlation");
    const rapidjson::Value* rival = MemberOf(*value, "rivalLag");
    const auto lag = Within(*value, "lagFrames", -decoding::MaxLagFrames, decoding::MaxLagFrames);
    const auto clipped = Within(*value, "clippedSamples", 0, MostFrames);
    const auto missing = Within(*value, "missingFrames", 0, MostFrames);
    const auto referenceChannels = Within(*value, "referenceChannels", 1, 64);
    const auto fileChannels = Within(*value, "fileChannels", 1, 64);
    const auto referenceBand = Within(*value, "referenceBandHz", 1, decoding::AudibleBandHz);
    const auto fileBand = Within(*value, "fileBandHz", 1, decoding::AudibleBandHz);
    // The limits are written as a negated "<=" so that NaN, for which every such comparison is
    // false, is refused too.
    if (level == nullptr || !level->IsNumber() || !(std::abs(level->GetDouble()) <= MostDecibels) ||
        !lag || !clipped || !missing || !referenceChannels || !fileChannels || !referenceBand ||
        !fileBand || correlation == nullptr || !correlation->IsNumber() ||
        !(std::abs(correlation->GetDouble()) <= 1.0) || rival == nullptr || !rival->IsBool()) {
        return std::nullopt;
    }
    // These four are passed by position, so their order must follow the one FileMatch takes them
    // in; the rest are set by name.
    decoding::FileMatch match{*lag, level->GetDouble(), *clipped, *missing};
    match.referenceChannels = static_cast<int>(*referenceChannels);
    match.fileChannels = static_cast<int>(*fileChannels);
    match.referenceBandHz = static_cast<int>(*referenceBand);
    match.fileBandHz = static_cast<int>(*fileBand);
    match.correlation = correlation->GetDouble();
    match.rivalLag = rival->GetBool();
    return std::optional(match);
}

// The size is written as a signed 64-bit number because DigestFrom reads it back as one.
void AddDigest(JsonObject& object, const FileDigest& digest, const char* size, const char* hash) {
    object.Add(size, rapidjson::Value(static_cast<std::int64_t>(digest.size)))
        .Add(hash, digest.hash);
}

rapidjson::Value MatchJson(const std::optional<decoding::FileMatch>& match,
                           JsonAllocator& allocator) {
    // A default rapidjson value is null, which MatchFrom reads back as an empty match rather than
    // as a fault.
    if (!match) {
        return {};
    }
    JsonObject object(allocator);
    const std::pair<const char*, std::int64_t> counts[] = {
        {"lagFrames", match->lagFrames},         {"clippedSamples", match->clippedSamples},
        {"missingFrames", match->missingFrames}, {"referenceChannels", match->referenceChannels},
        {"fileChannels", match->fileChannels},   {"referenceBandHz", match->referenceBandHz},
        {"fileBandHz", match->fileBandHz},
    };
    for (const auto& [key, value] : counts) {
        object.Add(key, rapidjson::Value(value));
    }
    return object.Add("levelDecibels", rapidjson::Value(match->levelDecibels))
        .Add("correlation", rapidjson::Value(match->correlation))
        .Add("rivalLag", rapidjson::Value(match->rivalLag))
        .Take();
}

}  // namespace

// The size is that of the whole file, but the hash covers at most its first 64 MiB, so a longer
// file is known by that beginning and its length. An existing empty file still gets a real hash,
// unlike the empty digest returned on failure.
FileDigest DigestOf(const std::filesystem::path& path, const std::function<bool()>& cancelled) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || !in) {
        return {};
    }
    // Blake2b: a modern hash Qt has everywhere, at disk speed.
    QCryptographicHash hash(QCryptographicHash::Blake2b_160);
    // Blocks of 1 MiB divide the 64 MiB limit evenly, so 64 full reads stop exactly on it. A 2.5
    // MiB file takes three reads of 1, 1 and 0.5 MiB; the short one sets the stream's end state,
    // which ends the loop.
    std::vector<char> block(1 << 20);
    std::uintmax_t read = 0;
    while (read < DigestedBytes && in) {
        // Asked before each block, so a cancellation waits for one block at most.
        if (cancelled && cancelled()) {
            return {};
        }
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        // The last read usually falls short, so only the bytes that arrived are hashed, not what
        // the previous block left in the buffer.
        const auto got = static_cast<std::size_t>(in.gcount());
        hash.addData(QByteArrayView(block.data(), static_cast<qsizetype>(got)));
        read += got;
        if (got == 0) {
            break;
        }
    }
    // Reaching the end sets only the eof and fail bits; bad means a read error, after which the
    // hash would cover just part of the data.
    if (in.bad()) {
        return {};
    }
    return {size, hash.result().toHex().toStdString()};
}

MeasuredFiles ReadMeasuredFiles(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = platform::ReadWholeFile(file, LargestMeasuredFile);
    return bytes ? MeasuredFilesFromJson(*bytes) : MeasuredFiles();
}

MeasuredFiles MeasuredFilesFromJson(std::string_view bytes) {
    const std::optional<rapidjson::Document> read = ParseJson(bytes);
    const rapidjson::Value* files = read ? MemberOf(*read, "files") : nullptr;
    // A missing version compares unequal to FormatVersion, so it is refused like an old one.
    if (!read || IntegerOf(MemberOf(*read, "formatVersion")) != FormatVersion || files == nullptr ||
        !files->IsArray()) {
        return {};
    }
    MeasuredFiles measured;
    for (const rapidjson::Value& entry : files->GetArray()) {
        const std::optional<std::string> reference = StringOf(entry, "reference");
        const std::optional<std::string> classFile = StringOf(entry, "file");
        const auto referenceDigest = DigestFrom(entry, "referenceSize", "referenceHash");
        const auto fileDigest = DigestFrom(entry, "fileSize", "fileHash");
        const auto match = MatchFrom(MemberOf(entry, "match"));
        // A path is one the program wrote: UTF-8 text that names a path and
        // back (a lone surrogate escaped in the JSON is neither).
        const auto isPath = [](const std::optional<std::string>& text) {
            return text && !text->empty() && IsValidUtf8(*text) &&
                   PathToUtf8(PathFromUtf8(*text)) == *text;
        };
        if (!isPath(reference) || !isPath(classFile) || !referenceDigest || !fileDigest || !match) {
            // All or nothing: the entries already read are given up as well.
            return {};
        }
        // The reference comes first in the key. If a pair appears twice, the later entry replaces
        // the earlier.
        measured[{PathFromUtf8(*reference), PathFromUtf8(*classFile)}] = {*referenceDigest,
                                                                          *fileDigest, *match};
    }
    return measured;
}

bool WriteMeasuredFiles(const std::filesystem::path& file, const MeasuredFiles& measured) {
    MeasuredFiles present;
    for (const auto& [paths, known] : measured) {
        std::error_code error;
        // With an error code, exists answers false instead of throwing, so a pair whose path
        // cannot be examined is left out too.
        if (std::filesystem::exists(paths.first, error) &&
            std::filesystem::exists(paths.second, error)) {
            present.emplace(paths, known);  // not a set removed or renamed since
        }
    }
    const std::optional<std::string> text = MeasuredFilesToJson(present);
    std::error_code error;
    // The error is not looked at: a bare file name has no parent to create, and if a needed folder
    // is missing the write below reports it.
    std::filesystem::create_directories(file.parent_path(), error);
    return text && platform::WriteWholeFile(file, *text) == platform::WholeFileWrite::Written;
}

std::optional<std::string> MeasuredFilesToJson(const MeasuredFiles& measured) {
    rapidjson::Document document;
    // The document serves only as the owner of this memory, so it must live until JsonText has
    // produced the string.
    JsonAllocator& allocator = document.GetAllocator();
    rapidjson::Value files(rapidjson::kArrayType);
    for (const auto& [paths, known] : measured) {
        JsonObject entry(allocator);
        entry.Add("reference", PathToUtf8(paths.first));
        AddDigest(entry, known.reference, "referenceSize", "referenceHash");
        entry.Add("file", PathToUtf8(paths.second));
        AddDigest(entry, known.file, "fileSize", "fileHash");
        entry.Add("match", MatchJson(known.match, allocator));
        files.PushBack(entry.Take(), allocator);
    }
    return JsonText(JsonObject(allocator)
                        .Add("formatVersion", rapidjson::Value(FormatVersion))
                        .Add("files", std::move(files))
                        .Take(),
                    JsonLayout::Indented);
}

}  // namespace tonarik::analysis
