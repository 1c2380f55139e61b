/*
 * Turns a content folder into archives. Plan makes a job of each source, Run does the jobs in
 * parallel from the cache or a compiler, CheckNames compares the products with each other, Collect
 * sorts their entries by archive and Write updates the zips. Errors are gathered in the report, so
 * one bake can show many of them, and a single one keeps Write from running. CheckNames must come
 * before Collect, which moves the entries out of the jobs.
 */
#include "bake/pipeline/Baker.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "bake/data/DataCompilers.h"
#include "bake/pipeline/Cache.h"
#include "bake/pipeline/Catalog.h"
#include "bake/pipeline/Compilers.h"
#include "bake/pipeline/Content.h"
#include "bake/pipeline/Zip.h"
#include "bake/text/Fonts.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

using Archives = std::map<std::string, Entries>;

/// The level generator writes this archive.
constexpr std::string_view PUZZLES = "puzzles";

// Serves the whole LIBRARY folder in place of the lookup by suffix. These sources are compiled and
// checked like others, but Collect drops their archive.
constexpr Compiler LIBRARY_COMPILER{".yaml", "data", ListDefinitions};
/// The fonts come from the machine's packages, so no file stands behind their path.
constexpr Compiler FONT_COMPILER{"", "text", CompileFonts};
constexpr const char* FONT_PATH = "resources/Fonts";

// Filled by the one worker that takes it, and read by the later steps once all workers are done.
struct Job {
    std::string path;
    const Compiler* compiler = nullptr;
    Product product;
    std::vector<std::string> errors;
    bool compiled = false;
};

// Workers draw indices from a shared counter, so a slow item holds up only its own worker. `work`
// runs on several items at once and must guard whatever they share.
template <typename Item, typename Work>
void ForEachInParallel(std::vector<Item>& items, const Work& work) {
    std::atomic<size_t> next = 0;
    // The number of threads is 0 where it can't be told, yet at least one worker is needed.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < items.size(); index = next++) {
                work(items[index]);
            }
        });
    }
    for (auto& worker : workers) {
        // Waits for the worker and rethrows what its work threw.
        worker.get();
    }
}

std::vector<Job> Plan(const Content& content, Report& report) {
    std::vector<Job> jobs{{FONT_PATH, &FONT_COMPILER}};
    for (const std::string& path : content.Paths()) {
        const std::string archive = Content::ArchiveOf(path);
        // The generated archive and notes in Markdown have no compiler and are no error.
        if (archive == PUZZLES || path.ends_with(".md")) continue;
        const Compiler* compiler = archive == LIBRARY ? &LIBRARY_COMPILER : FindCompiler(path);
        if (archive.empty()) {
            report.errors.push_back(path + ": lies in no archive's folder");
        } else if (compiler == nullptr || !path.ends_with(compiler->suffix)) {
            // For library files the suffix is still untested here, as their compiler is chosen by
            // folder.
            report.errors.push_back(path + ": no source in this folder has such a suffix");
        } else if (!compiler->wholeArchive || content.List(archive, compiler->suffix).front() == path) {
            // A compiler of whole archives gets one job, under the first of its files in the
            // content's order; the others are passed over silently.
            jobs.push_back({path, compiler});
        }
    }
    return jobs;
}

void Run(Job& job, const Content& content, const Cache& cache) {
    // New compiler code, new bytes or a new path each make a new recipe, so an old product is not
    // found for them.
    const auto recipe = fmt::format("{} {} {}", Fingerprint(job.compiler->folder), content.Digest(job.path), job.path);
    if (auto product = cache.Find(recipe, content)) {
        job.product = std::move(*product);
        return;
    }
    Source source(content, job.path);
    source.Attempt([&] { job.product.entries = job.compiler->compile(source); });
    job.product.references = source.References();
    job.errors = source.Errors();
    job.compiled = true;
    // Faulty products are not kept, so the source is compiled again, and its errors are reported
    // again, at the next bake.
    if (job.errors.empty()) cache.Store(recipe, source.Inputs(), job.product);
}

void CheckNames(const std::vector<Job>& jobs, Report& report) {
    Catalog catalog;
    for (const Job& job : jobs) {
        const std::string archive = Content::ArchiveOf(job.path);
        if (!job.errors.empty()) catalog.MarkBroken(archive);
        for (const Entry& entry : job.product.entries) {
            catalog.Add(archive, entry);
        }
    }
    // A second pass, because a reference may name an entry of any later job.
    for (const Job& job : jobs) {
        for (const Reference& reference : job.product.references) {
            catalog.Check(reference);
        }
    }
    std::ranges::copy(catalog.Errors(), std::back_inserter(report.errors));
}

Archives Collect(std::vector<Job>& jobs, Report& report) {
    Archives archives;
    for (Job& job : jobs) {
        if (job.compiled) report.compiled.push_back(job.path);
        std::ranges::copy(job.errors, std::back_inserter(report.errors));
        std::ranges::move(job.product.entries, std::back_inserter(archives[Content::ArchiveOf(job.path)]));
    }
    // Looking up an archive above creates it even for a job without entries, so empty ones are
    // removed here.
    std::erase_if(archives, [](const auto& archive) { return archive.first == LIBRARY || archive.second.empty(); });
    return archives;
}

void Write(const Archives& archives, const fs::path& folder, Report& report) {
    fs::create_directories(folder);
    for (const auto& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        const bool isOrphan = name != PUZZLES && !archives.contains(name);
        // An archive that has lost all its sources is deleted, but a file that is not a baked zip
        // is left alone.
        if (isOrphan && IsBakedZip(file)) fs::remove(file);
    }
    // Each worker writes to its own pair, and the archives are only read, so no lock is needed.
    std::vector<std::pair<std::string, bool>> outcomes;
    for (const auto& [name, entries] : archives) {
        outcomes.emplace_back(name, false);
    }
    ForEachInParallel(outcomes, [&](auto& outcome) {
        outcome.second = UpdateZip(folder / outcome.first, archives.at(outcome.first));
    });
    for (const auto& [name, changed] : outcomes) {
        if (changed) report.written.push_back(name);
    }
}

}  // namespace

Report BakeContent(const Folders& folders) {
    const Content content(folders.content);
    const Cache cache(folders.cache);
    Report report;

    std::vector<Job> jobs = Plan(content, report);
    ForEachInParallel(jobs, [&](Job& job) { Run(job, content, cache); });
    CheckNames(jobs, report);
    const Archives archives = Collect(jobs, report);
    // A bake served wholly from the cache added nothing to it and skips the cleaning.
    if (!report.compiled.empty()) cache.Prune();

    // A fault in a widget is met by every file that includes it.
    std::set<std::string> seen;
    std::erase_if(report.errors, [&](const std::string& error) { return !seen.insert(error).second; });
    if (report.errors.empty()) Write(archives, folders.archives, report);
    return report;
}

}  // namespace Bake
