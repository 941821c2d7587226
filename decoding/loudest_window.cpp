/*
 * Sums the energy of each hop, then slides a window over those sums a hop at a time and returns
 * the frame where the strongest one starts.
 */
#include "decoding/loudest_window.h"

#include <numeric>
#include <vector>

namespace tonarik::decoding {

std::size_t LoudestWindow(std::span<const double> energy, std::size_t window, std::size_t hop) {
    if (hop == 0 || window < hop || energy.size() < window) {
        return 0;
    }
    // Each hop's energy once, then each window's as its hops' sum.
    std::vector<double> hops;
    // Frames after the last whole hop are left out.
    for (std::size_t start = 0; start + hop <= energy.size(); start += hop) {
        hops.push_back(std::accumulate(energy.begin() + static_cast<std::ptrdiff_t>(start),
                                       energy.begin() + static_cast<std::ptrdiff_t>(start + hop),
                                       0.0));
    }
    const std::size_t hopsPerWindow = window / hop;
    std::size_t best = 0;
    double bestEnergy = -1.0;
    for (std::size_t first = 0; first + hopsPerWindow <= hops.size(); ++first) {
        const double sum =
            std::accumulate(hops.begin() + static_cast<std::ptrdiff_t>(first),
                            hops.begin() + static_cast<std::ptrdiff_t>(first + hopsPerWindow), 0.0);
        // Strictly greater, so the earliest of equal windows wins. With hop 2, window 4 and hop
        // sums 2, 0, 6, 2, the windows hold 2, 6 and 8: the third wins and frame 4 is returned.
        if (sum > bestEnergy) {
            bestEnergy = sum;
            best = first;
        }
    }
    return best * hop;
}

}  // namespace tonarik::decoding
