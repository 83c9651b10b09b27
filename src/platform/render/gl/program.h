#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/gl/handle.h"

namespace kessfall::gl {

/// A linked pair of shaders.
class Program {
 public:
  /// `source` holds both stages, and tells them apart by `#ifdef VERTEX`; a `VARYING` passes from one to the other.
  explicit Program(const std::string& source);
  ~Program() { glDeleteProgram(name_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name_); }

  // These set a uniform of the program in use. One that it lacks is passed over.
  void Set(std::string_view name, int value) const { glUniform1i(Find(name), value); }
  void Set(std::string_view name, float value) const { glUniform1f(Find(name), value); }
  void Set(std::string_view name, const Vec2& value) const { glUniform2fv(Find(name), 1, &value.x); }
  void Set(std::string_view name, const Vec3& value) const { glUniform3fv(Find(name), 1, &value.x); }
  void Set(std::string_view name, const Vec4& value) const { glUniform4fv(Find(name), 1, &value.x); }
  void Set(std::string_view name, const Mat3& value) const { glUniformMatrix3fv(Find(name), 1, false, &value[0].x); }
  void Set(std::string_view name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, false, &value[0].x); }
  void Set(std::string_view name, std::span<const Vec4> values) const {
    glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values[0].x);
  }

 private:
  GLint Find(std::string_view name) const;

  GLuint name_;
  mutable std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace kessfall::gl
