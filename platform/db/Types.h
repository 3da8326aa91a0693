#pragma once

namespace db {

// Field types as the Oracle driver reported them.
enum class FieldType { Unknown, String, Smallint, Integer, Float, Boolean, Date, DateTime, Blob, Memo };

enum class ParamDirection { Unknown, Input, Output, InputOutput, Result };

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields, Filter };

enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

enum class UpdateKind { Modify, Insert, Delete };

const char* FieldTypeName(FieldType t);  // "ftString", "ftFloat", ...

}  // namespace db
