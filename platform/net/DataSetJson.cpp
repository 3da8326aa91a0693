#include "platform/net/DataSetJson.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace net {

namespace {

// Whole numbers go out without a fraction, as the service expects keys and codes.
Json Number(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15) return Json(static_cast<int64_t>(v));
    return Json(v);
}

Json FieldValue(const db::Field& f) {
    const core::Variant v = f.Value();
    switch (f.DataType()) {
        case db::FieldType::String:
        case db::FieldType::Memo:
            return Json(v.IsNull() ? std::string() : f.AsString());
        case db::FieldType::Smallint:
        case db::FieldType::Integer:
            return Json(v.IsNull() ? int64_t{0} : f.AsInteger());
        case db::FieldType::Float:
            return v.IsNull() ? Json(int64_t{0}) : Number(f.AsFloat());
        case db::FieldType::Boolean:
            return Json(!v.IsNull() && f.AsBoolean());
        case db::FieldType::Date:
            if (v.IsNull()) return Json(nullptr);
            return Json(core::text::FormatDateTime("yyyy-mm-dd", f.AsDateTime()));
        case db::FieldType::DateTime:
            if (v.IsNull()) return Json(nullptr);
            return Json(core::text::FormatDateTime("yyyy-mm-dd hh:nn:ss", f.AsDateTime()));
        case db::FieldType::Blob: {
            Json bytes = Json::array();
            if (!v.IsNull())
                for (unsigned char b : v.AsBlob()) bytes.push_back(static_cast<int>(b));
            return bytes;
        }
        default:
            throw core::Exception(fmt::format("Cannot find type for field \"{}\"", f.FieldName()));
    }
}

}  // namespace

Json RowToJson(const db::DataSet& dataSet) {
    if (!dataSet.Active() || dataSet.IsEmpty()) return Json();
    Json row = Json::object();
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const db::Field& f = dataSet.Fields(i);
        row[core::text::LowerCase(f.FieldName())] = FieldValue(f);
    }
    return row;
}

Json RowsToJson(db::DataSet& dataSet) {
    if (!dataSet.Active() || dataSet.IsEmpty()) return Json();
    const db::Bookmark where = dataSet.GetBookmark();
    Json rows = Json::array();
    dataSet.DisableControls();
    try {
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) rows.push_back(RowToJson(dataSet));
    } catch (...) {
        dataSet.GotoBookmark(where);
        dataSet.EnableControls();
        throw;
    }
    dataSet.GotoBookmark(where);
    dataSet.EnableControls();
    return rows;
}

}  // namespace net
