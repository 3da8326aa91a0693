// Closing, reopening and cancelling a manual outgoing invoice from its editor, and the totals
// of its header.
#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "invoices/outgoing/TotaisNotaAvulsa.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

namespace nota_avulsa_fechamento {

db::Query& Prepara(db::Query& q, const std::string& sql) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    return q;
}

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

double Campo(const db::DataSet& d, const char* nome) { return Numero(d.FieldByName(nome).Value()); }

}  // namespace nota_avulsa_fechamento

using nota_avulsa_fechamento::Campo;
using nota_avulsa_fechamento::EmEdicao;
using nota_avulsa_fechamento::Numero;

void TF_Nota_Avulsa_Detalhe::b_conferir_notaClick(ui::Component*) {
    if (b_conferir_nota->Caption() == "Fec&har")
        FechaNota();
    else
        ReabreNota();
}

bool TF_Nota_Avulsa_Detalhe::FechaNota() {
    db::Query& m = Nota();
    if (EmEdicao(m)) {
        Grava();
        m.Edit();
    }
    const double frete = Campo(m, "FRETE");
    const double chave = Chave();
    const bool divergente = Verifica_Divergencias();
    // The freight is spread over the items also when the closing closed the window.
    if (frete > 0) {
        db::Query q;
        nota_avulsa_fechamento::Prepara(q, "BEGIN ORVEX_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE(:SEQUENCIAL_NOTA); END;");
        q.ParamByName("SEQUENCIAL_NOTA").SetValue(core::Variant(chave));
        q.ExecSQL();
    }
    return divergente;
}

bool TF_Nota_Avulsa_Detalhe::Verifica_Divergencias() {
    db::Query& m = Nota();
    const double chave = Chave();
    {
        db::Query q;
        nota_avulsa_fechamento::Prepara(q, "BEGIN ORVEX_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(:SEQUENCIAL_NOTA); END;");
        q.ParamByName("SEQUENCIAL_NOTA").SetValue(core::Variant(chave));
        q.ExecSQL();
    }
    db::Query conta;
    nota_avulsa_fechamento::Prepara(conta,
                                    "SELECT /*PRG# 4488*/ COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA"
                                    " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    conta.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(core::Variant(chave));
    conta.Open();
    const bool divergente = Numero(conta.Fields(0).Value()) > 0;
    if (!EmEdicao(m)) m.Edit();
    if (!divergente) {
        const bool fora = NFeTrasmitidaForaSistema();
        m.FieldByName("SITUACAO").SetAsString(fora ? "I" : "G");
        m.FieldByName("SITUACAO_NOTA").SetAsString(fora ? "I" : "G");
        // The fiscal document is made inside the save, so the state and the document go together.
        const TCommitEvent gancho = OnCommit;
        OnCommit = [this, chave](bool) { GeraNotaFiscal(chave); };
        try {
            Grava();
        } catch (...) {
            OnCommit = gancho;
            throw;
        }
        OnCommit = gancho;
        AutorizaNFeForaSistema();
        Close();
        return false;
    }
    m.FieldByName("SITUACAO_NOTA").SetAsString("D");
    Grava();
    m.Edit();
    AbreDivergencias();
    PageControl1->SetActivePage(tsDivergencias);
    return true;
}

void TF_Nota_Avulsa_Detalhe::GeraNotaFiscal(double chave) {
    db::Query q;
    nota_avulsa_fechamento::Prepara(q, "BEGIN ORVEX_MAT.PKG_NOTA_SAIDA.GERAR_NOTA_FISCAL_AVULSA(:SEQUENCIAL_NOTA); END;");
    q.ParamByName("SEQUENCIAL_NOTA").SetValue(core::Variant(chave));
    q.ExecSQL();
}

void TF_Nota_Avulsa_Detalhe::AutorizaNFeForaSistema() {
    if (!NFeTrasmitidaForaSistema()) return;
    db::Query& m = Nota();
    db::Query q;
    nota_avulsa_fechamento::Prepara(q,
                                    "UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A'"
                                    " WHERE SEQUENCIAL_NOTA = :NOTA AND SERIE = :SERIE AND CODIGO_EMPRESA = :EMPRESA"
                                    "   AND NUMERO_DOCUMENTO = :NUMERO AND TIPO_DOCUMENTO = 1");
    q.ParamByName("NOTA").SetValue(core::Variant(Chave()));
    q.ParamByName("SERIE").SetValue(m.FieldByName("SERIE").Value());
    q.ParamByName("EMPRESA").SetValue(m.FieldByName("CODIGO_EMPRESA").Value());
    q.ParamByName("NUMERO").SetValue(m.FieldByName("NOTA_SAIDA").Value());
    q.ExecSQL();
}

void TF_Nota_Avulsa_Detalhe::ReabreNota() {
    db::Query& m = Nota();
    if (!EmEdicao(m)) m.Edit();
    m.FieldByName("SITUACAO").Clear();
    m.FieldByName("SITUACAO_NOTA").SetAsString("P");
    Grava();
    m.Edit();
    AtivaDesativaTela(1);
}

// A cancellation whose closing found divergences stops there: the invoice stays open on the
// divergences tab instead of cancelling a document the validation refused.
void TF_Nota_Avulsa_Detalhe::B_CancelaClick(ui::Component*) {
    if (ui::MessageDlg("Deseja Cancelar a Nota Fiscal?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    const double chave = Chave();
    if (b_conferir_nota->Caption() == "Fec&har" && FechaNota()) return;
    db::Query q;
    nota_avulsa_fechamento::Prepara(q, "SELECT ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
    q.ParamByName("NOTA").SetValue(core::Variant(chave));
    q.Open();
    if (q.IsEmpty()) return;
    cancelarNfeSistema(Numero(q.Fields(0).Value()), DataServidor().Value());
    // The server cancelled the invoice: the row as shown must not be saved back over it.
    db::Query& m = Nota();
    if (EmEdicao(m)) m.Cancel();
    Close();
}

void TF_Nota_Avulsa_Detalhe::cancelarNfeSistema(double idNotaFiscal, double dataHora) {
    db::Query q;
    nota_avulsa_fechamento::Prepara(
        q,
        "BEGIN\n"
        "  ORVEX.PKG_ORVEX.SET_USUARIO(USER);\n"
        "  ORVEX_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(ID_NOTA_FISCAL => :ID_NOTA_FISCAL, REIMPRIME_NOTA => 0,\n"
        "    JUSTIFICATIVA => :JUSTIFICATIVA, DATA_CANCELAMENTO => :DATA_CANCELAMENTO,\n"
        "    MOTIVO_CANCELAMENTO => :MOTIVO, ID_RECEPCAO_FISICA => :RECEPCAO, SEQUENCIA_PEDIDO_DESTINO => :PEDIDO);\n"
        "END;");
    q.ParamByName("ID_NOTA_FISCAL").SetValue(core::Variant(idNotaFiscal));
    q.ParamByName("JUSTIFICATIVA").SetValue(core::Variant(std::string("Erro na Digitação da Nota Fiscal")));
    q.ParamByName("DATA_CANCELAMENTO").SetValue(core::Variant(core::DateTime(dataHora)));
    for (const char* nulo : {"MOTIVO", "RECEPCAO", "PEDIDO"}) {
        q.ParamByName(nulo).SetDataType(db::FieldType::String);
        q.ParamByName(nulo).Clear();
    }
    try {
        q.ExecSQL();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
}

// ---- totals

void TF_Nota_Avulsa_Detalhe::Calcula_Valores() {
    db::Query& m = Nota();
    nota_avulsa::CabecalhoTotais c;
    c.total_produtos = Campo(m, "TOTAL_PRODUTOS");
    c.valor_ipi = Campo(m, "VALOR_IPI");
    c.despesas_acessorias = Campo(m, "DESPESAS_ACESSORIAS");
    c.incide_iss = Lista().IncideISS();
    c.valor_cheio = ItemEmValorCheio && ItemEmValorCheio();

    std::vector<nota_avulsa::ItemTotais> itens;
    if (db::Query* q = ConsultaDaAba("Q_Item_Servico"); q && q->Active()) {
        for (q->First(); !q->Eof(); q->Next()) {
            nota_avulsa::ItemTotais i;
            i.quantidade = Campo(*q, "QUANTIDADE");
            i.peso = Campo(*q, "PESO");
            i.valor_unitario = Campo(*q, "VALOR_UNITARIO");
            i.valor_total = Campo(*q, "VALOR_TOTAL");
            i.codigo_unidade_medida = q->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString();
            i.desconto_valor = Campo(*q, "DESCONTO_VALOR");
            i.desconto_percentual = Campo(*q, "DESCONTO_PERCENTUAL");
            i.inss = Campo(*q, "INSS");
            i.irrf = Campo(*q, "IRRF");
            i.iss = Campo(*q, "ISS");
            i.ipi = Campo(*q, "IPI");
            i.ipi_valor = Campo(*q, "IPI_VALOR");
            i.valor_icms_st = Campo(*q, "VALOR_ICMS_ST");
            itens.push_back(i);
        }
    }
    std::vector<double> descontos;
    {
        db::Query d;
        nota_avulsa_fechamento::Prepara(d,
                                        "SELECT /*PRG# 4488*/ VALOR FROM ORVEX_MAT.NOTA_SAIDA_DESCONTO"
                                        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
        d.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(core::Variant(Chave()));
        d.Open();
        for (d.First(); !d.Eof(); d.Next()) descontos.push_back(Numero(d.Fields(0).Value()));
    }
    const nota_avulsa::Totais t = nota_avulsa::CalculaTotais(c, itens, descontos);
    if (!EmEdicao(m)) m.Edit();
    m.FieldByName("TOTAL_PRODUTOS").SetAsFloat(t.total_produtos);
    m.FieldByName("VALOR_IPI").SetAsFloat(t.valor_ipi);
    m.FieldByName("VALOR_TOTAL").SetAsFloat(t.valor_total);
    if (t.desconto_valor) m.FieldByName("DESCONTO_VALOR").SetAsFloat(*t.desconto_valor);
    m.FieldByName("PESO_BRUTO").SetAsFloat(t.peso);
    m.FieldByName("PESO_LIQUIDO").SetAsFloat(t.peso);
    m.FieldByName("QUANTIDADE_VOLUMES").SetAsFloat(t.quantidade);
    m.FieldByName("VALOR_ICMS_ST").SetAsFloat(t.valor_icms_st);
}
