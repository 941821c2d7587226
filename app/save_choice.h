#pragma once

#include <QString>

namespace tonarik::app {

// What the save dialog was answered with: the path typed, and whether the
// CSV type was chosen in its list of types (the workbook otherwise).
struct SaveChoice {
    QString path;
    bool csvChosen = false;
};

}  // namespace tonarik::app
