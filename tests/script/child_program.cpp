/*
 * Runs a program as a child process with chosen standard streams, and lets a test read its output,
 * signal it and collect its result. The constructor spawns it and keeps the process id and the
 * read end of the pipe; the other methods work on these two, and a value of -1 means there is
 * none. Output should be drained or the pipe closed before wait() if the child may write more than
 * the pipe holds, as it would otherwise block and never exit.
 */
#include "child_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

ChildProgram::ChildProgram(const std::string& program, const std::vector<std::string>& args,
                           ChildInput in, ChildOutput out, const std::string& errors,
                           const std::string& folder, long fileSizeLimit) {
    int pipeEnds[2] = {-1, -1};
    // Close-on-exec keeps the child from inheriting the original pipe ends; the copy made on its
    // standard output does not carry the flag and stays open.
    if (out == ChildOutput::Pipe && ::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (in == ChildInput::Closed) posix_spawn_file_actions_addclose(&files, STDIN_FILENO);
    if (in == ChildInput::Nothing)
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (in == ChildInput::Folder)
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, folder.c_str(),
                                         O_RDONLY | O_DIRECTORY, 0);
    if (out == ChildOutput::DevFull)
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&files, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

    // The child starts with every signal at its default and none blocked, whatever the test
    // runner set for itself.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    // Exec resets caught signals by itself, but ignored signals and the blocked mask would pass on
    // to the child.
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    // These pointers borrow from program and args, which outlive the spawn; the list must end with
    // a null pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // A child takes the limit it starts with; ours is put back at once.
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    if (fileSizeLimit > 0) {
        rlimit limited = before;
        // Only the soft limit is lowered. The hard one stays, so the old value can be restored
        // without privileges.
        limited.rlim_cur = rlim_t(fileSizeLimit);
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    pid_t pid = -1;
    // posix_spawn returns an error number rather than -1, so only 0 means that pid is valid.
    if (posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), environ) == 0)
        pid_ = pid;
    if (fileSizeLimit > 0) ::setrlimit(RLIMIT_FSIZE, &before);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // While this process held a write end, reading would never reach the end of the output, even
    // after the child had exited.
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    pipe_ = pipeEnds[0];
}

// SIGKILL cannot be caught or ignored, so the wait ends even for a hanging child, and no zombie is
// left.
ChildProgram::~ChildProgram() {
    closePipe();
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        wait();
    }
}

// Blocks until a whole line is there. From "ab\ncd" it returns "ab" and keeps "cd" for the next
// call; text without a final newline stays in buffered_ and yields false at the end.
bool ChildProgram::readLine(std::string& line) {
    for (;;) {
        if (const size_t eol = buffered_.find('\n'); eol != std::string::npos) {
            line = buffered_.substr(0, eol);
            buffered_.erase(0, eol + 1);
            return true;
        }
        char chunk[4096];
        const ssize_t n = pipe_ < 0 ? 0 : ::read(pipe_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffered_.append(chunk, size_t(n));
    }
}

std::vector<std::string> ChildProgram::readToEnd() {
    std::vector<std::string> lines;
    for (std::string line; readLine(line);) lines.push_back(line);
    return lines;
}

void ChildProgram::closePipe() {
    if (pipe_ >= 0) ::close(pipe_);
    pipe_ = -1;
}

void ChildProgram::signal(int number) {
    if (pid_ > 0) ::kill(pid_, number);
}

// WNOWAIT leaves an exited child to be collected, so wait() still gets its status. With WNOHANG,
// si_pid stays 0 while it runs.
bool ChildProgram::running() const {
    siginfo_t info{};
    return pid_ > 0 && ::waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

// Counts bytes not yet read from the pipe, not those in buffered_. It also returns when the child
// ends first.
void ChildProgram::waitUntilPipeHolds(int bytes) {
    int held = 0;
    while (running() && ::ioctl(pipe_, FIONREAD, &held) == 0 && held < bytes)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void ChildProgram::waitUntilDelivered() {
    auto pending = [this] {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        // The masks are hexadecimal, one for the thread and one for the process: all zeros means
        // nothing is pending, while a final 2 is signal 2, SIGINT. Position 7 is just past the
        // label.
        for (std::string line; std::getline(status, line);)
            if ((line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0) &&
                line.find_first_not_of("0", line.find_first_not_of(" \t", 7)) != std::string::npos)
                return true;
        return false;
    };
    while (running() && pending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Gives the exit code, or 1000 plus the signal that ended the child: 1009 for SIGKILL.
int ChildProgram::wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // The system may reuse the id once it is collected, so forgetting it keeps later signals from
    // hitting another process; a second wait() gives -1.
    pid_ = -1;
    if (WIFSIGNALED(status)) return 1000 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
