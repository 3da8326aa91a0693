#pragma once
// A lock asked for without waiting (FOR UPDATE NOWAIT) is refused with ORA-00054 either because
// another session holds what it asks for or, on SQLite, which writes one transaction at a time,
// because another program's unrelated transaction keeps the database busy: the server's message
// then goes on with what it adds below.
#include <string_view>

namespace db {

inline constexpr std::string_view kBusyByAnotherProgram = ": another program ";

// The refusal says that another session holds what was asked for.
inline bool HeldByAnotherSession(int code, std::string_view serverMessage) {
    return code == 54 && serverMessage.find(kBusyByAnotherProgram) == std::string_view::npos;
}

}  // namespace db
