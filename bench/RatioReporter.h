#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Prints the ordinary table, then how long one benchmark took against another, as `label: 1.08x`:
// the times of single runs, or under --benchmark_repetitions the medians (the other aggregates,
// such as the coefficient of variation, are not times).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string label;
        std::string over;  // a part of the benchmark's name
        std::string under; // likewise
    };
    explicit RatioReporter(std::vector<Ratio> wanted) : ratios(std::move(wanted)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
            if (run.error_occurred) continue;
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        for (const Ratio& r : ratios) {
            double over = timeOf(r.over);
            double under = timeOf(r.under);
            if (over > 0 && under > 0) std::printf("%s: %.2fx\n", r.label.c_str(), over / under);
        }
    }

private:
    double timeOf(const std::string& part) const {
        for (const auto& [name, time] : times)
            if (name.find(part) != std::string::npos) return time;
        return 0;
    }

    std::vector<Ratio> ratios;
    std::map<std::string, double> times;
};
