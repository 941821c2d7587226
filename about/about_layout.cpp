/*
 * Turns measured sizes into rectangles by arithmetic alone, touching no widget. ComputeAboutLayout
 * works from the banner downwards, building rectangles from ones already placed, so the order of
 * its steps matters. CentredPlace stands apart and only positions a finished window.
 */
#include "about/about_layout.h"

#include <algorithm>

namespace tonarik::about {

AboutLayout ComputeAboutLayout(const AboutLayoutInput& in) {
    AboutLayout out;
    out.image = QRect(QPoint(16, 16), in.image);
    const int left = out.image.left();
    const auto& size = in.labels;
    auto& label = out.labels;

    label[1] = QRect(QPoint(left, out.image.bottom() + 1), size[1]);
    // Each row: a caption at the left, its link 10 pixels after the caption.
    const int rows[][2] = {{2, 3}, {4, 5}, {6, 7}, {8, 9}};
    int above = 1;
    for (const auto& row : rows) {
        // QRect::bottom() is the last row inside, so + 1 gives the first free one and 4 is the
        // gap: a label at 176, 13 high, has bottom 188 and the next row starts at 193.
        const int top = label[above].bottom() + 1 + 4;
        label[row[0]] = QRect(QPoint(left, top), size[row[0]]);
        label[row[1]] = QRect(QPoint(left + size[row[0]].width() + 10, top), size[row[1]]);
        above = row[0];
    }
    label[10] = QRect(QPoint(left, label[8].bottom() + 1 + 4), size[10]);

    out.profilePicture =
        QRect(QPoint(label[10].right() + 1 + 5, label[10].top() - 2), in.profilePicture);
    out.moneyPicture = QRect(QPoint(out.profilePicture.right() + 1 + 4, out.profilePicture.top()),
                             in.moneyPicture);

    const int buttonsTop = label[10].bottom() + 1 + 16;
    out.ok = QRect(QPoint(in.outerWidth - in.ok.width() - 16, buttonsTop), in.ok);
    out.help = QRect(QPoint(out.ok.left() - in.help.width() - 16, buttonsTop), in.help);
    // The third argument is a width: from x 8 it ends 8 pixels before the help button.
    out.update = QRect(8, buttonsTop, out.help.left() - 16, in.updateHeight);

    const int imageRight = out.image.right() + 1;
    out.version =
        QRect(QPoint(imageRight - in.version.width(), out.image.bottom() + 1), in.version);
    out.notice = QRect(QPoint(imageRight - in.notice.width(), label[10].top()), in.notice);

    out.clientHeight = out.ok.bottom() + 1 + 32 - in.nonClientHeight;
    return out;
}

QPoint CentredPlace(const QRect& available, const QSize& outer) {
    const int x = available.left() + (available.width() - outer.width()) / 2;
    const int y = available.top() + (available.height() - outer.height()) / 2;
    // An oversized window gives a negative offset: 400 available and 426 needed make -13, raised
    // to the area's left edge.
    return {std::max(available.left(), x), std::max(available.top(), y)};
}

}  // namespace tonarik::about
