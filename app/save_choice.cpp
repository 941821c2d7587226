/*
 * Asks where to save a spreadsheet, then settles the file's final name and format from the typed
 * extension or the chosen type.
 */
#include "app/save_choice.h"

#include <QFileDialog>

namespace tonarik::app {

using namespace Qt::StringLiterals;

SaveChoice SpreadsheetDialog::Ask(QWidget* parent, const QString& title, const QString& suggested) {
    //: English: Workbook (*.xlsx) / Text for programs (*.csv)
    const QString workbook = tr("Skoroszyt (*.xlsx)");
    const QString csv = tr("Tekst dla programów (*.csv)");
    QString chosenType = workbook;
    SaveChoice choice;
    // Cancelling leaves the path empty; check for that before SpreadsheetFileOf, which would turn
    // it into ".xlsx".
    choice.path = QFileDialog::getSaveFileName(parent, title, suggested, workbook + u";;"_s + csv,
                                               &chosenType);
    choice.csvChosen = chosenType == csv;
    return choice;
}

SpreadsheetFile SpreadsheetFileOf(const SaveChoice& choice) {
    const QString& path = choice.path;
    const bool csvNamed = path.endsWith(u".csv"_s, Qt::CaseInsensitive);
    const bool workbookNamed = path.endsWith(u".xlsx"_s, Qt::CaseInsensitive);
    // "a.XLSX" stays a workbook even with CSV chosen; "a.txt" with CSV chosen becomes "a.txt.csv".
    const bool csv = csvNamed || (!workbookNamed && choice.csvChosen);
    return {csvNamed || workbookNamed ? path : path + (csv ? u".csv"_s : u".xlsx"_s), csv};
}

}  // namespace tonarik::app
