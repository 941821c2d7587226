/*
 * Checks the About window's geometry as plain arithmetic: sizes go into ComputeAboutLayout and
 * CentredPlace, and the places that come out are compared with sums written out from the same
 * numbers. No window is created, so fonts and the platform's style have no say in the results. A
 * test of other sizes starts from the shared input and changes just what it is about.
 */
#include "about/about_layout.h"

#include <gtest/gtest.h>

namespace tonarik::about {
namespace {

AboutLayoutInput Input() {
    AboutLayoutInput input;
    input.image = {400, 160};
    // Widths run from 31 to 40, a different one for each label, so an expected sum tells which
    // caption was measured: 32 is labels[2], 38 is labels[8].
    for (int i = 1; i <= 10; ++i) {
        input.labels[static_cast<std::size_t>(i)] = {30 + i, 13};
    }
    input.version = {50, 13};
    input.notice = {90, 13};
    input.outerWidth = 426;
    input.nonClientHeight = 22;
    return input;
}

TEST(ComputeAboutLayout, PlacesEverythingByTheWindowsRules) {
    const AboutLayout layout = ComputeAboutLayout(Input());
    EXPECT_EQ(layout.image, QRect(16, 16, 400, 160));
    EXPECT_EQ(layout.labels[1].topLeft(), QPoint(16, 176));
    // Rows 4 pixels apart; each link 10 pixels after its caption.
    EXPECT_EQ(layout.labels[2].topLeft(), QPoint(16, 193));
    EXPECT_EQ(layout.labels[3].topLeft(), QPoint(16 + 32 + 10, 193));
    EXPECT_EQ(layout.labels[4].topLeft(), QPoint(16, 210));
    EXPECT_EQ(layout.labels[5].topLeft(), QPoint(16 + 34 + 10, 210));
    EXPECT_EQ(layout.labels[7].topLeft(), QPoint(16 + 36 + 10, 227));
    EXPECT_EQ(layout.labels[9].topLeft(), QPoint(16 + 38 + 10, 244));
    EXPECT_EQ(layout.labels[10].topLeft(), QPoint(16, 261));
    // The small pictures after the author line, two pixels higher.
    EXPECT_EQ(layout.profilePicture.topLeft(), QPoint(16 + 40 + 5, 259));
    EXPECT_EQ(layout.moneyPicture.topLeft(), QPoint(16 + 40 + 5 + 16 + 4, 259));
    // Buttons 16 below the author line; OK 16 from the outer width.
    EXPECT_EQ(layout.ok, QRect(426 - 89 - 16, 290, 89, 25));
    EXPECT_EQ(layout.help, QRect(426 - 89 - 16 - 89 - 16, 290, 89, 25));
    EXPECT_EQ(layout.update.left(), 8);
    EXPECT_EQ(layout.update.right() + 1, layout.help.left() - 8);
    // Version under the banner's right edge, the notice beside the author.
    EXPECT_EQ(layout.version, QRect(416 - 50, 176, 50, 13));
    EXPECT_EQ(layout.notice, QRect(416 - 90, 261, 90, 13));
    // Outer height = bottom of OK + 32.
    EXPECT_EQ(layout.clientHeight + 22, 315 + 32);
}

TEST(ComputeAboutLayout, FollowsTheLabelsAndTheFrame) {
    AboutLayoutInput input = Input();
    input.labels[6] = {60, 20};
    input.outerWidth = 420;
    const AboutLayout layout = ComputeAboutLayout(input);
    EXPECT_EQ(layout.labels[7].left(), 16 + 60 + 10);
    // QRect::bottom() is the last row inside, hence the + 1. Label 6 starts at 227 and is now 20
    // high, so the next row starts at 227 + 20 + 4 = 251.
    EXPECT_EQ(layout.labels[8].top(), layout.labels[6].bottom() + 1 + 4);
    EXPECT_EQ(layout.ok.left(), 420 - 89 - 16);
}

TEST(CentredPlace, CentresTheFrameAndKeepsTheTitleBarOnTheScreen) {
    struct Case {
        const char* what;
        QRect available;
        QSize outer;
        QPoint place;
    };
    // Half the spare room goes on each side: (1024 - 426) / 2 = 299. A frame too large gives a
    // negative half, (600 - 700) / 2 = -50, and the place then stays at the available area's edge.
    const Case cases[] = {
        {"fits", {0, 0, 1024, 768}, {426, 300}, {299, 234}},
        {"a screen right of another, below a task bar",
         {1920, 40, 1280, 984},
         {426, 300},
         {1920 + 427, 40 + 342}},
        {"taller than the screen", {0, 30, 1024, 600}, {426, 700}, {299, 30}},
        {"larger both ways", {100, 50, 300, 200}, {426, 300}, {100, 50}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentredPlace(c.available, c.outer), c.place) << c.what;
    }
}

}  // namespace
}  // namespace tonarik::about
