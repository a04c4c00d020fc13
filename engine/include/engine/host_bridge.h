#pragma once
// The game's one door into the host's managed-code layer (Java on Android).
// Implementations: JNI (engine/backends/jni) and the desktop ad simulator.

#include <span>
#include <string>
#include <string_view>

namespace eng {

struct HostReply {
    bool found = false;   // class and method exist; false means nothing was called
    bool isNull = false;  // a string method answered null
    std::string text;     // a string method's reply in UTF-8 (empty for void methods)
};

class HostBridge {
  public:
    virtual ~HostBridge() = default;

    // Looks up the static method `name` with JNI `signature` on `className` (slashes, as
    // "com/x/Y"), calls it with `args` and returns its reply. The return type is read from
    // the signature: "V" or "Ljava/lang/String;". Never throws; a failed lookup leaves no
    // pending managed exception behind.
    virtual HostReply callStatic(std::string_view className, std::string_view name,
                                 std::string_view signature, std::span<const int> args) = 0;
};

// The bridge in force; a bridge that finds nothing when none was installed.
HostBridge& hostBridge();
// Installs `bridge` (not owned); nullptr restores the default.
void setHostBridge(HostBridge* bridge);

}  // namespace eng
