/*
 * Turns a kept test into one CSV text. TestToCsv collects finished rows in order, trials first,
 * then classes, then the closing items, and CsvDocument joins them and encodes the result. Fields
 * are joined as they are, so each must already be quoted by CsvText, be a bare number from Whole
 * or CsvProbability, or be empty.
 */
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

QString Whole(long long number) {
    // QString::number ignores the locale, so no thousands separator gets in.
    return QString::number(number);
}

}  // namespace

// Guards first, then doubles the inner quotes, then wraps: =1+1 becomes "'=1+1" and a"b becomes
// "a""b". The apostrophe becomes part of the field, so a program reading the file sees it too,
// also before a text such as -5.
QString CsvText(const QString& text) {
    QString field = text;
    // The size is tested before front(), which an empty string does not have; empty text comes out
    // as a pair of quotes.
    if (field.size() > 1 && QStringView(u"=+-@\t\r").contains(field.front())) {
        field.prepend(u'\'');
    } else if (field.size() == 1 && QStringView(u"+-@\t\r").contains(field.front())) {
        field.prepend(u'\'');
    }
    field.replace(u"\""_s, u"\"\""_s);
    return u'"' + field + u'"';
}

// The last row gets its CRLF too. An empty string in `rows` becomes a blank line, which TestToCsv
// uses to part its tables.
QByteArray CsvDocument(const QStringList& rows) {
    return QByteArray("\xEF\xBB\xBF") + (rows.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

QString CsvProbability(double p) {
    // Written as a negation so that NaN lands here as well, along with zero and negative values.
    if (!(p > 0.0)) {
        return u"0"_s;
    }
    // "d.ddddde±x" → digits "dddddd", exponent x - 5; trailing zeros move
    // into the exponent.
    const QString scientific = QString::number(p, 'e', 5);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    // For 0.03125 the text is "3.12500e-02": the digits are 312500 and the exponent is -2 - 5 =
    // -7. Dropping two zeros raises it to -5, giving 3125E-5.
    int exponent = scientific.mid(e + 1).toInt() - 5;
    while (digits.size() > 1 && digits.endsWith(u'0')) {
        digits.chop(1);
        ++exponent;
    }
    return digits + u'E' + QString::number(exponent);
}

QByteArray TestToCsv(const KeptTest& test) {
    // Joins only, with no quoting of its own: a text passed without CsvText could split a row at
    // its own ";".
    const auto row = [](const QStringList& fields) { return fields.join(u';'); };
    QStringList lines;
    lines << row({CsvText(ResultWords::tr("krok")), CsvText(ResultWords::tr("klasa")),
                  CsvText(ResultWords::tr("zestaw")), CsvText(ResultWords::tr("rodzaj")),
                  CsvText(ResultWords::tr("próbka A")), CsvText(ResultWords::tr("próbka B")),
                  CsvText(ResultWords::tr("odpowiedź")), CsvText(ResultWords::tr("trafna")),
                  CsvText(ResultWords::tr("powtórki A")), CsvText(ResultWords::tr("powtórki B")),
                  CsvText(ResultWords::tr("czas odpowiedzi [ms]"))});
    for (const TrialRecord& trial : test.record.trials) {
        lines << row(
            {Whole(trial.step), CsvText(Text(ClassTitleOf(test.record.codec, trial.classIndex))),
             CsvText(Text(trial.set)), CsvText(KindInWords(trial.kind)), CsvText(Text(trial.slotA)),
             CsvText(Text(trial.slotB)), CsvText(Text(AnswerText(trial.answer))),
             CsvText(trial.correct ? ResultWords::tr("tak") : ResultWords::tr("nie")),
             Whole(trial.replaysA), Whole(trial.replaysB),
             Whole(std::llround(trial.answerSeconds * 1000.0))});
    }
    lines << QString();
    lines << row({CsvText(ResultWords::tr("klasa")), CsvText(ResultWords::tr("próby")),
                  CsvText(ResultWords::tr("trafne")), CsvText(ResultWords::tr("procent")),
                  CsvText(u"p"_s), CsvText(ResultWords::tr("werdykt"))});
    for (std::size_t i = 0; i < test.rows.size(); ++i) {
        const ClassSummary& summary = test.rows[i];
        // Rows and verdicts are paired by index alone, so verdict.classes must follow the order of
        // test.rows and be at least as long.
        const ClassVerdictRow& verdict = test.verdict.classes[i];
        lines << row({CsvText(Text(summary.label)), Whole(summary.trials), Whole(summary.correct),
                      Whole(summary.percent),
                      verdict.verdict == Verdict::NotTested || !verdict.p
                          ? QString()
                          : CsvProbability(*DecidingChance(test.verdict, static_cast<int>(i))),
                      CsvText(VerdictInWords(verdict.verdict, i + 1 == test.rows.size()))});
    }
    // What the test came to, one item a line: a spreadsheet shows the
    // sentence whole in one cell.
    lines << QString();
    lines << row({CsvText(ResultWords::tr("sposób")), CsvText(ModeInWords(test.record))});
    lines << row({CsvText(ResultWords::tr("werdykt")),
                  CsvText(KeptTestSentence(test, ResultWords::tr(",")))});
    // An empty answer leaves the field bare, without quotes, but the row is still written, so the
    // closing rows stay the same in number.
    const QString heard = HeardUpToInWords(test);
    lines << row(
        {CsvText(ResultWords::tr("słyszalne do")), heard.isEmpty() ? QString() : CsvText(heard)});
    lines << row(
        {CsvText(ResultWords::tr("ostrzeżenie FLAC")),
         CsvText(test.verdict.controlWarning ? ResultWords::tr("tak") : ResultWords::tr("nie"))});
    return CsvDocument(lines);
}

}  // namespace tonarik
