// The settings file on any bytes: taken or ignored, never a crash, and whatever is taken is
// written back as text that reads again to the very same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/settings.h"

namespace {

class Stored final : public eng::SettingsStorage {
  public:
    std::string text;
    std::optional<std::string> read(std::string&) override { return text; }
    bool write(const std::string& t, std::string&) override {
        text = t;
        return true;
    }
    std::string where() const override { return "fuzz"; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Stored stored;
    stored.text.assign(reinterpret_cast<const char*>(data), size);
    eng::Settings& settings = eng::Settings::instance();
    settings.use(&stored);
    const std::string taken = settings.text();
    Stored again;
    again.text = taken;
    settings.use(&again);
    if (settings.text() != taken) std::abort();
    settings.use(nullptr);
    return 0;
}
