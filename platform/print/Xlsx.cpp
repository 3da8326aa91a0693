#include "platform/print/Xlsx.h"

#include <xlsxwriter.h>

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace print {

namespace {

lxw_datetime ToLxw(core::DateTime dt) {
    int y, m, d, h, n, s, ms;
    dt.DecodeDate(y, m, d);
    dt.DecodeTime(h, n, s, ms);
    lxw_datetime out{};
    out.year = y;
    out.month = m;
    out.day = d;
    out.hour = h;
    out.min = n;
    out.sec = s + ms / 1000.0;
    return out;
}

void Check(lxw_error e, const std::string& path) {
    if (e != LXW_NO_ERROR) throw core::Exception("Erro ao gravar a planilha " + path + ": " + lxw_strerror(e));
}

}  // namespace

void WriteXlsx(const std::vector<Sheet>& sheets, const std::string& path) {
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb) throw core::Exception("Não foi possível criar a planilha " + path);
    lxw_format* dateFmt = workbook_add_format(wb);
    format_set_num_format(dateFmt, "dd/mm/yyyy");
    lxw_format* dateTimeFmt = workbook_add_format(wb);
    format_set_num_format(dateTimeFmt, "dd/mm/yyyy hh:mm:ss");
    lxw_format* boldFmt = workbook_add_format(wb);
    format_set_bold(boldFmt);

    for (const Sheet& sheet : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name.empty() ? nullptr : sheet.name.c_str());
        if (!ws) {
            workbook_close(wb);
            throw core::Exception("Nome de planilha inválido: " + sheet.name);
        }
        lxw_row_t r = 0;
        for (size_t c = 0; c < sheet.columns.size(); ++c) {
            auto col = static_cast<lxw_col_t>(c);
            if (sheet.columns[c].width > 0) worksheet_set_column(ws, col, col, sheet.columns[c].width, nullptr);
            if (sheet.titleRow) worksheet_write_string(ws, 0, col, sheet.columns[c].title.c_str(), boldFmt);
        }
        if (sheet.titleRow) ++r;
        for (const auto& row : sheet.rows) {
            for (size_t c = 0; c < row.size(); ++c) {
                const core::Variant& v = row[c];
                auto col = static_cast<lxw_col_t>(c);
                CellKind kind = c < sheet.columns.size() ? sheet.columns[c].kind : CellKind::Auto;
                if (v.IsNull()) continue;
                if (kind == CellKind::Auto) {
                    switch (v.Type()) {
                        case core::VarType::Int64: kind = CellKind::Integer; break;
                        case core::VarType::Double: kind = CellKind::Number; break;
                        case core::VarType::DateTime: kind = CellKind::DateTime; break;
                        default: kind = CellKind::Text; break;
                    }
                }
                switch (kind) {
                    case CellKind::Integer:
                    case CellKind::Number:
                        worksheet_write_number(ws, r, col, v.AsFloat(), nullptr);
                        break;
                    case CellKind::Date:
                    case CellKind::DateTime: {
                        core::DateTime dt = v.AsDateTime();
                        bool hasTime = kind == CellKind::DateTime && std::fabs(dt.TimeOf()) > 1e-9;
                        lxw_datetime lx = ToLxw(dt);
                        worksheet_write_datetime(ws, r, col, &lx, hasTime ? dateTimeFmt : dateFmt);
                        break;
                    }
                    default:
                        worksheet_write_string(ws, r, col, v.AsString().c_str(), nullptr);
                        break;
                }
            }
            ++r;
        }
    }
    Check(workbook_close(wb), path);
}

}  // namespace print
