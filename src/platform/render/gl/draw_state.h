#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/render/gl/handle.h"

namespace kessfall::gl {

/// Keeps the states in which the device has drawn. A software driver builds its code for a draw from the program
/// together with the blending, depth, culling, target, vertex layout and each texture read, with its format and how it
/// is sampled; the first draw in a state that it has not met waits until that is built. Which way round the faces
/// turn and the scissor were measured to cost no building, and are left out. A copy from one target to another builds
/// code of its own too, for each pair of formats and for stretching or not, but copies are not noted here.
///
/// Reading the state costs some queries a draw, so nothing is kept until `Start`.
class DrawStates {
 public:
  void Start() { watching_ = true; }
  bool Watching() const { return watching_; }

  /// Reads the state of the draw that is about to be made. While `rehearsing`, a new state counts as met at once.
  void Note(bool rehearsing);
  /// Those first met outside rehearsals since the last call, each in words.
  std::vector<std::string> TakeNew() { return std::exchange(new_, {}); }
  /// How many were first met in rehearsals since the last call.
  int TakeRehearsed() { return std::exchange(rehearsed_, 0); }

 private:
  /// The texture units that a program reads.
  const std::vector<GLint>& UnitsOf(GLuint program);

  bool watching_ = false;
  std::set<std::string> met_;
  std::vector<std::string> new_;
  int rehearsed_ = 0;
  std::map<GLuint, std::vector<GLint>> units_;
};

}  // namespace kessfall::gl
