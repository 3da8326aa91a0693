#pragma once
// A dataset's rows as JSON objects keyed by the lower-case column names, in column order,
// with the value rules of the webhook documents.
#include "platform/net/Json.h"

namespace db {
class DataSet;
}

namespace net {

// The current row as an object; null when the dataset has no row. A column of a type
// without a JSON rule raises core::Exception("Cannot find type for field \"NAME\"").
Json RowToJson(const db::DataSet& dataSet);
// Every row from the first as an array of such objects; the dataset returns to the row it
// was on. Null when the dataset has no row.
Json RowsToJson(db::DataSet& dataSet);

}  // namespace net
