#include "platform/ui/Descriptors.h"

#include <poll.h>

#include <map>
#include <vector>

namespace ui {

namespace {

struct Vigia {
    int fd;
    std::function<void()> ready;
};

std::map<int, Vigia>& Vigias() {
    static std::map<int, Vigia> v;
    return v;
}

}  // namespace

int WatchDescriptor(int fd, std::function<void()> ready) {
    static int proximo = 0;
    Vigias()[++proximo] = {fd, std::move(ready)};
    return proximo;
}

void UnwatchDescriptor(int id) { Vigias().erase(id); }

int PollDescriptors() {
    std::vector<int> ids;
    std::vector<pollfd> fds;
    for (const auto& [id, v] : Vigias()) {
        ids.push_back(id);
        fds.push_back({v.fd, POLLIN, 0});
    }
    if (fds.empty() || ::poll(fds.data(), fds.size(), 0) <= 0) return 0;
    int chamados = 0;
    for (size_t i = 0; i < fds.size(); ++i) {
        if (!(fds[i].revents & POLLIN)) continue;
        // A handler may end watches, its own included.
        const auto it = Vigias().find(ids[i]);
        if (it == Vigias().end()) continue;
        const std::function<void()> ready = it->second.ready;
        ready();
        ++chamados;
    }
    return chamados;
}

}  // namespace ui
