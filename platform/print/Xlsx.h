#pragma once
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace db {
class DataSet;
}

namespace print {

// How a column's values are written; Auto follows each value's own type.
enum class CellKind { Auto, Text, Number, Integer, Date, DateTime };

struct SheetColumn {
    std::string title;
    CellKind kind = CellKind::Auto;
    double width = 0;  // characters; 0 keeps the default
};

// One worksheet: a title row from the columns, then one row per record.
struct Sheet {
    std::string name = "Planilha1";
    std::vector<SheetColumn> columns;
    std::vector<std::vector<core::Variant>> rows;
    bool titleRow = true;
};

// Writes a workbook (XLSX). Numbers are number cells, dates date cells ("dd/mm/yyyy", or with
// the time when there is one), texts text cells; Null leaves the cell empty.
void WriteXlsx(const std::vector<Sheet>& sheets, const std::string& path);

// A dataset as a sheet, from its first record: display labels as titles, float and integer
// fields as numbers, date and date-time fields as dates, any other field as its display text.
// The dataset's position is restored.
Sheet DataSetToSheet(db::DataSet& dataSet, const std::string& sheetName);

}  // namespace print
