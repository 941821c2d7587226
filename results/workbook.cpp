#include "results/workbook.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/quality_classes.h"
#include "platform/numeric_locale.h"
#include "results/mismatch_words.h"
#include "results/result_words.h"
#include "results/threshold_history.h"
#include "results/verdict_words.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

// Column widths are in characters of the default font (Calibri 11 in
// LibreOffice and Excel alike); a row of one line is 15 points high.
constexpr double MaxColumnWidth = 60.0;
constexpr double LineHeight = 15.0;
// Beyond this many characters of columns, a sheet prints across an A4 page.
constexpr double PortraitWidth = 90.0;

// A sheet written row by row; every text goes in as a string, never as a
// formula, whatever it starts with. Laid out at the end: each column as wide
// as its longest text (up to a limit, past which wrapped texts take more
// lines and their rows the height for them), printed one page wide.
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
    // A text that wraps in its cell (`format` wraps) rather than widen its
    // column past the limit.
    void WrappedText(int column, const QString& text, lxw_format* format) {
        Text(column, text, format);
        wrapped_.push_back({row_, column, text});
    }
    void Number(int column, double value, lxw_format* format = nullptr, double width = 8.0) {
        worksheet_write_number(sheet_, row_, static_cast<lxw_col_t>(column), value, format);
        Widen(column, width);
    }
    void NextRow() { ++row_; }
    // The first row names the columns: printed again atop every page.
    void HeaderOnEveryPage() { worksheet_repeat_rows(sheet_, 0, 0); }

    void LayOut() {
        double total = 0.0;
        for (std::size_t column = 0; column < widths_.size(); ++column) {
            widths_[column] = std::min(widths_[column] + 2.0, MaxColumnWidth);
            worksheet_set_column(sheet_, static_cast<lxw_col_t>(column),
                                 static_cast<lxw_col_t>(column), widths_[column], nullptr);
            total += widths_[column];
        }
        for (const WrappedCell& cell : wrapped_) {
            const double width = widths_[static_cast<std::size_t>(cell.column)];
            worksheet_set_row(sheet_, cell.row, LineHeight * LinesOf(cell.text, width), nullptr);
        }
        worksheet_set_paper(sheet_, 9);  // A4
        if (total > PortraitWidth) {
            worksheet_set_landscape(sheet_);
        }
        worksheet_fit_to_pages(sheet_, 1, 0);  // one page wide, as long as it takes
    }

  private:
    struct WrappedCell {
        lxw_row_t row;
        int column;
        QString text;
    };

    // The lines `text` takes in a column `width` characters wide, with room
    // to spare: letters of a proportional font differ in width, and a line
    // breaks only between words.
    static double LinesOf(const QString& text, double width) {
        const double room = std::max(width - 3.0, 1.0);
        double lines = 0.0;
        for (const QString& paragraph : text.split(u'\n')) {
            lines += std::max(1.0, std::ceil(1.15 * static_cast<double>(paragraph.size()) / room));
        }
        return lines;
    }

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
    std::vector<WrappedCell> wrapped_;
};

// The cells' looks. Numbers stand in the middle of their columns under
// headers in the middle too, so a number never runs into the text beside it.
struct Formats {
    explicit Formats(lxw_workbook* workbook) {
        const auto made = [workbook](bool isBold, lxw_format_alignments align,
                                     const char* numbers = nullptr) {
            lxw_format* format = workbook_add_format(workbook);
            if (isBold) {
                format_set_bold(format);
            }
            format_set_align(format, align);
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
            if (numbers != nullptr) {
                format_set_num_format(format, numbers);
            }
            return format;
        };
        bold = made(true, LXW_ALIGN_LEFT);
        boldCentred = made(true, LXW_ALIGN_CENTER);
        left = made(false, LXW_ALIGN_LEFT);
        centred = made(false, LXW_ALIGN_CENTER);
        share = made(false, LXW_ALIGN_CENTER, "0%");
        seconds = made(false, LXW_ALIGN_CENTER, "0.000");
        wrapped = made(false, LXW_ALIGN_LEFT);
        format_set_text_wrap(wrapped);
    }
    lxw_format* bold;
    lxw_format* boldCentred;
    lxw_format* left;
    lxw_format* centred;
    lxw_format* share;
    lxw_format* seconds;
    lxw_format* wrapped;
};

// A table's first row: the names of its columns, those over numbers centred.
void WriteHeaders(Sheet& sheet, const QStringList& headers, const std::vector<int>& numeric,
                  const Formats& formats) {
    for (int column = 0; column < headers.size(); ++column) {
        const bool number = std::ranges::find(numeric, column) != numeric.end();
        sheet.Text(column, headers[column], number ? formats.boldCentred : formats.bold);
    }
    sheet.NextRow();
}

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
        if (row.trials > 0) {
            sheet.Number(3, static_cast<double>(row.correct) / row.trials, formats.share);
        }
        if (verdict.verdict != Verdict::NotTested && verdict.p) {
            // General: 0.03125, 7.88861E-31; a good score not claimed is
            // decided by the classes below it too.
            sheet.Number(4, *DecidingChance(test.verdict, i), formats.centred, 12.0);
        }
        sheet.Text(5, VerdictInWords(verdict.verdict, i + 1 == static_cast<int>(test.rows.size())));
        sheet.NextRow();
    }
}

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
        sheet.Number(10, trial.answerSeconds, formats.seconds);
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
        const Formats formats(workbook.get());

        //: The workbook's sheets. English: Result / Classes / Trials
        Sheet summary(workbook.get(), ResultWords::tr("Wynik"));
        Sheet classes(workbook.get(), ResultWords::tr("Klasy"));
        Sheet trials(workbook.get(), ResultWords::tr("Próby"));
        if (!summary.Made() || !classes.Made() || !trials.Made()) {
            return std::nullopt;
        }
        WriteSummary(summary, test, formats);
        WriteClasses(classes, test, formats);
        WriteTrials(trials, test, formats);
        classes.HeaderOnEveryPage();
        trials.HeaderOnEveryPage();
        for (Sheet* sheet : {&summary, &classes, &trials}) {
            sheet->LayOut();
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
