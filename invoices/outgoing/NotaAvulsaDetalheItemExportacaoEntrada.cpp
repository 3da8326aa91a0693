#include "invoices/outgoing/NotaAvulsaDetalheItemExportacaoEntrada.h"

#include <string>

#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/ExportacaoItemNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalheItemExportacaoEntrada.form.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_Nota_Avulsa_Detalhe_item_exportacao* F_Nota_Avulsa_Detalhe_item_exportacao = nullptr;

namespace exportacao_entrada {

// What an incoming invoice's items already gave to exports, to take off what was bought: the
// links of issued export invoices and the export orders not cancelled. `material` restricts the
// links to the item's material (I).
std::string JaExportado(bool material) {
    return std::string(
               " - NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA) FROM ORVEX_MAT.ITEM_NOTA_EXPORTACAO X,"
               " ORVEX_MAT.ITEM_NOTA_SERVICO S, ORVEX_MAT.NOTA_SAIDA N"
               " WHERE X.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA") +
           (material ? " AND X.CODIGO_MATERIAL = I.CODIGO_MATERIAL" : "") +
           " AND S.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO"
           " AND N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA AND N.SITUACAO = 'I'), 0)"
           " - NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA) FROM ORVEX_VEN.ITEM_PEDIDO_EXPORTACAO E, ORVEX_VEN.ITEM_PEDIDO IP,"
           " ORVEX_VEN.PEDIDO PD WHERE E.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"
           " AND IP.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO AND PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"
           " AND NVL(PD.SITUACAO, ' ') <> 'C'), 0)";
}

}  // namespace exportacao_entrada

const ui::HandlerTable& TF_Nota_Avulsa_Detalhe_item_exportacao::Handlers() {
    return forms::NotaAvulsaDetalheItemExportacaoEntradaHandlers<TF_Nota_Avulsa_Detalhe_item_exportacao>(
        &TF_DetailGrid5::Handlers());
}

TF_Nota_Avulsa_Detalhe_item_exportacao::TF_Nota_Avulsa_Detalhe_item_exportacao(ui::Component* owner)
    : TF_DetailGrid5(owner) {
    forms::LoadNotaAvulsaDetalheItemExportacaoEntrada(*this, &Handlers());
    FirstTabField = DBEditRE;
}

TF_Nota_Avulsa_Detalhe_item_exportacao::~TF_Nota_Avulsa_Detalhe_item_exportacao() {
    if (F_Nota_Avulsa_Detalhe_item_exportacao == this) F_Nota_Avulsa_Detalhe_item_exportacao = nullptr;
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::FormShow(ui::Component* Sender) {
    DS_Link->SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::B_GravaClick(ui::Component* Sender) {
    ExecutaOnExit();
    const auto r = notas_saida::ConfereVinculo(MainTable->FieldByName("NUMERO_RE").AsString(),
                                               MainTable->FieldByName("QUANTIDADE_EXPORTADA").AsFloat(), false, 0);
    if (!r.mensagem.empty()) {
        ui::MessageDlg(r.mensagem, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        ui::WinControl* foco = r.campo == notas_saida::RecusaVinculo::Campo::NumeroRE ? DBEditRE
                               : r.campo == notas_saida::RecusaVinculo::Campo::Quantidade ? DBEditqtd
                                                                                          : nullptr;
        if (foco && foco->CanFocus()) foco->SetFocus();
        throw core::Abort();
    }
    TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::DBEditnotaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114 && btnNE->Enabled()) btnNE->Click();
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::btnNEClick(ui::Component*) {
    if (DBEditnota->CanFocus()) DBEditnota->SetFocus();
    db::Query& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL().SetText(
        std::string("SELECT * FROM (SELECT T.SEQUENCIAL_NOTA_ENTRADA \"Código\", T.DATA_ENTRADA \"Data Entrada\", T.ESPECIE \"Espécie\","
        " T.SERIE \"Série\", T.NOTA_ENTRADA \"Documento\", F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL \"Fornecedor\","
        " I.QUANTIDADE \"Quantidade Compra\", I.CODIGO_UNIDADE_MEDIDA \"Unidade Medida\", ") +
        "I.QUANTIDADE" + exportacao_entrada::JaExportado(true) +
        " \"Saldo\""
        " FROM ORVEX_MAT.NOTA_ENTRADA T, ORVEX_MAT.ITEM_ENTRADA I, ORVEX_MAT.FORNECEDOR F, ORVEX_VEN.PRODUTO P"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
        " AND P.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND TRUNC(I.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)"
        " AND P.CODIGO_PRODUTO = :PRODUTO"
        " AND NOT EXISTS (SELECT 1 FROM ORVEX_MAT.ITEM_NOTA_EXPORTACAO X WHERE X.SEQUENCIAL_ITEM_NOTA_SERVICO = :ITEM"
        " AND X.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND X.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)"
        ") WHERE \"Saldo\" > 0 ORDER BY \"Data Entrada\" DESC");
    // The item's product is a bound value, never part of the statement's text.
    db::Query* item = nullptr;
    if (auto* dono = dynamic_cast<TEditorRegistro*>(Owner())) item = dono->MainTable;
    q.ParamByName("PRODUTO").SetAsString(item ? item->FieldByName("CODIGO_PRODUTO").AsString() : std::string());
    q.ParamByName("ITEM").SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(v);
    DBEditnotaExit(DBEditnota);
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::DBEditnotaExit(ui::Component*) {
    const db::Field& chave = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA");
    if (chave.IsNull()) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT T.NOTA_ENTRADA, T.DATA_ENTRADA, T.SERIE, F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR"
        "  FROM ORVEX_MAT.NOTA_ENTRADA T LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL((SELECT SUM(I.QUANTIDADE) FROM ORVEX_MAT.ITEM_ENTRADA I"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA), 0)" +
        exportacao_entrada::JaExportado(false) + " > 0");
    q.ParamByName("NOTA").SetValue(chave.Value());
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor "
                       "verifique!",
                       ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    }
    for (const char* c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
        if (db::Field* f = MainTable->FindField(c)) f->SetValue(q.FieldByName(c).Value());
}
