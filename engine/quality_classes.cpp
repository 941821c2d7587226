#include "engine/quality_classes.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tonarik {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

int ClassCountOf(Codec codec) {
    return LossyClassCountOf(codec) + 1;
}

int LossyClassCountOf(Codec codec) {
    return static_cast<int>(LadderOf(codec).kilobits.size());
}

std::string ClassFileOf(Codec codec, int classIndex) {
    const CodecLadder& ladder = LadderOf(codec);
    return classIndex < LossyClassCountOf(codec)
               ? LadderFile(ladder, ladder.kilobits[static_cast<std::size_t>(classIndex)])
               : std::string(FlacFile);
}

std::string ClassLabelOf(Codec codec, int classIndex) {
    if (classIndex >= LossyClassCountOf(codec)) {
        return "FLAC";
    }
    const std::string file = ClassFileOf(codec, classIndex);
    return file.substr(0, file.find('.')) + " kb/s";
}

std::string ClassTitleOf(Codec codec, int classIndex) {
    const std::string label = ClassLabelOf(codec, classIndex);
    if (codec == Codec::Mp3 || classIndex >= LossyClassCountOf(codec)) {
        return label;
    }
    return std::string(LadderOf(codec).title) + ' ' + label;
}

int ClassKilobitsOf(Codec codec, int classIndex) {
    return classIndex < LossyClassCountOf(codec)
               ? LadderOf(codec).kilobits[static_cast<std::size_t>(classIndex)]
               : 0;
}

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
    std::from_chars(file.data(), file.data() + file.find('.'), kilobits);
    return kilobits;
}

}  // namespace tonarik
