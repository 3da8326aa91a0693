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

// The password of --user, kept out of the process's arguments (which every local user reads):
// "--password -" takes it from the first line of standard input, and without --password it
// comes from ORVEX_PASSWORD. False, with the error, when there is none.
bool LoginPassword(bool passwordGiven, std::string& password, std::string& error);

}  // namespace host
