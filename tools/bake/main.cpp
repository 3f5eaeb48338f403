/*
 * Reads the command line, plans the jobs from the data folder and has the oven bake them. Faults
 * of single sounds come back in a list and are printed together, while an exception ends the run;
 * both give a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "output/oven.h"
#include "plan.h"
#include "source/text_file.h"

using namespace torvane::bake;

int main(int argc, char** argv) try {
    std::string data;
    std::string output;
    unsigned threads = 0;
    CLI::App app("Bakes Torvane's effects, music, ambience and voices from their sources.");
    app.add_option("data", data, "The game's data folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "Where the Ogg files go")->required();
    app.add_option("-j,--jobs", threads, "Sounds to bake at once; 0 for one on each core")
        ->envname("TORVANE_JOBS");
    // On a bad command line, or `--help`, this macro returns from main with CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);

    // The version is a hash of the running executable, so it follows changes to the program
    // without a number to raise by hand. The path is particular to Linux.
    const Oven oven{.folder = output,
                    .threads = threads > 0 ? threads : std::thread::hardware_concurrency(),
                    .version = std::to_string(stableHash(readFile("/proc/self/exe")))};
    const auto jobs = plan(data);
    const auto [baked, faults] = oven.bake(jobs);
    for (const auto& fault : faults) std::cerr << fault << '\n';
    std::cout << "Baked " << baked << " of " << jobs.size() << " sounds\n";
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
