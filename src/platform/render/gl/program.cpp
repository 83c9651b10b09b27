/*
 * Compiles one source text twice, as vertex and as fragment shader, links the two, and keeps each
 * uniform's location from its first lookup on.
 */
#include "platform/render/gl/program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace kessfall::gl {
namespace {

/// Full precision throughout: a software renderer is several times slower at `mediump`.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

/// Gives the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, const char* defines, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  // `#version` has to come before all other code, so the preamble goes first.
  const std::array<const char*, 3> pieces{kPreamble, defines, source.c_str()};
  glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
  glCompileShader(shader);
  std::array<char, 512> messages{};
  glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
  glAttachShader(program, shader);
  // GL just marks it, and frees it once it is no longer attached to the program.
  glDeleteShader(shader);
  return messages.data();
}

}  // namespace

Program::Program(const std::string& source) : name_(glCreateProgram()) {
  std::string messages = AttachStage(name_, GL_VERTEX_SHADER, "#define VERTEX\n#define VARYING out\n", source);
  messages += AttachStage(name_, GL_FRAGMENT_SHADER, "#define VARYING in\n", source);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  // A stage that didn't compile ends up here too, since it can't be linked.
  if (!linked) {
    // A constructor that throws gets no destructor call, so the name is given back here.
    glDeleteProgram(name_);
    throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", messages));
  }
}

GLint Program::Find(std::string_view name) const {
  auto found = uniforms_.find(name);
  if (found == uniforms_.end()) {
    // A missing name is kept too, as -1, which GL's uniform calls ignore.
    found = uniforms_.emplace(name, glGetUniformLocation(name_, std::string(name).c_str())).first;
  }
  return found->second;
}

}  // namespace kessfall::gl
