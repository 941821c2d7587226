#pragma once

#include <array>

#include <QRect>
#include <QSize>

namespace tonarik::about {

// The sizes the About window's layout starts from.
struct AboutLayoutInput {
    QSize image;                     // the banner, img_About
    std::array<QSize, 11> labels{};  // a_l_1 .. a_l_10 at indexes 1..10
    QSize profilePicture{16, 16};    // imgGL
    QSize moneyPicture{16, 16};      // img_Money
    QSize version;                   // l_Version
    QSize notice;                    // l_SzukamPracy
    QSize ok{89, 25};
    QSize help{89, 25};
    int updateHeight = 25;
    int outerWidth = 0;       // the window's width with its frame
    int nonClientHeight = 0;  // the window's caption and frame, top and bottom
};

// Where everything goes, in the window's client coordinates.
struct AboutLayout {
    QRect image;
    std::array<QRect, 11> labels{};
    QRect profilePicture;
    QRect moneyPicture;
    QRect ok;
    QRect help;
    QRect update;
    QRect version;
    QRect notice;
    int clientHeight = 0;
};

// The layout recomputed at every showing of the About window: the banner at
// 16,16; the maker line and four rows of caption and link under it, then the
// author line with the two small pictures; the buttons under those; the
// version under the banner's right edge and the notice beside the author.
[[nodiscard]] AboutLayout ComputeAboutLayout(const AboutLayoutInput& input);

// Where the frame of a window of outer size `outer` goes to stand centred in
// `available` (a screen's area without task bars). Where it does not fit it
// is kept inside from the top left, so its title bar is always reachable.
[[nodiscard]] QPoint CentredPlace(const QRect& available, const QSize& outer);

}  // namespace tonarik::about
