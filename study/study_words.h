#pragma once

#include <QCoreApplication>
#include <QString>

#include "study/study_report.h"

namespace tonarik::study {

// The context of a study report's words in the translation.
class StudyWords {
    Q_DECLARE_TR_FUNCTIONS(StudyWords)
};

// The report's first line: "badanie NAZWA: słuchaczy: L, prób: T,
// odrzuconych plików: R" ("study NAME: L listeners, T trials, R files
// rejected"), read by programs: its form never changes.
[[nodiscard]] QString PooledLine(const StudyReport& report);

// What the study shows, in one sentence: the classes more listeners showed
// than guessing explains, and the FLAC control when it is among them.
[[nodiscard]] QString StudySentence(const StudyReport& report);

[[nodiscard]] QString RejectionInWords(Rejection why);
[[nodiscard]] QString ExclusionInWords(ExclusionRule rule);
// Whether the study leaves tests of `rule` out: "wykluczane" or "liczone".
[[nodiscard]] QString RuleInWords(const Exclusions& rules, ExclusionRule rule);

// A threshold bucket of the report: "nic" (0), else the class's title.
[[nodiscard]] QString ThresholdInWords(Codec codec, int bucket);
// A listener's own result: the best class shown, "nic", or "brak werdyktu"
// for a test that claims nothing.
[[nodiscard]] QString ListenerShownInWords(const ListenerTest& test, Codec codec);
// The pooled share right with its interval ("62 % (55–69 %)"); "—" where
// nothing is pooled.
[[nodiscard]] QString RateInWords(const StudyClassRow& row);
// Whether the report counts `test`: "liczony", or the rule that left it out.
[[nodiscard]] QString InReportInWords(const ListenerTest& test);
[[nodiscard]] QString YesNoInWords(bool yes);
// "więcej niż zgadywanie" or "nie więcej niż zgadywanie".
[[nodiscard]] QString BeyondGuessingInWords(const StudyClassRow& row);
// How a study's searches enter the report, said under its table; nothing
// for a study of fixed tests.
[[nodiscard]] QString SearchNote(const StudyReport& report);

// Every rule in the order of ExclusionRule.
inline constexpr ExclusionRule AllRules[] = {ExclusionRule::Interrupted, ExclusionRule::NoSound,
                                             ExclusionRule::Mismatch, ExclusionRule::FlacWarning};

}  // namespace tonarik::study
