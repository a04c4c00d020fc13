#pragma once
// Every observable event of a run as one JSON object a line: {"t": game seconds (to the
// microsecond), "ev": kind, ...}. Kinds: start (the program and its version, the first line),
// sound, sound_pause, sound_resume, sound_stop, sound_pause_all, sound_resume_all,
// sound_stop_all, music, music_stop, music_volume, music_pause, music_resume, mute, ad, scene,
// loop_pause, loop_resume, log, end (with "reason" when a signal stopped the run, e.g.
// "SIGTERM"). Each line goes out whole or not at all (a line cut short by a full disk is
// taken back), and the first line that cannot be written is the last tried.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
struct AudioEvent;
}  // namespace eng

namespace eng::script {

class EventLog {
  public:
    // Writes to the open file `fd` (standard output, a pipe, a file), which stays the caller's.
    explicit EventLog(int fd) : fd_(fd) {}
    ~EventLog() { detach(); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Observes the audio engine, the director and the engine's log.
    void attach();
    void detach();

    void write(std::string_view ev, nlohmann::ordered_json fields = {});
    // A call the game made to the ad service.
    void adCall(std::string_view method, const std::vector<int>& args);
    // The last line; written once, whether the game ended or the run stopped (`reason` says
    // why it stopped when the game did not end by itself).
    void end(std::string_view reason = {});
    // False once a line could not be written (a full disk, a closed pipe).
    bool written() const { return error_ == 0; }
    // Why that line could not be written, in the system's words; "" while all were.
    std::string failure() const;

  private:
    void audio(const AudioEvent& e);

    int fd_;
    bool attached_ = false;
    bool ended_ = false;
    int error_ = 0;  // errno of the failed line
};

}  // namespace eng::script
