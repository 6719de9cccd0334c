// The cheapest full-screen pass, as the baseline of a drawn frame: one
// textured quad over 1280×720 into an off-screen buffer, by hand with
// OpenGL (the same GL context and Mesa renderer the game draws with),
// waited for to the end (glFinish).
//   BM_FullScreenQuad_Draw
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "engine/render/gl/GlProgram.h"
#include "engine/window/Window.h"

namespace sea::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

const char* const kQuadVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kQuadFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv * 4.0); }
)";

// A colour and depth buffer of the frame's size, a 256² texture and the
// program that lays it over the whole buffer.
struct QuadPass {
  GLuint fbo = 0, color = 0, depth = 0, texture = 0, vao = 0;
  std::unique_ptr<GlProgram> program;

  QuadPass() {
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kWidth, kHeight);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    std::vector<uint8_t> texels(256 * 256 * 4);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = uint8_t((i * 37) ^ (i >> 9));
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenVertexArrays(1, &vao);
    program = std::make_unique<GlProgram>("quad", kQuadVertex, kQuadFragment);
  }
  ~QuadPass() {
    program.reset();
    glDeleteVertexArrays(1, &vao);
    glDeleteTextures(1, &texture);
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
  }

  void draw() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program->use();
    program->set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glFinish();
  }
};

void BM_FullScreenQuad_Draw(benchmark::State& state) {
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>(WindowOptions::forPictures());
  } catch (const std::exception& e) {
    return state.SkipWithError(e.what());
  }
  {
    QuadPass pass;
    pass.draw();
    for (auto _ : state) pass.draw();
  }
}
BENCHMARK(BM_FullScreenQuad_Draw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

}  // namespace
}  // namespace sea::bench
