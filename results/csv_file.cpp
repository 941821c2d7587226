#include "results/csv_file.h"

#include <QStringList>

#include <cmath>

#include "engine/quality_classes.h"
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
    lines << row({Quoted(u"krok"_s), Quoted(u"klasa"_s), Quoted(u"zestaw"_s), Quoted(u"rodzaj"_s),
                  Quoted(u"próbka A"_s), Quoted(u"próbka B"_s), Quoted(u"odpowiedź"_s),
                  Quoted(u"trafna"_s), Quoted(u"powtórki A"_s), Quoted(u"powtórki B"_s),
                  Quoted(u"czas odpowiedzi [ms]"_s)});
    for (const TrialRecord& trial : test.record.trials) {
        lines << row({Whole(trial.step), Quoted(Text(ClassLabel(trial.classIndex))),
                      Quoted(Text(trial.set)), Quoted(KindInWords(trial.kind)),
                      Quoted(Text(trial.slotA)), Quoted(Text(trial.slotB)),
                      Quoted(Text(AnswerText(trial.answer))),
                      Quoted(trial.correct ? u"tak"_s : u"nie"_s), Whole(trial.replaysA),
                      Whole(trial.replaysB), Whole(std::llround(trial.answerSeconds * 1000.0))});
    }
    lines << QString();
    lines << row({Quoted(u"klasa"_s), Quoted(u"próby"_s), Quoted(u"trafne"_s), Quoted(u"procent"_s),
                  Quoted(u"p"_s), Quoted(u"werdykt"_s)});
    for (std::size_t i = 0; i < test.rows.size(); ++i) {
        const ClassSummary& summary = test.rows[i];
        const ClassVerdictRow& verdict = test.verdict.classes[i];
        lines << row({Quoted(Text(summary.label)), Whole(summary.trials), Whole(summary.correct),
                      Whole(summary.percent),
                      verdict.verdict == Verdict::NotTested ? QString() : CsvProbability(verdict.p),
                      Quoted(VerdictInWords(verdict.verdict))});
    }
    // What the test came to, one item a line: a spreadsheet shows the
    // sentence whole in one cell.
    lines << QString();
    lines << row({Quoted(u"sposób"_s), Quoted(ModeInWords(test.record.mode))});
    lines << row({Quoted(u"werdykt"_s), Quoted(VerdictSentence(test.verdict, u","))});
    lines << row({Quoted(u"słyszalne do"_s), test.verdict.heardUpTo
                                                 ? Quoted(Text(ClassLabel(*test.verdict.heardUpTo)))
                                                 : QString()});
    lines << row(
        {Quoted(u"ostrzeżenie FLAC"_s), Quoted(test.verdict.controlWarning ? u"tak"_s : u"nie"_s)});
    return QByteArray("\xEF\xBB\xBF") + (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

}  // namespace tonarik
