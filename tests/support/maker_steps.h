#pragma once

#include <filesystem>
#include <functional>

#include "maker/set_maker.h"

// The maker's plan-then-make steps in one call, for tests that need a set
// made or a name listed rather than the steps themselves.
namespace tonarik::testing {

[[nodiscard]] inline maker::Result<maker::SetMade> MakeSampleSet(
    const maker::SetRequest& request, const maker::Pcm16& reference,
    const std::function<void(const maker::SetProgress&)>& progress = {},
    const std::function<bool()>& cancelled = {}) {
    maker::Result<maker::SetPlan> plan = maker::PlanSampleSet(request);
    if (!plan) {
        return maker::Failure{plan.Error()};
    }
    return maker::MakePlannedSet(*plan, reference, progress, cancelled);
}

}  // namespace tonarik::testing
