#pragma once

#include <QString>

#include <array>

#include "engine/quality_classes.h"
#include "results/kept_test.h"

namespace tonarik {

// How a row's mark reads: heard, a good result not claimed, a control in
// doubt, or plain (not shown, too few trials, no verdict).
enum class MarkTone { Heard, NotClaimed, Doubt, Plain };

// Everything the results page shows of one class's row.
struct RowView {
    QString label;  // "032 kb/s"
    int value = 0;  // the bar: right answers of `maximum`
    int maximum = 1;
    QString caption;      // "66%", or "nie badano"
    bool tested = true;   // a class a search never reached: its bar is off
    bool passed = false;  // at least half right: green, otherwise red
    QString mark;
    MarkTone tone = MarkTone::Plain;
    QString hint;  // the counts, p, what they mean, and what the bar's ticks are
};

// What the page's introduction tells of how the results came about.
enum class ResultsIntro {
    FixedTest,    // N trials in every class
    Search,       // a threshold search: each class as many as it took
    Interrupted,  // left before its end: the answers so far
};

// Everything the results page shows of a test.
struct ResultsView {
    ResultsIntro intro = ResultsIntro::FixedTest;
    QString header;             // a test just taken is greeted; one kept earlier named
    QString sentence;           // the answer to the test's question, and any note on its file
    std::vector<RowView> rows;  // one per class of the test's codec
};

// The page's view of `test`, numbers written with `decimal`.
[[nodiscard]] ResultsView ViewOf(const KeptTest& test, const QString& decimal, bool justTaken);

}  // namespace tonarik
