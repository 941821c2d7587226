#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

#include "engine/history_evidence.h"
#include "engine/listening_record.h"
#include "engine/verdict.h"
#include "results/kept_test.h"

namespace tonarik {

// The context of the words the spreadsheet files and the history share in
// the translation: ResultWords::tr("klasa").
class ResultWords {
    Q_DECLARE_TR_FUNCTIONS(ResultWords)
};

// What the spreadsheet files say in words where the results file keeps
// codes: a verdict ("słyszalna"), a trial's kind ("oryginał –
// skompresowany": slot A, then slot B) and the way a test was taken.
// The FLAC control's "heard" is a warning, never a difference heard: it is
// "ostrzeżenie" there.
[[nodiscard]] QString VerdictInWords(Verdict verdict, bool control = false);
[[nodiscard]] QString KindInWords(int kind);
// "stały" or "szukanie progu", and how the trials were put when they were
// free comparisons ("stały, porównanie swobodne").
[[nodiscard]] QString ModeInWords(const TestRecord& record);
// The best class heard ("128 kb/s"), "nic" where the test shows not even
// 032 kb/s heard, and nothing where it claims no threshold at all.
[[nodiscard]] QString HeardUpToInWords(const KeptTest& test);

// The history's line over every test: "Na podstawie wszystkich Twoich
// testów (412 prób): różnicę wykazano do 160 kb/s (MP3), do 96 kb/s
// (Opus)"; nothing when no trial counts. `Hint` says what it guarantees.
[[nodiscard]] QString HistoryLine(const std::vector<LadderEvidence>& evidence);
[[nodiscard]] QString HistoryLineHint();
// What every test together shows of `test`'s codec and way of listening,
// when it is not what `test` claims by itself: "Wszystkie Twoje testy
// razem (412 prób) wykazały różnicę do 160 kb/s (MP3)."; nothing when the
// two agree.
[[nodiscard]] QString HistoryBesideTest(const KeptTest& test,
                                        const std::vector<LadderEvidence>& evidence);

}  // namespace tonarik
