#pragma once
#include <string>

#include "platform/db/Params.h"

namespace db {

class Database;

// The toolkit's TStoredProc: a server procedure called with named in and out parameters.
class StoredProc {
public:
    StoredProc() = default;

    const char* ClassName() const { return "TStoredProc"; }
    bool InheritsFrom(const char* name) const;
    const std::string& Name() const { return name_; }
    void SetName(const std::string& v) { name_ = v; }

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& alias) { databaseName_ = alias; }
    const std::string& StoredProcName() const { return procName_; }
    void SetStoredProcName(const std::string& name) { procName_ = name; prepared_ = false; }

    Params& GetParams() { return params_; }
    Param& ParamByName(const std::string& name) { return params_.ParamByName(name); }
    int ParamCount() const { return params_.Count(); }

    void Prepare();
    void Unprepare() { prepared_ = false; }
    bool Prepared() const { return prepared_; }
    // Runs "BEGIN name(P => :P, ...); END;" (a Result parameter: ":R := name(...)") and
    // reads the output parameters back.
    void ExecProc();
    // The block ExecProc sends.
    std::string CallText() const;

private:
    std::string name_, databaseName_, procName_;
    Params params_;
    bool prepared_ = false;
};

}  // namespace db
