#include "invoices/outgoing/NotaAvulsaDetalheItem.h"

#include <optional>
#include <utility>
#include <vector>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalheItem.form.h"
#include "invoices/outgoing/NotaAvulsaEmEdicao.h"
#include "invoices/outgoing/RegrasItemNotaAvulsa.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item = nullptr;

namespace nota_avulsa_item {

using namespace notas;

constexpr ui::Color kInativo = static_cast<ui::Color>(0xFF00000B);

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


void Prepara(db::Query& q, const std::string& sql, const Valores& params) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
}

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// The message, the focus on the field and the silent abort.
[[noreturn]] void Recusa(const std::string& texto, ui::MsgDlgType tipo, ui::WinControl* campo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    Foca(campo);
    core::SysAbort();
}

bool Vazio(const db::Field& f) { return f.IsNull() || core::text::Trim(f.AsString()).empty(); }

}  // namespace nota_avulsa_item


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
    if (NotaAvulsaEmEdicao* nota = NotaAvulsaEmEdicaoAberta()) {
        db::Query& n = nota->Nota();
        if (n.Active() && !n.IsEmpty())
            if (db::Field* f = n.FindField(coluna)) return f->Value();
    }
    if (!Q_NotaItem->Active() || Q_NotaItem->IsEmpty()) return {};
    db::Field* f = Q_NotaItem->FindField(coluna);
    return f ? f->Value() : core::Variant();
}

int TF_Nota_Avulsa_Detalhe_Item::ValidaCfopNota() const {
    NotaAvulsaEmEdicao* nota = NotaAvulsaEmEdicaoAberta();
    return nota ? nota->valida_cfop : 0;
}

double TF_Nota_Avulsa_Detalhe_Item::NfeTransferenciaIcmsNota() const {
    NotaAvulsaEmEdicao* nota = NotaAvulsaEmEdicaoAberta();
    return nota ? nota->NFE_transferencia_icms : 0;
}

std::string TF_Nota_Avulsa_Detalhe_Item::UfEmpresaNota() const {
    if (ListaNotaAvulsa* lista = ListaNotaAvulsaAberta()) {
        db::Query& e = lista->Empresas();
        if (e.Active() && !e.IsEmpty())
            if (db::Field* f = e.FindField("UF")) return f->AsString();
    }
    return Q_NotaItem->Active() && !Q_NotaItem->IsEmpty() ? Q_NotaItem->FieldByName("UF_EMPRESA").AsString() : "";
}

std::string TF_Nota_Avulsa_Detalhe_Item::UfNota() const {
    if (NotaAvulsaEmEdicao* nota = NotaAvulsaEmEdicaoAberta()) {
        db::Query& uf = nota->UFNota();
        uf.Close();
        if (db::Param* p = uf.GetParams().FindParam("SEQUENCIAL_NOTA_SAIDA")) p->SetValue(CampoNota("SEQUENCIAL_NOTA_SAIDA"));
        uf.Open();
        if (!uf.IsEmpty()) return uf.Fields(0).AsString();
    }
    // The invoice's UF as stored.
    return nota_avulsa_item::Consulta("SELECT UF FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
                                      {{"NOTA", CampoNota("SEQUENCIAL_NOTA_SAIDA")}})
        .AsString();
}

bool TF_Nota_Avulsa_Detalhe_Item::Servico() const {
    return MainTable && MainTable->FieldByName("TIPO").AsString() == "S";
}

bool TF_Nota_Avulsa_Detalhe_Item::Editando() const {
    return MainTable && (MainTable->State() == db::DataSetState::Edit || MainTable->State() == db::DataSetState::Insert);
}

void TF_Nota_Avulsa_Detalhe_Item::FormShow(ui::Component* Sender) {
    tipoMostrado = MainTable->FieldByName("TIPO").AsString();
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
    // The code and CFOP edits are entered with the item's own values.
    old_produto = CodigoItem();
    old_cfop = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString();
    // 9.
    Q_Bens->Close();
    Q_Bens->ParamByName("SEQUENCIAL_ITEM_NOTA_SERVICO")
        .SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
    Q_Bens->Open();
    Q_Entidade->Close();
    Q_Entidade->ParamByName("CODIGO_CLIENTE").SetAsFloat(notas::NumeroOuZero(CampoNota("CODIGO_CLIENTE")));
    Q_Entidade->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(notas::NumeroOuZero(CampoNota("CODIGO_FORNECEDOR")));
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
    v_nota_complementar = static_cast<int>(notas::NumeroOuZero(c.FieldByName("NOTA_COMPLEMENTO").Value()));
    nota_servico_eletronica = notas::NumeroOuZero(c.FieldByName("NOTA_SERVICO_ELETRONICA").Value());
    const bool total = notas::NumeroOuZero(c.FieldByName("LANCAR_ITEM_VALOR_TOTAL").Value()) != 0;
    if (total) v_lancar_item_valor_total = 1;
    DBEdit3->SetEnabled(!total);
    DBEdit3->SetColor(total ? ui::clMenu : ui::clWindow);
    DBEdit16->SetEnabled(total);
    DBEdit16->SetColor(total ? ui::clWindow : ui::clMenu);

    const bool iva = notas::NumeroOuZero(Q_ConfigOrvex->FieldByName("CODIGO_PAIS_EMPRESA").Value()) == 5860;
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
    const bool patrimonio = notas::NumeroOuZero(c.FieldByName("CONTROLE_PATRIMONIAL").Value()) == 1 && nota_servico_eletronica == 0;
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


bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico() {
    db::DataSet& d = *MainTable;
    const bool semProduto = nota_avulsa_item::Vazio(d.FieldByName("CODIGO_PRODUTO"));
    const bool semMaterial = nota_avulsa_item::Vazio(d.FieldByName("CODIGO_MATERIAL"));
    if (semProduto && semMaterial) return false;
    db::Query q;
    nota_avulsa_item::Prepara(q,
                              "SELECT SEQUENCIAL_PRODUTO FROM ORVEX_VEN.PRODUTO WHERE CODIGO_PRODUTO = :PRODUTO"
                              " UNION ALL"
                              " SELECT 1 FROM ORVEX_MAT.MATERIAL WHERE CODIGO_MATERIAL = :MATERIAL AND TIPO_MATERIAL = 'S'",
                              {{"PRODUTO", semProduto ? core::Variant() : d.FieldByName("CODIGO_PRODUTO").Value()},
                               {"MATERIAL", semMaterial ? core::Variant() : d.FieldByName("CODIGO_MATERIAL").Value()}});
    q.Open();
    const bool servico = Servico();
    if (q.IsEmpty()) {
        ui::MessageDlg(servico ? "Código de serviço inexistente. Por favor informe um serviço válido!"
                               : "Código de produto inexistente. Por favor informe um produto válido!",
                       ui::MsgDlgType::mtError, ui::mbOK);
        nota_avulsa_item::Foca(DBEdit9);
        return false;
    }
    // Written only when it changes, so that looking at an item leaves it unchanged.
    const core::Variant sequencial = servico ? core::Variant() : q.Fields(0).Value();
    if (d.FieldByName("SEQUENCIAL_PRODUTO").AsString() != sequencial.AsString()) {
        if (!Editando()) MainTable->Edit();
        d.FieldByName("SEQUENCIAL_PRODUTO").SetValue(sequencial);
    }
    return true;
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Exit(ui::Component*) {
    // An empty code leaves nothing to look up: the clerk may go on to the kind or elsewhere.
    db::DataSet& d = *MainTable;
    if (nota_avulsa_item::Vazio(d.FieldByName("CODIGO_PRODUTO")) && nota_avulsa_item::Vazio(d.FieldByName("CODIGO_MATERIAL")))
        return;
    if (!ValidaProdutoServico()) core::SysAbort();
    const bool mudou = CodigoItem() != old_produto;
    if (Servico()) DefaultsServico();
    else if (mudou) DefaultsProduto();
    if (mudou) {
        parametros_pis_cofins_metodo_b();
        impostosNotaComplemento(CodigoItem());
    }
}

void TF_Nota_Avulsa_Detalhe_Item::DefaultsServico() {
    db::DataSet& d = *MainTable;
    db::Query m;
    nota_avulsa_item::Prepara(m,
                              "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA, CF.CODIGO_NCM,"
                              " CF.CODIGO_CLASSIFICACAO_FISCAL,"
                              " (SELECT COUNT(*) FROM ORVEX_MAT.V_ALMOXARIFADO A WHERE A.CODIGO_MATERIAL = M.CODIGO_MATERIAL) LOCAIS"
                              " FROM ORVEX_MAT.MATERIAL M"
                              " LEFT JOIN ORVEX_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA"
                              " LEFT JOIN ORVEX_FIS.CLASSIFICACAO_FISCAL CF"
                              "   ON CF.CODIGO_CLASSIFICACAO_FISCAL = M.CODIGO_CLASSIFICACAO_FISCAL"
                              " WHERE M.CODIGO_MATERIAL = :MATERIAL",
                              {{"MATERIAL", d.FieldByName("CODIGO_MATERIAL").Value()}});
    m.Open();
    d.FieldByName("DESCRICAO").SetValue(m.FieldByName("NOME").Value());
    if (nota_avulsa_item::Vazio(m.FieldByName("CODIGO_UNIDADE_MEDIDA")))
        nota_avulsa_item::Recusa("ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no "
               "cadastro de serviços!",
               ui::MsgDlgType::mtWarning, nullptr);
    d.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(m.FieldByName("CODIGO_UNIDADE_MEDIDA").Value());
    d.FieldByName("UNIDADE_MEDIDA").SetValue(m.FieldByName("UNIDADE_MEDIDA").Value());
    const bool local = notas::NumeroOuZero(m.FieldByName("LOCAIS").Value()) > 0;
    d.FieldByName("CODIGO_NCM").SetValue(local ? m.FieldByName("CODIGO_NCM").Value() : core::Variant());
    if (db::Field* f = d.FindField("ID_CLASSIFICACAO_FISCAL"))
        f->SetValue(local ? m.FieldByName("CODIGO_CLASSIFICACAO_FISCAL").Value() : core::Variant());
}

namespace nota_avulsa_item {

std::optional<double> Opcional(const db::Field& f) {
    if (f.IsNull()) return std::nullopt;
    return f.AsFloat();
}

nota_avulsa::ValorPorRegime Regimes(const db::DataSet& g, const char* simples, const char* consumidor, const char* normal) {
    return {Opcional(g.FieldByName(simples)), Opcional(g.FieldByName(consumidor)), Opcional(g.FieldByName(normal))};
}

// The product with its unit and ICMS group code.
constexpr const char* kProduto =
    "SELECT P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA, G.CODIGO_GRUPO_ICMS"
    "  FROM ORVEX_VEN.PRODUTO P"
    "  LEFT JOIN ORVEX_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA"
    "  LEFT JOIN ORVEX_VEN.GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"
    " WHERE P.CODIGO_PRODUTO = :PRODUTO";

// The ICMS group item of the unit product of the same material, for the category and region.
constexpr const char* kGrupo =
    "SELECT I.*, CF.CODIGO_SITUACAO_IPI, CF.CODIGO_CLASSIFICACAO_FISCAL CLASSIFICACAO,"
    "       (SELECT F.PERCENTUAL_FUNDO_POBREZA FROM ORVEX_VEN.ALIQUOTA_FUNDO_POBREZA F"
    "         WHERE F.UF = :UF AND F.ID_CLASSIFICACAO_FISCAL = CF.CODIGO_CLASSIFICACAO_FISCAL) FUNDO_POBREZA_UF,"
    "       B.BENEFICIO_FISCAL, B.UF UF_BENEFICIO, B.ALIQUOTA_CREDITO_PRESUMIDO ALIQUOTA_CP,"
    "       B.ALIQUOTA_RETENCAO ALIQUOTA_RETENCAO_CP, B.GERAR_TITULO_PAGAR_RETENCAO GERAR_RETENCAO_CP,"
    "       B.CODIGO_AJUSTE, B.CODIGO_AJUSTE_APURACAO, B.ID_HISTORICO_ICMS, B.OBSERVACAO OBSERVACAO_CP,"
    "       B.ALIQUOTA_CUSTO_ICMS"
    "  FROM ORVEX_VEN.PRODUTO PE"
    "  JOIN ORVEX_VEN.PRODUTO P ON P.CODIGO_MATERIAL = PE.CODIGO_MATERIAL AND P.QUANTIDADE_CAIXA = 1"
    "  JOIN ORVEX_VEN.ITEM_GRUPO_ICMS I ON I.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"
    "  LEFT JOIN ORVEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.CODIGO_CLASSIFICACAO_FISCAL = P.CODIGO_CLASSIFICACAO_FISCAL"
    "  LEFT JOIN ORVEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL B ON B.SEQUENCIAL_ITEM_GRUPO_ICMS = I.SEQUENCIAL_ITEM_GRUPO_ICMS"
    "   AND B.CODIGO_EMPRESA = :EMPRESA AND B.BENEFICIO_FISCAL = 'CP' AND B.UF = :UF"
    " WHERE PE.CODIGO_PRODUTO = :PRODUTO AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND I.DESTINO = :DESTINO";

}  // namespace nota_avulsa_item

void TF_Nota_Avulsa_Detalhe_Item::DefaultsProduto() {
    using nota_avulsa_item::Prepara;
    using nota_avulsa_item::Vazio;
    db::DataSet& d = *MainTable;
    const bool inserindo = MainTable->State() == db::DataSetState::Insert;
    const core::Variant produto = d.FieldByName("CODIGO_PRODUTO").Value();
    // 1. The product and its unit.
    db::Query p;
    Prepara(p, nota_avulsa_item::kProduto, {{"PRODUTO", produto}});
    p.Open();
    d.FieldByName("DESCRICAO").SetValue(p.FieldByName("DESCRICAO").Value());
    if (Vazio(p.FieldByName("CODIGO_UNIDADE_MEDIDA")))
        nota_avulsa_item::Recusa("ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no "
               "cadastro de produtos!",
               ui::MsgDlgType::mtWarning, nullptr);
    d.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(p.FieldByName("CODIGO_UNIDADE_MEDIDA").Value());
    d.FieldByName("UNIDADE_MEDIDA").SetValue(p.FieldByName("UNIDADE_MEDIDA").Value());
    // 2. and 3. The destination region and the client's regime.
    const core::Variant cliente = CampoNota("CODIGO_CLIENTE");
    const core::Variant ufCliente = RetornaCampo("ORVEX_FIN.CLIENTE", "UF", "CODIGO_CLIENTE", "", cliente);
    const std::string regiao = RetornaCampo("ORVEX_MAT.ESTADO", "CODIGO_REGIAO_UF", "UF", "", ufCliente).AsString();
    const bool simples =
        notas::NumeroOuZero(nota_avulsa_item::Consulta("SELECT NVL(E.SIMPLES_NACIONAL, 0) FROM ORVEX_VEN.ENTIDADE E, ORVEX_FIN.CLIENTE C"
                        " WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND C.CODIGO_CLIENTE = :CLIENTE",
                        {{"CLIENTE", cliente}})) == 1;
    const bool consumidor = notas::NumeroOuZero(RetornaCampo("ORVEX_FIN.CLIENTE", "NVL(CONSUMIDOR_FINAL, 0)", "CODIGO_CLIENTE", "",
                                                cliente)) == 1;
    // 4. and 5. The group item.
    const core::Variant categoria = CampoNota("SEQUENCIAL_CATEGORIA_PEDIDO");
    db::Query g;
    Prepara(g, nota_avulsa_item::kGrupo,
            {{"PRODUTO", produto},
             {"CATEGORIA", categoria},
             {"DESTINO", core::Variant(regiao)},
             {"UF", CampoNota("UF")},
             {"EMPRESA", CampoNota("CODIGO_EMPRESA")}});
    g.Open();
    if (g.IsEmpty())
        nota_avulsa_item::Recusa("Verifique o Grupo de ICMS: " + p.FieldByName("CODIGO_GRUPO_ICMS").AsString() +
                   ". Não localizado Item para o Destino: " + regiao + " e Categoria: " + categoria.AsString(),
               ui::MsgDlgType::mtWarning, nullptr);
    // 6. The group's defaults, for a new item only.
    if (inserindo) CopiaGrupo(g, simples, consumidor);
    // 7. Classification, material and stock location.
    LocalDoProduto(produto);
    // 8. CFOP, kind and IPI from the product.
    if (RetornaConfig("calculo_faturamento").AsString() != "METODO_C") NaturezaDoProduto(produto, inserindo);
    // 9. The reference price.
    d.FieldByName("VALOR_UNITARIO_PAUTA").SetAsFloat(PrecoPauta(produto));
}

void TF_Nota_Avulsa_Detalhe_Item::CopiaGrupo(db::Query& g, bool simples, bool consumidor) {
    using nota_avulsa::ValorDoRegime;
    using nota_avulsa_item::Regimes;
    db::DataSet& d = *MainTable;
    const bool excecao = notas::NumeroOuZero(g.FieldByName("POSSUI_EXCEC_SIMPLES_NACIONAL").Value()) == 1;
    const nota_avulsa::RegimeIcms regime = nota_avulsa::RegimeDoCliente(simples, excecao, consumidor);
    std::string cst = g.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    if (regime == nota_avulsa::RegimeIcms::SimplesNacional) cst = g.FieldByName("CST_SIMPLES_NACIONAL").AsString();
    else if (regime == nota_avulsa::RegimeIcms::ConsumidorFinal && !g.FieldByName("CST_CONSUMIDOR_FINAL").IsNull())
        cst = g.FieldByName("CST_CONSUMIDOR_FINAL").AsString();
    const double aliquota = ValorDoRegime(regime, Regimes(g, "ALIQUOTA_SIMPLES_NACIONAL", "ALIQUOTA_CONSUMIDOR_FINAL", "ALIQUOTA"));
    const double reducao = ValorDoRegime(regime, Regimes(g, "REDUCAO_SIMPLES_NACIONAL", "REDUCAO_CONSUMIDOR_FINAL", "REDUCAO"));
    const double diferido = nota_avulsa::IcmsDiferidoDoRegime(
        simples, excecao, consumidor,
        Regimes(g, "ICMS_DIFERIDO_SIMPLES_NACIONAL", "ICMS_DIFERIDO_CONSUMIDOR_FINAL", "ICMS_DIFERIDO"));
    const double fundo = g.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").AsString() == "G"
                             ? notas::NumeroOuZero(g.FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL").Value())
                             : notas::NumeroOuZero(g.FieldByName("FUNDO_POBREZA_UF").Value());
    const bool cp = g.FieldByName("BENEFICIO_FISCAL").AsString() == "CP";
    if (cp) {
        const std::string recusa = nota_avulsa::RecusaCreditoPresumido(
            {CampoNota("UF").AsString(), g.FieldByName("CODIGO_AJUSTE").AsString(),
             g.FieldByName("CODIGO_AJUSTE_APURACAO").AsString(), g.FieldByName("ID_HISTORICO_ICMS").AsString(),
             g.FieldByName("OBSERVACAO_CP").AsString()});
        if (!recusa.empty()) nota_avulsa_item::Recusa(recusa, ui::MsgDlgType::mtWarning, nullptr);
    }
    auto poe = [&](const char* coluna, const core::Variant& v) { d.FieldByName(coluna).SetValue(v); };
    auto numero = [&](const char* coluna) { return core::Variant(notas::NumeroOuZero(g.FieldByName(coluna).Value())); };
    poe("CODIGO_SITUACAO_TRIBUTARIA", cst.empty() ? core::Variant() : core::Variant(cst));
    poe("ICMS", core::Variant(aliquota));
    poe("REDUCAO_BASE_ICMS", core::Variant(reducao));
    poe("SITUACAO_TRIBUTARIA_IPI", g.FieldByName("CODIGO_SITUACAO_IPI").Value());
    poe("DESCRICAO_SITUACAO_TRIBUTARIA",
        nota_avulsa_item::Consulta("SELECT DESCRICAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :S",
                 {{"S", core::Variant(cst)}}));
    poe("DESCRICAO_SITUACAO_IPI",
        nota_avulsa_item::Consulta("SELECT DESCRICAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :S",
                 {{"S", g.FieldByName("CODIGO_SITUACAO_IPI").Value()}}));
    poe("IVA_INCISO", g.FieldByName("IVA_INCISO").Value());
    poe("ALIQUOTA_DESONERACAO", numero("ALIQUOTA_DESONERACAO_BENEFICIO"));
    poe("ICMS_DIFERIDO", core::Variant(diferido));
    poe("ALIQ_ICMS_INTERNA_UF_DESTINO", g.FieldByName("ALIQUOTA_INTERNA_DEST_DIFAL").Value());
    poe("ALIQ_INT_REDUCAO_DEST_DIFAL", g.FieldByName("ALIQ_INT_REDUCAO_DEST_DIFAL").Value());
    poe("PERCENTUAL_COMBATE_POBREZA", core::Variant(fundo));
    poe("REDUCAO_BASE_ICMS_ST", numero("REDUCAO_SUBSTITUICAO"));
    poe("ALIQUOTA_ICMS_ST", numero("ICMS_INTERNO"));
    poe("ALIQUOTA_CREDITO_PRESUMIDO", numero("ALIQUOTA_CP"));
    poe("ALIQUOTA_CREDITO_PRESUMIDO_MT", g.FieldByName("ALIQUOTA_CUSTO_ICMS").Value());
    if (notas::NumeroOuZero(g.FieldByName("GERAR_RETENCAO_CP").Value()) == 1) poe("ALIQUOTA_RETENCAO", numero("ALIQUOTA_RETENCAO_CP"));
    poe("COD_AJUSTE_CREDITO_PRESUMIDO", g.FieldByName("CODIGO_AJUSTE").Value());
    poe("ID_HISTORICO_CRED_PRESUMIDO", g.FieldByName("ID_HISTORICO_ICMS").Value());
    poe("COD_AJUSTE_PRESUMIDO_APURACAO", g.FieldByName("CODIGO_AJUSTE_APURACAO").Value());
    if (notas::NumeroOuZero(d.FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO").Value()) > 0)
        poe("PERCENTUAL_ICMS_INTER_PART", core::Variant(100.0));
    vicmsDiferidoGrupoICMS = diferido;
    V_aliquota_ICMS = aliquota;
    v_grupo_icms_possui_excecao_base_pis_cofins = static_cast<int>(notas::NumeroOuZero(g.FieldByName("POSSUI_EXCECAO_BASE_PIS_COFINS").Value()));
    v_grupo_icms_deduz_icms_base_pis = static_cast<int>(notas::NumeroOuZero(g.FieldByName("DEDUZ_ICMS_BASE_PIS").Value()));
    v_grupo_icms_deduz_icms_base_cofins = static_cast<int>(notas::NumeroOuZero(g.FieldByName("DEDUZ_ICMS_BASE_COFINS").Value()));
    v_grupo_icms_deduz_fecp_base_pis = static_cast<int>(notas::NumeroOuZero(g.FieldByName("DEDUZ_FECP_BASE_PIS").Value()));
    v_grupo_icms_deduz_fecp_base_cofins = static_cast<int>(notas::NumeroOuZero(g.FieldByName("DEDUZ_FECP_BASE_COFINS").Value()));
    verifica_situacao(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), d.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      d.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), d.FieldByName("SITUACAO_TRIBUTARIA_COFINS").AsString());
}

void TF_Nota_Avulsa_Detalhe_Item::LocalDoProduto(const core::Variant& produto) {
    db::DataSet& d = *MainTable;
    db::Query l;
    nota_avulsa_item::Prepara(l,
                              "SELECT CF.CODIGO_NCM, CF.CODIGO_CLASSIFICACAO_FISCAL, P.CODIGO_MATERIAL, A.CODIGO_ALMOXARIFADO, A.NOME"
                              "  FROM ORVEX_VEN.PRODUTO P"
                              "  LEFT JOIN ORVEX_FIS.CLASSIFICACAO_FISCAL CF"
                              "    ON CF.CODIGO_CLASSIFICACAO_FISCAL = P.CODIGO_CLASSIFICACAO_FISCAL"
                              "  JOIN ORVEX_MAT.V_ALMOXARIFADO A ON A.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
                              " WHERE P.CODIGO_PRODUTO = :PRODUTO AND A.CODIGO_EMPRESA = :EMPRESA"
                              " ORDER BY A.CODIGO_ALMOXARIFADO",
                              {{"PRODUTO", produto}, {"EMPRESA", CampoNota("CODIGO_EMPRESA")}});
    l.Open();
    const bool achou = !l.IsEmpty();
    d.FieldByName("CODIGO_NCM").SetValue(achou ? l.FieldByName("CODIGO_NCM").Value() : core::Variant());
    if (db::Field* f = d.FindField("ID_CLASSIFICACAO_FISCAL"))
        f->SetValue(achou ? l.FieldByName("CODIGO_CLASSIFICACAO_FISCAL").Value() : core::Variant());
    if (!achou) return;
    d.FieldByName("CODIGO_MATERIAL").SetValue(l.FieldByName("CODIGO_MATERIAL").Value());
    d.FieldByName("CODIGO_ALMOXARIFADO").SetValue(l.FieldByName("CODIGO_ALMOXARIFADO").Value());
    d.FieldByName("DESCRICAO_ALMOXARIFADO").SetValue(l.FieldByName("NOME").Value());
}

void TF_Nota_Avulsa_Detalhe_Item::NaturezaDoProduto(const core::Variant& produto, bool inserindo) {
    db::DataSet& d = *MainTable;
    const double cfopGrupo = naturezaOperacaoGrupoIcms(true);
    db::Query p;
    nota_avulsa_item::Prepara(p,
                              "SELECT P.NATUREZA, NVL(P.TRIBUTA_IPI, 0) TRIBUTA_IPI, NVL(CF.ALIQUOTA_IPI, 0) ALIQUOTA_IPI"
                              "  FROM ORVEX_VEN.PRODUTO P"
                              "  LEFT JOIN ORVEX_FIS.CLASSIFICACAO_FISCAL CF"
                              "    ON CF.CODIGO_CLASSIFICACAO_FISCAL = P.CODIGO_CLASSIFICACAO_FISCAL"
                              " WHERE P.CODIGO_PRODUTO = :PRODUTO",
                              {{"PRODUTO", produto}});
    p.Open();
    d.FieldByName("TIPO").SetAsString(p.FieldByName("NATUREZA").AsString() == "S" ? "S" : "P");
    if (notas::NumeroOuZero(p.FieldByName("TRIBUTA_IPI").Value()) == 1) d.FieldByName("IPI").SetAsFloat(notas::NumeroOuZero(p.FieldByName("ALIQUOTA_IPI").Value()));
    if (inserindo) {
        if (cfopGrupo != 0) d.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(cfopGrupo);
        else if (notas::NumeroOuZero(d.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()) == 0)
            d.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(naturezaOperacaoGrupoIcms(false));
    }
    habilitaAbaDifal();
}

double TF_Nota_Avulsa_Detalhe_Item::PrecoPauta(const core::Variant& produto) {
    const double preco = notas::NumeroOuZero(nota_avulsa_item::Consulta(
        "SELECT MAX(I.PRECO) FROM ORVEX_VEN.ITEM_PRECO I, ORVEX_VEN.PRODUTO P"
        " WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND P.CODIGO_PRODUTO = :PRODUTO AND I.CODIGO_TABELA_PRECO ="
        " (SELECT TABELA_PAUTA FROM ORVEX.CONFIG_ORVEX) AND I.PRECO > 0",
        {{"PRODUTO", produto}}));
    return preco > 0 ? preco : 0;
}

double TF_Nota_Avulsa_Detalhe_Item::naturezaOperacaoGrupoIcms(bool comProduto) {
    std::string sql =
        "SELECT NVL(MAX(IG.CODIGO_NATUREZA_OPERACAO), 0) FROM ORVEX_MAT.ESTADO E, ORVEX_VEN.ITEM_GRUPO_ICMS IG,"
        " ORVEX_MAT.NOTA_SAIDA N";
    if (comProduto) sql += ", ORVEX_VEN.PRODUTO P";
    sql += " WHERE N.UF = E.UF AND E.CODIGO_REGIAO_UF = IG.DESTINO"
           " AND N.SEQUENCIAL_CATEGORIA_PEDIDO = IG.SEQUENCIAL_CATEGORIA_PEDIDO AND N.SEQUENCIAL_NOTA_SAIDA = :NOTA";
    nota_avulsa_item::Valores params = {{"NOTA", CampoNota("SEQUENCIAL_NOTA_SAIDA")}};
    if (comProduto) {
        sql += " AND P.CODIGO_PRODUTO = :PRODUTO AND P.SEQUENCIAL_GRUPO_ICMS = IG.SEQUENCIAL_GRUPO_ICMS";
        params.emplace_back("PRODUTO", core::Variant(CodigoItem()));
    }
    return notas::NumeroOuZero(nota_avulsa_item::Consulta(sql, params));
}

void TF_Nota_Avulsa_Detalhe_Item::b_produtoClick(ui::Component*) {
    nota_avulsa_item::Foca(DBEdit9);
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    const bool servico = Servico();
    if (servico)
        pesquisa.SQL().SetText(
            "SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM ORVEX_MAT.MATERIAL"
            " WHERE TIPO_MATERIAL = 'S' AND NOME LIKE :WORDSEARCH ORDER BY NOME");
    else
        pesquisa.SQL().SetText(
            "SELECT DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Código\" FROM ORVEX_VEN.PRODUTO"
            " WHERE DESCRICAO LIKE :WORDSEARCH ORDER BY DESCRICAO");
    F_PesquisaGlobal->ResultField = servico ? 1 : 2;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    if (!Editando()) MainTable->Edit();
    MainTable->FieldByName(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO").SetValue(v);
    DBEdit9Exit(DBEdit9);
}

void TF_Nota_Avulsa_Detalhe_Item::CfopExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    if (Editando() && !d.FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull()) {
        struct Depois {
            TF_Nota_Avulsa_Detalhe_Item* self;
            ~Depois() { self->habilitaAbaDifal(); }
        } depois{this};
        const std::string ufNota = UfNota();
        db::Query n;
        nota_avulsa_item::Prepara(n,
                                  "SELECT TIPO_NATUREZA, UPPER(NOME) NOME FROM ORVEX_MAT.NATUREZA_OPERACAO"
                                  " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP AND OPERACAO = 'S'",
                                  {{"CFOP", d.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}});
        n.Open();
        if (n.IsEmpty()) nota_avulsa_item::Recusa("Natureza de Operação inexistente !", ui::MsgDlgType::mtError, CampoCfop());
        if (ValidaCfopNota() == 1) {
            const std::string recusa =
                nota_avulsa::RecusaNatureza(UfEmpresaNota(), ufNota, n.FieldByName("TIPO_NATUREZA").AsString());
            if (!recusa.empty()) nota_avulsa_item::Recusa(recusa, ui::MsgDlgType::mtError, CampoCfop());
        }
        d.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(n.FieldByName("NOME").Value());
    }
    if (d.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString() != old_cfop) parametros_pis_cofins_metodo_b();
}

void TF_Nota_Avulsa_Detalhe_Item::b_NaturezaOperacaoClick(ui::Component* Sender) {
    ui::WinControl* campo = Sender == B_CFOPComplemento ? static_cast<ui::WinControl*>(DBEdit46)
                                                        : static_cast<ui::WinControl*>(DBEdit15);
    nota_avulsa_item::Foca(campo);
    std::string sql =
        "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\" FROM ORVEX_MAT.NATUREZA_OPERACAO"
        " WHERE OPERACAO = 'S'";
    // The restriction is one of three fixed literals, never typed text.
    if (ValidaCfopNota() == 1)
        sql += " AND TIPO_NATUREZA = '" + nota_avulsa::TipoNaturezaExigido(UfEmpresaNota(), UfNota()) + "'";
    sql += " ORDER BY NOME";
    const core::Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    if (!Editando()) MainTable->Edit();
    MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(v);
    CfopExit(campo);
}

void TF_Nota_Avulsa_Detalhe_Item::edtAlmoxarifadoExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    if (notas::NumeroOuZero(d.FieldByName("CODIGO_ALMOXARIFADO").Value()) == 0) {
        d.FieldByName("DESCRICAO_ALMOXARIFADO").Clear();
        return;
    }
    if (nota_avulsa_item::Vazio(d.FieldByName("CODIGO_MATERIAL")))
        nota_avulsa_item::Recusa("É Necessário Informar o Produtos!", ui::MsgDlgType::mtWarning, DBEdit9);
    const core::Variant nome = nota_avulsa_item::Consulta(
        "SELECT A.NOME FROM ORVEX_MAT.V_ALMOXARIFADO A WHERE A.CODIGO_ALMOXARIFADO = :ALMOXARIFADO"
        " AND A.CODIGO_MATERIAL = :MATERIAL AND A.CODIGO_EMPRESA = :EMPRESA",
        {{"ALMOXARIFADO", d.FieldByName("CODIGO_ALMOXARIFADO").Value()},
         {"MATERIAL", d.FieldByName("CODIGO_MATERIAL").Value()},
         {"EMPRESA", CampoNota("CODIGO_EMPRESA")}});
    if (!nome.IsNull()) {
        d.FieldByName("DESCRICAO_ALMOXARIFADO").SetValue(nome);
        return;
    }
    ModuleApplication().MessageBox(
        "Almoxarifado não localizado ou inativo!\rVerifique se o código foi digitado corretamente.", " Atenção ",
        ui::MB_ICONWARNING);
    nota_avulsa_item::Foca(edtAlmoxarifado);
    d.FieldByName("DESCRICAO_ALMOXARIFADO").Clear();
    d.FieldByName("CODIGO_ALMOXARIFADO").Clear();
}

void TF_Nota_Avulsa_Detalhe_Item::btnAlmoxarifadoEstoqueClick(ui::Component*) {
    db::DataSet& d = *MainTable;
    if (nota_avulsa_item::Vazio(d.FieldByName("CODIGO_MATERIAL")))
        nota_avulsa_item::Recusa("É Necessário Informar o Produtos!", ui::MsgDlgType::mtWarning, DBEdit9);
    nota_avulsa_item::Foca(edtAlmoxarifado);
    // Company and material are numbers of the rows, written as numbers.
    const std::string sql =
        "SELECT A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Descrição\" FROM ORVEX_MAT.V_ALMOXARIFADO A"
        " WHERE A.CODIGO_EMPRESA = " + core::text::FormatFloat("0", notas::NumeroOuZero(CampoNota("CODIGO_EMPRESA"))) +
        " AND A.CODIGO_MATERIAL = " + core::text::FormatFloat("0", notas::NumeroOuZero(d.FieldByName("CODIGO_MATERIAL").Value())) +
        " ORDER BY 2";
    const core::Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    if (!Editando()) MainTable->Edit();
    d.FieldByName("CODIGO_ALMOXARIFADO").SetValue(v);
    edtAlmoxarifadoExit(edtAlmoxarifado);
}

void TF_Nota_Avulsa_Detalhe_Item::EditKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != 114) return;
    ui::SpeedButton* botao = nullptr;
    if (Sender == DBEdit9) botao = b_produto;
    else if (Sender == DBEdit15) botao = b_NaturezaOperacao;
    else if (Sender == DBEdit46) botao = B_CFOPComplemento;
    else if (Sender == edtAlmoxarifado) botao = btnAlmoxarifadoEstoque;
    else if (Sender == edtTipoBaixa) botao = SpeedButton1;
    else if (Sender == edtObjetoCusto) botao = SpeedButton5;
    else if (Sender == edtLocal) botao = SpeedButton3;
    else if (Sender == edtResponsavel) botao = SpeedButton6;
    if (botao && botao->Enabled()) botao->Click();
}

void TF_Nota_Avulsa_Detalhe_Item::MemoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState Shift) {
    if (Key == 13 && !(Shift & ui::ssCtrl)) Key = 0;
}

void TF_Nota_Avulsa_Detalhe_Item::AdrockDBRadioGroup1Click(ui::Component*) {
    const bool servico = AdrockDBRadioGroup1->ItemIndex() == 1;
    Label15->SetCaption(servico ? "Serviço" : "Produto");
    DBEdit9->SetDataField(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO");
    // The group also clicks when it shows the row's kind; only a new kind clears the item.
    const std::string tipo = servico ? "S" : "P";
    if (tipo == tipoMostrado) return;
    tipoMostrado = tipo;
    if (!MainTable || !Editando()) return;
    db::DataSet& d = *MainTable;
    for (const char* c : {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA",
                          "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO"})
        d.FieldByName(c).Clear();
    for (const char* c : {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL"}) d.FieldByName(c).SetAsFloat(0);
}

void TF_Nota_Avulsa_Detalhe_Item::AdrockDBRadioGroup1Exit(ui::Component*) {
    if (Servico()) nota_avulsa_item::Foca(DBEdit9);
}

// ---- patrimony

namespace nota_avulsa_item {

struct PesquisaPatrimonio {
    const char* coluna;
    const char* descricao;
    const char* sql;
};

}  // namespace nota_avulsa_item

void TF_Nota_Avulsa_Detalhe_Item::PatrimonioExit(ui::Component* Sender) {
    db::DataSet& d = *MainTable;
    if (Sender == edtTipoBaixa)
        d.FieldByName("DESC_TIPO_BAIXA").SetValue(RetornaCampo("ORVEX_FIS.TIPO_BAIXA_BEM", "DESCRICAO", "ID_TIPO_BAIXA_BEM",
                                                                "", d.FieldByName("ID_TIPO_BAIXA_BEM").Value()));
    else if (Sender == edtObjetoCusto)
        d.FieldByName("DESC_OBJETO_CUSTO").SetValue(RetornaCampo("ORVEX_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                                                  "", d.FieldByName("CODIGO_OBJETO_CUSTO_BEM").Value()));
    else if (Sender == edtLocal)
        d.FieldByName("DESC_LOCAL").SetValue(
            RetornaCampo("ORVEX_FIS.LOCAL", "DESCRICAO", "ID_LOCAL", "", d.FieldByName("ID_LOCAL_BEM").Value()));
}

void TF_Nota_Avulsa_Detalhe_Item::PatrimonioPesquisaClick(ui::Component* Sender) {
    db::DataSet& d = *MainTable;
    std::string sql;
    const char* coluna = nullptr;
    ui::DBEdit* campo = nullptr;
    if (Sender == SpeedButton1) {
        sql = "SELECT DESCRICAO \"Descrição\", ID_TIPO_BAIXA_BEM \"Código\" FROM ORVEX_FIS.TIPO_BAIXA_BEM";
        if (operacao_controle_patrimonial == "T") sql += " WHERE CLASSIFICACAO = 'T'";
        coluna = "ID_TIPO_BAIXA_BEM";
        campo = edtTipoBaixa;
    } else if (Sender == SpeedButton5) {
        sql = "SELECT DESCRICAO \"Descrição\", CODIGO_OBJETO_CUSTO \"Código\" FROM ORVEX_GER.OBJETO_CUSTO WHERE ATIVO = 1";
        coluna = "CODIGO_OBJETO_CUSTO_BEM";
        campo = edtObjetoCusto;
    } else {
        // The cost object is a number of the row, written as a number.
        sql = "SELECT DESCRICAO \"Descrição\", ID_LOCAL \"Código\" FROM ORVEX_FIS.LOCAL WHERE CODIGO_OBJETO_CUSTO IS NULL";
        if (!d.FieldByName("CODIGO_OBJETO_CUSTO_BEM").IsNull())
            sql += " OR CODIGO_OBJETO_CUSTO = " +
                   core::text::FormatFloat("0", notas::NumeroOuZero(d.FieldByName("CODIGO_OBJETO_CUSTO_BEM").Value()));
        coluna = "ID_LOCAL_BEM";
        campo = edtLocal;
    }
    nota_avulsa_item::Foca(campo);
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(sql);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    if (!Editando()) MainTable->Edit();
    d.FieldByName(coluna).SetValue(v);
    PatrimonioExit(campo);
}

void TF_Nota_Avulsa_Detalhe_Item::SpeedButton6Click(ui::Component*) {
    nota_avulsa_item::Foca(edtResponsavel);
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText("SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Nome\" FROM ORVEX_RH.FUNCIONARIO ORDER BY NOME");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    if (!Editando()) MainTable->Edit();
    MainTable->FieldByName("RESPONSAVEL_BEM").SetValue(v);
}

void TF_Nota_Avulsa_Detalhe_Item::btnIncluiBemClick(ui::Component*) {
    if (Editando()) Grava();
    MainTable->Edit();
    if (QuantidadeBens() >= notas::NumeroOuZero(MainTable->FieldByName("QUANTIDADE").Value()))
        nota_avulsa_item::Recusa("A quantidade de bens não pode ser maior que a quantidade total de itens!", ui::MsgDlgType::mtWarning,
               DBEdit2);
    const std::string item = core::text::FormatFloat("0", notas::NumeroOuZero(MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value()));
    // The item key is a number of the row, written as a number.
    const core::Variant bem = F_PesquisaGlobal5->Open(
        "SELECT B.CODIGO_BEM \"Código\", B.DESCRICAO \"Descrição\", B.ID_BEM \"Id\" FROM ORVEX_FIS.BEM B"
        " WHERE B.DATA_BAIXA IS NULL AND NOT EXISTS (SELECT 1 FROM ORVEX_MAT.ITEM_NOTA_SERVICO_BEM IB"
        " WHERE IB.ID_BEM = B.ID_BEM AND IB.SEQUENCIAL_ITEM_NOTA_SERVICO = " + item + ") ORDER BY 2",
        3, 2, 1, pgWordSearch, "");
    if (bem.IsNull()) return;
    Q_Bens->Append();
    Q_Bens->FieldByName("ID_BEM").SetValue(bem);
    Q_Bens->Post();
    GravaBens();
}

void TF_Nota_Avulsa_Detalhe_Item::btnExcluiBemClick(ui::Component*) {
    if (!Q_Bens->Active() || Q_Bens->IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    Q_Bens->Delete();
    GravaBens();
}

// The links reach the table at once: applied, then committed, in a transaction of their own
// when none is open.
void TF_Nota_Avulsa_Detalhe_Item::GravaBens() {
    db::Database& banco = Q_Bens->GetDatabase();
    const bool propria = !banco.InTransaction();
    if (propria) banco.StartTransaction();
    try {
        Q_Bens->ApplyUpdates();
        if (propria) banco.Commit();
    } catch (...) {
        if (propria) banco.Rollback();
        throw;
    }
    Q_Bens->CommitUpdates();
    Q_Bens->Close();
    Q_Bens->Open();
}

void TF_Nota_Avulsa_Detalhe_Item::Q_BensAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_ITEM_NOTA_SERVICO_BEM").SetAsFloat(ProximaSequencia("ORVEX_MAT.SQ_ITEM_NOTA_SERVICO_BEM"));
    DataSet.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
}

// ---- saving and leaving

void TF_Nota_Avulsa_Detalhe_Item::B_GravaClick(ui::Component* Sender) {
    if (PageControl1->ActivePage() == TabSheetComplemento && ReducaoStComplementoAberta() &&
        notas::NumeroOuZero(MainTable->FieldByName("REDUCAO_BASE_ICMS_ST").Value()) <= 0) {
        ui::MessageDlg("Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada.",
                       ui::MsgDlgType::mtInformation, ui::mbOK);
        core::SysAbort();
    }
    validaQuantidadeExportada();
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_Item::B_NovoClick(ui::Component* Sender) {
    validaQuantidadeExportada();
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_Item::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    validaQuantidadeExportada();
    TF_DetailGrid2::FormClose(Sender, Action);
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Enter(ui::Component*) { old_produto = CodigoItem(); }

std::string TF_Nota_Avulsa_Detalhe_Item::CodigoItem() const {
    return core::text::Trim(MainTable->FieldByName(Servico() ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO").AsString());
}

void TF_Nota_Avulsa_Detalhe_Item::CfopEnter(ui::Component*) {
    old_cfop = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString();
}

void TF_Nota_Avulsa_Detalhe_Item::habilitaDesconto(bool habilita) {
    for (ui::DBEdit* e : {txtPercentualDesconto, txtValorDesconto}) {
        e->SetEnabled(habilita);
        e->SetColor(habilita ? ui::clWhite : nota_avulsa_item::kInativo);
    }
}
