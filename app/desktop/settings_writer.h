#pragma once
// Settings written on a thread of their own, so that a save (flushed to the disk: some
// milliseconds, more on a slow card) never holds up a frame, such as a finished room's cheer.
// Saves that come while one is being written fold into the newest, so an older text is never
// written after a newer one; whatever is still waiting is written before the writer goes.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/settings.h"

namespace desktop {

class SettingsWriter final : public eng::SettingsStorage {
  public:
    explicit SettingsWriter(std::unique_ptr<eng::SettingsStorage> storage);
    ~SettingsWriter() override;
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    std::optional<std::string> read(std::string& why) override;
    // Hands the text to the writer's thread; a failure comes later, from takeLateFailure().
    bool write(const std::string& text, std::string& why) override;
    std::string where() const override { return storage_->where(); }
    void settle() override;
    std::optional<std::string> takeLateFailure() override;

  private:
    void run();

    const std::unique_ptr<eng::SettingsStorage> storage_;
    std::mutex mutex_;
    std::condition_variable handed_;  // a text is waiting, or the writer is to end
    std::condition_variable idle_;    // nothing waiting and nothing being written
    std::optional<std::string> waiting_;
    bool writing_ = false;
    bool ending_ = false;
    std::optional<std::string> failure_;  // the first since the last look
    std::thread thread_;                  // last: starts once everything above is in place
};

}  // namespace desktop
