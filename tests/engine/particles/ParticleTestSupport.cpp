/*
 * Builds the still emitter from a quad system, steps it directly without a scheduler, and reads
 * positions back from what it draws.
 */
#include "ParticleTestSupport.h"

namespace particles_test {

eng::Ref<eng::ParticleSystem> makeEmitter(unsigned total, float rate, float life) {
  eng::Ref<eng::ParticleSystem> system = eng::ParticleSystem::createQuad(total);
  system->setEmissionRate(rate);
  system->setLife(life);
  system->setSpeed(0);
  system->setStartSize(2);
  return system;
}

void stepFrames(eng::ParticleSystem& system, int frames, float dt) {
  for (int i = 0; i < frames; ++i) system.update(dt);
}

eng::DrawList drawAlone(eng::ParticleSystem& system) {
  eng::DrawList list;
  system.visit(eng::RenderState{&list, eng::Transform{}, 255});
  return list;
}

std::vector<eng::Point> quadCentres(const eng::DrawList& list) {
  std::vector<eng::Point> centres;
  for (const eng::Quad& quad : list.quads()) {
    // The mean of the four corners is the centre whatever the quad's size or rotation, so spin and
    // growth do not disturb the measured position.
    eng::Point sum;
    for (const eng::Vertex& v : quad.v) sum = sum + eng::Point{v.x, v.y};
    centres.push_back(sum * 0.25f);
  }
  return centres;
}

}  // namespace particles_test
