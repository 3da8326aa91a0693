#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/db/DataSet.h"
#include "platform/db/Params.h"

namespace db {

class Database;

// The toolkit's TQuery: SQL lines with parameters, run on the database behind an alias.
class Query : public DataSet {
public:
    Query();
    ~Query() override;

    const char* ClassName() const override { return "TQuery"; }
    bool InheritsFrom(const char* name) const override;

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& alias);
    // The database the alias resolves to in the current alias table.
    Database& GetDatabase() const;

    // The statement. Change it through SQL() and the query closes and its parameters are
    // read again (values of same-named parameters kept) at the next use; or use SetSQL.
    core::StringList& SQL();
    const core::StringList& SQL() const { return sql_; }
    void SetSQL(const core::StringList& lines);
    void SetSQLText(const std::string& text);  // lines split on line breaks

    Params& GetParams();
    Param& ParamByName(const std::string& name);
    int ParamCount();
    bool ParamCheck() const { return paramCheck_; }
    void SetParamCheck(bool v) { paramCheck_ = v; }

    void Prepare();
    void Unprepare() { prepared_ = false; }
    bool Prepared() const { return prepared_; }
    void ExecSQL();
    // Runs the statement as Open does and hands back what it read, the query left closed:
    // for a caller that shows parts of one read through OpenOn instead of a statement each.
    ResultSet Read();
    // Opens on rows read by Read (all of them or a part) instead of running the statement.
    void OpenOn(ResultSet rows);
    int64_t RowsAffected() const { return rowsAffected_; }
    bool UniDirectional() const { return uniDirectional_; }
    void SetUniDirectional(bool v) { uniDirectional_ = v; }
    bool RequestLive() const { return requestLive_; }
    void SetRequestLive(bool v) { requestLive_ = v; }
    void Refresh() override;

    // Master-detail: unbound parameters take the values of the master's fields of the
    // same name, and the query reopens when the master moves.
    DataSource* GetDataSource() const;
    void SetDataSource(DataSource* source);

    bool CanModify() const override;

protected:
    void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<core::Variant>>& rows) override;
    void InternalClose() override;
    void InternalApplyRow(UpdateKind kind) override;
    bool DefinitionChanged() const override;
    bool WritesThrough() const override { return true; }

private:
    class MasterLink;
    friend class MasterLink;
    void SyncSql();
    std::vector<bool> SetParamsFromMaster();  // which parameters the master filled
    ResultSet Run(bool wantRows, bool attach = true);
    void MasterChanged();

    std::string databaseName_;
    core::StringList sql_;
    core::StringList parsedFrom_;
    bool parsedValid_ = false;
    ParsedSql parsed_;
    Params params_;
    bool paramCheck_ = true;
    bool prepared_ = false;
    bool uniDirectional_ = false;
    bool requestLive_ = false;
    int64_t rowsAffected_ = -1;
    std::unique_ptr<ResultSet> given_;  // what the next open shows (OpenOn)
    Database* openedOn_ = nullptr;
    std::unique_ptr<MasterLink> master_;
};

}  // namespace db
