#pragma once

namespace tonarik::platform {

// While it lives, C library functions on this thread print and read numbers
// with a decimal point, whatever the desktop's locale (Qt sets the C
// library's locale from the desktop on Linux: "0,5" under a Polish one).
// For libraries that write numbers into files with printf.
class CNumericLocale final {
  public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

  private:
    void* own_ = nullptr;     // the thread's locale while this lives
    void* before_ = nullptr;  // what it was
};

}  // namespace tonarik::platform
