#pragma once

#include <QSize>

namespace tonarik::app {

// The size each page is laid out for: the window's client area at its
// default size, above the bar of buttons. A larger window gives the room to
// what can use it (the results list) and centres the rest.
inline constexpr QSize DesignSize{526, 382};

// The most the trial page's pictures grow to, in height.
inline constexpr int MaxDesignHeight = 428;

}  // namespace tonarik::app
