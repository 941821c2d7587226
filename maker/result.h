#pragma once

#include <string>
#include <utility>
#include <variant>

#include <functional>

#include "maker/user_text.h"

namespace tonarik::maker {

// Asked now and then by long work; true: stop and report Cancelled.
using CancelCheck = std::function<bool()>;
// What a stopped step says: "Przerwano; nic nie zostało zapisane."
[[nodiscard]] std::string Cancelled();
[[nodiscard]] inline bool IsCancelled(const CancelCheck& cancelled) {
    return cancelled && cancelled();
}

// Why a step of making a set failed, in words for the user (see Say).
struct Failure {
    std::string message;
};

// What a step that makes nothing gives when it succeeds.
struct Done {};

// The one way the sample-set maker reports failures: either the product of a
// step or the reason it failed.
template <typename T = Done>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}            // NOLINT: implicit on purpose
    Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT

    [[nodiscard]] bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // The product; only when Ok().
    [[nodiscard]] T& operator*() { return std::get<0>(state_); }
    [[nodiscard]] const T& operator*() const { return std::get<0>(state_); }
    [[nodiscard]] T* operator->() { return &std::get<0>(state_); }
    [[nodiscard]] const T* operator->() const { return &std::get<0>(state_); }

    // The reason; empty when Ok().
    [[nodiscard]] const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(state_).message;
    }

  private:
    std::variant<T, Failure> state_;
};

}  // namespace tonarik::maker
