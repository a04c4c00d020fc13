#pragma once
// Asset lookup by name under one root, with a record of every request so that a strict run
// can fail on anything missing.

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class FileUtils {
  public:
    static FileUtils& instance();

    void setAssetRoot(std::string root);
    const std::string& assetRoot() const { return root_; }
    // Full path of an asset name (the name itself when it is already absolute).
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const;

    // Records a request; returns whether the file exists. A missing file is reported once.
    bool request(std::string_view name);
    const std::set<std::string>& requested() const { return requested_; }
    const std::set<std::string>& missing() const { return missing_; }
    void clearRecord();

    // Called once for each missing asset (the strict check of tests and the program).
    void setMissingObserver(std::function<void(const std::string&)> observer);
    // Called once for each asset found, when it is first asked for (so that a strict check
    // can try to decode it).
    void setFoundObserver(std::function<void(const std::string&)> observer);

  private:
    std::string root_ = ".";
    std::set<std::string> requested_;
    std::set<std::string> missing_;
    std::function<void(const std::string&)> onMissing_;
    std::function<void(const std::string&)> onFound_;
};

}  // namespace eng
