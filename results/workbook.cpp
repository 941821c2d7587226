/*
 * Turns one kept test into the bytes of a three-sheet workbook. TestToWorkbook hands WorkbookBytes
 * a callback that adds the sheets, fills each from the top down with its own writer, then lays
 * them out. The writers share only the test and the formats, and each moves its sheet's current
 * row on as it goes. A class index has to mean the same class in the test's rows, in the verdict's
 * classes and in a trial.
 */
#include "results/workbook.h"

#include "engine/quality_classes.h"
#include "results/mismatch_words.h"
#include "results/result_words.h"
#include "results/threshold_history.h"
#include "results/verdict_words.h"
#include "results/workbook_sheet.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

// The title depends on the codec as well as the index; both tables take it from here, so they name
// a class alike.
QString Label(const KeptTest& test, int classIndex) {
    return QString::fromStdString(ClassTitleOf(test.record.codec, classIndex));
}

// The summary: a name and a value a row, each at the top of its row; a long
// value (the sentence, the recordings) wraps in its cell, numbers stand on
// the left like the texts around them.
void WriteSummary(Sheet& sheet, const KeptTest& test, const Formats& formats) {
    const TestRecord& record = test.record;
    lxw_format* bold = formats.bold;
    lxw_format* left = formats.left;
    // Fills the current row, then steps down: the order of the calls below is the order of the
    // rows.
    const auto line = [&](const QString& name, const QString& value) {
        sheet.Text(0, name, bold);
        sheet.WrappedText(1, value, formats.wrapped);
        sheet.NextRow();
    };
    line(ResultWords::tr("werdykt"), KeptTestSentence(test, ResultWords::tr(",")));
    line(ResultWords::tr("słyszalne do"), HeardUpToInWords(test));
    line(ResultWords::tr("ostrzeżenie FLAC"),
         test.verdict.controlWarning ? ResultWords::tr("tak") : ResultWords::tr("nie"));
    line(ResultWords::tr("sposób"), ModeInWords(record));
    line(ResultWords::tr("nagrania"), RecordingsText(record));
    line(ResultWords::tr("rozpoczęty"), ShownTime(record.started));
    line(ResultWords::tr("zakończony"), ShownTime(record.finished));
    // Written without the helper, which takes only texts, so that the count stays a number. The
    // same field is a ceiling in a threshold search and a plain count otherwise, hence the two
    // names.
    sheet.Text(0,
               record.mode == TestMode::ThresholdSearch
                   ? ResultWords::tr("najwięcej prób na jakość")
                   : ResultWords::tr("prób na jakość"),
               bold);
    sheet.Number(1, record.trialsPerClass, left);
    sheet.NextRow();
    sheet.Text(0, ResultWords::tr("czas odgrywania [s]"), bold);
    sheet.Number(1, record.playSeconds, left);
    sheet.NextRow();
    line(ResultWords::tr("powtórki"),
         record.replays ? ResultWords::tr("tak") : ResultWords::tr("nie"));
    line(ResultWords::tr("przerwany"),
         record.interrupted ? ResultWords::tr("tak") : ResultWords::tr("nie"));
    line(ResultWords::tr("wyjście dźwięku"),
         record.output ? QString::fromStdString(*record.output) : ResultWords::tr("brak"));
    line(ResultWords::tr("wersja programu"), QString::fromStdString(record.programVersion));
}

// Row i joins rows[i] with classes[i], so the verdict must hold at least as many classes as there
// are rows.
void WriteClasses(Sheet& sheet, const KeptTest& test, const Formats& formats) {
    WriteHeaders(sheet,
                 {ResultWords::tr("klasa"), ResultWords::tr("próby"), ResultWords::tr("trafne"),
                  ResultWords::tr("udział"), u"p"_s, ResultWords::tr("werdykt")},
                 {1, 2, 3, 4}, formats);
    for (int i = 0; i < static_cast<int>(test.rows.size()); ++i) {
        const ClassSummary& row = test.rows[static_cast<std::size_t>(i)];
        const ClassVerdictRow& verdict = test.verdict.classes[static_cast<std::size_t>(i)];
        sheet.Text(0, Label(test, i));
        sheet.Number(1, row.trials, formats.centred);
        sheet.Number(2, row.correct, formats.centred);
        // Without trials the cell stays empty rather than divide by zero. 9 right of 10 is stored
        // as 0.9 and shown as 90%.
        if (row.trials > 0) {
            sheet.Number(3, static_cast<double>(row.correct) / row.trials, formats.share);
        }
        // The chance is dereferenced unchecked, so DecidingChance has to give one whenever this
        // condition holds. The width of 12 leaves room for the 11 characters of a value such as
        // 7.88861E-31.
        if (verdict.verdict != Verdict::NotTested && verdict.p) {
            // General: 0.03125, 7.88861E-31; a good score not claimed is
            // decided by the classes below it too.
            sheet.Number(4, *DecidingChance(test.verdict, i), formats.centred, 12.0);
        }
        // The flag is true for the last row only: of six rows, the one with i = 5.
        sheet.Text(5, VerdictInWords(verdict.verdict, i + 1 == static_cast<int>(test.rows.size())));
        sheet.NextRow();
    }
}

// The headers' order must match the column numbers below, and the list of centred headers the
// columns written as centred numbers.
void WriteTrials(Sheet& sheet, const KeptTest& test, const Formats& formats) {
    WriteHeaders(
        sheet,
        {ResultWords::tr("krok"), ResultWords::tr("klasa"), ResultWords::tr("zestaw"),
         ResultWords::tr("rodzaj"), ResultWords::tr("próbka A"), ResultWords::tr("próbka B"),
         ResultWords::tr("odpowiedź"), ResultWords::tr("trafna"), ResultWords::tr("powtórki A"),
         ResultWords::tr("powtórki B"), ResultWords::tr("czas odpowiedzi [s]")},
        {0, 8, 9, 10}, formats);
    for (const TrialRecord& trial : test.record.trials) {
        sheet.Number(0, trial.step, formats.centred);
        sheet.Text(1, Label(test, trial.classIndex));
        sheet.Text(2, QString::fromStdString(trial.set));
        sheet.Text(3, KindInWords(trial.kind));
        sheet.Text(4, QString::fromStdString(trial.slotA));
        sheet.Text(5, QString::fromStdString(trial.slotB));
        sheet.Text(6, QString::fromStdString(AnswerText(trial.answer)));
        sheet.Text(7, trial.correct ? ResultWords::tr("tak") : ResultWords::tr("nie"));
        sheet.Number(8, trial.replaysA, formats.centred);
        sheet.Number(9, trial.replaysB, formats.centred);
        // The format shows three decimals but the cell keeps the whole value: 2.34567 reads 2.346.
        sheet.Number(10, trial.answerSeconds, formats.seconds);
        sheet.NextRow();
    }
}

}  // namespace

std::optional<QByteArray> TestToWorkbook(const KeptTest& test) {
    return WorkbookBytes([&test](lxw_workbook* workbook, const Formats& formats) {
        //: The workbook's sheets. English: Result / Classes / Trials
        Sheet summary(workbook, ResultWords::tr("Wynik"));
        Sheet classes(workbook, ResultWords::tr("Klasy"));
        Sheet trials(workbook, ResultWords::tr("Próby"));
        // Checked before anything is written, since every later call works on the sheet's pointer;
        // false makes WorkbookBytes return nothing.
        if (!summary.Made() || !classes.Made() || !trials.Made()) {
            return false;
        }
        WriteSummary(summary, test, formats);
        WriteClasses(classes, test, formats);
        WriteTrials(trials, test, formats);
        // Only the two tables start with a row of column names; the summary has none to repeat.
        classes.HeaderOnEveryPage();
        trials.HeaderOnEveryPage();
        // Has to come after all the writing: column widths and row heights are worked out from the
        // texts gathered so far.
        for (Sheet* sheet : {&summary, &classes, &trials}) {
            sheet->LayOut();
        }
        return true;
    });
}

}  // namespace tonarik
