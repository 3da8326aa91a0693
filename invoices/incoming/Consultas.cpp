#include "invoices/incoming/Consultas.h"

#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

namespace notas {

namespace {

void Prepara(db::Query& q, const std::string& sql, const Valores& params) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
}

}  // namespace

core::Variant Consulta(const std::string& sql, const Valores& params) {
    db::Query q;
    Prepara(q, sql, params);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

void Executa(const std::string& sql, const Valores& params) {
    db::Query q;
    Prepara(q, sql, params);
    q.ExecSQL();
}

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

core::Variant Pesquisa(ui::Component* dono, const std::string& sql, int resultado, int campoInicial, int operador,
                       bool porPalavra) {
    TF_PesquisaGlobal5* janela = ui::Create<TF_PesquisaGlobal5>(dono);
    try {
        const core::Variant escolha =
            janela->Open(sql, resultado, campoInicial, operador, porPalavra ? pgWordSearch : pgSingle, "");
        janela->Free();
        return escolha;
    } catch (...) {
        janela->Free();
        throw;
    }
}

void Recusa(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    throw core::Abort();
}

}  // namespace notas
