// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kartello_bench: runs the benchmarks, then prints each of our costs as a
// ratio to its peer or floor. Every figure of one table comes from one run.
#include "Benchmarks.h"
#include "StartUp.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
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

std::string withUnit(double value, const char* unit) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, unit);
    return text;
}

void printTable(const std::vector<Row>& rows) {
    std::printf("\n%-30s %12s  %-22s %7s  %s\n", "measure", "ours", "reference", "ratio", "goal");
    for (const Row& row : rows)
        std::printf("%-30s %12s  %-22s %7.2f  %s\n", row.what.c_str(), row.ours.c_str(), row.reference.c_str(),
                    row.ratio, row.goal.c_str());
}

int startUpRuns(int& argc, char** argv) {
    int runs = 11;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--startup_runs=", 0) == 0)
            runs = std::max(0, std::atoi(arg.c_str() + 15));  // 0 skips the processes
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]).rfind(bench::kChildFlag, 0) == 0)
        return bench::runChild(std::string(argv[1]).substr(sizeof bench::kChildFlag - 1), argc, argv);

    const int runs = startUpRuns(argc, argv);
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
        for (const char* picture : {"card", "rgb24", "pal8", "rgb32"}) {
            const std::string prefix = std::string("decode/") + picture + "/";
            if (!has(prefix + "ours")) continue;
            const double ours = m.at(prefix + "ours");
            const struct {
                const char* name;
                const char* label;
                const char* goal;
            } references[] = {{"qt", "Qt QImage", "<= 1"}, {"stb", "stb_image", "<= 1"},
                              {"memcpy", "memcpy of pixel bytes", std::string(picture) == "card" ? "<= 3" : "-"}};
            for (const auto& reference : references) {
                if (!has(prefix + reference.name)) continue;
                const double other = m.at(prefix + reference.name);
                rows.push_back({std::string("decode ") + picture, micro(ours),
                                std::string(reference.label) + " " + micro(other), ours / other, reference.goal});
            }
        }
        if (has("deck/ours") && has("deck/read"))
            rows.push_back({"deck of 52 cards", micro(m.at("deck/ours")), "read 52 files " + micro(m.at("deck/read")),
                            m.at("deck/ours") / m.at("deck/read"), "<= 1.5"});
        if (has("round/ours") && has("round/floor"))
            rows.push_back({"Runde, four computers", micro(m.at("round/ours")),
                            "shuffle only " + micro(m.at("round/floor")), m.at("round/ours") / m.at("round/floor"),
                            "<= 1.5"});

        if (runs > 0) {
            std::fprintf(stderr, "Start-up: %d game and %d bare processes, alternating...\n", runs, runs);
            const bench::StartUpFigures s =
                bench::measureStartUp(std::filesystem::read_symlink("/proc/self/exe"), cards, runs);
            rows.push_back({"start-up to exposed window", withUnit(s.gameMs, "ms"),
                            "bare window " + withUnit(s.bareMs, "ms"), s.ratio, "<= 1.15"});
            char difference[64];
            std::snprintf(difference, sizeof difference, "%+.1f MiB", s.gameRoundMiB - s.bareMiB);
            rows.push_back({"peak memory with a game", withUnit(s.gameRoundMiB, "MiB"),
                            "bare window " + withUnit(s.bareMiB, "MiB"), s.gameRoundMiB / s.bareMiB,
                            std::string("<= +3 MiB (") + difference + ")"});
        }
        printTable(rows);
        std::printf("\nEach ratio is ours / reference, medians of one run; below 1 means ours is faster.\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kartello_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
