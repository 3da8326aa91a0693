#include "purchase/orders/CamposOrdem.h"

#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"

namespace campos {

bool SemTexto(const db::Field& f) { return f.IsNull() || core::text::Trim(f.AsString()).empty(); }

void Recusa(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

}  // namespace campos
