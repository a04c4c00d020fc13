/*
 * Puts a one-text slot in front of a slower storage: write() leaves the newest text in waiting_,
 * and run(), on its own thread, takes it out and stores it. mutex_ guards the slot, the flags and
 * the failure, but is free during the storage call, so write() need not wait for it.
 */
#include "app/desktop/settings_writer.h"

#include <utility>

namespace desktop {

SettingsWriter::SettingsWriter(std::unique_ptr<eng::SettingsStorage> storage)
    : storage_(std::move(storage)), thread_([this] { run(); }) {}

SettingsWriter::~SettingsWriter() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        handed_.notify_one();
    }
    // The lock is released before this, since run() must take it to see ending_ and return.
    thread_.join();
}

std::optional<std::string> SettingsWriter::read(std::string& why) {
    settle();  // never read a file half-way through its replacement
    return storage_->read(why);
}

bool SettingsWriter::write(const std::string& text, std::string&) {
    const std::lock_guard lock(mutex_);
    waiting_ = text;
    handed_.notify_one();
    return true;
}

void SettingsWriter::settle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<std::string> SettingsWriter::takeLateFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void SettingsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        handed_.wait(lock, [this] { return waiting_ || ending_; });
        if (!waiting_) return;  // ending, and everything is written
        const std::string text = std::move(*waiting_);
        waiting_.reset();
        // Set before unlocking, or settle() would take the emptied slot for idle.
        writing_ = true;
        lock.unlock();
        std::string why;
        const bool written = storage_->write(text, why);
        lock.lock();
        writing_ = false;
        if (!written && !failure_) failure_ = why;
        if (!waiting_) idle_.notify_all();
    }
}

}  // namespace desktop
