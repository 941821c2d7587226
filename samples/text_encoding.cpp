/*
 * Converts text between UTF-8, code page 1250 and UTF-16, and guesses the encoding of bytes that
 * carry no mark. Decoding looks for a byte-order mark first, then takes the text line by line, and
 * LineIsCp1250 settles each line by strict UTF-8 validation followed by a look at the scripts
 * inside its words. NewLineEncoding applies the same line test, so reading and appending agree on
 * unmarked files. Both directions of code page 1250 share one table, indexed by byte when decoding
 * and searched by code point when encoding. The functions keep no state between calls.
 */
#include "samples/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tonarik {

namespace {

// Unicode code points of the bytes 0x80..0xFF in code page 1250. The five bytes
// the code page leaves undefined map to the C1 control of the same value, as
// Windows does.
constexpr std::array<char32_t, 128> Cp1250High = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// Does not check its argument: a surrogate or a value past U+10FFFF would be written as bytes that
// DecodeUtf8 refuses, so callers must pass a real code point. Example: U+017B takes the two-byte
// branch, 0x17B >> 6 = 5 gives C5 and the low six bits 0x3B give BB.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
    std::u32string codePoints;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        // The smallest code point that needs this many bytes. C0 80 decodes to 0, below 0x80, and
        // is refused as overlong.
        char32_t minimum = 0;
        if (lead < 0x80) {
            codePoints += lead;
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // Guards the reads of bytes[i + k] below; i is less than the size here, so the subtraction
        // cannot wrap.
        if (bytes.size() - i < length) {
            return std::nullopt;
        }
        // Strips the length marker from the lead byte: the mask is 0x1F for two bytes, 0x0F for
        // three and 0x07 for four.
        char32_t codePoint = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (!IsContinuation(next)) {
                return std::nullopt;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if (codePoint < minimum || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return std::nullopt;
        }
        codePoints += codePoint;
        i += length;
    }
    return codePoints;
}

bool IsValidUtf8(std::string_view bytes) {
    return DecodeUtf8(bytes).has_value();
}

std::string Cp1250ToUtf8(std::string_view bytes) {
    std::string out;
    // Only a starting size: a high byte grows to two or three bytes of UTF-8, and the string still
    // expands when a quarter more is too little.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(out, byte < 0x80 ? char32_t{byte} : Cp1250High[byte - 0x80]);
    }
    return out;
}

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeBom = "\xFF\xFE";
constexpr std::string_view Utf16BeBom = "\xFE\xFF";

enum class Kind { Separator, Neutral, Latin, Foreign };

// The tests run in ascending order and lean on the earlier returns, so a new range must go before
// any wider one that contains it.
Kind KindOf(char32_t c) {
    if (c < 0x80) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return Kind::Latin;
        }
        return c >= '0' && c <= '9' ? Kind::Neutral : Kind::Separator;
    }
    if (c < 0xA0) {
        return Kind::Foreign;  // C1 controls: never in a real name
    }
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) {
        return Kind::Separator;  // Latin-1 punctuation and signs
    }
    // Stops before the IPA block at U+0250. The bytes CA AF read as U+02AF, which therefore falls
    // through to Foreign and gives away a code page 1250 line.
    if (c < 0x250 || (c >= 0x1E00 && c < 0x1F00)) {
        return Kind::Latin;
    }
    if (c >= 0x300 && c < 0x370) {
        return Kind::Neutral;  // combining marks: a decomposed "ż" is still Latin
    }
    if (c >= 0x1F000 && c < 0x1FB00) {
        return Kind::Separator;  // emoji and pictographs
    }
    if ((c >= 0x2000 && c < 0x2C00) || (c >= 0x3000 && c < 0x3040) || (c >= 0xFE00 && c < 0xFE70) ||
        (c >= 0xFF00 && c < 0xFF10)) {
        return Kind::Separator;  // punctuation, symbols, arrows, marks
    }
    return Kind::Foreign;
}

// True when some word of `utf8` mixes Latin letters with letters of another
// script: the sign of code page 1250 bytes that happen to form UTF-8.
bool MixesScriptsInAWord(std::string_view utf8) {
    bool latin = false;
    bool foreign = false;
    for (const char32_t c : DecodeUtf8(utf8).value_or(std::u32string())) {
        switch (KindOf(c)) {
            case Kind::Separator:
                latin = foreign = false;
                break;
            case Kind::Neutral:
                // Digits and combining marks leave both flags alone, so they do not end a word:
                // "a1я" still counts as mixed.
                break;
            case Kind::Latin:
                latin = true;
                break;
            case Kind::Foreign:
                foreign = true;
                break;
        }
        if (latin && foreign) {
            return true;
        }
    }
    return false;
}

bool LineIsCp1250(std::string_view line) {
    // Validity comes first because MixesScriptsInAWord sees invalid bytes as empty text and would
    // answer false.
    return !IsValidUtf8(line) || MixesScriptsInAWord(line);
}

// Calls `each` with every line of `text`, line end included.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
    // The pieces joined together give back the whole text. A "\r" stays with its line, a last line
    // without "\n" is passed too, and empty text makes no call.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        each(text.substr(0, length));
        text.remove_prefix(length);
    }
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    // An odd byte at the end is dropped, as it makes no full unit.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A pair needs bytes i to i + 3. When the second unit is no low half, it is not consumed
        // and gets decoded on its own in the next round.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;  // a lone half of a pair
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::string EncodeUtf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    const auto put = [&](char32_t unit) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (const char32_t c : DecodeUtf8(utf8).value_or(std::u32string())) {
        if (c >= 0x10000) {
            // The reverse of the pairing in DecodeUtf16: U+1F600 leaves 0xF600, whose top bits
            // 0x3D give D83D and whose low ten bits 0x200 give DE00.
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return out;
}

}  // namespace

std::string DecodeWindowsText(std::string_view bytes) {
    // Must precede the line split, which cuts after a single 0A byte and would tear UTF-16 units
    // apart.
    if (bytes.starts_with(Utf16LeBom) || bytes.starts_with(Utf16BeBom)) {
        return DecodeUtf16(bytes.substr(2), bytes.starts_with(Utf16BeBom));
    }
    if (bytes.starts_with(Utf8Bom)) {
        bytes.remove_prefix(Utf8Bom.size());
    }
    std::string out;
    out.reserve(bytes.size());
    ForEachLine(bytes, [&out](std::string_view line) {
        out += LineIsCp1250(line) ? Cp1250ToUtf8(line) : std::string(line);
    });
    return out;
}

TextEncoding NewLineEncoding(std::string_view bytes) {
    if (bytes.starts_with(Utf16LeBom)) {
        return TextEncoding::Utf16Le;
    }
    if (bytes.starts_with(Utf16BeBom)) {
        return TextEncoding::Utf16Be;
    }
    if (bytes.starts_with(Utf8Bom)) {
        return TextEncoding::Utf8;
    }
    bool cp1250 = false;
    // Every line is visited, but none is tested after the first hit. An empty file ends up as
    // UTF-8.
    ForEachLine(bytes, [&cp1250](std::string_view line) { cp1250 = cp1250 || LineIsCp1250(line); });
    return cp1250 ? TextEncoding::Cp1250 : TextEncoding::Utf8;
}

std::optional<std::string> EncodeText(std::string_view utf8, TextEncoding encoding) {
    // Needed for the UTF-16 cases, where invalid input would otherwise become an empty string that
    // looks like success. Past this point only code page 1250 can still fail.
    if (!IsValidUtf8(utf8)) {
        return std::nullopt;
    }
    switch (encoding) {
        case TextEncoding::Cp1250:
            return Utf8ToCp1250(utf8);
        case TextEncoding::Utf16Le:
            return EncodeUtf16(utf8, false);
        case TextEncoding::Utf16Be:
            return EncodeUtf16(utf8, true);
        case TextEncoding::Utf8:
        default:
            return std::string(utf8);
    }
}

}  // namespace tonarik

namespace tonarik {

std::optional<std::string> Utf8ToCp1250(std::string_view utf8) {
    // The loop below reads continuation bytes without bounds checks and takes the length from the
    // lead byte alone; both rely on this test.
    if (!IsValidUtf8(utf8)) {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        if (codePoint < 0x80) {
            out += static_cast<char>(codePoint);
            continue;
        }
        const auto found = std::ranges::find(Cp1250High, codePoint);
        // One character outside the table fails the whole text, so no partial result is returned.
        if (found == Cp1250High.end()) {
            return std::nullopt;
        }
        // The position in the table is the byte less 0x80: U+0141 stands at index 35, which gives
        // A3.
        out += static_cast<char>(0x80 + (found - Cp1250High.begin()));
    }
    return out;
}

}  // namespace tonarik
