// Cost of one frame of actions per animated node: 2,000 sprites, each pulsing for ever and
// bobbing in an eased sequence, as the rooms' pointer hints and buttons do.

#include <benchmark/benchmark.h>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/easing.h"
#include "engine/scene.h"
#include "engine/sprite.h"

using namespace eng;

static void BM_AnimatedNodesFrame(benchmark::State& state) {
    Director& d = Director::instance();
    d.reset();
    GLView* view = GLView::create("bench", {1024, 768});
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    d.setOpenGLView(view);
    Scene* scene = Scene::create();
    d.runWithScene(scene);
    const int nodes = int(state.range(0));
    for (int i = 0; i < nodes; ++i) {
        Sprite* s = Sprite::create();
        s->setPosition(float(i % 40) * 25, float(i / 40) * 15);
        scene->addChild(s);
        s->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.0f))));
        const Vec2 p = s->getPosition();
        s->runAction(RepeatForever::create(
            Sequence::create(EaseBackInOut(MoveTo::create(0.4f, p + Vec2{0, 12})),
                             EaseBackInOut(MoveTo::create(0.4f, p)), DelayTime::create(0.2f))));
    }
    d.mainLoop(1.0 / 60);  // the scene starts running
    for (auto _ : state) d.mainLoop(1.0 / 60);
    // Seconds per node per frame (shown in ns).
    state.counters["ns_per_node"] =
        benchmark::Counter(double(state.iterations()) * nodes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    d.reset();
}
BENCHMARK(BM_AnimatedNodesFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
