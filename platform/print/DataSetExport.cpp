#include "platform/db/DataSet.h"
#include "platform/print/Xlsx.h"

namespace print {

Sheet DataSetToSheet(db::DataSet& ds, const std::string& sheetName) {
    Sheet sheet;
    sheet.name = sheetName;
    std::vector<db::Field*> fields;
    for (int i = 0; i < ds.FieldCount(); ++i) fields.push_back(&ds.Fields(i));
    for (db::Field* f : fields) {
        SheetColumn c;
        c.title = f->DisplayLabel();
        switch (f->DataType()) {
            case db::FieldType::Float: c.kind = CellKind::Number; break;
            case db::FieldType::Smallint:
            case db::FieldType::Integer: c.kind = CellKind::Integer; break;
            case db::FieldType::Date: c.kind = CellKind::Date; break;
            case db::FieldType::DateTime: c.kind = CellKind::DateTime; break;
            default: c.kind = CellKind::Text; break;
        }
        sheet.columns.push_back(c);
    }
    if (!ds.Active() || ds.IsEmpty()) return sheet;
    db::Bookmark here = ds.GetBookmark();
    ds.DisableControls();
    try {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            std::vector<core::Variant> row;
            for (size_t i = 0; i < fields.size(); ++i) {
                db::Field* f = fields[i];
                if (f->IsNull())
                    row.emplace_back();
                else if (sheet.columns[i].kind == CellKind::Text)
                    row.emplace_back(f->DisplayText());
                else
                    row.push_back(f->Value());
            }
            sheet.rows.push_back(std::move(row));
        }
        if (here) ds.GotoBookmark(here);
    } catch (...) {
        ds.EnableControls();
        throw;
    }
    ds.EnableControls();
    return sheet;
}

}  // namespace print
