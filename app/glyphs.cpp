/*
 * Builds the program's icons and pictures from SVG drawings compiled in as Qt resources. Each is
 * looked up through ResourcePath, which registers the resources before the first path is handed
 * out.
 */
#include "app/glyphs.h"

// The drawings live in a static library, whose resources must be registered
// by hand; this must happen outside any namespace.
static void RegisterGlyphResources() {
    Q_INIT_RESOURCE(app);
}

namespace tonarik::app {

namespace {

QString ResourcePath(const QString& name) {
    // A static local is initialised once, on the first call, so later calls skip the registration.
    static const bool registered = [] {
        RegisterGlyphResources();
        return true;
    }();
    (void)registered;
    return QStringLiteral(":/glyphs/") + name;
}

QIcon Glyph(const QString& name) {
    return QIcon(ResourcePath(name));
}

QPixmap Picture(const QString& name) {
    // Going through QIcon has the drawing rendered for the size asked for, not scaled from a
    // bitmap.
    return QIcon(ResourcePath(name)).pixmap(48, 48);
}

}  // namespace

QIcon InfoGlyph() {
    return Glyph(QStringLiteral("info.svg"));
}
QIcon BackGlyph() {
    return Glyph(QStringLiteral("back.svg"));
}
QIcon CloseGlyph() {
    return Glyph(QStringLiteral("close.svg"));
}
QIcon HistoryGlyph() {
    return Glyph(QStringLiteral("history.svg"));
}
QIcon AddGlyph() {
    return Glyph(QStringLiteral("add.svg"));
}
QIcon StudyGlyph() {
    return Glyph(QStringLiteral("study.svg"));
}

QIcon StartGlyph() {
    QIcon icon(ResourcePath(QStringLiteral("start.svg")));
    // Used when the button is disabled, in place of the greyed version Qt would derive from the
    // normal drawing.
    icon.addFile(ResourcePath(QStringLiteral("start_disabled.svg")), QSize(), QIcon::Disabled);
    return icon;
}

QPixmap IdleNotePicture() {
    return Picture(QStringLiteral("note_blue.svg"));
}
QPixmap PlayingNotePicture() {
    return Picture(QStringLiteral("note_red.svg"));
}
QPixmap AlarmClockPicture() {
    return Picture(QStringLiteral("clock.svg"));
}
QIcon ProgramIcon() {
    return Glyph(QStringLiteral("tonarik.svg"));
}

}  // namespace tonarik::app
