#include "invoices/outgoing/NotaAvulsaDetalheItem.h"

#include "framework/ORVEX.h"
#include "invoices/outgoing/NotaAvulsaDetalheItem.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item = nullptr;

namespace nota_avulsa_item {

constexpr ui::Color kInativo = static_cast<ui::Color>(0xFF00000B);

double Numero(const core::Variant& v) {
    if (v.IsNull()) return 0;
    try {
        return v.AsFloat();
    } catch (const core::Exception&) {
        return 0;
    }
}

// Every data control of the editor shows the item row.
void LigaAoItem(ui::Component& editor, db::DataSource* item) {
    for (ui::Component* c : editor.OwnedComponents()) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) {
            if (!e->DataSource()) e->SetDataSource(item);
        } else if (auto* t = dynamic_cast<ui::DBText*>(c)) {
            if (!t->DataSource()) t->SetDataSource(item);
        } else if (auto* m = dynamic_cast<ui::DBMemo*>(c)) {
            if (!m->DataSource()) m->SetDataSource(item);
        } else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) {
            if (!r->DataSource()) r->SetDataSource(item);
        } else if (auto* x = dynamic_cast<ui::DBCheckBox*>(c)) {
            if (!x->DataSource()) x->SetDataSource(item);
        } else if (auto* b = dynamic_cast<ui::DBComboBox*>(c)) {
            if (!b->DataSource()) b->SetDataSource(item);
        } else if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(c)) {
            if (!l->DataSource()) l->SetDataSource(item);
        }
    }
}

void Mostra(ui::TabSheet* t, bool visivel) { t->SetTabVisible(visivel); }

}  // namespace nota_avulsa_item

using nota_avulsa_item::Numero;

const ui::HandlerTable& TF_Nota_Avulsa_Detalhe_Item::Handlers() {
    return forms::NotaAvulsaDetalheItemHandlers<TF_Nota_Avulsa_Detalhe_Item>(&TF_DetailGrid2::Handlers());
}

TF_Nota_Avulsa_Detalhe_Item::TF_Nota_Avulsa_Detalhe_Item(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadNotaAvulsaDetalheItem(*this, &Handlers());
    nota_avulsa_item::LigaAoItem(*this, DS_Item);
    FirstTabField = DBEdit9;
}

TF_Nota_Avulsa_Detalhe_Item::~TF_Nota_Avulsa_Detalhe_Item() {
    if (F_Nota_Avulsa_Detalhe_Item == this) F_Nota_Avulsa_Detalhe_Item = nullptr;
}

void TF_Nota_Avulsa_Detalhe_Item::FormCreate(ui::Component* Sender) { TF_DetailGrid2::FormCreate(Sender); }

void TF_Nota_Avulsa_Detalhe_Item::FormDestroy(ui::Component*) {}

core::Variant TF_Nota_Avulsa_Detalhe_Item::CampoNota(const std::string& coluna) const {
    if (!Q_NotaItem->Active() || Q_NotaItem->IsEmpty()) return {};
    db::Field* f = Q_NotaItem->FindField(coluna);
    return f ? f->Value() : core::Variant();
}

int TF_Nota_Avulsa_Detalhe_Item::ValidaCfopNota() const { return 0; }

double TF_Nota_Avulsa_Detalhe_Item::NfeTransferenciaIcmsNota() const { return 0; }

std::string TF_Nota_Avulsa_Detalhe_Item::UfEmpresaNota() const { return CampoNota("UF_EMPRESA").AsString(); }

std::string TF_Nota_Avulsa_Detalhe_Item::UfNota() const { return CampoNota("UF").AsString(); }

bool TF_Nota_Avulsa_Detalhe_Item::Servico() const {
    return MainTable && MainTable->FieldByName("TIPO").AsString() == "S";
}

bool TF_Nota_Avulsa_Detalhe_Item::Editando() const {
    return MainTable && (MainTable->State() == db::DataSetState::Edit || MainTable->State() == db::DataSetState::Insert);
}

void TF_Nota_Avulsa_Detalhe_Item::FormShow(ui::Component* Sender) {
    DS_Item->SetDataSet(MainTable);
    Q_NotaItem->Close();
    Q_NotaItem->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    Q_NotaItem->Open();
    // 1.
    metodo_pis_cofins = RetornaConfig("metodo_pis_cofins").AsString();
    v_base_cheia = 0;
    vicmsDiferidoGrupoICMS = 0;
    V_aliquota_ICMS = 0;
    FirstTabField = DBEdit9;
    // 2.
    carregaDeducoesPisCofins();
    Q_ConfigOrvex->Close();
    Q_ConfigOrvex->Open();
    TF_DetailGrid2::FormShow(Sender);
    // 3.
    ConfiguraAbas();
    // 4.
    configuraDesoneracao();
    // 5.
    const bool servico = Servico();
    Label15->SetCaption(servico ? "Serviço" : "Produto");
    DBEdit9->SetDataField(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO");
    // 7.
    verifica_situacao(MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                      MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      MainTable->FieldByName("SITUACAO_TRIBUTARIA_COFINS").AsString());
    habilitaDesconto(true);
    // 8.
    AdrockDBRadioGroup1->SetEnabled(true);
    if (nota_servico_eletronica == 1) {
        if (MainTable->FieldByName("TIPO").AsString() != "S") MainTable->FieldByName("TIPO").SetAsString("S");
        Label15->SetCaption("Serviço");
        DBEdit9->SetDataField("CODIGO_MATERIAL");
        AdrockDBRadioGroup1->SetEnabled(false);
    }
    // 9.
    Q_Bens->Close();
    Q_Bens->ParamByName("SEQUENCIAL_ITEM_NOTA_SERVICO")
        .SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
    Q_Bens->Open();
    Q_Entidade->Close();
    Q_Entidade->ParamByName("CODIGO_CLIENTE").SetAsFloat(Numero(CampoNota("CODIGO_CLIENTE")));
    Q_Entidade->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(Numero(CampoNota("CODIGO_FORNECEDOR")));
    Q_Entidade->Open();
    pgImpostos->SetActivePage(tsICMS);
    pgPatrimonio->SetActivePage(tsBaixa);
    // 10.
    campoDescontoDoItem();
    habilitaAbaDifal();
    configuraExportacao();
    Q_ImpostosNotaComplemento->Close();
    Q_ImpostosNotaComplemento->ParamByName("ID_NOTA_FISCAL").SetValue(CampoNota("ID_NOTA_FISCAL_REFERENCIA"));
    Q_ImpostosNotaComplemento->Open();
}

void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbas() {
    using nota_avulsa_item::Mostra;
    v_lancar_item_valor_total = 0;
    db::Query c;
    c.SetDatabaseName("Data_Base");
    c.SQL().SetText(
        "SELECT NVL(LANCAR_ITEM_VALOR_TOTAL, 0) LANCAR_ITEM_VALOR_TOTAL, NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,"
        " NVL(NOTA_SERVICO_ELETRONICA, 0) NOTA_SERVICO_ELETRONICA, NVL(CONTROLE_PATRIMONIAL, 0) CONTROLE_PATRIMONIAL,"
        " OPERACAO_CONTROLE_PATRIMONIAL FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA");
    c.ParamByName("CATEGORIA").SetValue(CampoNota("SEQUENCIAL_CATEGORIA_PEDIDO"));
    c.Open();
    if (c.IsEmpty()) return;
    v_nota_complementar = static_cast<int>(Numero(c.FieldByName("NOTA_COMPLEMENTO").Value()));
    nota_servico_eletronica = Numero(c.FieldByName("NOTA_SERVICO_ELETRONICA").Value());
    const bool total = Numero(c.FieldByName("LANCAR_ITEM_VALOR_TOTAL").Value()) != 0;
    if (total) v_lancar_item_valor_total = 1;
    DBEdit3->SetEnabled(!total);
    DBEdit3->SetColor(total ? ui::clMenu : ui::clWindow);
    DBEdit16->SetEnabled(total);
    DBEdit16->SetColor(total ? ui::clWindow : ui::clMenu);

    const bool iva = Numero(Q_ConfigOrvex->FieldByName("CODIGO_PAIS_EMPRESA").Value()) == 5860;
    layoutIVA = iva;
    for (int i = 0; i < pgComplemento->PageCount(); ++i) Mostra(pgComplemento->Pages(i), pgComplemento->Pages(i) != tsIVA || iva);
    if (iva) {
        for (int i = 0; i < pgComplemento->PageCount(); ++i) Mostra(pgComplemento->Pages(i), pgComplemento->Pages(i) == tsIVA);
        Mostra(tsImpostos, false);
        Mostra(tsPatrimonio, false);
        Mostra(TabSheetNFSE, false);
        Mostra(TabSheetComplemento, true);
        pgComplemento->SetActivePage(tsIVA);
        PageControl1->SetActivePage(TabSheetComplemento);
        v_controle_patrimonial = 0;
        return;
    }
    // 1. Patrimony.
    operacao_controle_patrimonial = c.FieldByName("OPERACAO_CONTROLE_PATRIMONIAL").AsString();
    const bool patrimonio = Numero(c.FieldByName("CONTROLE_PATRIMONIAL").Value()) == 1 && nota_servico_eletronica == 0;
    v_controle_patrimonial = patrimonio ? 1 : 0;
    Mostra(tsPatrimonio, patrimonio);
    if (patrimonio) {
        const std::string& op = operacao_controle_patrimonial;
        Mostra(TabSheetNFSE, false);
        Mostra(tsBaixa, op == "B" || op == "T");
        Mostra(tsLocalizacao, op != "B");
        pgPatrimonio->SetActivePage(op == "B" || op == "T" ? tsBaixa : tsLocalizacao);
    }
    // 2. and 3. One tax tab.
    ui::TabSheet* impostos = tsImpostos;
    if (nota_servico_eletronica != 0) impostos = TabSheetNFSE;
    else if (v_nota_complementar == 1) impostos = TabSheetComplemento;
    Mostra(tsImpostos, impostos == tsImpostos);
    Mostra(TabSheetComplemento, impostos == TabSheetComplemento);
    Mostra(TabSheetNFSE, impostos == TabSheetNFSE);
    pgComplemento->SetActivePage(tsICMSComplemento);
    // 4.
    PageControl1->SetActivePage(impostos);
}

ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoCfop() const {
    return PageControl1->ActivePage() == tsImpostos ? static_cast<ui::WinControl*>(DBEdit15)
                                                    : static_cast<ui::WinControl*>(DBEdit46);
}

int TF_Nota_Avulsa_Detalhe_Item::QuantidadeBens() const { return Q_Bens->Active() ? Q_Bens->RecordCount() : 0; }

bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico() { return true; }

void TF_Nota_Avulsa_Detalhe_Item::B_GravaClick(ui::Component* Sender) { TF_DetailGrid2::B_GravaClick(Sender); }

void TF_Nota_Avulsa_Detalhe_Item::B_NovoClick(ui::Component* Sender) { TF_DetailGrid2::B_NovoClick(Sender); }

void TF_Nota_Avulsa_Detalhe_Item::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
}

void TF_Nota_Avulsa_Detalhe_Item::EditKeyDown(ui::Component*, ui::Word&, ui::ShiftState) {}

void TF_Nota_Avulsa_Detalhe_Item::MemoKeyDown(ui::Component*, ui::Word&, ui::ShiftState) {}

void TF_Nota_Avulsa_Detalhe_Item::AdrockDBRadioGroup1Click(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::AdrockDBRadioGroup1Exit(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Enter(ui::Component*) { old_produto = DBEdit9->Text(); }

void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Exit(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::b_produtoClick(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::CfopEnter(ui::Component*) {
    old_cfop = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString();
}

void TF_Nota_Avulsa_Detalhe_Item::CfopExit(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::b_NaturezaOperacaoClick(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::edtAlmoxarifadoExit(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::btnAlmoxarifadoEstoqueClick(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::PatrimonioExit(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::PatrimonioPesquisaClick(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::SpeedButton6Click(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::btnIncluiBemClick(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::btnExcluiBemClick(ui::Component*) {}

void TF_Nota_Avulsa_Detalhe_Item::Q_BensAfterInsert(db::DataSet&) {}

void TF_Nota_Avulsa_Detalhe_Item::DefaultsServico() {}

void TF_Nota_Avulsa_Detalhe_Item::DefaultsProduto() {}

double TF_Nota_Avulsa_Detalhe_Item::naturezaOperacaoGrupoIcms(bool) { return 0; }

void TF_Nota_Avulsa_Detalhe_Item::habilitaDesconto(bool habilita) {
    for (ui::DBEdit* e : {txtPercentualDesconto, txtValorDesconto}) {
        e->SetEnabled(habilita);
        e->SetColor(habilita ? ui::clWhite : nota_avulsa_item::kInativo);
    }
}
