// Benchmarks that carry a goal. After the usual table, each goal is printed
// with its figures, met or missed; a missed goal makes the run fail. With
// --benchmark_repetitions the median of the repetitions is compared.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zelvo::bench {

struct Goal {
    std::string what;      // read by a person
    std::string measured;  // benchmark name
    std::string against;   // benchmark name; "" compares with limit in seconds
    double limit;          // a ratio to against, or seconds per iteration
};

class GoalReporter : public benchmark::ConsoleReporter {
public:
    explicit GoalReporter(std::vector<Goal> goals) : goals_(std::move(goals)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations <= 0) continue;
            const double perIteration = r.real_accumulated_time / static_cast<double>(r.iterations);
            if (r.run_type == Run::RT_Iteration) seconds_[r.run_name.str()].push_back(perIteration);
            else if (r.aggregate_name == "median") medians_[r.run_name.str()] = perIteration;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // 0 when every goal measured was met.
    int summary() const {
        int missed = 0;
        std::printf("\n");
        for (const Goal& g : goals_) {
            const double m = median(g.measured);
            const double a = g.against.empty() ? 1 : median(g.against);
            if (m < 0 || a < 0) {
                std::printf("%-60s not measured\n", g.what.c_str());
                continue;
            }
            const double value = m / a;
            const bool met = value <= g.limit;
            missed += !met;
            if (g.against.empty())
                std::printf("%-60s %8.3f ms, limit %.3f ms: %s\n", g.what.c_str(), value * 1e3, g.limit * 1e3,
                            met ? "met" : "MISSED");
            else
                std::printf("%-60s %8.3f us / %.3f us = %.3f, limit %.2f: %s\n", g.what.c_str(), m * 1e6, a * 1e6,
                            value, g.limit, met ? "met" : "MISSED");
        }
        return missed ? 1 : 0;
    }

private:
    double median(const std::string& name) const {
        if (auto m = medians_.find(name); m != medians_.end()) return m->second;
        auto it = seconds_.find(name);
        if (it == seconds_.end()) return -1;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }

    std::vector<Goal> goals_;
    std::map<std::string, std::vector<double>> seconds_;
    std::map<std::string, double> medians_;  // from --benchmark_report_aggregates_only
};

inline int runWithGoals(int argc, char** argv, std::vector<Goal> goals) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    GoalReporter reporter(std::move(goals));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.summary();
}

}  // namespace zelvo::bench
