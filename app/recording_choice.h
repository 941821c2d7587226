#pragma once

#include <QString>

#include <vector>

#include "engine/codec_ladder.h"

namespace tonarik::app {

// What the user chose for a new set: the maker's options.
struct RecordingChoice {
    QString name;
    double startSeconds = 0.0;
    double lengthSeconds = 0.0;
    // The ladders the set is to hold, in the ladders' order.
    std::vector<Codec> codecs;
};

}  // namespace tonarik::app
