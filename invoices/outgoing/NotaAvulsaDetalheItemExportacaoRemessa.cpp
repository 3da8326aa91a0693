#include "invoices/outgoing/NotaAvulsaDetalheItemExportacaoRemessa.h"

#include <string>

#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/ExportacaoItemNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalheItemExportacaoRemessa.form.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_NotaAvulsaDetalheItemExportacaoRemessa* F_NotaAvulsaDetalheItemExportacaoRemessa = nullptr;

namespace exportacao_remessa {

// Authorised remittances with items of batch-formation CFOPs that no link of an invoice of the
// same NF-e holds yet, with what they have left of the material; `umaRemessa` narrows it to :NOTA.
std::string Remessas(const std::string& cfops, bool umaRemessa) {
    return "SELECT * FROM (SELECT NS.SEQUENCIAL_NOTA_SAIDA CHAVE, N.DATA_EMISSAO, NS.ESPECIE, N.SERIE,"
           " N.NUMERO_DOCUMENTO, C.RAZAO_SOCIAL NOME_DEST,"
           " SUM(ORVEX_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(NS.SEQUENCIAL_NOTA_SAIDA, I.CODIGO_MATERIAL, 0))"
           " QUANTIDADE_LOTE, MAX(I.UNIDADE_MEDIDA) UNIDADE_MEDIDA"
           " FROM ORVEX_MAT.NOTA_SAIDA NS, ORVEX_NFE.NOTA_FISCAL N, ORVEX_NFE.ITEM_NOTA I, ORVEX_FIN.CLIENTE C"
           " WHERE N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND N.SITUACAO = 'A' AND I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
           " AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE AND TRUNC(I.CFOP) IN (" + cfops + ")" +
           (umaRemessa ? " AND NS.SEQUENCIAL_NOTA_SAIDA = :NOTA" : "") +
           " AND NOT EXISTS (SELECT 1 FROM ORVEX_MAT.ITEM_NOTA_EXPORTACAO X, ORVEX_MAT.NOTA_SAIDA XS"
           " WHERE XS.SEQUENCIAL_NOTA_SAIDA = X.SEQUENCIAL_NOTA_SAIDA AND XS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
           " AND X.SEQUENCIAL_ITEM_NOTA_SERVICO = :ITEM)"
           " GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, N.DATA_EMISSAO, NS.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO, C.RAZAO_SOCIAL)"
           " WHERE QUANTIDADE_LOTE > 0";
}

}  // namespace exportacao_remessa

const ui::HandlerTable& TF_NotaAvulsaDetalheItemExportacaoRemessa::Handlers() {
    return forms::NotaAvulsaDetalheItemExportacaoRemessaHandlers<TF_NotaAvulsaDetalheItemExportacaoRemessa>(
        &TF_DetailGrid5::Handlers());
}

TF_NotaAvulsaDetalheItemExportacaoRemessa::TF_NotaAvulsaDetalheItemExportacaoRemessa(ui::Component* owner)
    : TF_DetailGrid5(owner) {
    forms::LoadNotaAvulsaDetalheItemExportacaoRemessa(*this, &Handlers());
    FirstTabField = DBEditRE;
}

TF_NotaAvulsaDetalheItemExportacaoRemessa::~TF_NotaAvulsaDetalheItemExportacaoRemessa() {
    if (F_NotaAvulsaDetalheItemExportacaoRemessa == this) F_NotaAvulsaDetalheItemExportacaoRemessa = nullptr;
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::FormShow(ui::Component* Sender) {
    DS_Link->SetDataSet(MainTable);
    const db::Field& chave = MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA");
    vOldSequencialNotaSaida = chave.IsNull() ? 0 : chave.AsFloat();
    TF_DetailGrid5::FormShow(Sender);
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::B_GravaClick(ui::Component* Sender) {
    ExecutaOnExit();
    const db::Field* lote = MainTable->FindField("QUANTIDADE_LOTE");
    const auto r = notas_saida::ConfereVinculo(MainTable->FieldByName("NUMERO_RE").AsString(),
                                               MainTable->FieldByName("QUANTIDADE_EXPORTADA").AsFloat(), true,
                                               lote && !lote->IsNull() ? lote->AsFloat() : 0);
    if (!r.mensagem.empty()) {
        ui::MessageDlg(r.mensagem, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    }
    TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::DBEditnotaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114 && btnNE->Enabled()) btnNE->Click();
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::btnNEClick(ui::Component*) {
    if (DBEditnota->CanFocus()) DBEditnota->SetFocus();
    db::Query& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL().SetText(
        "SELECT CHAVE \"Chave\", DATA_EMISSAO \"Data Emissão\", ESPECIE \"Espécie\", SERIE \"Série\","
        " NUMERO_DOCUMENTO \"Documento\", NOME_DEST \"Cliente\", QUANTIDADE_LOTE \"Qtde Lote\","
        " UNIDADE_MEDIDA \"Unidade Medida\" FROM (" +
        exportacao_remessa::Remessas(notas_saida::CfopsRemessaFormacaoLote(), false) + ") ORDER BY DATA_EMISSAO DESC");
    q.ParamByName("ITEM").SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(v);
    DBEditnotaExit(DBEditnota);
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::DBEditnotaExit(ui::Component*) {
    const db::Field& chave = MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA");
    if (chave.IsNull()) {
        for (const char* c : {"NOTA_SAIDA", "DATA_EMISSAO", "SERIE", "CLIENTE"})
            if (db::Field* f = MainTable->FindField(c)) f->Clear();
        return;
    }
    if (chave.AsFloat() == vOldSequencialNotaSaida) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(exportacao_remessa::Remessas(notas_saida::CfopsRemessaFormacaoLote(), true));
    q.ParamByName("NOTA").SetValue(chave.Value());
    q.ParamByName("ITEM").SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor "
                       "verifique!",
                       ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    }
    const std::pair<const char*, const char*> copias[] = {{"NUMERO_DOCUMENTO", "NOTA_SAIDA"},
                                                          {"DATA_EMISSAO", "DATA_EMISSAO"},
                                                          {"SERIE", "SERIE"},
                                                          {"NOME_DEST", "CLIENTE"},
                                                          {"QUANTIDADE_LOTE", "QUANTIDADE_LOTE"}};
    for (const auto& [origem, destino] : copias)
        if (db::Field* f = MainTable->FindField(destino)) f->SetValue(q.FieldByName(origem).Value());
}
