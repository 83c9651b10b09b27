#pragma once

#include <filesystem>

#include "platform/os/os.h"

namespace kessfall {

/// A fresh folder that is removed, with all that it holds, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(os::MakeTemporaryFolder()) {}
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace kessfall
