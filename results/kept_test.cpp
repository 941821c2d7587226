/*
 * Turns a test's record into rows and a verdict, and turns times into text for the results file
 * and for the windows. The two halves share no state. IsoLocalTime writes text that ShownTime can
 * parse again; from there ShownMoment converts to local time and joins ShownDate and ShownClock,
 * which both pick their form through OwnForms.
 */
#include "results/kept_test.h"

#include <QDateTime>
#include <QLocale>

#include "engine/search_verdict.h"

namespace tonarik {

using namespace Qt::StringLiterals;

KeptTest SummarizeRecord(TestRecord record) {
    KeptTest test;
    const bool search = IsSearch(record);
    test.rows = SummarizeResults(MatrixOf(record), record.codec);
    // A missing output outranks an interruption: a record with both is withheld as NoSound.
    const Withholding withheld = !record.output       ? Withholding::NoSound
                                 : record.interrupted ? Withholding::Interrupted
                                                      : Withholding::None;
    if (withheld != Withholding::None) {
        test.verdict = WithheldVerdict(test.rows, withheld, static_cast<int>(record.trials.size()),
                                       PlannedTrials(record), search ? &*record.plan : nullptr);
    } else {
        test.verdict = search ? JudgeSearch(test.rows, *record.plan) : JudgeTest(test.rows);
    }
    test.verdict.codec = record.codec;
    // Moved last, because the rows, the verdict and the plan pointer above all read from `record`.
    test.record = std::move(record);
    return test;
}

QString IsoLocalTime(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    // A plain local time prints without an offset in ISODate; fixing the offset first makes it
    // appear, as in "+02:00".
    QString text = local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
    // Qt writes a zero offset as "Z"; the file always gives the offset.
    if (text.endsWith(u'Z')) {
        text.chop(1);
        text += u"+00:00"_s;
    }
    return text;
}

namespace {

// The program's own forms ("15.12.2026", "21:40") where the desktop's locale
// is Polish or none; otherwise the locale's, with the year in full.
bool OwnForms(const QLocale& locale) {
    return locale.language() == QLocale::Polish || locale.language() == QLocale::C;
}

}  // namespace

QString ShownDate(const QDate& date) {
    const QLocale locale;
    if (OwnForms(locale)) {
        return date.toString(u"dd.MM.yyyy"_s);
    }
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(u"yyyy"_s)) {
        // Only reached without "yyyy", which this would double: "M/d/yy" becomes "M/d/yyyy".
        format.replace(u"yy"_s, u"yyyy"_s);
    }
    return locale.toString(date, format);
}

QString ShownClock(const QTime& time) {
    const QLocale locale;
    return OwnForms(locale) ? time.toString(u"HH:mm"_s)
                            : locale.toString(time, QLocale::ShortFormat);
}

QString ShownMoment(const QDateTime& time) {
    // Converted before splitting, so date and clock agree: 23:30 UTC at +02:00 shows 01:30 on the
    // next day.
    const QDateTime local = time.toLocalTime();
    return ShownDate(local.date()) + u' ' + ShownClock(local.time());
}

QString ShownTime(const std::string& iso) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate);
    return time.isValid() ? ShownMoment(time) : QString::fromStdString(iso);
}

}  // namespace tonarik
