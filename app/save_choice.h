#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace tonarik::app {

// What the save dialog was answered with: the path typed, and whether the
// CSV type was chosen in its list of types (the workbook otherwise).
struct SaveChoice {
    QString path;
    bool csvChosen = false;
};

// What the studies' menu asks for.
enum class StudyPath {
    Open,           // a study file to take part in, or to gather the results of
    Save,           // where to write a new study file
    ResultsFolder,  // the folder of a study's results
};

// The save dialog for a spreadsheet file: the workbook type first, then CSV.
class SpreadsheetDialog {
    Q_DECLARE_TR_FUNCTIONS(SpreadsheetDialog)

  public:
    [[nodiscard]] static SaveChoice Ask(QWidget* parent, const QString& title,
                                        const QString& suggested);
};

// The file a choice names and its type: the name's extension decides, a
// name without one takes the type chosen (and its extension).
struct SpreadsheetFile {
    QString path;
    bool csv = false;
};
[[nodiscard]] SpreadsheetFile SpreadsheetFileOf(const SaveChoice& choice);

}  // namespace tonarik::app
