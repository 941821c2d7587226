#pragma once

#include <QString>
#include <QStringView>

#include "engine/verdict.h"

namespace tonarik {

// The sentence that answers the program's question for a whole test, in the
// user's language: up to which bit rate the listener reliably hears a
// difference and where that stopped being shown, or that there were too few
// trials to tell; then what the classes above the stop came to, how often
// such a claim can be wrong, and a warning when the FLAC control came out
// heard. Prose names classes by their bit rate ("64 kb/s"); the rows keep
// their labels.
[[nodiscard]] QString VerdictSentence(const TestVerdict& verdict, QStringView decimalSeparator);

// The hint of a class's row: "9 z 10 trafnych, p = 0,011" and what it
// means; for FLAC, what the control row is for.
[[nodiscard]] QString ClassHint(const TestVerdict& verdict, int classIndex,
                                QStringView decimalSeparator);

}  // namespace tonarik
