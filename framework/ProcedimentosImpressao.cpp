#include "framework/ProcedimentosImpressao.h"

#include "framework/EstadoModulo.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"

std::string NomeProcedimentoConfigurado(const core::Variant& valor) {
    return valor.IsNull() ? std::string() : core::text::Trim(valor.AsString());
}

void AvisaFalhaImpressao(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
}
