/*
 * Reads a zip archive held in memory into a map from entry name to contents. ZipEntries finds the
 * end record, walks the central directory it points to, and follows each entry to its local header
 * and data, which it copies or passes to Inflated. One entry that cannot be read makes the whole
 * result empty.
 */
#include "tests/support/zip_entries.h"

#include <zlib.h>

#include <cstdint>

namespace tonarik::testing {

namespace {

// Reads a little-endian number of up to 4 bytes, starting from the last: 34 12 gives 0x12, then
// 0x1234. The caller checks that the bytes are there.
std::uint32_t Little(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::optional<std::string> Inflated(std::string_view raw, std::size_t size) {
    std::string out(size, '\0');
    z_stream stream{};
    // Negative window bits mean raw deflate data, as zip stores it, without zlib's header and
    // checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    // The output buffer is exactly the stated size, so data that unpacks to more never reaches the
    // stream's end, and data that unpacks to less fails the total.
    if (result != Z_STREAM_END || stream.total_out != size) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<std::map<std::string, std::string>> ZipEntries(std::string_view archive) {
    // The end record names the central directory, which names every entry
    // with its sizes (the local headers may leave them to a trailer).
    const std::size_t end = archive.rfind("PK\x05\x06");
    // 22 bytes is the end record without its comment.
    if (end == std::string_view::npos || end + 22 > archive.size()) {
        return std::nullopt;
    }
    const std::uint32_t count = Little(archive, end + 10, 2);
    std::size_t at = Little(archive, end + 16, 4);
    std::map<std::string, std::string> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (at + 46 > archive.size() || archive.substr(at, 4) != "PK\x01\x02") {
            return std::nullopt;
        }
        const std::uint32_t method = Little(archive, at + 10, 2);
        const std::uint32_t packed = Little(archive, at + 20, 4);
        const std::uint32_t size = Little(archive, at + 24, 4);
        const std::uint32_t nameLength = Little(archive, at + 28, 2);
        const std::uint32_t extra = Little(archive, at + 30, 2);
        const std::uint32_t comment = Little(archive, at + 32, 2);
        const std::uint32_t local = Little(archive, at + 42, 4);
        const std::string name(archive.substr(at + 46, nameLength));
        if (local + 30 > archive.size()) {
            return std::nullopt;
        }
        // The local header's own name and extra lengths count here, since its extra field may
        // differ from the central one. With a header at 100, a 9-byte name and no extra field, the
        // data starts at 139.
        const std::size_t data =
            local + 30 + Little(archive, local + 26, 2) + Little(archive, local + 28, 2);
        if (data + packed > archive.size()) {
            return std::nullopt;
        }
        const std::string_view raw = archive.substr(data, packed);
        if (method == 0) {
            entries[name] = std::string(raw);
        } else if (std::optional<std::string> inflated =
                       method == 8 ? Inflated(raw, size) : std::nullopt) {
            entries[name] = std::move(*inflated);
        } else {
            return std::nullopt;
        }
        // The next central record follows this one's 46 fixed bytes and three variable fields.
        at += 46 + nameLength + extra + comment;
    }
    return entries;
}

}  // namespace tonarik::testing
