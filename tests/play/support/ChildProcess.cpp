/*
 * Starts a program with its standard input and output joined to two pipes, and talks to it line by
 * line. Finish closes the input, waits for the exit and keeps the code, and from then on WriteLine
 * and Signal do nothing.
 */
#include "play/support/ChildProcess.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int SIGNALLED = 128;

struct Pipe {
    Pipe() {
        // The flag keeps the child from inheriting the parent's ends, while the copies made by
        // dup2 stay open in it. Otherwise the child would hold a writer to its own input and never
        // see it end.
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    }
    int Reader() const { return ends[0]; }
    int Writer() const { return ends[1]; }

    std::array<int, 2> ends{};
};

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    // A child that has died should fail the test with a message, not end it with a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<char*> arguments;
    for (const std::string& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);

    const Pipe input;
    const Pipe output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.Reader(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Writer(), STDOUT_FILENO);
    const int error = posix_spawnp(&_pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input.Reader());
    // If the parent kept this writer, ReadLine would never reach the end of the output after the
    // child has gone.
    close(output.Writer());
    if (error != 0) throw std::runtime_error("cannot run " + command.front());
    _input = fdopen(input.Writer(), "w");
    _output = fdopen(output.Reader(), "r");
}

ChildProcess::~ChildProcess() {
    // Killing comes first, so that the wait in Finish cannot hang on a child that ignores the end
    // of its input.
    Signal(SIGKILL);
    Finish();
    std::fclose(_output);
}

std::string ChildProcess::Sibling(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

void ChildProcess::WriteLine(const std::string& line) {
    if (_exitCode) return;
    std::fprintf(_input, "%s\n", line.c_str());
    std::fflush(_input);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int letter = std::fgetc(_output); letter != '\n'; letter = std::fgetc(_output)) {
        if (letter == EOF) return std::nullopt;
        line += static_cast<char>(letter);
    }
    return line;
}

int ChildProcess::Finish() {
    if (!_exitCode) {
        std::fclose(_input);
        int status = 0;
        waitpid(_pid, &status, 0);
        // A child ended by SIGKILL, which is signal 9, gives 128 + 9 = 137.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status);
    }
    return *_exitCode;
}

void ChildProcess::Signal(int number) const {
    // Once the child has been waited for, the system may give its number to another process, which
    // must not get the signal.
    if (!_exitCode) kill(_pid, number);
}
