/*
 * Maps a codec and a class index to a file name, label, title or bit rate through the codec's
 * ladder. An index below the ladder's length picks a lossy class, and one at or above it gives the
 * FLAC control's answer, so the lookups agree on where the control sits.
 */
#include "engine/quality_classes.h"

#include <algorithm>

namespace tonarik {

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
    // The label is the file name cut at its dot, so it keeps the leading zero: "096.opus" gives
    // "096 kb/s". A change to how ladder files are named changes the labels too.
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

// Goes over the ladders themselves, so a longer ladder raises this bound without an edit here.
int MostClassesOfAnyLadder() {
    int most = 0;
    for (const CodecLadder& ladder : CodecLadders()) {
        most = std::max(most, ClassCountOf(ladder.codec));
    }
    return most;
}

std::string ClassLabel(int classIndex) {
    return ClassLabelOf(Codec::Mp3, classIndex);
}

int ClassKilobits(int classIndex) {
    return ClassKilobitsOf(Codec::Mp3, classIndex);
}

}  // namespace tonarik
