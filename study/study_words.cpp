#include "study/study_words.h"

#include <cmath>

#include "engine/codec_ladder.h"
#include "engine/quality_classes.h"

namespace tonarik::study {

namespace {

QString Percent(double share) {
    //: A share in whole percent. English: %1%
    return StudyWords::tr("%1 %").arg(std::lround(share * 100.0));
}

}  // namespace

QString PooledLine(const StudyReport& report) {
    //: The report's first line, read by programs: keep its form. English: study %1: %2
    //: listeners, %3 trials, %4 files rejected
    return StudyWords::tr("badanie %1: słuchaczy: %2, prób: %3, odrzuconych plików: %4")
        .arg(QString::fromStdString(report.study.name))
        .arg(report.listeners)
        .arg(report.trials)
        .arg(report.pool.rejected.size());
}

QString StudySentence(const StudyReport& report) {
    const Codec codec = report.study.settings.codec;
    const QString title = QString::fromUtf8(LadderOf(codec).title);
    QString sentence;
    if (report.listeners == 0) {
        //: English: No listener's test is pooled.
        return StudyWords::tr("Żaden test słuchacza nie został zebrany.");
    }
    if (report.shownUpTo) {
        //: English: More listeners than guessing alone would give showed a difference up to
        //: %1 kb/s (%2).
        sentence = StudyWords::tr(
                       "Więcej słuchaczy, niż dałoby samo zgadywanie, wykazało różnicę "
                       "do %1 kb/s (%2).")
                       .arg(ClassKilobitsOf(codec, *report.shownUpTo))
                       .arg(title);
    } else {
        //: English: At no quality did more listeners show a difference than guessing alone would
        //: give (%1).
        sentence = StudyWords::tr(
                       "Przy żadnej jakości różnicy nie wykazało więcej słuchaczy, niż "
                       "dałoby samo zgadywanie (%1).")
                       .arg(title);
    }
    if (report.classes.back().beyondGuessing) {
        //: English: The FLAC control too was shown more often than guessing gives: the study's
        //: files or playback give a cue besides the compression.
        sentence += u' ' + StudyWords::tr(
                               "Także kontrolę FLAC wykazano częściej, niż daje "
                               "zgadywanie: pliki albo odtwarzanie dają wskazówkę "
                               "inną niż kompresja.");
    }
    return sentence;
}

QString RejectionInWords(Rejection why) {
    switch (why) {
        case Rejection::Unreadable:
            //: English: not a results file, or a damaged one
            return StudyWords::tr("nie jest plikiem wyników albo jest uszkodzony");
        case Rejection::NotAStudyTest:
            //: English: a test outside any study
            return StudyWords::tr("test spoza badania");
        case Rejection::OtherStudy:
            //: English: another study's test
            return StudyWords::tr("test innego badania");
        case Rejection::OtherSettings:
            //: English: taken with other settings
            return StudyWords::tr("test o innych ustawieniach");
        case Rejection::OtherFiles:
            //: English: played from other files than the study's
            return StudyWords::tr("test z innych plików niż pliki badania");
        case Rejection::SameTestAgain:
            //: English: a second file of the same test (counted once)
            return StudyWords::tr("drugi plik tego samego testu (liczony raz)");
        case Rejection::Retaken:
            //: English: a later test under the same pseudonym (the first one counts)
            return StudyWords::tr("kolejny test tego samego pseudonimu (liczy się pierwszy)");
    }
    return {};
}

QString ExclusionInWords(ExclusionRule rule) {
    switch (rule) {
        case ExclusionRule::Interrupted:
            //: English: interrupted
            return StudyWords::tr("przerwany");
        case ExclusionRule::NoSound:
            //: English: played without sound
            return StudyWords::tr("bez dźwięku");
        case ExclusionRule::Mismatch:
            //: English: a set whose files give a cue
            return StudyWords::tr("zestaw z plikami dającymi wskazówkę");
        case ExclusionRule::FlacWarning:
            //: English: FLAC warning
            return StudyWords::tr("ostrzeżenie FLAC");
    }
    return {};
}

QString RuleInWords(const Exclusions& rules, ExclusionRule rule) {
    const bool excluded = rule == ExclusionRule::Interrupted ? rules.interrupted
                          : rule == ExclusionRule::NoSound   ? rules.noSound
                          : rule == ExclusionRule::Mismatch  ? rules.mismatch
                                                             : rules.flacWarning;
    //: Whether a study leaves such tests out. English: excluded / counted
    return excluded ? StudyWords::tr("wykluczane") : StudyWords::tr("liczone");
}

QString ThresholdInWords(Codec codec, int bucket) {
    if (bucket == 0) {
        //: No class shown. English: none
        return StudyWords::tr("nic");
    }
    return QString::fromStdString(ClassTitleOf(codec, bucket - 1));
}

QString ListenerShownInWords(const ListenerTest& test, Codec codec) {
    if (test.verdict.withheld != Withholding::None) {
        //: English: no verdict
        return StudyWords::tr("brak werdyktu");
    }
    return ThresholdInWords(codec, test.verdict.heardUpTo ? *test.verdict.heardUpTo + 1 : 0);
}

QString InReportInWords(const ListenerTest& test) {
    //: A listener's test left in the report. English: counted
    return test.excludedBy ? ExclusionInWords(*test.excludedBy) : StudyWords::tr("liczony");
}

QString YesNoInWords(bool yes) {
    //: English: yes / no
    return yes ? StudyWords::tr("tak") : StudyWords::tr("nie");
}

QString RateInWords(const StudyClassRow& row) {
    if (!row.rate) {
        return QStringLiteral("—");
    }
    if (!row.rateLow || !row.rateHigh) {
        return Percent(*row.rate);
    }
    //: The pooled share right and its 95 % interval. English: %1 (%2–%3)
    return StudyWords::tr("%1 (%2–%3)")
        .arg(Percent(*row.rate), Percent(*row.rateLow), Percent(*row.rateHigh));
}

QString BeyondGuessingInWords(const StudyClassRow& row) {
    //: English: more than guessing / not more than guessing
    return row.beyondGuessing ? StudyWords::tr("więcej niż zgadywanie")
                              : StudyWords::tr("nie więcej niż zgadywanie");
}

QString SearchNote(const StudyReport& report) {
    if (!report.study.settings.thresholdSearch) {
        return {};
    }
    //: English: A threshold search takes as many trials as its answers call for, so its
    //: counts are not pooled: each listener enters by what their own search showed.
    return StudyWords::tr(
        "Szukanie progu bierze tyle prób, ile wymagają odpowiedzi, więc jego "
        "liczby nie są łączone: każdy słuchacz wchodzi tym, co wykazało jego "
        "własne szukanie.");
}

}  // namespace tonarik::study
