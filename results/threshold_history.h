#pragma once

#include <QDateTime>

#include <optional>
#include <vector>

#include "engine/history_evidence.h"
#include "results/kept_test.h"

namespace tonarik {

// One kept test on the chart of a listener's threshold over time.
struct ThresholdPoint {
    QDateTime when;                // when it ended
    std::optional<int> heardUpTo;  // the best lossy class heard; none: not even the first
    bool controlWarning = false;   // the FLAC control came out heard
    bool search = false;           // a threshold search, not a fixed test
};

// Whether a kept test says anything of a threshold: not interrupted, played
// through a device, with trials enough for a verdict.
[[nodiscard]] bool ClaimsThreshold(const KeptTest& test);

// The points of `codec`'s chart, oldest first: every kept test of that codec
// that claims a threshold (left out, too, are tests whose time cannot be
// read). Each codec's ladder is a scale of its own: never one line.
[[nodiscard]] std::vector<ThresholdPoint> ThresholdHistory(const std::vector<StoredTest>& tests,
                                                           Codec codec);

// What every test in `tests` shows together, one evidence for each codec
// and way of listening with answered trials, in the ladders' order, the
// sequence before the free comparison. Every trial counts, of kept,
// interrupted and discarded tests alike, test by test in the order they
// began, a test kept in two files once; left out are tests played through
// no device (nothing was heard) and tests of a set whose files give a cue:
// both known before any answer, so leaving them out cannot favour a
// listener.
[[nodiscard]] std::vector<LadderEvidence> HistoryEvidence(const std::vector<StoredTest>& tests);

// The recordings a test played, each once, in the order it first played
// them.
[[nodiscard]] std::vector<std::string> RecordingsOf(const TestRecord& record);
// The same as one line for people: "Pop, Jazz".
[[nodiscard]] QString RecordingsText(const TestRecord& record);

}  // namespace tonarik
