// Pictures decoded ahead on the worker: handed to their textures on the main thread, taken by
// drawing once, kept in the cache for the screen that asked for them and let go after.
#include "engine/picture_preloader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine_fixture.h"

namespace {

struct NamedPicture : eng::BackendPicture {
    explicit NamedPicture(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Decodes a picture into its own path, and holds the decoding of `gated` until it is opened.
class DecodingPlatform : public eng::HeadlessPlatform {
  public:
    float pictureScale() const override { return 0.5f; }
    std::shared_ptr<eng::BackendPicture> decodePicture(const std::string& path,
                                                       float) const override {
        std::unique_lock lock(mutex_);
        started_.push_back(name(path));
        changed_.notify_all();
        changed_.wait(lock, [&] { return name(path) != gated_; });
        return std::make_shared<NamedPicture>(name(path));
    }

    void gate(const std::string& name) {
        std::lock_guard lock(mutex_);
        gated_ = name;
    }
    void open() {
        std::lock_guard lock(mutex_);
        gated_.clear();
        changed_.notify_all();
    }
    void waitUntilStarted(const std::string& name) const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] {
            return std::find(started_.begin(), started_.end(), name) != started_.end();
        });
    }
    std::vector<std::string> started() const {
        std::lock_guard lock(mutex_);
        return started_;
    }

  private:
    static std::string name(const std::string& path) {
        return std::filesystem::path(path).filename().string();
    }
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::vector<std::string> started_;
    std::string gated_;
};

class PicturePreloaderTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "sn-pre-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Only the header is read for a size; the decoding platform makes the rest up.
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
            std::ofstream out(dir + "/" + name, std::ios::binary);
            const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                              0,    0,   0,   13,  'I',  'H',  'D',  'R',
                                              0,    0,   0,   8,   0,    0,    0,    8};
            out.write(reinterpret_cast<const char*>(header), sizeof header);
        }
        eng::FileUtils::instance().setAssetRoot(dir);
        eng::setPlatform(&decoding);
    }
    void TearDown() override {
        decoding.open();
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    eng::TextureRef texture(const std::string& name) { return cache().addImage(name); }
    static eng::TextureCache& cache() { return eng::Director::instance().textureCache(); }
    static eng::PicturePreloader& preloader() {
        return eng::Director::instance().picturePreloader();
    }
    // Frames until the worker has handed `name` over (it decodes nothing gated).
    void handedOver(const eng::TextureRef& t) {
        for (int i = 0; i < 2000 && !t->decoded; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames(1);
        }
    }
    static std::string decodedName(const std::shared_ptr<eng::BackendPicture>& picture) {
        const auto* named = dynamic_cast<const NamedPicture*>(picture.get());
        return named ? named->name : "";
    }

    DecodingPlatform decoding;
    std::string dir;
};

TEST_F(PicturePreloaderTest, ADecodedPictureReachesItsTextureAndIsTakenOnce) {
    const eng::TextureRef a = texture("a.png");
    const std::string names[] = {"a.png"};
    preloader().preload(names);
    handedOver(a);
    ASSERT_TRUE(a->decoded);
    EXPECT_EQ(decodedName(preloader().take(*a)), "a.png");
    EXPECT_FALSE(a->decoded);
    EXPECT_EQ(preloader().take(*a), nullptr);  // drawing has it now
    // Asked again once drawn, nothing is decoded twice.
    a->backendHandle = std::make_shared<eng::BackendTexture>();
    preloader().preload(names);
    EXPECT_EQ(preloader().queued(), 0u);
}

TEST_F(PicturePreloaderTest, DrawingTakesAQueuedPictureOverAndWaitsForOneUnderWay) {
    const eng::TextureRef a = texture("a.png"), b = texture("b.png"), c = texture("c.png");
    decoding.gate("a.png");
    const std::string names[] = {"a.png", "b.png", "c.png"};
    preloader().preload(names);
    decoding.waitUntilStarted("a.png");
    // b is still queued: drawing decodes it itself and the worker never does.
    EXPECT_EQ(preloader().take(*b), nullptr);
    // a is under way: drawing waits for the worker's result.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        decoding.open();
    });
    EXPECT_EQ(decodedName(preloader().take(*a)), "a.png");
    opener.join();
    handedOver(c);
    EXPECT_EQ(decoding.started(), (std::vector<std::string>{"a.png", "c.png"}));
}

TEST_F(PicturePreloaderTest, WhatIsNeededNextGoesAheadOfTheQueue) {
    decoding.gate("a.png");
    const std::string first[] = {"a.png", "b.png"}, next[] = {"c.png"};
    preloader().preload(first);
    decoding.waitUntilStarted("a.png");
    preloader().preload(next, eng::PicturePreloader::Order::Next);
    decoding.open();
    handedOver(texture("b.png"));
    EXPECT_EQ(decoding.started(), (std::vector<std::string>{"a.png", "c.png", "b.png"}));
}

TEST_F(PicturePreloaderTest, APlatformThatOnlyReadsSizesDecodesNothing) {
    eng::setPlatform(&platform);
    const std::string names[] = {"a.png", "b.png"};
    preloader().preload(names);
    EXPECT_EQ(preloader().queued(), 0u);
    frames(2);
    EXPECT_FALSE(texture("a.png")->decoded);
}

// A replaced scene takes the pictures only it showed with it; what a screen asked for stays
// for the scene after it, then goes if nothing shows it.
TEST_F(PicturePreloaderTest, ScenesReplacedLetGoOfPicturesNoNodeShows) {
    scene->addChild(eng::Sprite::create("a.png"));
    const std::string names[] = {"c.png"};
    preloader().preload(names);  // asked for by the running screen for the next one
    handedOver(texture("c.png"));

    eng::Scene* next = eng::Scene::create();
    next->addChild(eng::Sprite::create("b.png"));
    eng::Director::instance().replaceScene(next);
    frames(1);
    std::set<std::string> loaded;
    for (const char* name : {"a.png", "b.png", "c.png"})
        if (cache().find(name)) loaded.insert(name);
    EXPECT_EQ(loaded, (std::set<std::string>{"b.png", "c.png"}));
    EXPECT_TRUE(cache().find("c.png")->decoded);

    eng::Director::instance().replaceScene(eng::Scene::create());
    frames(1);
    EXPECT_EQ(cache().find("b.png"), nullptr);
    EXPECT_EQ(cache().find("c.png"), nullptr);
}

// What a new scene shows later (hidden, or waiting at scale 0) is decoded while it runs.
TEST_F(PicturePreloaderTest, ANewScenesPicturesAreDecodedWhileItRuns) {
    eng::Scene* next = eng::Scene::create();
    eng::Sprite* hidden = eng::Sprite::create("d.png");
    hidden->setVisible(false);
    next->addChild(hidden);
    eng::Director::instance().replaceScene(next);
    frames(1);
    handedOver(cache().find("d.png"));
    EXPECT_EQ(decodedName(preloader().take(*hidden->getTexture())), "d.png");
}

}  // namespace
