#include "purchase/parameters/GrupoIcmsDetalheCopiar.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/DataSource.h"
#include "platform/core/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/parameters/GrupoIcmsDetalheCopiar.form.h"
#include "purchase/parameters/GrupoIcmsDetalhe.h"
#include "purchase/parameters/Montagem.h"

TF_Grupo_Icms_Detalhe_Copiar* F_Grupo_Icms_Detalhe_Copiar = nullptr;

namespace {

db::Query& Origem() { return *F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms; }

using montagem::PesquisaSegundaColuna;

}  // namespace

const ui::HandlerTable& TF_Grupo_Icms_Detalhe_Copiar::Handlers() {
    return forms::GrupoIcmsDetalheCopiarHandlers<TF_Grupo_Icms_Detalhe_Copiar>(&TF_Single_Form::Handlers());
}

TF_Grupo_Icms_Detalhe_Copiar::TF_Grupo_Icms_Detalhe_Copiar(ui::Component* owner) : TF_Single_Form(owner) {
    forms::LoadGrupoIcmsDetalheCopiar(*this, &Handlers());
    // The source shows the group editor's current rule, whose data source lives in that window.
    auto* detalhe = dynamic_cast<TF_Grupo_Icms_Detalhe*>(owner);
    if (!detalhe) detalhe = F_Grupo_Icms_Detalhe;
    db::DataSource* origem = detalhe ? detalhe->DS_Item_Grupo_Icms : nullptr;
    for (ui::DBText* t : {DBText1, DBText2, DBText3, DBText4, DBText5, DBText6, DBText7, DBText8, DBText9, DBText10})
        t->SetDataSource(origem);
}

TF_Grupo_Icms_Detalhe_Copiar::~TF_Grupo_Icms_Detalhe_Copiar() {
    if (F_Grupo_Icms_Detalhe_Copiar == this) F_Grupo_Icms_Detalhe_Copiar = nullptr;
}

void TF_Grupo_Icms_Detalhe_Copiar::FormShow(ui::Component* Sender) {
    TF_Single_Form::FormShow(Sender);
    db::Query& o = Origem();
    Edit1->SetText(o.FieldByName("DESTINO").AsString());
    Label14->SetCaption(o.FieldByName("DESCRICAO_DESTINO").AsString());
    nEdit2->SetValue(o.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat());
    Label15->SetCaption(o.FieldByName("DESCRICAO_CATEGORIA").AsString());
    nEdit3->SetText(o.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
    Label16->SetCaption(o.FieldByName("NOME").AsString());
    Edit2->SetText(o.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    Label17->SetCaption(o.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString());
    nEdit5->SetValue(o.FieldByName("ALIQUOTA").AsFloat());
}

void TF_Grupo_Icms_Detalhe_Copiar::B_DestinoClick(ui::Component*) {
    const core::Variant v = PesquisaSegundaColuna(
        "SELECT DESCRICAO \"Descrição\", CODIGO_REGIAO_UF \"Região UF\" FROM ORVEX_FIS.REGIAO_UF");
    if (v.IsNull()) return;
    Edit1->SetText(v.AsString());
    Edit1Exit(Edit1);
}

void TF_Grupo_Icms_Detalhe_Copiar::B_CategoriaClick(ui::Component*) {
    if (nEdit2->CanFocus()) nEdit2->SetFocus();
    const core::Variant v = PesquisaSegundaColuna(
        "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Categoria Pedido\" "
        "FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE ATIVA = 1");
    if (v.IsNull()) return;
    nEdit2->SetValue(v.AsFloat());
    nEdit2Exit(nEdit2);
}

void TF_Grupo_Icms_Detalhe_Copiar::B_NaturezaClick(ui::Component*) {
    const core::Variant v = PesquisaSegundaColuna(
        "SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Natureza Operação\" FROM ORVEX_MAT.NATUREZA_OPERACAO");
    if (v.IsNull()) return;
    nEdit3->SetText(v.AsString());
    nEdit3Exit(nEdit3);
}

void TF_Grupo_Icms_Detalhe_Copiar::B_SituacaoClick(ui::Component*) {
    const core::Variant v = PesquisaSegundaColuna(
        "SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Situação Tributária\" "
        "FROM ORVEX_FIS.SITUACAO_TRIBUTARIA");
    if (v.IsNull()) return;
    Edit2->SetText(v.AsString());
    Edit2Exit(Edit2);
}

void TF_Grupo_Icms_Detalhe_Copiar::Edit1Exit(ui::Component*) {
    Label14->SetCaption(
        RetornaCampo("ORVEX_FIS.REGIAO_UF", "DESCRICAO", "CODIGO_REGIAO_UF", "", Edit1->Text()).AsString());
}

void TF_Grupo_Icms_Detalhe_Copiar::nEdit2Exit(ui::Component*) {
    if (nEdit2->Value() == 0) return;
    Label15->SetCaption(RetornaCampo("ORVEX_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO",
                                     " ativa = 1 ", nEdit2->Value())
                            .AsString());
}

void TF_Grupo_Icms_Detalhe_Copiar::nEdit3Exit(ui::Component*) {
    if (nEdit3->Text() == "0" || nEdit3->Text().empty()) return;
    Label16->SetCaption(
        RetornaCampo("ORVEX_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO", "", nEdit3->Text())
            .AsString());
}

void TF_Grupo_Icms_Detalhe_Copiar::Edit2Exit(ui::Component*) {
    Label17->SetCaption(RetornaCampo("ORVEX_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", "",
                                     Edit2->Text())
                            .AsString());
}

void TF_Grupo_Icms_Detalhe_Copiar::Edit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) B_Destino->Click();
}
void TF_Grupo_Icms_Detalhe_Copiar::nEdit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) B_Categoria->Click();
}
void TF_Grupo_Icms_Detalhe_Copiar::nEdit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) B_Natureza->Click();
}
void TF_Grupo_Icms_Detalhe_Copiar::Edit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) B_Situacao->Click();
}

void TF_Grupo_Icms_Detalhe_Copiar::nEdit3KeyPress(ui::Component*, ui::Char& Key) {
    if (Key == U'.') Key = U',';
}

void TF_Grupo_Icms_Detalhe_Copiar::SpeedButton5Click(ui::Component*) {
    if (!CategoriaPedidoAtiva(nEdit2->Value())) {
        if (nEdit2->CanFocus()) nEdit2->SetFocus();
        core::SysAbort();
    }
    db::Query& o = Origem();
    {
        db::Query existe;
        existe.SetDatabaseName("Data_Base");
        existe.SQL().Add("SELECT 1 /*PRG# 7629*/ FROM ORVEX_VEN.ITEM_GRUPO_ICMS");
        existe.SQL().Add(" WHERE SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS");
        existe.SQL().Add("   AND SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO");
        existe.SQL().Add("   AND DESTINO = :DESTINO");
        existe.ParamByName("SEQUENCIAL_GRUPO_ICMS").SetValue(o.FieldByName("SEQUENCIAL_GRUPO_ICMS").Value());
        existe.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(nEdit2->Value());
        existe.ParamByName("DESTINO").SetAsString(Edit1->Text());
        existe.Open();
        if (!existe.IsEmpty()) {
            ui::MessageDlg("Item Grupo ICMS já existe! Por favor, verifique!", ui::MsgDlgType::mtInformation,
                           ui::mbOK, GetApplication());
            return;
        }
    }
    db::Query insere;
    insere.SetDatabaseName("Data_Base");
    insere.SQL().Add("INSERT /*PRG# 7629*/ INTO ORVEX_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, DESTINO,");
    insere.SQL().Add("  SEQUENCIAL_GRUPO_ICMS, CODIGO_NATUREZA_OPERACAO, SEQUENCIAL_CATEGORIA_PEDIDO,");
    insere.SQL().Add("  CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, REDUCAO, OBSERVACAO, GERA_COMISSAO, GERA_CONTAS_RECEBER,");
    insere.SQL().Add("  GERA_SAIDA_ESTOQUE, IVA_INCISO, REGIME_RICMS_DECRETO_49113, ALIQUOTA_CONSUMIDOR_FINAL,");
    insere.SQL().Add("  REDUCAO_CONSUMIDOR_FINAL, OBSERVACAO_CONSUMIDOR_FINAL, MARGEM_LUCRO, REDUCAO_SUBSTITUICAO,");
    insere.SQL().Add("  ICMS_INTERNO, ANULACAO_PROPORCIONAL)");
    insere.SQL().Add("VALUES (ORVEX_VEN.SQ_ITEM_GRUPO_ICMS.NEXTVAL, :DESTINO, :SEQUENCIAL_GRUPO_ICMS,");
    insere.SQL().Add("  :CODIGO_NATUREZA_OPERACAO, :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_SITUACAO_TRIBUTARIA, :ALIQUOTA,");
    insere.SQL().Add("  :REDUCAO, :OBSERVACAO, :GERA_COMISSAO, :GERA_CONTAS_RECEBER, :GERA_SAIDA_ESTOQUE, :IVA_INCISO,");
    insere.SQL().Add("  :REGIME_RICMS_DECRETO_49113, :ALIQUOTA_CONSUMIDOR_FINAL, :REDUCAO_CONSUMIDOR_FINAL,");
    insere.SQL().Add("  :OBSERVACAO_CONSUMIDOR_FINAL, NVL(:MARGEM_LUCRO, 0), NVL(:REDUCAO_SUBSTITUICAO, 0),");
    insere.SQL().Add("  NVL(:ICMS_INTERNO, 0), NVL(:ANULACAO_PROPORCIONAL, 0))");
    insere.ParamByName("DESTINO").SetAsString(Edit1->Text());
    insere.ParamByName("SEQUENCIAL_GRUPO_ICMS").SetValue(o.FieldByName("SEQUENCIAL_GRUPO_ICMS").Value());
    insere.ParamByName("CODIGO_NATUREZA_OPERACAO").SetAsString(nEdit3->Text());
    insere.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(nEdit2->Value());
    insere.ParamByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(Edit2->Text());
    insere.ParamByName("ALIQUOTA").SetAsFloat(nEdit5->Value());
    for (const char* c : {"REDUCAO", "OBSERVACAO", "GERA_COMISSAO", "GERA_CONTAS_RECEBER", "GERA_SAIDA_ESTOQUE",
                          "IVA_INCISO", "REGIME_RICMS_DECRETO_49113", "ALIQUOTA_CONSUMIDOR_FINAL",
                          "REDUCAO_CONSUMIDOR_FINAL", "OBSERVACAO_CONSUMIDOR_FINAL", "MARGEM_LUCRO",
                          "REDUCAO_SUBSTITUICAO", "ICMS_INTERNO", "ANULACAO_PROPORCIONAL"})
        insere.ParamByName(c).SetValue(o.FieldByName(c).Value());
    try {
        insere.ExecSQL();
    } catch (...) {
        o.Close();
        o.Open();
        throw;
    }
    Close();
    o.Close();
    o.Open();
}
