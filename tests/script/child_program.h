#pragma once
// A program run as a process of its own, its standard input, output and error set up as a
// test needs them; for what only a real process shows (a closed input, a full device, a
// broken pipe, signals, the exit status).

#include <sys/types.h>

#include <string>
#include <vector>

enum class ChildInput { Nothing, Closed, Folder };  // /dev/null, no descriptor, a folder
enum class ChildOutput { DevFull, Pipe };           // standard output

class ChildProgram {
  public:
    // Starts `program` with `args`; its standard error goes to the file `errors`. `folder`
    // is the standard input for ChildInput::Folder. A `fileSizeLimit` (bytes) stops every
    // file it writes from growing past it, as a full disk would.
    ChildProgram(const std::string& program, const std::vector<std::string>& args, ChildInput in,
                 ChildOutput out, const std::string& errors, const std::string& folder = "",
                 long fileSizeLimit = 0);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool started() const { return pid_ > 0; }
    // The next line it wrote to the pipe, without its newline; false at the end of the output.
    bool readLine(std::string& line);
    // Every line still to come, until it closes its output.
    std::vector<std::string> readToEnd();
    // Closes our end of the pipe, as `head -1` does once it has its line.
    void closePipe();
    void signal(int number);
    // Waits until at least `bytes` wait unread in the pipe, or the process has ended.
    void waitUntilPipeHolds(int bytes);
    // Waits until a signal sent has reached the process (is no longer pending), or the process
    // has ended.
    void waitUntilDelivered();
    // Waits for the end: the exit status, or 1000 + the number of the signal that killed it.
    int wait();

  private:
    bool running() const;

    pid_t pid_ = -1;
    int pipe_ = -1;
    std::string buffered_;
};
