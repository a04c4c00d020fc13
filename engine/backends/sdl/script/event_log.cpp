/*
 * Writes a run's events as one JSON object per line, each starting with the game time and an event
 * name. Observers set by attach() on the audio engine, the director, the log and the ad host all
 * end in write(), some by way of audio() or end(). They hold this object's address, so detach()
 * has to clear them while the object still lives.
 */
#include "script/event_log.h"

#include <cmath>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "simulated_ad_host.h"

namespace eng::script {

using Json = nlohmann::ordered_json;

void EventLog::attach(SimulatedAdHost& ads) {
    // Kept for detach(), so the ad host must outlive the attachment.
    ads_ = &ads;
    attached_ = true;
    AudioEngine::instance().setObserver([this](const AudioEvent& e) { audio(e); });
    Director& d = Director::instance();
    d.onSceneChange = [this](const std::string& screen) { write("scene", {{"screen", screen}}); };
    d.onLoopPause = [this](bool paused) { write(paused ? "loop_pause" : "loop_resume"); };
    d.onEnd = [this] { end(); };
    setLogObserver([this](LogPriority, std::string_view tag, std::string_view text) {
        write("log", {{"tag", tag}, {"text", text}});
    });
    ads.setCallObserver([this](const AdCall& call) {
        Json fields{{"call", call.method}};
        // A call without arguments gets no "args" key at all.
        if (!call.args.empty()) fields["args"] = call.args;
        write("ad", std::move(fields));
    });
}

void EventLog::detach() {
    // A second call does nothing, so observers set by others in the meantime stay in place.
    if (!attached_) return;
    attached_ = false;
    AudioEngine::instance().setObserver(nullptr);
    Director& d = Director::instance();
    d.onSceneChange = nullptr;
    d.onLoopPause = nullptr;
    d.onEnd = nullptr;
    setLogObserver(nullptr);
    ads_->setCallObserver(nullptr);
}

void EventLog::write(std::string_view ev, Json fields) {
    // Game time is a sum of frame steps; the microsecond hides the sum's rounding noise.
    const double t = std::round(Director::instance().time() * 1e6) / 1e6;
    // ordered_json keeps insertion order, so t and ev lead the line; a time summed to
    // 0.30000000000000004 appears as 0.3. A field named t or ev would replace the value set here.
    Json line{{"t", t}, {"ev", ev}};
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    out_ << line.dump() << '\n';
    out_.flush();  // a run that dies still leaves what happened before
}

void EventLog::end() {
    // Later calls write nothing, and attach() does not reset the flag.
    if (ended_) return;
    ended_ = true;
    write("end");
}

void EventLog::audio(const AudioEvent& e) {
    using Kind = AudioEvent::Kind;
    switch (e.kind) {
        case Kind::Effect:
            // Pause, resume and stop lines carry only an id, so this line is what ties an id to
            // its file.
            write("sound", {{"file", e.file}, {"loop", e.loop}, {"id", e.id}});
            break;
        case Kind::Pause:
            write("sound_pause", {{"id", e.id}});
            break;
        case Kind::Resume:
            write("sound_resume", {{"id", e.id}});
            break;
        case Kind::Stop:
            write("sound_stop", {{"id", e.id}});
            break;
        case Kind::PauseAll:
            write("sound_pause_all");
            break;
        case Kind::ResumeAll:
            write("sound_resume_all");
            break;
        case Kind::StopAll:
            write("sound_stop_all");
            break;
        case Kind::Music:
            write("music", {{"file", e.file}, {"loop", e.loop}});
            break;
        case Kind::MusicStop:
            write("music_stop");
            break;
        case Kind::MusicVolume:
            write("music_volume", {{"value", e.value}});
            break;
        case Kind::MusicPause:
            write("music_pause");
            break;
        case Kind::MusicResume:
            write("music_resume");
            break;
    }
}

}  // namespace eng::script
