#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/core/hash.h"
#include "platform/content/content.h"

namespace kessfall::bake {

/// The files that one job makes.
class Outputs {
 public:
  template <class T>
  void Write(std::string_view name, const T& asset) {
    WriteBytes(T::kKind, name, ToBytes(asset));
  }
  void WriteBytes(const AssetKind& kind, std::string_view name, std::string bytes) {
    files_[kind.PathOf(name)] = std::move(bytes);
  }

  const std::map<std::string, std::string>& Files() const { return files_; }
  void Serialize(auto& archive) { archive(files_); }

 private:
  std::map<std::string, std::string> files_;
};

struct OvenOptions {
  std::filesystem::path output;
  /// Keeps every result ever baked, so that several checkouts can share the work. May be empty.
  std::filesystem::path cache;
  int threads = 1;
};

/// Does the work of a bake: in parallel, and only what has changed since the last one. What it has baked can be read
/// back through `Content`.
class Oven {
 public:
  using Work = std::function<void(Outputs&)>;

  explicit Oven(OvenOptions options);

  /// Names the code that the following jobs run; see `CodeFingerprint`.
  void SetCode(std::string_view fingerprint) { code_ = fingerprint; }
  /// Queues a job. `label` is unique to it, and `inputs` covers everything it reads. It runs on any thread.
  void Add(std::string label, Hash inputs, Work work);
  /// Runs the queued jobs. Throws the faults of all that failed, one a line.
  void Run();
  /// Removes what no job made, and marks the folder as complete.
  void Finish();

  /// The hash of a baked asset's file, for the inputs of a job that reads it; 0 if there is no such asset.
  template <class T>
  uint64_t Version(std::string_view name) const {
    const auto found = versions_.find(T::kKind.PathOf(name));
    return found == versions_.end() ? 0 : found->second;
  }

  int JobsDone() const { return jobsDone_; }

 private:
  struct Record {
    uint64_t key = 0;
    std::map<std::string, uint64_t> files;

    void Serialize(auto& archive) { archive(key, files); }
  };

  struct Job {
    std::string label;
    Work work;
    Record record;
    bool ran = false;
    std::string fault;
  };

  void Do(Job& job) const;
  bool IsCurrent(const Job& job) const;
  Outputs Produce(Job& job) const;
  void Accept(Job& job);
  void SaveLedger() const;

  OvenOptions options_;
  Content content_;
  std::string code_;
  std::vector<Job> queue_;
  std::map<std::string, Record> ledger_;  ///< What the output folder holds, by job label.
  std::map<std::string, uint64_t> versions_;
  int jobsDone_ = 0;
};

}  // namespace kessfall::bake
