// The list's actions on the selected bills: cancel, back to pending, release for CT-e emission
// and back, delete, and the server's note and titles of a print or release.
#include <cmath>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "transport/Fretes_CTRC.h"
#include "transport/FretesCTRCComum.h"

namespace fretes_ctrc_acoes {

using fretes_ctrc::Informa;

const char* const kSemSelecao = "ATENÇÃO: É necessário selecionar o(s) frete(s) !";

void ExigeSelecao(const std::vector<double>& ids) {
    if (!ids.empty()) return;
    Informa(kSemSelecao);
    throw core::Abort();
}

void Executa(const std::string& bloco, double id) {
    auto q = fretes_ctrc::Consulta(bloco);
    q->ParamByName("id_frete_ctrc").SetAsFloat(id);
    q->ExecSQL();
}

void VoltaPendente(double id, bool tiraLiberacao) {
    Executa("BEGIN ORVEX_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA(:id_frete_ctrc); COMMIT; END;", id);
    Executa(std::string("UPDATE /*PRG #14960*/ ORVEX_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1") +
                (tiraLiberacao ? ", LIBERADO = 0" : "") + " WHERE ID_FRETE_CTRC = :id_frete_ctrc",
            id);
}

// A text as the number it holds; Null when empty (or not a number: a half-typed field).
core::Variant NumeroOuNulo(const std::string& texto) {
    const std::string t = core::text::Trim(texto);
    if (t.empty()) return core::Variant();
    try {
        return core::Variant(core::text::StrToFloat(t));
    } catch (const core::Exception&) {
        return core::Variant();
    }
}

// The digits of a CPF/CNPJ as the server compares them.
const char* const kDigitos = "REPLACE(REPLACE(REPLACE(%s, '.', ''), '/', ''), '-', '')";

std::string Digitos(const std::string& coluna) {
    std::string s = kDigitos;
    s.replace(s.find("%s"), 2, coluna);
    return s;
}

std::string ExisteEmpresaCom(const std::string& coluna) {
    return "EXISTS (SELECT 1 FROM ORVEX_FIS.EMPRESA EM WHERE " + Digitos("EM.CGC") + " = " + Digitos(coluna) + ")";
}

const char* const kPagador =
    "FROM ORVEX_PEC.FRETE_CTRC F, ORVEX_VEN.ENTIDADE E"
    " WHERE F.ID_FRETE_CTRC = :ID AND E.ID_ENTIDADE = DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE,"
    " F.ID_ENTIDADE_DESTINATARIO)";

}  // namespace fretes_ctrc_acoes

namespace fca = fretes_ctrc_acoes;

// ---- title conditions and the server's note

TF_Fretes_CTRC::CondicoesTitulo TF_Fretes_CTRC::CalculaCondicoes() {
    CondicoesTitulo c;
    if (!Q_Fretes->Active() || Q_Fretes->IsEmpty()) return c;
    const double id = fretes_ctrc::Numero(*Q_Fretes, "ID_FRETE_CTRC");
    const double empresa = EmpresaEscolhida();
    c.A = !notas::Consulta(std::string("SELECT 1 ") + fca::kPagador + " AND " + fca::ExisteEmpresaCom("E.CPF_CNPJ") +
                               " AND EXISTS (SELECT 1 FROM ORVEX_VEN.PARAMETROS P, ORVEX_MAT.FORNECEDOR FO,"
                               " ORVEX_VEN.ENTIDADE EF WHERE P.CODIGO_EMPRESA = :EMPRESA"
                               " AND FO.CODIGO_FORNECEDOR = P.FORNECEDOR_TITULO_FRETE"
                               " AND EF.ID_ENTIDADE = FO.ID_ENTIDADE AND " +
                               fca::ExisteEmpresaCom("EF.CPF_CNPJ") + ")",
                           {{"ID", core::Variant(id)}, {"EMPRESA", core::Variant(empresa)}})
                .IsNull();
    const bool terceiros = notas::NumeroOuZero(notas::Consulta(
                               "SELECT GERAR_RECEBER_FRETE_TERCEIRO FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                               {{"EMPRESA", core::Variant(empresa)}})) == 1;
    c.T = terceiros && notas::Consulta(std::string("SELECT 1 ") + fca::kPagador + " AND NOT " +
                                           fca::ExisteEmpresaCom("E.CPF_CNPJ"),
                                       {{"ID", core::Variant(id)}})
                           .AsString() == "1";
    c.G = notas::NumeroOuZero(RetornaConfig("GERAR_TITULO_FRETE_CTRC")) == 1;
    return c;
}

TF_Fretes_CTRC::ParametrosGeraNota TF_Fretes_CTRC::MontaParametrosGeraNota(const CondicoesTitulo& c,
                                                                           core::DateTime hoje) const {
    ParametrosGeraNota p;
    const core::Variant zero(0.0);
    if ((c.G || c.A) && !c.T) {
        p.objeto_custo_pagar = fca::NumeroOuNulo(titulo.objeto_custo);
        p.empenho_pagar = fca::NumeroOuNulo(titulo.empenho_pagar);
        p.vencimento_pagar = core::Variant(c.G ? titulo.vencimento_pagar : hoje);
        p.observacao = core::Variant(titulo.observacao);
    } else {
        p.empenho_pagar = p.objeto_custo_pagar = zero;
        p.vencimento_pagar = core::Variant(hoje);
        p.observacao = core::Variant(std::string());
    }
    if ((c.A && c.G) || c.T) {
        p.objeto_custo_receber = fca::NumeroOuNulo(titulo.objeto_custo_receber);
        p.vencimento_receber = core::Variant(titulo.vencimento_receber);
        p.especie_cobranca_receber = core::Variant(titulo.especie_cobranca_receber);
        p.observacao_receber = core::Variant(titulo.observacao_receber);
        p.empenho_receber = core::Variant(titulo.empenho_receber);
    } else {
        p.objeto_custo_receber = p.especie_cobranca_receber = p.empenho_receber = zero;
        p.vencimento_receber = core::Variant(hoje);
        p.observacao_receber = core::Variant(std::string());
    }
    return p;
}

void TF_Fretes_CTRC::GerarNotaFretes(bool liberacao) {
    const std::vector<double> ids = Selecionados();
    GerarNotaFretes(liberacao, ids);
}

void TF_Fretes_CTRC::GerarNotaFretes(bool liberacao, const std::vector<double>& ids) {
    const CondicoesTitulo c = condicoes_;
    for (double id : ids) {
        db::Query& parametros = Parametros();
        if (parametros.FieldByName("FORNECEDOR_TITULO_FRETE").IsNull()) {
            ModuleApplication().MessageBox("Fornecedor Nota/Título não Configurado!\nConfigure em Parâmetros Venda -> "
                                           "Aba Frete -> Entrada - CTRC",
                                           "Atenção", ui::MB_ICONWARNING);
            throw core::Abort();
        }
        const ParametrosGeraNota p = MontaParametrosGeraNota(c, core::DateTime(DataServidor()));
        auto q = fretes_ctrc::Consulta(
            "BEGIN ORVEX_PEC.PKG_FRETE_CTRC.GERA_NOTA(:id_frete_ctrc, :objeto_custo_pagar, :observacao,"
            " :vencimento_pagar, :objeto_custo_receber, :especie_cobranca_receber, :vencimento_receber,"
            " :observacao_receber, :empenho_receber, :empenho_pagar); COMMIT; END;");
        q->ParamByName("id_frete_ctrc").SetAsFloat(id);
        auto poe = [&q](const char* nome, const core::Variant& v, db::FieldType tipo) {
            db::Param& par = q->ParamByName(nome);
            par.SetDataType(tipo);
            if (v.IsNull())
                par.Clear();
            else
                par.SetValue(v);
        };
        poe("objeto_custo_pagar", p.objeto_custo_pagar, db::FieldType::Float);
        poe("observacao", p.observacao, db::FieldType::String);
        poe("vencimento_pagar", p.vencimento_pagar, db::FieldType::DateTime);
        poe("objeto_custo_receber", p.objeto_custo_receber, db::FieldType::Float);
        poe("especie_cobranca_receber", p.especie_cobranca_receber, db::FieldType::String);
        poe("vencimento_receber", p.vencimento_receber, db::FieldType::DateTime);
        poe("observacao_receber", p.observacao_receber, db::FieldType::String);
        poe("empenho_receber", p.empenho_receber, db::FieldType::String);
        poe("empenho_pagar", p.empenho_pagar, db::FieldType::Float);
        q->ExecSQL();
        if (!liberacao)
            fca::Executa("UPDATE /*PRG #14960*/ ORVEX_PEC.FRETE_CTRC SET SITUACAO = 'I'"
                         " WHERE ID_FRETE_CTRC = :id_frete_ctrc",
                         id);
    }
}

// Asks the title data when a title condition holds; false when the dialog was not needed.
bool TF_Fretes_CTRC::PedeDadosTitulo(const CondicoesTitulo& c) {
    if (!(c.A || c.G || c.T)) return false;
    bool incluiTituloPagar = false;
    const bool ok = dialogoTitulo ? dialogoTitulo(*this, c.A, c.T, incluiTituloPagar) : false;
    if (!ok) {
        fretes_ctrc::Informa("Processo Cancelado!\nO frete não será impresso.");
        throw core::Abort();
    }
    if (core::text::Trim(titulo.objeto_custo).empty() && c.A && incluiTituloPagar)
        notas::Recusa("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\nO frete não será impresso.");
    if ((!c.A || c.G) && core::text::Trim(titulo.especie_cobranca_receber).empty())
        notas::Recusa("Dados para o Titulo a Receber não informados!\nO frete não será impresso.");
    return true;
}

// ---- state refusals

// The selected bills whose state is not among those the operation allows, refused by number
// before anything runs.
void TF_Fretes_CTRC::RecusaSituacao(const std::vector<double>& ids, const std::string& coluna,
                                    const std::string& permitidas) {
    std::string numeros;
    for (double id : ids) {
        const core::Variant v = notas::Consulta(
            "SELECT NVL(TO_CHAR(" + coluna + "), ' ') FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID",
            {{"ID", core::Variant(id)}});
        const std::string estado = core::text::Trim(v.AsString());
        if (!estado.empty() && permitidas.find(estado) != std::string::npos) continue;
        const core::Variant numero = notas::Consulta(
            "SELECT NUMERO_CTRC FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID", {{"ID", core::Variant(id)}});
        numeros += (numeros.empty() ? "" : ", ") + numero.AsString();
    }
    if (numeros.empty()) return;
    notas::Recusa("Os CTRC(s) " + numeros + " não estão na situação que permite esta operação!");
}

// ---- cancel, back to pending, release

void TF_Fretes_CTRC::B_CancelaClick(ui::Component*) {
    if (!fretes_ctrc::Confirma("Deseja Realmente Cancelar o CTRC ???")) return;
    const std::vector<double> ids = Selecionados();
    fca::ExigeSelecao(ids);
    RecusaSituacao(ids, "SITUACAO", "I");
    for (double id : ids) fca::Executa("BEGIN ORVEX_PEC.PKG_FRETE_CTRC.CANCELA_FRETE(:id_frete_ctrc); COMMIT; END;", id);
    FiltrarTipo();
}

void TF_Fretes_CTRC::DesfazNotas(const std::vector<double>& ids) {
    for (double id : ids) fca::VoltaPendente(id, false);
}

void TF_Fretes_CTRC::B_LiberaClick(ui::Component*) {
    const std::vector<double> ids = Selecionados();
    fca::ExigeSelecao(ids);
    RecusaSituacao(ids, "SITUACAO", "IC");
    if (!fretes_ctrc::Confirma("Deseja Voltar o Frete para a Situação Pendente ???")) return;
    DesfazNotas(ids);
    FiltrarTipo();
}

void TF_Fretes_CTRC::b_liberar_emissaoClick(ui::Component*) {
    struct Reabre {
        db::Query& q;
        ~Reabre() {
            q.Close();
            q.Open();
        }
    } reabre{*Q_Fretes};
    if (b_liberar_emissao->Caption() == "Libera&r p/ Emissão")
        LiberaEmissao();
    else
        LiberaAlteracao();
}

void TF_Fretes_CTRC::LiberaEmissao() {
    if (!Q_Fretes->Active() || Q_Fretes->IsEmpty()) return;
    const double id = fretes_ctrc::Numero(*Q_Fretes, "ID_FRETE_CTRC");
    if (notas::Consulta("SELECT /*PRG #5129*/ COUNT(*) FROM ORVEX_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :ID",
                        {{"ID", core::Variant(id)}})
            .AsFloat() == 0)
        notas::Recusa(
            "Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!");
    ZeraDadosTitulo();
    condicoes_ = CalculaCondicoes();
    PedeDadosTitulo(condicoes_);
    // without any title condition the note is still made, with the no-title values
    GerarNotaFretes(true, {id});
    fca::Executa("UPDATE /*PRG #14960*/ ORVEX_PEC.FRETE_CTRC SET LIBERADO = 1, SITUACAO_CTE = 'D'"
                 " WHERE ID_FRETE_CTRC = :id_frete_ctrc",
                 id);
}

void TF_Fretes_CTRC::LiberaAlteracao() {
    const std::vector<double> ids = Selecionados();
    fca::ExigeSelecao(ids);
    RecusaSituacao(ids, "LIBERADO", "1");
    if (!fretes_ctrc::Confirma("Deseja Liberar o Frete para alteração ???")) return;
    for (double id : ids) {
        const core::Variant cte = notas::Consulta(
            "SELECT /*PRG #5129*/ SITUACAO_CTE FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID",
            {{"ID", core::Variant(id)}});
        if (cte.AsString() == "A") notas::Recusa("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!");
        fca::VoltaPendente(id, true);
    }
    FiltrarTipo();
}

// ---- delete

void TF_Fretes_CTRC::ExcluirFretes() {
    std::vector<double> ids = Selecionados();
    // the button follows the row under the cursor: with nothing marked that row is the one
    if (ids.empty() && Q_Fretes->Active() && !Q_Fretes->IsEmpty()) ids.push_back(fretes_ctrc::Numero(*Q_Fretes, "ID_FRETE_CTRC"));
    if (ids.empty()) return;
    RecusaSituacao(ids, "SITUACAO", "P");
    if (!fretes_ctrc::Confirma("Deseja excluir registro?")) return;
    db::Database& base = Q_Fretes->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        for (double id : ids) {
            if (!Q_Fretes->Locate("ID_FRETE_CTRC", core::Variant(id))) continue;
            Q_Fretes->Delete();
            Q_Fretes->ApplyUpdates();
            // applied rows leave the cache, so the next bill's apply writes only itself
            Q_Fretes->CommitUpdates();
            if (base.InTransaction()) base.Commit();
        }
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        Q_Fretes->CancelUpdates();
        throw;
    }
    Q_Fretes->CommitUpdates();
}
