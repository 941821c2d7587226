#pragma once

#include <QIcon>
#include <QPixmap>

namespace tonarik::app {

// Our own vector drawings, kept as resources.
[[nodiscard]] QIcon InfoGlyph();
[[nodiscard]] QIcon BackGlyph();
[[nodiscard]] QIcon StartGlyph();  // green light; grey when disabled
[[nodiscard]] QIcon CloseGlyph();
[[nodiscard]] QIcon HistoryGlyph();          // a small chart of bars
[[nodiscard]] QIcon AddGlyph();              // a note with a plus
[[nodiscard]] QIcon StudyGlyph();            // three listeners
[[nodiscard]] QPixmap IdleNotePicture();     // blue note, 48 x 48
[[nodiscard]] QPixmap PlayingNotePicture();  // red note, 48 x 48
[[nodiscard]] QPixmap AlarmClockPicture();   // 48 x 48
[[nodiscard]] QIcon ProgramIcon();           // headphones, for task bars and window lists

}  // namespace tonarik::app
