/*
 * Works out the filter's coefficients once, then runs each sample through a difference equation
 * that remembers the last two inputs and outputs, so each signal needs its own object.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace tonarik::decoding {

// One second-order high or low pass (the audio EQ cookbook's), a sample at
// a time.
class Biquad {
  public:
    enum class Pass { Low, High };

    Biquad(double frequency, double q, Pass pass, double rate) {
        const double w = 2.0 * std::numbers::pi * frequency / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        // Every coefficient is divided by a0, which spares the equation a division per sample.
        const double a0 = 1.0 + alpha;
        const bool high = pass == Pass::High;
        const double edge = high ? (1.0 + c) / 2.0 : (1.0 - c) / 2.0;
        b0_ = edge / a0;
        b1_ = (high ? -2.0 : 2.0) * edge / a0;
        b2_ = b0_;
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        // The older value moves first; otherwise x2_ would receive the new x.
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace tonarik::decoding
