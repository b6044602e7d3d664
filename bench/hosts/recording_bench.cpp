// What recording adds to a run. Frames without input run no recording code at all; a player's tap
// (a touch that begins and ends) goes through the input door into the recording as two lines.
// Reports the time of a frame with one tap, without and with a recording being written.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "hosts/core/FrameDriver.h"
#include "hosts/core/GameInput.h"
#include "hosts/replay/RecordingWriter.h"

namespace {

using namespace tumbleroo::replay;
using tumbleroo::core::GameInput;

void BM_FrameWithATap(benchmark::State& state) {
  eng::Director* director = eng::Director::shared();
  director->reset();
  eng::GLView* view = eng::GLView::shared();
  view->setFrameSize(960, 640);
  view->setDesignResolutionSize(480, 320);
  director->setOpenGLView(view);
  director->runWithScene(eng::Scene::create());

  tumbleroo::core::FrameDriver host;
  GameInput input(host);
  std::string error;
  std::unique_ptr<RecordingWriter> writer;
  if (state.range(0)) {
    writer = RecordingWriter::create("/dev/null", error);
    if (!writer) {
      state.SkipWithError(error.c_str());
      return;
    }
    writer->writeStart(Recording{});
    input.setListener([&writer](const tumbleroo::core::InputEvent& event) { writer->write(event); });
  }
  for (auto _ : state) {
    input.touchBegan(0, {400.25f, 160.5f});
    input.touchEnded(0, {400.25f, 160.5f});
    host.step(1);
  }
  if (writer) writer->finish(static_cast<long>(host.framesRun()));
  state.SetLabel(state.range(0) ? "recorded" : "not recorded");
  director->reset();
}
BENCHMARK(BM_FrameWithATap)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
