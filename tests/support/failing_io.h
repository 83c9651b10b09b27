#pragma once

namespace kessfall {

/// While this lives, one of this thread's calls to create, write, sync, close or rename a file fails.
class FailingIo {
 public:
  /// Lets so many calls succeed first.
  explicit FailingIo(int callsBefore);
  ~FailingIo();

  /// False if there weren't enough calls.
  static bool HasStruck();
};

}  // namespace kessfall
