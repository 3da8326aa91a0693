// The settlements of a period: the documents (direct settlement, bank movement, cheque or
// conversion) with the titles each settled; their accounts changed, a whole settlement
// cancelled, one title taken out of a bank movement.
#include <fmt/format.h>

#include "finance/receivables/RRelatorioNotaPromissoria.h"
#include "finance/receivables/Recebimento_Titulo.h"
#include "framework/ORVEX.h"
#include "finance/receivables/Recebimento_Titulo_Banco_Detalhe.h"
#include "framework/EntryGrid2.h"
#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

namespace {

enum class Documento { Direto, Banco, Cheque, Conversao, Nenhum };

Documento Tipo(const db::DataSet& q) {
    if (!q.Active() || q.IsEmpty()) return Documento::Nenhum;
    const auto k = [&q](const char* c) { return q.FieldByName(c).AsFloat() != 0; };
    if (k("TITULO")) return Documento::Direto;
    if (k("MOVIMENTO_BANCARIO")) return Documento::Banco;
    if (k("CHEQUE_PRE")) return Documento::Cheque;
    return k("SEQUENCIAL_RECEBIMENTO_FATURA") ? Documento::Conversao : Documento::Nenhum;
}

void Executa(const std::string& sql, const std::vector<std::pair<const char*, core::Variant>>& params) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

// A recorded settlement line read the way the settlement lines are, so the line editor can
// change its accounts; only the four account keys are written back.
struct LinhaGravada {
    const char* tabela;
    const char* filtro;
    const char* chaves;  // the row's key columns, for the update
};
constexpr LinhaGravada kFatura{"ORVEX_FIN.RECEBIMENTO_FATURA", "WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_FATURA = :K1",
                               "SEQUENCIAL_RECEBIMENTO_FATURA = :OLD_SEQUENCIAL_RECEBIMENTO_FATURA"};
constexpr LinhaGravada kBanco{"ORVEX_FIN.RECEBIMENTO_TITULO",
                              "WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = :K1 AND "
                              "WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = :K2",
                              "SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AND "
                              "SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"};
constexpr LinhaGravada kCheque{"ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE", "WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_CHEQUE = :K1",
                               "SEQUENCIAL_RECEBIMENTO_CHEQUE = :OLD_SEQUENCIAL_RECEBIMENTO_CHEQUE"};

}  // namespace

void TF_Recebimento_Titulo::LigaLiquidados() {
    for (ui::DBGrid* g : {DBGrid1, DBGrid2})
        g->OnTitleClick = [g](ui::Component*, ui::Column* c) { OrdenaGridPorColuna(g, c); };
}

void TF_Recebimento_Titulo::SpeedButton1Click(ui::Component*) {
    Q_Baixa->Close();
    Q_Baixa->ParamByName("DATA_INICIAL").SetAsDateTime(AdrockDateTimeEdit1->Date().DateOf());
    Q_Baixa->ParamByName("DATA_FINAL").SetAsDateTime(AdrockDateTimeEdit2->Date().DateOf());
    Q_Baixa->ParamByName("EMPRESA").SetValue(DBLookupComboBox3->KeyValue());
    Q_Baixa->ParamByName("LOCAL").SetAsFloat(EmpresaLocal());
    Q_Baixa->ParamByName("TIPO_BAIXA").SetValue(DBLookupComboBox2->KeyValue());
    Q_Baixa->Open();
}

void TF_Recebimento_Titulo::Q_BaixaAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR", "VALOR_TOTAL"}) DataSet.FieldByName(c).SetDisplayFormat("##,###,##0.00");
    const bool linhas = !DataSet.IsEmpty();
    b_cancelar->SetEnabled(linhas && permite_cancelar == 1);
    b_modifica->SetEnabled(linhas);
    if (!linhas)
        for (db::Query* q : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
            q->Close();
}

void TF_Recebimento_Titulo::Q_BaixaAfterScroll(db::DataSet& DataSet) {
    struct Detalhe {
        Documento tipo;
        db::Query* q;
        db::DataSource* fonte;
        const char* parametro;
        const char* chave;
    };
    const Detalhe detalhes[] = {
        {Documento::Direto, Q_Recebimento_Fatura, DSQ_Recebimento_Fatura, "SEQUENCIAL_RECEBIMENTO_FATURA",
         "SEQUENCIAL_RECEBIMENTO_FATURA"},
        {Documento::Banco, Q_Recebimento, DSQ_Recebimento, "MOVIMENTO_BANCARIO", "MOVIMENTO_BANCARIO"},
        {Documento::Cheque, Q_Recebimento_Titulo_Cheque, DSQ_Recebimento_Titulo_Cheque, "CHEQUE_PRE", "CHEQUE_PRE"},
        {Documento::Conversao, Q_Recebimento_Conversao, DSQ_Recebimento_Conversao, "SEQUENCIAL_CONVERSAO",
         "SEQUENCIAL_RECEBIMENTO_FATURA"}};
    const Documento tipo = Tipo(DataSet);
    for (const Detalhe& d : detalhes) {
        d.q->Close();
        if (d.tipo != tipo) continue;
        d.q->ParamByName(d.parametro).SetValue(DataSet.FieldByName(d.chave).Value());
        d.q->Open();
        DBGrid2->SetDataSource(d.fonte);
    }
    b_modifica->SetEnabled(tipo != Documento::Conversao && tipo != Documento::Nenhum);
    SpeedButton2->SetEnabled(tipo == Documento::Banco && permite_cancelar == 1);
    B_Imprime->SetVisible(tipo == Documento::Conversao);
}

// The promissory notes of the new titles the current conversion made.
void TF_Recebimento_Titulo::B_ImprimeClick(ui::Component*) {
    LimpaClausulaIn(0);
    db::Query novos;
    novos.SetDatabaseName("Data_Base");
    novos.SQL().SetText("SELECT SEQUENCIAL_TITULO_DESTINO FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = "
                        ":CONVERSAO AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL");
    novos.ParamByName("CONVERSAO").SetValue(Q_Baixa->FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA").Value());
    for (novos.Open(); !novos.Eof(); novos.Next()) InsereClausulaIn(0, novos.Fields(0).Value());
    ImprimeNotasPromissorias();
}

void TF_Recebimento_Titulo::TitulosLiquidadosAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
        DataSet.FieldByName(c).SetDisplayFormat(",0.00");
}

void TF_Recebimento_Titulo::DBGrid2DblClick(ui::Component*) {
    if (b_modifica->Enabled() && b_modifica->Visible()) b_modificaClick(b_modifica);
}

void TF_Recebimento_Titulo::b_modificaClick(ui::Component*) {
    const Documento tipo = Tipo(*Q_Baixa);
    if (tipo == Documento::Conversao || tipo == Documento::Nenhum) return;
    const LinhaGravada& g = tipo == Documento::Direto ? kFatura : tipo == Documento::Banco ? kBanco : kCheque;
    db::DataSet* titulos = DBGrid2->DataSet();
    if (!titulos || titulos->IsEmpty()) return;
    // The lines' own statement over the recorded table, under the work table's alias.
    std::string sql = sql_anterior;
    sql = sql.substr(0, sql.find("WHERE WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO > 0"));
    const std::string de = "FROM WORK_RECEBIMENTO";
    sql.replace(sql.find(de), de.size(), std::string("FROM ") + g.tabela + " WORK_RECEBIMENTO");
    sql += std::string("WHERE ") + g.filtro;
    Q_Recebimento_Titulo->Close();
    Q_Recebimento_Titulo->SQL().SetText(sql);
    if (tipo == Documento::Banco) {
        Q_Recebimento_Titulo->ParamByName("K1").SetValue(titulos->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
        Q_Recebimento_Titulo->ParamByName("K2").SetValue(titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    } else {
        Q_Recebimento_Titulo->ParamByName("K1").SetValue(
            titulos->FieldByName(tipo == Documento::Direto ? "SEQUENCIAL_RECEBIMENTO_FATURA" : "SEQUENCIAL_RECEBIMENTO_CHEQUE")
                .Value());
    }
    db::UpdateSql* contas = Upd_Contas;
    contas->ModifySQL().SetText(std::string("UPDATE ") + g.tabela +
                                " SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,"
                                " CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2 WHERE " +
                                g.chaves);
    contas->DeleteSQL().SetText(std::string("DELETE FROM ") + g.tabela + " WHERE " + g.chaves);
    Q_Recebimento_Titulo->SetUpdateObject(contas);
    Q_Recebimento_Titulo->Open();
    auto* editor = ui::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    try {
        for (ui::DBEdit* e : {editor->DBEdit1, editor->DBEdit6, editor->DBEdit7, editor->DBEdit8, editor->DBEdit9,
                              editor->DBEdit10})
            e->SetReadOnly(true);
        editor->AlteraRegistro(Q_Recebimento_Titulo);
    } catch (...) {
        editor->Release();
        throw;
    }
    editor->Release();
}

void TF_Recebimento_Titulo::b_cancelarClick(ui::Component*) {
    if (ui::MessageDlg("Deseja Realmente Cancelar a Baixa ?", ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo,
                       &ModuleApplication()) != ui::mrYes)
        return;
    db::Database& base = Q_Baixa->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    const Documento tipo = Tipo(*Q_Baixa);
    const auto v = [this](const char* c) { return Q_Baixa->FieldByName(c).Value(); };
    // Every cancellation rolls back as a whole when a step fails, the cheque's too.
    try {
        if (tipo == Documento::Direto) {
            const core::Variant titulo = v("TITULO");
            Executa("DELETE FROM ORVEX_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_RECEBIMENTO_FATURA = :F",
                    {{"F", v("SEQUENCIAL_RECEBIMENTO_FATURA")}});
            Executa("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA(:T); END;", {{"T", titulo}});
        } else if (tipo == Documento::Banco) {
            Executa(
                "BEGIN FOR R IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.RECEBIMENTO_TITULO "
                "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M) LOOP "
                "DELETE FROM ORVEX_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M "
                "AND SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER; "
                "ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA(R.SEQUENCIAL_TITULO_RECEBER); END LOOP; "
                "DELETE FROM ORVEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M; END;",
                {{"M", v("MOVIMENTO_BANCARIO")}});
        } else if (tipo == Documento::Cheque) {
            Executa("BEGIN ORVEX_FIN.PKG_CHEQUE_PRE.EXCLUIR(:C); END;", {{"C", v("CHEQUE_PRE")}});
        } else if (tipo == Documento::Conversao) {
            Executa("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.CANCELA_CONVERSAO(:C); END;",
                    {{"C", v("SEQUENCIAL_RECEBIMENTO_FATURA")}});
        }
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    if (!devolucao) base.Commit();
    Reativa_Sql(b_cancelar);
    Q_Baixa->Close();
    Q_Baixa->Open();
}

void TF_Recebimento_Titulo::SpeedButton2Click(ui::Component*) {
    db::Database& base = Q_Baixa->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    const core::Variant movimento = Q_Recebimento->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value();
    const core::Variant titulo = Q_Recebimento->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value();
    bool movimentoVazio = false;
    try {
        Executa("DELETE FROM ORVEX_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M "
                "AND SEQUENCIAL_TITULO_RECEBER = :T",
                {{"M", movimento}, {"T", titulo}});
        // What the title still has received elsewhere stays: the state follows its rows.
        Executa("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA(:T); END;", {{"T", titulo}});
        db::Query soma;
        soma.SetDatabaseName("Data_Base");
        soma.SQL().SetText("SELECT COUNT(*) CONTADOR, SUM(VALOR_LIQUIDO) VALOR FROM ORVEX_FIN.RECEBIMENTO_TITULO "
                           "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO_BANCARIO");
        soma.ParamByName("MOVIMENTO_BANCARIO").SetValue(movimento);
        soma.Open();
        movimentoVazio = soma.FieldByName("CONTADOR").AsInteger() <= 0;
        if (movimentoVazio)
            Executa("DELETE FROM ORVEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M", {{"M", movimento}});
        else
            Executa("UPDATE ORVEX_FIN.MOVIMENTO_BANCARIO SET VALOR = :V WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                    {{"V", soma.FieldByName("VALOR").Value()}, {"M", movimento}});
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    if (!devolucao) base.Commit();
    if (movimentoVazio) {
        Q_Baixa->Close();
        Q_Baixa->Open();
    }
    Q_Recebimento->Close();
    if (!movimentoVazio) Q_Recebimento->Open();
    Reativa_Sql(SpeedButton2);
}
