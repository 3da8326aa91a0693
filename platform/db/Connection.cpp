#include "platform/db/Connection.h"

#include "platform/core/Errors.h"

namespace db {

namespace {
Driver& InstalledDriver() {
    static Driver driver;
    return driver;
}
}  // namespace

void RegisterDriver(Driver driver) { InstalledDriver() = std::move(driver); }

std::unique_ptr<Connection> OpenConnection(const core::StringList& params) {
    if (!InstalledDriver()) throw core::DatabaseError(12154, "ORA-12154: TNS:could not resolve the connect identifier specified");
    return InstalledDriver()(params);
}

const char* FieldTypeName(FieldType t) {
    switch (t) {
        case FieldType::Unknown: return "ftUnknown";
        case FieldType::String: return "ftString";
        case FieldType::Smallint: return "ftSmallint";
        case FieldType::Integer: return "ftInteger";
        case FieldType::Float: return "ftFloat";
        case FieldType::Boolean: return "ftBoolean";
        case FieldType::Date: return "ftDate";
        case FieldType::DateTime: return "ftDateTime";
        case FieldType::Blob: return "ftBlob";
        case FieldType::Memo: return "ftMemo";
    }
    return "ftUnknown";
}

}  // namespace db
