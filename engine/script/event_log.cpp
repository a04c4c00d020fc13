/*
 * Turns what the audio engine, the director and the engine's log report into JSON lines on one
 * file descriptor. attach() installs callbacks that all lead to write(), which stamps the game
 * time, adds the event's fields and sends the line out at once. Audio events first pass through a
 * table that picks their name and fields. A failed write sets error_, and from then on write()
 * returns without doing anything.
 */
#include "script/event_log.h"

#include <unistd.h>

#include <cmath>
#include <iterator>
#include <system_error>
#include <tuple>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/whole_file.h"

namespace eng::script {

using Json = nlohmann::ordered_json;

// The callbacks capture this, so the log has to stay at its address while attached and detach
// before it dies; the destructor does so.
void EventLog::attach() {
    attached_ = true;
    AudioEngine::instance().setObserver([this](const AudioEvent& e) { audio(e); });
    Director& d = Director::instance();
    d.onSceneChange = [this](const std::string& screen) { write("scene", {{"screen", screen}}); };
    d.onLoopPause = [this](bool paused) { write(paused ? "loop_pause" : "loop_resume"); };
    d.onEnd = [this] { end(); };
    setLogObserver([this](LogPriority, std::string_view tag, std::string_view text) {
        write("log", {{"tag", tag}, {"text", text}});
    });
}

// Without the attached_ check, destroying a log that was never attached would clear callbacks that
// someone else had installed.
void EventLog::detach() {
    if (!attached_) return;
    attached_ = false;
    AudioEngine::instance().setObserver(nullptr);
    Director& d = Director::instance();
    d.onSceneChange = nullptr;
    d.onLoopPause = nullptr;
    d.onEnd = nullptr;
    setLogObserver(nullptr);
}

void EventLog::adCall(std::string_view method, const std::vector<int>& args) {
    Json fields{{"call", method}};
    if (!args.empty()) fields["args"] = args;
    write("ad", std::move(fields));
}

// Fields are copied after t and ev, and the ordered JSON keeps that order in the line. A field
// named t or ev would replace the stamped value. The default null fields add nothing.
void EventLog::write(std::string_view ev, Json fields) {
    if (error_) return;  // one failed line ends the log: no half-told story after it
    // Game time is a sum of frame steps; the microsecond hides the sum's rounding noise.
    const double t = std::round(Director::instance().time() * 1e6) / 1e6;
    // A time summed to 0.30000000000000004, for example, is written as 0.3.
    Json line{{"t", t}, {"ev", ev}};
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    std::string text = line.dump();
    text += '\n';
    // Straight to the file, so a run that dies still leaves what happened before.
    const off_t start = ::lseek(fd_, 0, SEEK_CUR);  // -1 for a pipe, where lines go whole
    if (const int error = writeAll(fd_, text)) {
        error_ = error;
        // Cuts the file back to where this line began: if it started at byte 500 and 30 bytes went
        // out, the length returns to 500. The result is ignored because error_ already holds the
        // reason to report.
        if (start >= 0) std::ignore = ::ftruncate(fd_, start);
    }
}

// The first call wins: ended_ is set before writing, so a later call with another reason adds no
// second end line.
void EventLog::end(std::string_view reason) {
    if (ended_) return;
    ended_ = true;
    write("end", reason.empty() ? Json::object() : Json{{"reason", reason}});
}

std::string EventLog::failure() const {
    return error_ ? std::generic_category().message(error_) : "";
}

void EventLog::audio(const AudioEvent& e) {
    // One bit per optional field, so a row can combine them: File | Loop | Id is 7.
    enum Fields { None = 0, File = 1, Loop = 2, Id = 4, Value = 8, On = 16 };
    struct Row {
        AudioEvent::Kind kind;
        const char* ev;
        int fields;
    };
    using Kind = AudioEvent::Kind;
    static constexpr Row kRows[] = {
        {Kind::Effect, "sound", File | Loop | Id},
        {Kind::Pause, "sound_pause", Id},
        {Kind::Resume, "sound_resume", Id},
        {Kind::Stop, "sound_stop", Id},
        {Kind::PauseAll, "sound_pause_all", None},
        {Kind::ResumeAll, "sound_resume_all", None},
        {Kind::StopAll, "sound_stop_all", None},
        {Kind::Music, "music", File | Loop},
        {Kind::MusicStop, "music_stop", None},
        {Kind::MusicVolume, "music_volume", Value},
        {Kind::MusicPause, "music_pause", None},
        {Kind::MusicResume, "music_resume", None},
        {Kind::Mute, "mute", On},
    };
    // The row is found by using the kind as an index, so the table needs one row per kind in enum
    // order. These two checks stop the build when a kind is added or moved without its row.
    static_assert(std::size(kRows) == size_t(Kind::Mute) + 1);
    static_assert([] {
        for (size_t i = 0; i < std::size(kRows); ++i)
            if (size_t(kRows[i].kind) != i) return false;
        return true;
    }());
    const Row& row = kRows[size_t(e.kind)];
    Json fields = Json::object();
    if (row.fields & File) fields["file"] = e.file;
    if (row.fields & Loop) fields["loop"] = e.loop;
    if (row.fields & Id) fields["id"] = e.id;
    if (row.fields & Value) fields["value"] = e.value;
    // Mute carries its state in value: 0 becomes false, anything else true.
    if (row.fields & On) fields["on"] = e.value != 0;
    write(row.ev, std::move(fields));
}

}  // namespace eng::script
