#pragma once

#include <QString>

// Small functions the windows share. They keep no state.
namespace tonarik::common {

// The running executable's file version as four numbers, "1.0.0.11";
// "0.0.0.0" when it carries none.
[[nodiscard]] QString GetFileVersionString();

// True when the system reports a connection to the Internet.
[[nodiscard]] bool IsInternetConnected();

}  // namespace tonarik::common
