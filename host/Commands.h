#pragma once
#include <functional>
#include <string>
#include <vector>

namespace host {

// One sub-command of orvex-host; returns the process exit code.
using CommandFn = std::function<int(const std::vector<std::string>& args)>;

struct Command {
    std::string name;
    std::string usage;  // one line, shown by orvex-host without arguments
    CommandFn run;
};

// Commands register themselves from their own source files.
struct CommandRegistrar {
    CommandRegistrar(std::string name, std::string usage, CommandFn fn);
};

const std::vector<Command>& Commands();

// A one-line error on stderr; returns the exit code to use.
int Fail(const std::string& message, int code = 1);

}  // namespace host
