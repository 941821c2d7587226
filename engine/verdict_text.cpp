/*
 * Turns p values and verdicts into the marks and texts shown for a result and the names written to
 * the results file. A p is rounded to a scaled whole number, and the same rounding is both
 * compared and printed, so numbers that DecimalsApart finds distinct also read as distinct.
 */
#include "engine/verdict_text.h"

#include <cmath>

#include "engine/decimal_text.h"

namespace tonarik {

namespace {

long long Scaled(double value, int decimals) {
    return std::llround(value * std::pow(10.0, decimals));
}

// The fewest decimals, from three, at which `a` and `b` round apart (at
// most twelve).
int DecimalsApart(double a, double b) {
    int decimals = 3;
    // 0.0503 and 0.05 both scale to 50 at three decimals, but to 503 and 500 at four. Equal values
    // never part, so the cap ends the loop.
    while (Scaled(a, decimals) == Scaled(b, decimals) && decimals < 12) {
        ++decimals;
    }
    return decimals;
}

}  // namespace

std::string PValueText(double p, std::string_view decimalSeparator) {
    // Three decimals would show such a p as zero; from 0.0005 up it rounds to at least 0.001.
    if (p < 0.0005) {
        return "p < " + DecimalText(1, 3, decimalSeparator);
    }
    // Enough decimals that the shown value is not the 0,05 boundary itself,
    // which would read as either verdict.
    const int decimals = DecimalsApart(p, Significance);
    return "p = " + DecimalText(Scaled(p, decimals), decimals, decimalSeparator);
}

PBesideLimit PValueBesideLimit(double p, double limit, std::string_view decimalSeparator) {
    const int decimals = DecimalsApart(p, limit);
    return {"p = " + DecimalText(Scaled(p, decimals), decimals, decimalSeparator),
            DecimalText(Scaled(limit, decimals), decimals, decimalSeparator)};
}

std::string VerdictMark(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            return "\u2714";
        case Verdict::NotClaimed:
            return "\u25CB";
        case Verdict::NotShown:
            return "\u2013";
        case Verdict::Withheld:
        case Verdict::NotTested:
            return "";
        case Verdict::TooFewTrials:
        default:
            return "?";
    }
}

std::string ClassMark(const TestVerdict& verdict, int classIndex) {
    const Verdict own = verdict.classes[static_cast<std::size_t>(classIndex)].verdict;
    // These two verdicts mean the same for the control as for a lossy class. A control not tested
    // gets the dash below, where a lossy class gets no mark.
    if (classIndex != FlacClassOf(verdict) || own == Verdict::Withheld ||
        own == Verdict::TooFewTrials) {
        return VerdictMark(own);
    }
    return own == Verdict::Heard ? "!" : "\u2013";
}

std::string VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            return "heard";
        case Verdict::NotClaimed:
            return "not-claimed";
        case Verdict::NotShown:
            return "not-shown";
        case Verdict::NotTested:
            return "not-tested";
        case Verdict::Withheld:
            return "";
        case Verdict::TooFewTrials:
        default:
            return "too-few-trials";
    }
}

}  // namespace tonarik
