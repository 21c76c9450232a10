#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

// Times `subject` and `reference` in alternate rounds, so that a busy machine slows both alike.
// The benchmark's time is the subject's (register it with UseManualTime); the counters give the
// reference's time per round in milliseconds and the subject's time as a ratio to it.
template <class Subject, class Reference>
void timeAgainst(benchmark::State& state, const std::string& name, Subject subject,
                 Reference reference) {
    using Clock = std::chrono::steady_clock;
    double subjectSeconds = 0, referenceSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        subject();
        const auto middle = Clock::now();
        reference();
        const auto end = Clock::now();
        const double s = std::chrono::duration<double>(middle - start).count();
        subjectSeconds += s;
        referenceSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(s);
    }
    if (state.iterations() > 0 && referenceSeconds > 0) {
        state.counters[name + "_ms"] = referenceSeconds * 1e3 / state.iterations();
        state.counters["x_" + name] = subjectSeconds / referenceSeconds;
    }
}

}  // namespace bench
