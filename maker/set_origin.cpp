/*
 * Turns a set's origin into INI text and reads it back from the set's folder. SetOriginText only
 * builds the text and leaves saving it to the caller; ReadSetOrigin loads the file and gives
 * nothing when a required value is missing or malformed. The two share the section, the key names
 * and the time format (IsoUtc out, ParseIsoUtc back), so a key renamed on one side must be renamed
 * on the other.
 */
#include "maker/set_origin.h"

#include <charconv>
#include <cstdio>

#include "samples/ini_file.h"
#include "samples/utf8_path.h"

namespace tonarik::maker {

namespace {

constexpr std::string_view Section = "Set";

std::optional<int> NumberIn(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "48000" gives 48000, while "48000 Hz", an empty text or a
    // value too large for int gives nothing.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string IsoUtc(std::chrono::sys_seconds moment) {
    // Rounding down, not towards zero, keeps the time of day from going negative before 1970: one
    // second before the epoch is 1969-12-31 and 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<std::chrono::sys_seconds> ParseIsoUtc(std::string_view text) {
    // Exactly the form IsoUtc writes.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const auto year = NumberIn(text.substr(0, 4));
    const auto month = NumberIn(text.substr(5, 2));
    const auto day = NumberIn(text.substr(8, 2));
    const auto hours = NumberIn(text.substr(11, 2));
    const auto minutes = NumberIn(text.substr(14, 2));
    const auto seconds = NumberIn(text.substr(17, 2));
    if (!year || !month || !day || !hours || !minutes || !seconds || *hours > 23 || *minutes > 59 ||
        *seconds > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // The day is checked against its month and year here: 2025-02-29 has well-formed numbers but
    // is refused, 2024-02-29 passes.
    if (!date.ok()) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date) + std::chrono::hours(*hours) +
           std::chrono::minutes(*minutes) + std::chrono::seconds(*seconds);
}

std::string SetOriginText(const SetOrigin& origin) {
    std::string text = "; Made by tonarik-zestaw: where this set's sound came from.\r\n[";
    text += Section;
    text += "]\r\nSourceRate=" + std::to_string(origin.sourceRate) +
            "\r\nSourceChannels=" + std::to_string(origin.sourceChannels) +
            "\r\nMade=" + IsoUtc(origin.made) + "\r\nShipped=" + (origin.shipped ? "1" : "0") +
            "\r\n";
    // Names and values go in as they are, with no escaping, so each must fit on one INI line.
    for (const auto& [codec, encoder] : origin.encoders) {
        text += "Encoder_" + codec + "=" + encoder + "\r\n";
    }
    return text;
}

std::optional<SetOrigin> ReadSetOrigin(const std::filesystem::path& setFolder) {
    const std::optional<IniFile> file = IniFile::Load(setFolder / PathFromUtf8(SetOriginFile));
    if (!file) {
        return std::nullopt;
    }
    const auto number = [&](std::string_view key) {
        const std::optional<std::string> value = file->ReadValue(Section, key);
        return value ? NumberIn(*value) : std::nullopt;
    };
    const std::optional<int> rate = number("SourceRate");
    const std::optional<int> channels = number("SourceChannels");
    const std::optional<std::string> made = file->ReadValue(Section, "Made");
    const std::optional<std::chrono::sys_seconds> moment = made ? ParseIsoUtc(*made) : std::nullopt;
    // Rate, channels and moment are required, and one bad value drops the whole origin. Shipped
    // and the encoders are optional: without a Shipped that reads as 1, the set counts as not
    // shipped.
    if (!rate || !channels || !moment || *rate <= 0 || *channels <= 0) {
        return std::nullopt;
    }
    SetOrigin origin{*rate, *channels, *moment, number("Shipped").value_or(0) == 1};
    // Codecs are asked for by name, so the result follows this order, not the file's, and a codec
    // outside the list is not read back. A new ladder needs its name here.
    for (const std::string_view codec : {"mp3", "aac", "opus", "vorbis"}) {
        if (const std::optional<std::string> encoder =
                file->ReadValue(Section, "Encoder_" + std::string(codec))) {
            origin.encoders.emplace_back(std::string(codec), *encoder);
        }
    }
    return origin;
}

}  // namespace tonarik::maker
