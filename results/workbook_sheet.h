#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace tonarik {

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
                  const Formats& formats);

// The bytes of a workbook `write` fills (false: it could not); nothing when
// it could not be made. Numbers go in as the library prints them, never
// with a desktop's decimal comma.
[[nodiscard]] std::optional<QByteArray> WorkbookBytes(
    const std::function<bool(lxw_workbook*, const Formats&)>& write);

}  // namespace tonarik
