#include "framework/Consultas.h"

#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

namespace notas {

CongelaNaLinha::CongelaNaLinha(db::DataSet& lista) : lista_(lista), marca_(lista.GetBookmark()) { lista.DisableControls(); }

CongelaNaLinha::~CongelaNaLinha() {
    lista_.GotoBookmark(marca_);
    lista_.EnableControls();
}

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

std::unique_ptr<db::Query> AbreConsulta(const std::string& sql, const Valores& params) {
    auto q = std::make_unique<db::Query>();
    Prepara(*q, sql, params);
    q->Open();
    return q;
}

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

double NumeroOuZero(const core::Variant& v) {
    if (v.IsNull()) return 0;
    try {
        return v.AsFloat();
    } catch (const core::Exception&) {
        return 0;
    }
}

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

core::Variant Pesquisa(ui::Component* dono, const std::string& sql, int resultado, int campoInicial, int operador,
                       bool porPalavra, JanelaPesquisa janela) {
    const pgStyle estilo = porPalavra ? pgWordSearch : pgSingle;
    auto abre = [&](auto* dialogo, auto&& open) {
        try {
            const core::Variant escolha = open(*dialogo);
            dialogo->Free();
            return escolha;
        } catch (...) {
            dialogo->Free();
            throw;
        }
    };
    if (janela == JanelaPesquisa::Global2)
        return abre(ui::Create<TF_PesquisaGlobal2>(dono), [&](TF_PesquisaGlobal2& j) {
            return j.Open(sql, resultado, campoInicial, operador, estilo);
        });
    return abre(ui::Create<TF_PesquisaGlobal5>(dono), [&](TF_PesquisaGlobal5& j) {
        return j.Open(sql, resultado, campoInicial, operador, estilo, "");
    });
}

core::Variant Pesquisa(ui::Component* dono, const std::string& sql, int resultado, bool porPalavra) {
    return Pesquisa(dono, sql, resultado, 1, 1, porPalavra, JanelaPesquisa::Global2);
}

void Recusa(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    throw core::Abort();
}

}  // namespace notas
