// The "Boleto" tab of the title detail: the title's slips, newest first, and when a slip may be
// viewed or made.
#include "finance/receivables/ServicosBoleto.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

namespace {

void Informa(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::MembrosAbaBoleto() {
    ui::Member(*this, tsBoleto, "tsBoleto");
    ui::Member(*this, pnlBoletoBotao, "pnlBoletoBotao");
    ui::Member(*this, btnVisualizaBoleto, "btnVisualizaBoleto");
    ui::Member(*this, btnNovoBoleto, "btnNovoBoleto");
    ui::Member(*this, qryTituloReceberBoleto, "qryTituloReceberBoleto");
    ui::Member(*this, Q_InstrucaoValor, "Q_InstrucaoValor");
}

void TF_Titulo_Receber_Novo_Detalhe::ReabreBoletos() {
    qryTituloReceberBoleto->Close();
    qryTituloReceberBoleto->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(MainTable->FieldByName("CHAVE").Value());
    qryTituloReceberBoleto->Open();
}

bool TF_Titulo_Receber_Novo_Detalhe::BotoesBoletoLiberados() {
    const db::DataSet& t = *MainTable;
    if (!t.FieldByName("ID_ESPECIE_COBRANCA").IsNull() && t.FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull() &&
        RetornaConfig("CALCULO_FATURAMENTO").AsString() == "METODO_A")
        return true;
    if (RetornaCampo("ORVEX_FIN.ESPECIE_COBRANCA", "TIPO", "ID_ESPECIE_COBRANCA", "",
                     t.FieldByName("ID_ESPECIE_COBRANCA").Value())
            .AsString() == "CO")
        return true;
    return t.FieldByName("ORIGEM").AsString() == "F";
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaAbaBoleto() {
    if (PageControl1->ActivePage() == tsBoleto) {
        ReabreBoletos();
        const bool liberados = BotoesBoletoLiberados();
        btnVisualizaBoleto->SetEnabled(liberados);
        btnNovoBoleto->SetEnabled(liberados);
    }
    VerificaAutorizacaoSupplier();
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaAutorizacaoSupplier() {
    if (MainTable->FieldByName("SUPPLIER_CODIGO_AUTORIZACAO").IsNull()) return;
    HabilitaControles(pnlBoletoBotao, false);
    btnVisualizaBoleto->SetEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double titulo) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT NF.SITUACAO, NF.NUMERO_DOCUMENTO FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R, ORVEX_MAT.NOTA_SAIDA NS,"
        " ORVEX_NFE.NOTA_FISCAL NF WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO"
        " AND NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA");
    q.ParamByName("TITULO").SetAsFloat(titulo);
    q.Open();
    if (q.IsEmpty() || q.FieldByName("SITUACAO").AsString() == "A") return;
    ui::MessageDlg("Só é possível visualizar o boleto se a Nota Fiscal " + q.FieldByName("NUMERO_DOCUMENTO").AsString() +
                       " estiver Autorizada! Por favor, verifique!",
                   ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(ui::Component*) {
    if (!btnVisualizaBoleto->Enabled()) return;
    ReabreBoletos();
    if (qryTituloReceberBoleto->IsEmpty()) {
        if (ui::MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", ui::MsgDlgType::mtWarning,
                           ui::mbYes | ui::mbNo, &ModuleApplication()) == ui::mrYes)
            btnNovoBoletoClick(btnNovoBoleto);
        return;
    }
    const double titulo = MainTable->FieldByName("CHAVE").AsFloat();
    VerificaSituacaoNota(titulo);
    if (ServicosDeBoleto().visualizaBoleto)
        ServicosDeBoleto().visualizaBoleto(this, titulo, MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
}

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(ui::Component*) {
    if (MainTable->State() == db::DataSetState::Edit || MainTable->State() == db::DataSetState::Insert) {
        Grava();
        EditaTitulo();
    }
    const db::DataSet& t = *MainTable;
    const double titulo = t.FieldByName("CHAVE").AsFloat();
    VerificaSituacaoNota(titulo);
    if (!Q_Baixa->IsEmpty()) {
        Informa("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
                "Complementar!");
        return;
    }
    Q_InstrucaoValor->Close();
    Q_InstrucaoValor->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(titulo);
    Q_InstrucaoValor->Open();
    if (!Q_InstrucaoValor->IsEmpty()) {
        Informa("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção "
                "Substituir ou Complementar!");
        return;
    }
    if (!btnNovoBoleto->Enabled() || !ServicosDeBoleto().novoBoleto) return;
    const core::Variant correspondente = t.FieldByName("SEQ_CONTA_CORRESPONDENTE").Value();
    const double conta = (correspondente.IsNull() ? t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value() : correspondente).AsFloat();
    if (!BoletoHomologado(t.FieldByName("NUMERO_CONTA").AsString(), static_cast<double>(static_cast<long long>(conta)),
                          t.FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
        return;
    const bool semDataBase =
        RetornaCampo("ORVEX_VEN.PARAMETROS", "DESCONTO_ABATIMENTO_BOLETO", "CODIGO_EMPRESA", "", t.FieldByName("CODIGO_EMPRESA").Value())
            .AsString() == "1";
    if (ServicosDeBoleto().novoBoleto(this, titulo, semDataBase)) ReabreBoletos();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(ui::Component*) {
    if (!btnVisualizaBoletoSerasa->Enabled() || !ServicosDeBoleto().boletoPefin) return;
    db::Query& s = *Q_BoletoSerasa;
    if (s.FieldByName("DATA_FECHAMENTO").IsNull() && s.FieldByName("USUARIO_FECHAMENTO").IsNull()) {
        ui::MessageDlg("Atenção! Não é possivel visualizar o boleto pois a remessa " + s.FieldByName("NUMERO_REMESSA").AsString() +
                           " ainda não foi fechada. Por favor, verifique!",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    }
    const core::Variant item = s.FieldByName("ID_SERASA_PEFIN_ITEM").Value();
    const core::DateTime dataBase = s.FieldByName("DATA_BASE").AsDateTime();
    db::Database& banco = s.GetDatabase();
    if (!banco.InTransaction()) banco.StartTransaction();
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    bloco.SQL().SetText(
        "declare sequencial_titulo_gerado float; begin sequencial_titulo_gerado :="
        " orvex_fin.pkg_serasa_pefin_item.gera_boleto_pefin(:p_id_serasa_pefin_item); commit; end;");
    bloco.ParamByName("p_id_serasa_pefin_item").SetValue(item);
    try {
        bloco.ExecSQL();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
    s.Close();
    s.Open();
    s.Locate("ID_SERASA_PEFIN_ITEM", item);
    const core::Variant gerado = s.FieldByName("SEQUENCIAL_TITULO_GERADO").Value();
    LimpaClausulaIn(10);
    InsereClausulaIn(10, gerado);
    // The temporary title goes also when the slip could not be made.
    try {
        ServicosDeBoleto().boletoPefin(this, item.AsFloat(), MainTable->FieldByName("CODIGO_EMPRESA").AsFloat(), dataBase);
    } catch (...) {
        DescartaTituloPefin(item, gerado);
        throw;
    }
    DescartaTituloPefin(item, gerado);
}

void TF_Titulo_Receber_Novo_Detalhe::DescartaTituloPefin(const core::Variant& item, const core::Variant& titulo) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    db::Database& banco = q.GetDatabase();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        q.SQL().SetText("delete from orvex_fin.titulo_receber where sequencial_titulo_receber = :titulo");
        q.ParamByName("titulo").SetValue(titulo);
        q.ExecSQL();
        q.SQL().SetText("update orvex_fin.serasa_pefin_item set sequencial_titulo_gerado = null"
                        " where id_serasa_pefin_item = :item");
        q.ParamByName("item").SetValue(item);
        q.ExecSQL();
        Q_BoletoSerasa->ApplyUpdates();
        banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        Q_BoletoSerasa->CancelUpdates();
        throw;
    }
    Q_BoletoSerasa->CommitUpdates();
}
