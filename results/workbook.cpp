#include "results/workbook.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <memory>

#include "engine/quality_classes.h"
#include "platform/numeric_locale.h"
#include "results/result_words.h"
#include "results/threshold_history.h"
#include "results/verdict_words.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

// A sheet written row by row; every text goes in as a string, never as a
// formula, whatever it starts with.
class Sheet {
  public:
    Sheet(lxw_workbook* workbook, const QString& name)
        : sheet_(workbook_add_worksheet(workbook, name.toUtf8().constData())) {}

    [[nodiscard]] bool Made() const { return sheet_ != nullptr; }

    void Text(int column, const QString& text, lxw_format* format = nullptr) {
        const QByteArray utf8 = text.toUtf8();
        worksheet_write_string(sheet_, row_, static_cast<lxw_col_t>(column), utf8.constData(),
                               format);
        Widen(column, static_cast<double>(text.size()));
    }
    void Number(int column, double value, lxw_format* format = nullptr, double width = 8.0) {
        worksheet_write_number(sheet_, row_, static_cast<lxw_col_t>(column), value, format);
        Widen(column, width);
    }
    void NextRow() { ++row_; }
    void SkipRow() { row_ += 2; }
    // Columns wide enough for their longest header or value, up to a limit
    // past which the text wraps in the cell instead.
    void SetWidths() {
        for (std::size_t column = 0; column < widths_.size(); ++column) {
            worksheet_set_column(sheet_, static_cast<lxw_col_t>(column),
                                 static_cast<lxw_col_t>(column),
                                 std::min(widths_[column] + 2.0, 60.0), nullptr);
        }
    }

  private:
    void Widen(int column, double width) {
        if (widths_.size() <= static_cast<std::size_t>(column)) {
            widths_.resize(static_cast<std::size_t>(column) + 1, 0.0);
        }
        widths_[static_cast<std::size_t>(column)] =
            std::max(widths_[static_cast<std::size_t>(column)], width);
    }

    lxw_worksheet* sheet_;
    lxw_row_t row_ = 0;
    std::vector<double> widths_;
};

QString Label(int classIndex) {
    return QString::fromStdString(ClassLabel(classIndex));
}

// The summary: a name and a value a row; the sentence wraps in its cell,
// numbers stand on the left like the texts around them.
void WriteSummary(Sheet& sheet, const KeptTest& test, lxw_format* bold, lxw_format* wrapped,
                  lxw_format* left) {
    const TestRecord& record = test.record;
    const auto line = [&](const QString& name, const QString& value) {
        sheet.Text(0, name, bold);
        sheet.Text(1, value);
        sheet.NextRow();
    };
    sheet.Text(0, ResultWords::tr("werdykt"), bold);
    sheet.Text(1, VerdictSentence(test.verdict, ResultWords::tr(",")), wrapped);
    sheet.NextRow();
    line(ResultWords::tr("słyszalne do"),
         test.verdict.heardUpTo ? Label(*test.verdict.heardUpTo) : QString());
    line(ResultWords::tr("ostrzeżenie FLAC"),
         test.verdict.controlWarning ? ResultWords::tr("tak") : ResultWords::tr("nie"));
    line(ResultWords::tr("sposób"), ModeInWords(record));
    line(ResultWords::tr("nagrania"), RecordingsText(record));
    line(ResultWords::tr("rozpoczęty"), ShownTime(record.started));
    line(ResultWords::tr("zakończony"), ShownTime(record.finished));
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

void WriteClasses(Sheet& sheet, const KeptTest& test, lxw_format* bold, lxw_format* share) {
    const QStringList headers{ResultWords::tr("klasa"),
                              ResultWords::tr("próby"),
                              ResultWords::tr("trafne"),
                              ResultWords::tr("udział"),
                              u"p"_s,
                              ResultWords::tr("werdykt")};
    for (int column = 0; column < headers.size(); ++column) {
        sheet.Text(column, headers[column], bold);
    }
    sheet.NextRow();
    for (int i = 0; i < ClassCount; ++i) {
        const ClassSummary& row = test.rows[static_cast<std::size_t>(i)];
        const ClassVerdictRow& verdict = test.verdict.classes[static_cast<std::size_t>(i)];
        sheet.Text(0, Label(i));
        sheet.Number(1, row.trials);
        sheet.Number(2, row.correct);
        if (row.trials > 0) {
            sheet.Number(3, static_cast<double>(row.correct) / row.trials, share);
        }
        if (verdict.verdict != Verdict::NotTested && verdict.p) {
            sheet.Number(4, *verdict.p, nullptr, 12.0);  // General: 0.03125, 7.88861E-31
        }
        sheet.Text(5, VerdictInWords(verdict.verdict));
        sheet.NextRow();
    }
}

void WriteTrials(Sheet& sheet, const KeptTest& test, lxw_format* bold, lxw_format* seconds) {
    const QStringList headers{ResultWords::tr("krok"),
                              ResultWords::tr("klasa"),
                              ResultWords::tr("zestaw"),
                              ResultWords::tr("rodzaj"),
                              ResultWords::tr("próbka A"),
                              ResultWords::tr("próbka B"),
                              ResultWords::tr("odpowiedź"),
                              ResultWords::tr("trafna"),
                              ResultWords::tr("powtórki A"),
                              ResultWords::tr("powtórki B"),
                              ResultWords::tr("czas odpowiedzi [s]")};
    for (int column = 0; column < headers.size(); ++column) {
        sheet.Text(column, headers[column], bold);
    }
    sheet.NextRow();
    for (const TrialRecord& trial : test.record.trials) {
        sheet.Number(0, trial.step);
        sheet.Text(1, Label(trial.classIndex));
        sheet.Text(2, QString::fromStdString(trial.set));
        sheet.Text(3, KindInWords(trial.kind));
        sheet.Text(4, QString::fromStdString(trial.slotA));
        sheet.Text(5, QString::fromStdString(trial.slotB));
        sheet.Text(6, QString::fromStdString(AnswerText(trial.answer)));
        sheet.Text(7, trial.correct ? ResultWords::tr("tak") : ResultWords::tr("nie"));
        sheet.Number(8, trial.replaysA);
        sheet.Number(9, trial.replaysB);
        sheet.Number(10, trial.answerSeconds, seconds);
        sheet.NextRow();
    }
}

}  // namespace

std::optional<QByteArray> TestToWorkbook(const KeptTest& test) {
    // The library writes a file of its own naming; the caller puts the
    // bytes where the user asked, whole or not at all.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return std::nullopt;
    }
    const QString path = folder.filePath(u"tonarik.xlsx"_s);
    {
        // Numbers go into the file as the library prints them, which must
        // not follow a desktop's decimal comma.
        const platform::CNumericLocale numbers;
        std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(
            workbook_new(path.toUtf8().constData()));
        if (workbook == nullptr) {
            return std::nullopt;
        }
        lxw_format* bold = workbook_add_format(workbook.get());
        format_set_bold(bold);
        lxw_format* seconds = workbook_add_format(workbook.get());
        format_set_num_format(seconds, "0.000");
        lxw_format* share = workbook_add_format(workbook.get());
        format_set_num_format(share, "0%");
        lxw_format* wrapped = workbook_add_format(workbook.get());
        format_set_text_wrap(wrapped);
        format_set_align(wrapped, LXW_ALIGN_VERTICAL_TOP);
        lxw_format* left = workbook_add_format(workbook.get());
        format_set_align(left, LXW_ALIGN_LEFT);

        //: The workbook's sheets. English: Result / Classes / Trials
        Sheet summary(workbook.get(), ResultWords::tr("Wynik"));
        Sheet classes(workbook.get(), ResultWords::tr("Klasy"));
        Sheet trials(workbook.get(), ResultWords::tr("Próby"));
        if (!summary.Made() || !classes.Made() || !trials.Made()) {
            return std::nullopt;
        }
        WriteSummary(summary, test, bold, wrapped, left);
        WriteClasses(classes, test, bold, share);
        WriteTrials(trials, test, bold, seconds);
        for (Sheet* sheet : {&summary, &classes, &trials}) {
            sheet->SetWidths();
        }
        if (workbook_close(workbook.release()) != LXW_NO_ERROR) {
            return std::nullopt;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

}  // namespace tonarik
