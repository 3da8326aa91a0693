#include <cstdlib>
#include <sys/stat.h>

#include <iostream>

#include "host/Commands.h"
#include "platform/os/Os.h"

namespace host {

namespace {
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}
}  // namespace

CommandRegistrar::CommandRegistrar(std::string name, std::string usage, CommandFn fn) {
    Registry().push_back(Command{std::move(name), std::move(usage), std::move(fn)});
}

const std::vector<Command>& Commands() { return Registry(); }

int Fail(const std::string& message, int code) {
    std::cerr << "orvex-host: " << message << "\n";
    return code;
}

bool LoginPassword(bool passwordGiven, std::string& password, std::string& error) {
    if (!passwordGiven) {
        const char* env = std::getenv("ORVEX_PASSWORD");
        if (!env || !*env) {
            error = "--user needs its password (--password P, --password - for standard input, or ORVEX_PASSWORD)";
            return false;
        }
        password = env;
        return true;
    }
    if (password != "-") return true;
    if (!std::getline(std::cin, password)) password.clear();
    if (!password.empty() && password.back() == '\r') password.pop_back();
    if (password.empty()) {
        error = "--password -: no password on standard input";
        return false;
    }
    return true;
}

}  // namespace host

namespace {
void Usage(std::ostream& out) {
    out << "usage:\n";
    for (const auto& c : host::Commands()) out << "  orvex-host " << c.usage << "\n";
}
}  // namespace

int main(int argc, char** argv) {
    os::UseHugePagesForHeap();
    // Bank files, returns and printed slips hold payers' data: whatever a command writes is
    // its owner's only, as the rest of DATA_DIR.
    ::umask(077);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        Usage(std::cerr);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        Usage(std::cout);
        return 0;
    }
    for (const auto& c : host::Commands()) {
        if (c.name == args[0]) {
            try {
                return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
            } catch (const std::exception& e) {
                return host::Fail(e.what());
            }
        }
    }
    return host::Fail("unknown command '" + args[0] + "' (run without arguments for the list)", 2);
}
