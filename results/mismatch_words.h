#pragma once

#include <QString>
#include <QStringView>

#include "engine/listening_record.h"
#include "results/kept_test.h"

namespace tonarik {

// How a mismatched set's file differs from wav.wav besides its compression,
// in the user's language: "032.mp3 opóźniony o 25,06 ms względem wav.wav".
[[nodiscard]] QString MismatchWords(const MismatchedSet& mismatch, QStringView decimalSeparator);

// How a file is played to line up with wav.wav, in the user's language:
// "032.mp3 grany o 25,06 ms wcześniej i o 1,00 dB ciszej".
[[nodiscard]] QString LinedWords(const LinedFile& lined, QStringView decimalSeparator);

// The test's whole sentence (see VerdictSentence), with a warning after it
// when the test played a mismatched set.
[[nodiscard]] QString KeptTestSentence(const KeptTest& test, QStringView decimalSeparator);

}  // namespace tonarik
