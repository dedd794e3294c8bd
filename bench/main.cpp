// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kartello_bench: runs the benchmarks, then prints each of our costs as a
// ratio to its peer or floor. Every figure of one table comes from one run.
// Start-up and memory are whole processes, measured from outside by
// bench/outside.py.
#include "Benchmarks.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps the median of every benchmark while the console shows them all.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = seconds;
            else if (run.run_type == Run::RT_Iteration && !medians.count(name))
                medians[name] = seconds;  // a single repetition has no aggregate
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

struct Row {
    std::string what;
    std::string ours;
    std::string reference;
    double ratio;
    std::string goal;
};

std::string micro(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    return text;
}

void printTable(const std::vector<Row>& rows) {
    std::printf("\n%-36s %12s  %-30s %7s  %s\n", "measure", "ours", "reference", "ratio", "goal");
    for (const Row& row : rows)
        std::printf("%-36s %12s  %-30s %7.2f  %s\n", row.what.c_str(), row.ours.c_str(), row.reference.c_str(),
                    row.ratio, row.goal.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults first, so that flags given on the command line win. Random
    // interleaving spreads the repetitions of all benchmarks over the whole
    // run, so that a burst of load elsewhere does not fall on one of a pair.
    std::vector<char*> args = {argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_min_time=0.05",
                              "--benchmark_report_aggregates_only=true",
                              "--benchmark_enable_random_interleaving=true"};
    for (std::string& flag : defaults) args.push_back(flag.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    try {
        const std::filesystem::path cards = bench::executableDirectory();
        bench::registerDecodeBenchmarks(bench::benchPictures(cards));
        bench::registerGameBenchmarks(cards);

        CollectingReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        const auto& m = reporter.medians;
        auto has = [&](const std::string& name) { return m.count(name) != 0; };

        std::vector<Row> rows;
        for (const char* picture : {"card", "rgb24", "pal1", "pal4", "pal8", "rgb32"}) {
            const std::string prefix = std::string("decode/") + picture + "/";
            if (!has(prefix + "ours")) continue;
            const double ours = m.at(prefix + "ours");
            const struct {
                const char* name;
                const char* label;
                const char* goal;
            } references[] = {{"qt", "Qt QImage", "<= 1"}, {"stb", "stb_image", "<= 1"},
                              // No goal against the floor: bench/README.md says what the rest is.
                              {"memcpy", "memcpy of pixel bytes", "-"}};
            for (const auto& reference : references) {
                if (!has(prefix + reference.name)) continue;
                const double other = m.at(prefix + reference.name);
                rows.push_back({std::string("decode ") + picture, micro(ours),
                                std::string(reference.label) + " " + micro(other), ours / other, reference.goal});
            }
        }
        if (has("deck/ours") && has("deck/read"))
            rows.push_back({"deck of 52 cards", micro(m.at("deck/ours")), "read 52 files " + micro(m.at("deck/read")),
                            m.at("deck/ours") / m.at("deck/read"), "-"});
        if (has("deck2x/ours") && has("deck2x/read"))
            rows.push_back({"deck of 52 cards at ratio 2", micro(m.at("deck2x/ours")),
                            "read 52 + 52 files " + micro(m.at("deck2x/read")),
                            m.at("deck2x/ours") / m.at("deck2x/read"), "-"});
        if (has("round/ours") && has("round/floor"))
            rows.push_back({"Runde, four computers", micro(m.at("round/ours")),
                            "its shuffle alone " + micro(m.at("round/floor")), m.at("round/ours") / m.at("round/floor"),
                            "-"});

        printTable(rows);
        std::printf("\nEach ratio is ours / reference, medians of one run; below 1 means ours is faster.\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kartello_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
