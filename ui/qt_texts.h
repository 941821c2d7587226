#pragma once

namespace tonarik::ui {

// Makes Qt's own dialogs and buttons (the file dialog, standard buttons)
// speak Polish like the rest of the program, from Qt's translations where
// Qt keeps them. False when they are not installed: Qt then speaks English.
// Call once, after the application object exists.
bool InstallQtPolishTexts();

}  // namespace tonarik::ui
