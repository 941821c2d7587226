#include "results/kept_test.h"

#include <QDateTime>

#include "engine/search_verdict.h"

namespace tonarik {

using namespace Qt::StringLiterals;

KeptTest SummarizeRecord(TestRecord record) {
    KeptTest test;
    const bool search = IsSearch(record);
    test.rows = SummarizeResults(MatrixOf(record), record.codec);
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
    test.record = std::move(record);
    return test;
}

QString IsoLocalTime(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    QString text = local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
    // Qt writes a zero offset as "Z"; the file always gives the offset.
    if (text.endsWith(u'Z')) {
        text.chop(1);
        text += u"+00:00"_s;
    }
    return text;
}

QString ShownTime(const std::string& iso) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate);
    return time.isValid() ? time.toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s)
                          : QString::fromStdString(iso);
}

}  // namespace tonarik
