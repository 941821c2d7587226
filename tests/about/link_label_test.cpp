/*
 * Drives one TAMHSensitiveLabel with synthetic pointer and button events and checks its text
 * colour and underline after each: black at rest, blue and underlined under the pointer, red and
 * plain while the left or right button is down. The steps share the label, so each starts from the
 * look the one before it left, and their order matters.
 */
#include "about/link_label.h"

#include <gtest/gtest.h>

#include <QTest>

namespace tonarik::about {
namespace {

struct Look {
    QColor colour;
    bool underline;
};

Look LookOf(const TAMHSensitiveLabel& label) {
    return {label.palette().color(QPalette::WindowText), label.font().underline()};
}

TEST(TAMHSensitiveLabel, ChangesItsFontWithThePointerAndTheButtons) {
    QWidget window;
    TAMHSensitiveLabel label(&window);
    label.setText(QStringLiteral("https://fenwaldt.example"));
    label.adjustSize();
    window.show();
    int clicks = 0;
    QObject::connect(&label, &TAMHSensitiveLabel::clicked, [&clicks] { ++clicks; });
    const QPoint inside = label.rect().center();

    EXPECT_EQ(LookOf(label).colour, QColor(Qt::black));
    EXPECT_FALSE(LookOf(label).underline);

    QEnterEvent enter(inside, inside, label.mapToGlobal(inside));
    QApplication::sendEvent(&label, &enter);
    EXPECT_EQ(LookOf(label).colour, QColor(Qt::blue));
    EXPECT_TRUE(LookOf(label).underline);

    QTest::mousePress(&label, Qt::MiddleButton, {}, inside);
    EXPECT_EQ(LookOf(label).colour, QColor(Qt::blue)) << "the middle button changes nothing";

    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(&label, button, {}, inside);
        EXPECT_EQ(LookOf(label).colour, QColor(Qt::red));
        EXPECT_FALSE(LookOf(label).underline);
        QTest::mouseRelease(&label, button, {}, inside);
        EXPECT_EQ(LookOf(label).colour, QColor(Qt::black)) << "resting after the release";
        EXPECT_FALSE(LookOf(label).underline);
    }
    EXPECT_EQ(clicks, 1) << "only the left button clicks";

    // The releases above left the label at rest, so it is entered again; otherwise the checks
    // after the leave would pass even if the leave did nothing.
    QApplication::sendEvent(&label, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(LookOf(label).colour, QColor(Qt::black));
    EXPECT_FALSE(LookOf(label).underline);
}

}  // namespace
}  // namespace tonarik::about
