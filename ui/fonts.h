#pragma once

#include <QFont>
#include <QString>

namespace tonarik::ui {

// The fonts the windows are designed with are Windows fonts. Where one is
// missing, the nearest font of similar width stands in, so texts keep
// fitting the places they were laid out for.
void InstallFontSubstitutes();

// A font of `family` at `pixels` pixels.
[[nodiscard]] QFont PixelFont(const QString& family, int pixels, bool bold = false);

}  // namespace tonarik::ui
