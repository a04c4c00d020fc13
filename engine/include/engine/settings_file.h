#pragma once
// Settings kept in "settings.json" in one folder, made when first needed. A change is written to
// a temporary file beside it, flushed to the disk and then renamed over the old one, so a crash
// or a power cut leaves either the old settings or the new ones, never half a file.

#include <string>

#include "engine/settings.h"

namespace eng {

class SettingsFile final : public SettingsStorage {
  public:
    explicit SettingsFile(std::string folder);

    std::optional<std::string> read(std::string& why) override;
    bool write(const std::string& text, std::string& why) override;
    std::string where() const override { return path_; }

    // Where a change is written before it replaces the file.
    std::string temporaryPath() const { return path_ + ".tmp"; }

  private:
    std::string folder_;
    std::string path_;
};

}  // namespace eng
