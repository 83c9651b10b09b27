/*
 * Bakes queued jobs on worker threads and skips those whose recorded key and files still stand.
 * `Run` settles what is current before any worker starts; from then on workers only read `ledger_`
 * and each writes to its own `Job`, so no lock is needed. Results enter `ledger_` and `versions_`
 * back on the calling thread. `Finish` comes after the last `Run`, as it deletes whatever
 * `versions_` doesn't list.
 */
#include "bake/core/oven.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <set>
#include <thread>
#include <utility>

namespace kessfall::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLedger = "ledger";

/// By way of a temporary file, so that an interrupted bake, or another one sharing the cache, never sees half of it.
void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  const fs::path temporary = fmt::format("{}.{:x}.tmp", file.string(), std::random_device()());
  // Flushing here brings a failed write to light before the rename can put a truncated file in
  // place.
  if (!std::ofstream(temporary, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
  fs::rename(temporary, file);
}

}  // namespace

Oven::Oven(OvenOptions options) : options_(std::move(options)), content_(options_.output) {
  const fs::path ledger = options_.output / kLedger;
  if (fs::exists(ledger)) {
    ledger_ = FromBytes<decltype(ledger_)>(ReadWholeFile(ledger));
  } else if (fs::exists(options_.output) && !fs::is_empty(options_.output)) {
    // `Finish` deletes whatever it doesn't know.
    throw std::runtime_error(options_.output.string() + " holds something other than baked content");
  }
}

void Oven::Add(std::string label, Hash inputs, Work work) {
  // The label is part of the key, so two jobs with equal inputs don't share a cache entry. The
  // hash is taken before `label` is moved from.
  const uint64_t key = inputs.Add(code_, label).Value();
  queue_.push_back({.label = std::move(label), .work = std::move(work), .record = {.key = key}});
}

void Oven::Run() {
  std::vector<Job> jobs = std::exchange(queue_, {});
  // Should the bake be interrupted, the ledger must not vouch for a file that has been written since.
  for (const Job& job : jobs) {
    // Afterwards a label is in the ledger only if its job is current, which is what `Do` goes by.
    if (!IsCurrent(job)) ledger_.erase(job.label);
  }
  SaveLedger();
  {
    std::atomic<size_t> next = 0;
    // Leaving this block joins the threads, so every job is finished before the results are read.
    std::vector<std::jthread> workers;
    workers.reserve(options_.threads);
    for (int i = 0; i < options_.threads; ++i) {
      workers.emplace_back([&] {
        for (size_t index = next++; index < jobs.size(); index = next++) Do(jobs[index]);
      });
    }
  }

  // A set, so that a fault which several jobs run into is reported once.
  std::set<std::string> faults;
  for (Job& job : jobs) {
    if (job.fault.empty()) Accept(job);
    // Checked again because `Accept` can find a fault too; it has then already entered the job in
    // the ledger, and the erasure makes the next bake redo it.
    if (job.fault.empty()) continue;
    ledger_.erase(job.label);
    faults.insert(job.fault);
  }
  SaveLedger();
  if (!faults.empty()) throw std::runtime_error(fmt::to_string(fmt::join(faults, "\n")));
}

void Oven::Do(Job& job) const {
  try {
    if (ledger_.contains(job.label)) {
      // The recorded hashes stand in for the files, which aren't read again.
      job.record = ledger_.at(job.label);
      return;
    }
    const Outputs outputs = Produce(job);
    for (const auto& [path, bytes] : outputs.Files()) {
      WriteFile(options_.output / path, bytes);
      job.record.files[path] = HashOf(bytes).Value();
    }
  } catch (const ContentError& fault) {
    job.fault = fault.what();
  } catch (const std::exception& fault) {
    job.fault = fmt::format("{}: {}", job.label, fault.what());
  }
}

bool Oven::IsCurrent(const Job& job) const {
  const auto earlier = ledger_.find(job.label);
  return earlier != ledger_.end() && earlier->second.key == job.record.key &&
         std::ranges::all_of(earlier->second.files,
                             [this](const auto& file) { return fs::exists(options_.output / file.first); });
}

Outputs Oven::Produce(Job& job) const {
  const bool isCaching = !options_.cache.empty();
  const fs::path cached = options_.cache / fmt::format("{:016x}", job.record.key);
  // `ran` stays false here, so `JobsDone` leaves out results taken from the cache.
  if (isCaching && fs::exists(cached)) return FromBytes<Outputs>(ReadWholeFile(cached));

  Outputs outputs;
  job.work(outputs);
  job.ran = true;
  if (isCaching) WriteFile(cached, ToBytes(outputs));
  return outputs;
}

void Oven::Accept(Job& job) {
  for (const auto& [path, version] : job.record.files) {
    // `versions_` lasts from one `Run` to the next, so a clash with a job of an earlier run is
    // caught as well.
    if (!versions_.emplace(path, version).second) job.fault = fmt::format("{}: {} is made twice", job.label, path);
    content_.AddFile(path);
  }
  ledger_[job.label] = job.record;
  jobsDone_ += job.ran;
}

void Oven::Finish() {
  // Drops jobs of earlier bakes that weren't queued this time, unless their files were made again
  // with the same bytes. Otherwise a retired label could later vouch for a path that another job
  // has since overwritten.
  std::erase_if(ledger_, [this](const auto& entry) {
    return std::ranges::any_of(entry.second.files, [this](const auto& file) {
      const auto current = versions_.find(file.first);
      return current == versions_.end() || current->second != file.second;
    });
  });
  SaveLedger();

  // Gathered first, since deleting files during the iteration could upset it. Only the ledger is
  // spared by name, so an earlier manifest goes too.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(options_.output)) {
    const std::string path = entry.path().lexically_relative(options_.output).string();
    if (entry.is_regular_file() && path != kLedger && !versions_.contains(path)) stale.push_back(entry.path());
  }
  for (const fs::path& file : stale) fs::remove(file);

  std::string manifest;
  for (const auto& [path, version] : versions_) manifest += fmt::format("{:016x} {}\n", version, path);
  WriteFile(options_.output / Content::kManifest, manifest);
}

void Oven::SaveLedger() const { WriteFile(options_.output / kLedger, ToBytes(ledger_)); }

}  // namespace kessfall::bake
