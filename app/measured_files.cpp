/*
 * Stores measurements of sound files against their reference as a JSON file and reads them back.
 * Each record is keyed by the reference path and the file path, and holds a stamp (write time and
 * size) of both files beside the match. Stamps let a caller see whether a file has changed since
 * it was measured; no comparison is made here. Reader and writer must agree on the key names and
 * the format version, since a file the reader does not fully accept yields an empty map.
 */
#include "app/measured_files.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/whole_file.h"
#include "results/json_value.h"
#include "results/json_writer.h"
#include "samples/utf8_path.h"

namespace tonarik::app {

namespace {

// Goes up when the meaning of the written fields changes: a file with another number is then
// dropped whole rather than misread.
constexpr std::int64_t FormatVersion = 1;

// A missing key and a value that is no integer both come back as nothing, so callers need one
// test.
std::optional<std::int64_t> IntegerOf(const JsonValue& object, const char* key) {
    const JsonValue* value = object.Member(key);
    return value != nullptr ? value->integer : std::nullopt;
}

std::optional<FileStamp> StampFrom(const JsonValue& object, const char* time, const char* size) {
    const auto ticks = IntegerOf(object, time);
    const auto bytes = IntegerOf(object, size);
    // A negative size would wrap when made unsigned: -1 would become 18446744073709551615.
    // Negative ticks are let through, as a time may lie before the clock's epoch.
    if (!ticks || !bytes || *bytes < 0) {
        return std::nullopt;
    }
    return FileStamp{std::filesystem::file_time_type(std::filesystem::file_time_type::duration(
                         static_cast<std::filesystem::file_time_type::rep>(*ticks))),
                     static_cast<std::uintmax_t>(*bytes)};
}

// A match as written; nothing for anything else.
std::optional<std::optional<audio::FileMatch>> MatchFrom(const JsonValue* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    // Null is a valid record of a pair with no match: the outer optional is filled, the inner one
    // empty. A missing key returned an empty outer one above.
    if (value->type == JsonValue::Type::Null) {
        return std::optional<audio::FileMatch>();
    }
    const JsonValue* level = value->Member("levelDecibels");
    const auto lag = IntegerOf(*value, "lagFrames");
    const auto clipped = IntegerOf(*value, "clippedSamples");
    if (level == nullptr || level->type != JsonValue::Type::Number ||
        !std::isfinite(level->number) || !lag || !clipped || *clipped < 0) {
        return std::nullopt;
    }
    return std::optional(audio::FileMatch{*lag, level->number, *clipped});
}

void WriteStamp(JsonWriter& json, const FileStamp& stamp, const char* time, const char* size) {
    json.Key(time);
    // Raw ticks of the file clock, so a time read back equals the one taken, with no rounding.
    json.Int(static_cast<std::int64_t>(stamp.time.time_since_epoch().count()));
    json.Key(size);
    json.Int(static_cast<std::int64_t>(stamp.size));
}

}  // namespace

// Does not throw: if either the time or the size cannot be read, the whole stamp is the default
// one, never half filled.
FileStamp StampOf(const std::filesystem::path& path) {
    std::error_code error;
    FileStamp stamp{std::filesystem::last_write_time(path, error), 0};
    if (error) {
        return {};
    }
    stamp.size = std::filesystem::file_size(path, error);
    return error ? FileStamp{} : stamp;
}

MeasuredFiles ReadMeasuredFiles(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    const std::optional<JsonValue> read = ParseJson(bytes);
    const JsonValue* files = read ? read->Member("files") : nullptr;
    // A missing version compares unequal too, so it is refused like a wrong one.
    if (!read || IntegerOf(*read, "formatVersion") != FormatVersion || files == nullptr ||
        !files->IsArray()) {
        return {};
    }
    MeasuredFiles measured;
    for (const JsonValue& entry : files->items) {
        const JsonValue* reference = entry.Member("reference");
        const JsonValue* classFile = entry.Member("file");
        const auto referenceStamp = StampFrom(entry, "referenceTime", "referenceSize");
        const auto fileStamp = StampFrom(entry, "fileTime", "fileSize");
        const auto match = MatchFrom(entry.Member("match"));
        if (reference == nullptr || reference->type != JsonValue::Type::String ||
            classFile == nullptr || classFile->type != JsonValue::Type::String || !referenceStamp ||
            !fileStamp || !match) {
            // One bad entry discards those already read as well.
            return {};
        }
        measured[{PathFromUtf8(reference->text), PathFromUtf8(classFile->text)}] = {
            *referenceStamp, *fileStamp, *match};
    }
    return measured;
}

bool WriteMeasuredFiles(const std::filesystem::path& file, const MeasuredFiles& measured) {
    JsonWriter json(JsonWriter::Layout::Indented);
    json.StartObject();
    json.Key("formatVersion");
    json.Int(FormatVersion);
    json.Key("files");
    json.StartArray();
    for (const auto& [paths, known] : measured) {
        std::error_code error;
        // A failed check counts as absent, so that pair is left out.
        if (!std::filesystem::exists(paths.first, error) ||
            !std::filesystem::exists(paths.second, error)) {
            continue;  // a set removed or renamed since
        }
        json.StartObject();
        json.Key("reference");
        json.String(PathToUtf8(paths.first));
        WriteStamp(json, known.reference, "referenceTime", "referenceSize");
        json.Key("file");
        json.String(PathToUtf8(paths.second));
        WriteStamp(json, known.file, "fileTime", "fileSize");
        json.Key("match");
        if (known.match) {
            json.StartObject();
            json.Key("lagFrames");
            json.Int(known.match->lagFrames);
            json.Key("levelDecibels");
            json.Double(known.match->levelDecibels);
            json.Key("clippedSamples");
            json.Int(known.match->clippedSamples);
            json.EndObject();
        } else {
            json.Null();
        }
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    const std::optional<std::string> text = json.Text();
    std::error_code error;
    // The error is not looked at here: without the folder the write below fails and returns false.
    std::filesystem::create_directories(file.parent_path(), error);
    return text && platform::WriteWholeFile(file, *text) == platform::WholeFileWrite::Written;
}

}  // namespace tonarik::app
