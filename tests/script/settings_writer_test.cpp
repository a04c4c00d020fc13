// The window's settings writer: saves fold into the newest, the last one is written before the
// writer goes, and a failed write is told once, on the game's thread.
#include "app/desktop/settings_writer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"

namespace {

using desktop::SettingsWriter;
using eng::Settings;

// Keeps what it is given; each write can be held until the test lets it finish.
class HeldStorage final : public eng::SettingsStorage {
  public:
    explicit HeldStorage(std::vector<bool> fails = {}) : fails_(std::move(fails)) {}

    std::optional<std::string> read(std::string& why) override {
        why = "no settings yet";
        return std::nullopt;
    }
    bool write(const std::string& text, std::string& why) override {
        std::unique_lock lock(mutex_);
        ++started_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !holding_; });
        const size_t n = written_.size();
        written_.push_back(text);
        if (n < fails_.size() && fails_[n]) {
            why = "the card is full";
            return false;
        }
        return true;
    }
    std::string where() const override { return "held"; }

    void hold(bool on) {
        const std::lock_guard lock(mutex_);
        holding_ = on;
        changed_.notify_all();
    }
    void waitForWrite(int n) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= n; });
    }
    std::vector<std::string> written() {
        const std::lock_guard lock(mutex_);
        return written_;
    }

  private:
    std::vector<bool> fails_;  // by write, in order
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    int started_ = 0;
    std::vector<std::string> written_;
};

// Lends a storage the test keeps to a writer, which owns what it is given.
class Lent final : public eng::SettingsStorage {
  public:
    explicit Lent(eng::SettingsStorage& storage) : storage_(storage) {}
    std::optional<std::string> read(std::string& why) override { return storage_.read(why); }
    bool write(const std::string& text, std::string& why) override {
        return storage_.write(text, why);
    }
    std::string where() const override { return storage_.where(); }

  private:
    eng::SettingsStorage& storage_;
};

// While one save is being written, three more come: only the newest follows it, and the last
// save handed on is on the storage when the writer is gone.
TEST(SettingsWriterTest, SavesWhileOneIsWrittenFoldIntoTheNewest) {
    HeldStorage storage;
    {
        SettingsWriter writer(std::make_unique<Lent>(storage));
        std::string why;
        storage.hold(true);
        EXPECT_TRUE(writer.write("1", why));
        storage.waitForWrite(1);
        for (const char* text : {"2", "3", "4"}) EXPECT_TRUE(writer.write(text, why));
        storage.hold(false);
        writer.settle();
        EXPECT_EQ(storage.written(), (std::vector<std::string>{"1", "4"}));

        // Handed on right before the end: still written.
        writer.write("5", why);
    }
    EXPECT_EQ(storage.written(), (std::vector<std::string>{"1", "4", "5"}));
}

// A failed write is told once per launch, by the game's own thread, whether it is seen after
// a frame or when the run ends.
TEST(SettingsWriterTest, AFailedSaveIsToldOnceOnTheGamesThread) {
    struct Case {
        const char* name;
        std::vector<bool> fails;  // by write
        bool lookAfterEach;       // the host's look after every frame, else only at the end
        size_t told;
    };
    const Case cases[] = {
        {"every save fails", {true, true, true}, true, 1},
        {"the first fails, then they go through", {true, false, false}, true, 1},
        {"the last fails, seen at the end", {false, true}, false, 1},
        {"none fails", {false, false, false}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> told;
        std::vector<std::thread::id> tellers;
        eng::setLogObserver([&](eng::LogPriority, std::string_view tag, std::string_view text) {
            if (tag != "settings" || text.find("cannot save") == std::string_view::npos) return;
            told.emplace_back(text);
            tellers.push_back(std::this_thread::get_id());
        });
        HeldStorage storage(c.fails);
        SettingsWriter writer(std::make_unique<Lent>(storage));
        Settings& s = Settings::instance();
        s.use(&writer);
        // Without a look in between, the first save is held so that the other two fold.
        storage.hold(!c.lookAfterEach);
        for (const char* room : {"garden", "kitchen", "bedroom"}) {
            s.addName("finished", room);
            if (c.lookAfterEach) {
                writer.settle();
                s.checkSaves();
            } else {
                storage.waitForWrite(1);
            }
        }
        storage.hold(false);
        EXPECT_EQ(told.size(), c.lookAfterEach ? c.told : 0u);
        s.settleSaves();  // as the run ends
        s.use(nullptr);
        eng::setLogObserver(nullptr);
        EXPECT_EQ(storage.written().size(), c.fails.size());
        EXPECT_NE(storage.written().back().find("bedroom"), std::string::npos);
        ASSERT_EQ(told.size(), c.told);
        if (c.told == 0) continue;
        EXPECT_EQ(told[0], "cannot save to held (the card is full); playing on without it");
        EXPECT_EQ(tellers[0], std::this_thread::get_id());
    }
}

}  // namespace
