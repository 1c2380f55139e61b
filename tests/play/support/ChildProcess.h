#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// Another program, spoken to in lines over its standard input and output. It is killed if it outlives this object.
class ChildProcess {
public:
    /// The program is looked up on the PATH unless it has a slash.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The full path of one of this build's programs.
    static std::string Sibling(const std::string& program);

    void WriteLine(const std::string& line);
    /// None once it has closed its output.
    std::optional<std::string> ReadLine();
    /// Ends its input and waits for its exit code; 128 plus the number of a signal that ended it.
    int Finish();
    void Signal(int number) const;

private:
    pid_t _pid = 0;
    FILE* _input = nullptr;
    FILE* _output = nullptr;
    std::optional<int> _exitCode;
};
