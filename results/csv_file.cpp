#include "results/csv_file.h"

#include <QStringList>

#include <cmath>

#include "engine/quality_classes.h"
#include "results/mismatch_words.h"
#include "results/result_words.h"
#include "results/verdict_words.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A quoted text field. Set names are the user's own, or come from a foreign
// results file: one that would run as a formula is defused.
QString Quoted(const QString& text) {
    QString field = text;
    if (field.size() > 1 && QStringView(u"=+-@\t\r").contains(field.front())) {
        field.prepend(u'\'');
    } else if (field.size() == 1 && QStringView(u"+-@\t\r").contains(field.front())) {
        field.prepend(u'\'');
    }
    field.replace(u"\""_s, u"\"\""_s);
    return u'"' + field + u'"';
}

QString Whole(long long number) {
    return QString::number(number);
}

}  // namespace

QString CsvProbability(double p) {
    if (!(p > 0.0)) {
        return u"0"_s;
    }
    // "d.ddddde±x" → digits "dddddd", exponent x - 5; trailing zeros move
    // into the exponent.
    const QString scientific = QString::number(p, 'e', 5);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    int exponent = scientific.mid(e + 1).toInt() - 5;
    while (digits.size() > 1 && digits.endsWith(u'0')) {
        digits.chop(1);
        ++exponent;
    }
    return digits + u'E' + QString::number(exponent);
}

QByteArray TestToCsv(const KeptTest& test) {
    const auto row = [](const QStringList& fields) { return fields.join(u';'); };
    QStringList lines;
    lines << row({Quoted(ResultWords::tr("krok")), Quoted(ResultWords::tr("klasa")),
                  Quoted(ResultWords::tr("zestaw")), Quoted(ResultWords::tr("rodzaj")),
                  Quoted(ResultWords::tr("próbka A")), Quoted(ResultWords::tr("próbka B")),
                  Quoted(ResultWords::tr("odpowiedź")), Quoted(ResultWords::tr("trafna")),
                  Quoted(ResultWords::tr("powtórki A")), Quoted(ResultWords::tr("powtórki B")),
                  Quoted(ResultWords::tr("czas odpowiedzi [ms]"))});
    for (const TrialRecord& trial : test.record.trials) {
        lines << row(
            {Whole(trial.step), Quoted(Text(ClassTitleOf(test.record.codec, trial.classIndex))),
             Quoted(Text(trial.set)), Quoted(KindInWords(trial.kind)), Quoted(Text(trial.slotA)),
             Quoted(Text(trial.slotB)), Quoted(Text(AnswerText(trial.answer))),
             Quoted(trial.correct ? ResultWords::tr("tak") : ResultWords::tr("nie")),
             Whole(trial.replaysA), Whole(trial.replaysB),
             Whole(std::llround(trial.answerSeconds * 1000.0))});
    }
    lines << QString();
    lines << row({Quoted(ResultWords::tr("klasa")), Quoted(ResultWords::tr("próby")),
                  Quoted(ResultWords::tr("trafne")), Quoted(ResultWords::tr("procent")),
                  Quoted(u"p"_s), Quoted(ResultWords::tr("werdykt"))});
    for (std::size_t i = 0; i < test.rows.size(); ++i) {
        const ClassSummary& summary = test.rows[i];
        const ClassVerdictRow& verdict = test.verdict.classes[i];
        lines << row({Quoted(Text(summary.label)), Whole(summary.trials), Whole(summary.correct),
                      Whole(summary.percent),
                      verdict.verdict == Verdict::NotTested || !verdict.p
                          ? QString()
                          : CsvProbability(*DecidingChance(test.verdict, static_cast<int>(i))),
                      Quoted(VerdictInWords(verdict.verdict, i + 1 == test.rows.size()))});
    }
    // What the test came to, one item a line: a spreadsheet shows the
    // sentence whole in one cell.
    lines << QString();
    lines << row({Quoted(ResultWords::tr("sposób")), Quoted(ModeInWords(test.record))});
    lines << row(
        {Quoted(ResultWords::tr("werdykt")), Quoted(KeptTestSentence(test, ResultWords::tr(",")))});
    const QString heard = HeardUpToInWords(test);
    lines << row(
        {Quoted(ResultWords::tr("słyszalne do")), heard.isEmpty() ? QString() : Quoted(heard)});
    lines << row(
        {Quoted(ResultWords::tr("ostrzeżenie FLAC")),
         Quoted(test.verdict.controlWarning ? ResultWords::tr("tak") : ResultWords::tr("nie"))});
    return QByteArray("\xEF\xBB\xBF") + (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

}  // namespace tonarik
