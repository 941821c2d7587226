/*
 * Makes a workbook in a temporary folder, lets the caller's callback fill it, closes it and reads
 * the file back as bytes. A failure at any step before the reading gives nothing, and the folder
 * goes when the function returns.
 */
#include "results/workbook_sheet.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "platform/numeric_locale.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

// Closes the workbook on the early returns, which also frees it; the result is ignored because
// nothing is read then.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

}  // namespace

void WriteHeaders(Sheet& sheet, const QStringList& headers, const std::vector<int>& numeric,
                  const Formats& formats) {
    for (int column = 0; column < headers.size(); ++column) {
        const bool number = std::ranges::find(numeric, column) != numeric.end();
        sheet.Text(column, headers[column], number ? formats.boldCentred : formats.bold);
    }
    sheet.NextRow();
}

std::optional<QByteArray> WorkbookBytes(
    const std::function<bool(lxw_workbook*, const Formats&)>& write) {
    // The library writes a file of its own naming; the caller puts the
    // bytes where the user asked, whole or not at all.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return std::nullopt;
    }
    const QString path = folder.filePath(u"tonarik.xlsx"_s);
    {
        // Declared before the workbook so that it outlives it: the library prints the numbers into
        // the file while closing.
        const platform::CNumericLocale numbers;
        std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(
            workbook_new(path.toUtf8().constData()));
        if (workbook == nullptr) {
            return std::nullopt;
        }
        const Formats formats(workbook.get());
        if (!write(workbook.get(), formats)) {
            return std::nullopt;
        }
        // Closing writes the file and frees the workbook, so ownership is released first, or it
        // would be closed twice.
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
