#include "platform/db/StoredProc.h"

#include "platform/db/DataSet.h"

#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"

namespace db {

bool StoredProc::InheritsFrom(const char* name) const {
    std::string_view n(name);
    return core::text::SameText(n, "TStoredProc") || core::text::SameText(n, "TDBDataSet") ||
           core::text::SameText(n, "TBDEDataSet") || core::text::SameText(n, "TDataSet") ||
           core::text::SameText(n, "TComponent") || core::text::SameText(n, "TPersistent") ||
           core::text::SameText(n, "TObject");
}

void StoredProc::Prepare() {
    if (core::text::Trim(procName_).empty()) throw EDatabaseError("Stored procedure name missing");
    prepared_ = true;
}

std::string StoredProc::CallText() const {
    std::string call = "BEGIN ";
    for (int i = 0; i < params_.Count(); ++i) {
        if (params_[i].ParamType() == ParamDirection::Result) {
            call += ":\"" + params_[i].Name() + "\" := ";
            break;
        }
    }
    call += core::text::Trim(procName_);
    std::string args;
    for (int i = 0; i < params_.Count(); ++i) {
        const Param& p = params_[i];
        if (p.ParamType() == ParamDirection::Result) continue;
        if (!args.empty()) args += ", ";
        args += p.Name() + " => :\"" + p.Name() + "\"";
    }
    if (!args.empty()) call += "(" + args + ")";
    call += "; END;";
    return call;
}

void StoredProc::ExecProc() {
    if (!prepared_) Prepare();
    Database& database = AliasTable::Current().Resolve(databaseName_);
    ParsedSql parsed = ParseSql(CallText());
    BindList binds = MakeBinds(parsed, params_);
    OwnWrite(database, [&] { database.GetConnection().Execute(parsed.text, binds); });
    ReadBackBinds(parsed, binds, params_);
}

}  // namespace db
