/*
 * Plays a list of commands as touches, keys and host actions spread over frames. The caller asks
 * beforeFrame() ahead of each frame; that call works through commands until one needs a frame to
 * pass, then returns true. A command goes through begin(), one during() per frame it lasts, then
 * end(), and next_ and frame_ remember the place between calls. Quitting or a failed output sets
 * finished_, which ends the loop for good.
 */
#include "script/script_player.h"

#include <cmath>
#include <filesystem>

#include "engine/director.h"
#include "engine/scene_dump.h"
#include "engine/whole_file.h"

namespace eng::script {

// Rounds to the nearest whole frame, so a quotient of 59.9999 gives 60 and not 59. A time under
// half a frame gives 0, and the command then begins and ends within one beforeFrame() call.
int framesOf(const Command& command) {
    switch (command.kind) {
        case CommandKind::Wait:
            return int(std::lround(command.args[0] / kFrameSeconds));
        case CommandKind::Drag:
            return int(std::lround(command.args[4] / kFrameSeconds));
        case CommandKind::Tap:
            return 1;
        default:
            return 0;
    }
}

namespace {

// A dump or shot may name a folder that is not there yet.
void makeFolderFor(const std::string& file) {
    // The error code keeps a failure here from throwing; the write that follows reports it
    // instead. A bare file name has an empty parent and needs no folder.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
}

// "" when written, else why not.
std::string writeDump(const std::string& file) {
    makeFolderFor(file);
    return writeWholeFile(file, dumpRunningScene().dump(2) + '\n');
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<Command> commands, ScriptActions& actions,
                           std::string source)
    : commands_(std::move(commands)), actions_(actions), source_(std::move(source)) {}

bool ScriptPlayer::beforeFrame() {
    while (!finished_) {
        if (next_ >= commands_.size()) {
            finished_ = true;
            break;
        }
        const Command& c = commands_[next_];
        if (frame_ < 0) {
            begin(c);
            frame_ = 0;
            // Quit or a failed output ends the script here, before end() or the next command can
            // run.
            if (finished_) break;
        }
        const int frames = framesOf(c);
        // A tap has one frame: the first call sends Began and returns true, the next finds 1 < 1
        // false, sends Ended and goes straight on to the following command.
        if (frame_ < frames) {
            during(c, frame_, frames);
            ++frame_;
            return true;
        }
        end(c);
        ++next_;
        frame_ = -1;
    }
    return false;
}

void ScriptPlayer::begin(const Command& c) {
    const auto& a = c.args;
    switch (c.kind) {
        case CommandKind::Down:
        case CommandKind::Drag:
        case CommandKind::Tap:
            touch(TouchPhase::Began, a[0], a[1]);
            break;
        case CommandKind::Move:
            touch(TouchPhase::Moved, a[0], a[1]);
            break;
        case CommandKind::Up:
            touch(TouchPhase::Ended, a[0], a[1]);
            break;
        case CommandKind::KeyBack:
            actions_.input(KeyEvent{KeyCode::Back});
            break;
        case CommandKind::Background:
            actions_.background();
            break;
        case CommandKind::Foreground:
            actions_.foreground();
            break;
        case CommandKind::Banner:
            actions_.setBannerHeight(c.pixels);
            break;
        case CommandKind::Dump:
            if (const std::string why = writeDump(c.file); !why.empty())
                fail(c, "cannot write the dump " + c.file + " (" + why + ")");
            break;
        case CommandKind::Shot:
            makeFolderFor(c.file);
            if (const std::string why = actions_.shot(c.file); !why.empty())
                fail(c, "cannot write the shot " + c.file + " (" + why + ")");
            break;
        case CommandKind::Quit:
            actions_.quit();
            finished_ = true;
            break;
        case CommandKind::Wait:
            break;
    }
}

void ScriptPlayer::during(const Command& c, int frame, int frames) {
    if (c.kind != CommandKind::Drag) return;
    const auto& a = c.args;
    // Counting from frame + 1 makes the last step land on the target: 4 frames give 0.25, 0.5,
    // 0.75 and 1. The caller guarantees frame < frames, so the divisor is at least 1.
    const float f = float(frame + 1) / float(frames);
    touch(TouchPhase::Moved, a[0] + (a[2] - a[0]) * f, a[1] + (a[3] - a[1]) * f);
}

void ScriptPlayer::end(const Command& c) {
    const auto& a = c.args;
    if (c.kind == CommandKind::Tap) touch(TouchPhase::Ended, a[0], a[1]);
    if (c.kind == CommandKind::Drag) touch(TouchPhase::Ended, a[2], a[3]);
}

void ScriptPlayer::touch(TouchPhase phase, float x, float y) {
    // Input events carry view coordinates; the Director turns them back into design units when it
    // handles the queue.
    const Vec2 view = Director::instance().convertToView({x, y});
    actions_.input(TouchEvent{phase, view.x, view.y});
}

void ScriptPlayer::fail(const Command& c, const std::string& what) {
    std::string where = source_.empty() ? "" : source_ + ":";
    if (c.line > 0) where += std::to_string(c.line) + ":";
    failure_ = where.empty() ? what : where + " " + what;
    // The first output that fails ends the script: what follows would only fail the same way
    // or play on for nothing.
    finished_ = true;
}

}  // namespace eng::script
