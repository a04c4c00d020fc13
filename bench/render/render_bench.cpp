// Time to draw one frame with the software renderer at 1024 x 768: a full-screen background,
// 300 sprites and 500 live particles, several times what the busiest room shows. Sprites are
// 40 to 120 design units across, as litter, tools and buttons are; one in ten is turned and
// one in two flipped. Particles are 32 units when born, 16 when they die, all spinning.
// Goal: at most 4 ms a frame. The first argument picks the parts drawn, to see what each
// costs: 1 background, 2 upright sprites, 4 turned sprites, 8 particles; the second is the
// number of sprites, to show that a sprite's cost does not grow with their number.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "font_cache.h"
#include "headless_platform.h"
#include "sdl_libraries.h"
#include "shot_renderer.h"

using namespace eng;

namespace {

void writePicture(const std::string& path, int size, int height,
                  const std::function<SDL_Color(int, int)>& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < size; ++x) {
            const SDL_Color c = pixel(x, y);
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// A round blob with a soft edge, as most of the game's pictures are shapes on transparency.
SDL_Color blob(int x, int y, int size, SDL_Color c) {
    const float r = float(size) * 0.5f;
    const float d = std::hypot(float(x) - r, float(y) - r) / r;
    c.a = Uint8(std::clamp((1.0f - d) * 8.0f, 0.0f, 1.0f) * 255);
    return c;
}

constexpr const char* kParticles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
    <key>maxParticles</key><real>500</real>
    <key>duration</key><real>-1</real>
    <key>emitterType</key><real>0</real>
    <key>particleLifespan</key><real>5</real>
    <key>angle</key><real>90</real><key>angleVariance</key><real>180</real>
    <key>speed</key><real>60</real><key>speedVariance</key><real>30</real>
    <key>sourcePositionVariancex</key><real>300</real>
    <key>sourcePositionVariancey</key><real>200</real>
    <key>startParticleSize</key><real>32</real><key>finishParticleSize</key><real>16</real>
    <key>rotationStart</key><real>0</real><key>rotationEnd</key><real>180</real>
    <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.9</real>
    <key>startColorBlue</key><real>0.4</real><key>startColorAlpha</key><real>1</real>
    <key>finishColorAlpha</key><real>0.4</real>
    <key>textureFileName</key><string>spark.png</string>
</dict></plist>
)";

// The pictures, the particle description and the scene of one benchmark, in a temporary
// folder; `parts` and `sprites` as the benchmark's arguments.
class BenchScene {
  public:
    BenchScene(int parts, int sprites) {
        dir_ = (std::filesystem::temp_directory_path() / "sn-bench-XXXXXX").string();
        if (!mkdtemp(dir_.data())) {
            dir_.clear();
            return;
        }
        writeAssets();
        setPlatform(&platform_);
        Director& d = Director::instance();
        d.reset();
        FileUtils::instance().setAssetRoot(dir_);
        GLView* view = GLView::create("bench", {1024, 768});
        view->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
        d.setOpenGLView(view);
        scene_ = Scene::create();
        Sprite* background = Sprite::create("background.png");
        background->setPosition(512, 384);
        if (parts & 1) scene_->addChild(background);
        for (int i = 0; i < sprites; ++i) {
            const bool turned = i % 10 == 0;
            if (!(parts & (turned ? 4 : 2))) continue;
            Sprite* s =
                Sprite::create("item" + std::to_string(40 + (i + i / 10) % 5 * 20) + ".png");
            s->setPosition(float(30 + (i * 97) % 964), float(30 + (i * 53) % 708));
            if (turned) s->setRotation(float(i % 90) + 5);
            s->setFlippedX(i % 2 == 0);
            scene_->addChild(s);
        }
        particles_ = ParticleSystem::create("spark.plist");
        particles_->setPosition(512, 384);
        if (parts & 8) scene_->addChild(particles_);
        d.runWithScene(scene_);
        HeadlessPlatform::advance(6.0);  // the emitter's pool fills up
    }
    ~BenchScene() {
        if (dir_.empty()) return;
        Director::instance().reset();
        setPlatform(nullptr);
        std::filesystem::remove_all(dir_);
    }
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;

    bool ok() const { return !dir_.empty(); }
    Scene* scene() const { return scene_; }
    int particles() const { return particles_->getParticleCount(); }
    const std::string& dir() const { return dir_; }

  private:
    void writeAssets() const {
        writePicture(dir_ + "/background.png", 2048, 1536, [](int x, int y) {
            return SDL_Color{Uint8(120 + x % 100), Uint8(180 + y % 60), 230, 255};
        });
        for (int size = 40; size <= 120; size += 20)
            writePicture(dir_ + "/item" + std::to_string(size) + ".png", size * 2, size * 2,
                         [size](int x, int y) {
                             return blob(x, y, size * 2, {200, 120, 80, 255});
                         });
        writePicture(dir_ + "/spark.png", 64, 64, [](int x, int y) {
            return blob(x, y, 64, {255, 255, 255, 255});
        });
        std::ofstream(dir_ + "/spark.plist") << kParticles;
    }

    sdl::SdlLibraries libraries_;
    HeadlessPlatform platform_;
    std::string dir_;
    Scene* scene_ = nullptr;
    ParticleSystem* particles_ = nullptr;
};

}  // namespace

static void BM_SoftwareFrame(benchmark::State& state) {
    const int sprites = int(state.range(1));
    BenchScene bench(int(state.range(0)), sprites);
    if (!bench.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    state.counters["particles"] = bench.particles();
    sdl::FontCache fonts;
    sdl::ShotRenderer software(fonts);
    for (auto _ : state)
        benchmark::DoNotOptimize(software.render(bench.scene(), {1024, 768}, {1024, 768}));
    // Frame time per sprite (shown in us), the frame's clearing included.
    if (sprites > 0)
        state.counters["per_sprite"] =
            benchmark::Counter(double(state.iterations()) * sprites,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SoftwareFrame)
    ->Unit(benchmark::kMillisecond)
    ->Args({15, 300})
    ->Args({1, 0})
    ->Args({2, 300})
    ->Args({4, 300})
    ->Args({8, 0})
    ->Args({6, 75})
    ->Args({6, 300})
    ->Args({6, 1200});

// A screenshot of the full frame: drawing and writing the PNG.
static void BM_Shot(benchmark::State& state) {
    BenchScene bench(15, 300);
    if (!bench.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    sdl::FontCache fonts;
    sdl::ShotRenderer software(fonts);
    const std::string file = bench.dir() + "/shot.png";
    for (auto _ : state)
        if (!software.save(file, bench.scene(), {1024, 768}, {1024, 768}).empty())
            state.SkipWithError("shot not written");
    state.counters["bytes"] = double(std::filesystem::file_size(file));
}
BENCHMARK(BM_Shot)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
