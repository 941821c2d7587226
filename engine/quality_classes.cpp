/*
 * Derives a class's label and bit rate from its ClassFiles name, so both follow the table; an
 * index outside it makes at() throw.
 */
#include "engine/quality_classes.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tonarik {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for negative values other than EOF, hence the cast.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string ClassLabel(int classIndex) {
    const std::string_view file = ClassFiles.at(static_cast<std::size_t>(classIndex));
    const std::string_view stem = file.substr(0, file.rfind('.'));
    if (EqualsIgnoringCase(stem, "FLAC")) {
        return "FLAC";
    }
    return std::string(stem) + " kb/s";
}

int ClassKilobits(int classIndex) {
    const std::string_view file = ClassFiles.at(static_cast<std::size_t>(classIndex));
    if (!file.ends_with(".mp3")) {
        return 0;
    }
    int kilobits = 0;
    // Parsing stops at the dot and accepts leading zeros: "064.mp3" gives 64.
    std::from_chars(file.data(), file.data() + file.find('.'), kilobits);
    return kilobits;
}

}  // namespace tonarik
