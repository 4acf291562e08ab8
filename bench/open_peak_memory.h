#pragma once
// The resident memory an open needs at its peak against the memory the
// opened drawing keeps. Linux only: read from /proc/self/status, the peak
// started again from the present size through /proc/self/clear_refs.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <string>

// A line of /proc/self/status ("VmRSS", "VmHWM") in bytes; -1 when absent.
inline long long StatusBytes(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::stoll(line.substr(key.size() + 1)) * 1024;
    return -1;
}

// Makes the peak resident size start again from the present one.
inline bool ResetPeakResident()
{
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

// Outside the timing, before a step whose peak is measured: the memory the
// allocator holds spare given back and the peak cleared. The resident size
// to measure from, or -1 (the state told) where the system gives neither.
inline long long PeakBaseline(benchmark::State& state)
{
    malloc_trim(0);
    const long long before = StatusBytes("VmRSS");
    if (before < 0 || !ResetPeakResident()) {
        state.SkipWithError("no /proc/self/status or clear_refs");
        return -1;
    }
    return before;
}

// Runs `open` once per iteration: it opens the file into a drawing of its
// own and returns that drawing (any owning pointer), or null on failure.
// The counters give the peak and the kept memory per figure and their
// ratio; the drawing is freed outside the timing.
template <class Open>
void MeasureOpenPeakMemory(benchmark::State& state, double figures, Open&& open)
{
    double peak = 0;
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long long before = PeakBaseline(state);
        if (before < 0)
            break;
        state.ResumeTiming();
        auto drawing = open();
        state.PauseTiming();
        peak = static_cast<double>(StatusBytes("VmHWM") - before);
        // What the open freed but the allocator still holds is not the
        // drawing's.
        malloc_trim(0);
        kept = static_cast<double>(StatusBytes("VmRSS") - before);
        if (!drawing)
            state.SkipWithError("the open failed or lost figures");
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["peak_B_per_figure"] = peak / figures;
    state.counters["drawing_B_per_figure"] = kept / figures;
    state.counters["peak_over_drawing"] = kept > 0 ? peak / kept : 0;
}
