#include "purchase/parameters/GrupoIcmsItem.h"

#include <array>
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/Query.h"
#include "platform/db/DataSource.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"
#include "purchase/parameters/GrupoIcmsDetalhe.h"
#include "purchase/parameters/GrupoIcmsItemBeneficioFiscal.h"
#include "purchase/parameters/GrupoIcmsItemImposto.h"
#include "purchase/parameters/GrupoIcmsItemProdutoPauta.h"
#include "purchase/parameters/Montagem.h"
#include "purchase/parameters/RotinasParametros.h"

TF_Grupo_Icms_Item* F_Grupo_Icms_Item = nullptr;

namespace {

using montagem::EmEdicao;

std::string Aparado(const std::string& s) { return core::text::Trim(s); }

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

void Habilita(ui::Control* c, bool habilita, ui::Color cor) {
    c->SetEnabled(habilita);
    c->SetColor(cor);
}

// What the rule editor reads of a CST; Null when the CST has no row or no value.
core::Variant DadoCst(const std::string& coluna, const std::string& cst) {
    return RetornaCampo("ORVEX_FIS.SITUACAO_TRIBUTARIA", coluna, "CODIGO_SITUACAO_TRIBUTARIA", "", cst);
}

// A CST flag as an integer; a missing flag (a CST removed since the rule was written, or
// never filled) counts as 0.
int FlagCst(const std::string& coluna, const std::string& cst) {
    const core::Variant v = DadoCst(coluna, cst);
    return v.IsNull() ? 0 : static_cast<int>(v.AsInteger());
}

bool CstExiste(const std::string& cst) {
    return !RetornaCampo("ORVEX_FIS.SITUACAO_TRIBUTARIA", "1", "CODIGO_SITUACAO_TRIBUTARIA", "", cst).IsNull();
}

using montagem::PesquisaSegundaColuna;

constexpr const char* kSqlCst =
    "SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Situação Tributária\" "
    "FROM ORVEX_FIS.SITUACAO_TRIBUTARIA";

constexpr const char* kCstNaoEncontrado = "Situação Tributária do ICMS informada não encontrada!";

}  // namespace

TF_Grupo_Icms_Item::TF_Grupo_Icms_Item(ui::Component* owner)
    : TF_DetailGrid2(owner),
      RegraBeneficioFiscal(Qr_BeneficioFiscal, DS_BeneficioFiscal, Q_ContaContabil,
                           [this]() -> db::Query& { return *grupo_->Q_Item_Grupo_Icms; },
                           [this] { return Grupo().plano_contas_unificado == 1; }) {
    SetName("F_Grupo_Icms_Item");
    SetCaption("Item Grupo Icms ");
    grupo_ = dynamic_cast<TF_Grupo_Icms_Detalhe*>(owner);
    if (!grupo_) grupo_ = F_Grupo_Icms_Detalhe;
    db::DataSource* ds = grupo_->DS_Item_Grupo_Icms;

    auto painel = [this](const std::string& nome, ui::WinControl* pai) {
        auto* p = ui::Create<ui::Panel>(this);
        p->SetName(nome);
        p->SetParent(pai);
        return p;
    };
    auto rotulo = [this](const std::string& nome, ui::WinControl* pai, const std::string& caption) {
        auto* l = ui::Create<ui::Label>(this);
        l->SetName(nome);
        l->SetParent(pai);
        l->SetCaption(caption);
        return l;
    };
    auto edit = [this, ds](const std::string& nome, ui::WinControl* pai, const std::string& campo,
                           db::DataSource* fonte = nullptr) {
        auto* e = ui::Create<ui::DBEdit>(this);
        e->SetName(nome);
        e->SetParent(pai);
        e->SetDataSource(fonte ? fonte : ds);
        e->SetDataField(campo);
        return e;
    };
    auto check = [this, ds](const std::string& nome, ui::WinControl* pai, const std::string& campo,
                            const std::string& caption) {
        auto* c = ui::Create<ui::DBCheckBox>(this);
        c->SetName(nome);
        c->SetParent(pai);
        c->SetCaption(caption);
        c->SetDataSource(ds);
        c->SetDataField(campo);
        c->SetValueChecked("1");
        c->SetValueUnchecked("0");
        return c;
    };
    auto memo = [this, ds](const std::string& nome, ui::WinControl* pai, const std::string& campo) {
        auto* m = ui::Create<ui::DBMemo>(this);
        m->SetName(nome);
        m->SetParent(pai);
        m->SetDataSource(ds);
        m->SetDataField(campo);
        return m;
    };
    auto botao = [this](const std::string& nome, ui::WinControl* pai, const std::string& caption = "") {
        auto* b = ui::Create<ui::SpeedButton>(this);
        b->SetName(nome);
        b->SetParent(pai);
        b->SetCaption(caption);
        return b;
    };
    auto radio = [this, ds](const std::string& nome, ui::WinControl* pai, const std::string& caption,
                            std::initializer_list<std::pair<const char*, const char*>> itens) {
        auto* r = ui::Create<ui::DBRadioGroup>(this);
        r->SetName(nome);
        r->SetParent(pai);
        r->SetCaption(caption);
        for (const auto& [texto, valor] : itens) {
            r->Items().Add(texto);
            r->Values().Add(valor);
        }
        r->SetDataSource(ds);
        r->SetDataField(nome == "rdgAliqFundoPobreza"                    ? "TIPO_FUNDO_POBREZA_DIFAL"
                        : nome == "cxDBRG_TipoDocumentoIcmsstAntec"      ? "TIPO_DOCUMENTO_ICMSST_ANTEC"
                        : nome == "rdgFormaDifalConsumidorFinal"         ? "FORMA_DIFAL_CONSUMIDOR_FINAL"
                                                                          : "FORMA_DIFAL_NAO_CONTRIBUINTE");
        return r;
    };
    auto grade = [this](const std::string& nome, ui::WinControl* pai, db::DataSource* fonte) {
        auto* g = ui::Create<ui::DBGrid>(this);
        g->SetName(nome);
        g->SetParent(pai);
        g->SetDataSource(fonte);
        g->SetReadOnly(true);
        return g;
    };

    // ---- key fields
    Panel3 = painel("Panel3", this);
    Panel3->SetAlign(ui::Align::alTop);
    rotulo("Label1", Panel3, "Destino");
    DBEdit4 = edit("DBEdit4", Panel3, "DESTINO");
    DBEdit4->SetCharCase(ui::EditCharCase::ecUpperCase);
    b_destino = botao("b_destino", Panel3);
    rotulo("Label2", Panel3, "Categoria Pedido");
    DBEdit1 = edit("DBEdit1", Panel3, "SEQUENCIAL_CATEGORIA_PEDIDO");
    b_categoria = botao("b_categoria", Panel3);
    rotulo("Label3", Panel3, "Natureza Operação");
    DBEdit2 = edit("DBEdit2", Panel3, "CODIGO_NATUREZA_OPERACAO");
    B_Pesquisa = botao("B_Pesquisa", Panel3);
    Label7 = rotulo("Label7", Panel3, "Situação Tributária");
    DBEdit3 = edit("DBEdit3", Panel3, "CODIGO_SITUACAO_TRIBUTARIA");
    b_tributaria = botao("b_tributaria", Panel3);
    rotulo("Label5", Panel3, "Alíquota");
    DBEdit5 = edit("DBEdit5", Panel3, "ALIQUOTA");
    lblInciso = rotulo("lblInciso", Panel3, "Inciso");
    DBEditInciso = edit("DBEditInciso", Panel3, "IVA_INCISO");

    // ---- pages
    PageControl1 = ui::Create<ui::PageControl>(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetAlign(ui::Align::alClient);
    PageControl1->SetHeight(400);
    auto pagina = [this](const std::string& nome, const std::string& caption) {
        return montagem::NovaPagina(this, PageControl1, nome, caption);
    };
    TabGeral = pagina("TabGeral", "Geral");
    TabImpostoAgregado = pagina("TabImpostoAgregado", "Impostos Agregados");
    TabProdutoPauta = pagina("TabProdutoPauta", "Produtos que não incide sobre a Pauta");
    TabSheet1 = pagina("TabSheet1", "Crédito Presumido (MS)");
    TabSheet3 = pagina("TabSheet3", "Crédito Presumido (MT)");
    TabS_BeneficioFiscal = pagina("TabS_BeneficioFiscal", "Benefício Fiscal");
    TabSheet2 = pagina("TabSheet2", "Substituição Tributária Antecipada ");
    tbsDIFAL = pagina("tbsDIFAL", "DIFAL");
    tabSimplesNacional = pagina("tabSimplesNacional", "Simples Nacional");
    tabConsumidorFinal = pagina("tabConsumidorFinal", "Consumidor Final");
    TBS_Fundersul = pagina("TBS_Fundersul", "Fundersul");
    tabBeneficioFiscal = pagina("tabBeneficioFiscal", "Beneficio Fiscal ICMS");
    tabDief = pagina("tabDief", "DIEF");
    TabSheet1->SetTabVisible(false);
    TabSheet3->SetTabVisible(false);

    // "Geral"
    rotulo("Label6", TabGeral, "Redução");
    DBEdit6 = edit("DBEdit6", TabGeral, "REDUCAO");
    rotulo("Label8", TabGeral, "ICMS Diferido");
    dbIcmsDiferidoGeral = edit("dbIcmsDiferidoGeral", TabGeral, "ICMS_DIFERIDO");
    rotulo("Label9", TabGeral, "Fundeinfra");
    dbeFundeinfra = edit("dbeFundeinfra", TabGeral, "ALIQUOTA_FUNDEINFRA");
    GroupBox1 = ui::Create<ui::GroupBox>(this);
    GroupBox1->SetName("GroupBox1");
    GroupBox1->SetParent(TabGeral);
    GroupBox1->SetCaption("Parâmetros Substituição Tributária");
    rotulo("Label10", GroupBox1, "Margem Lucro");
    DBEdit7 = edit("DBEdit7", GroupBox1, "MARGEM_LUCRO");
    rotulo("Label11", GroupBox1, "Redução");
    DBEdit8 = edit("DBEdit8", GroupBox1, "REDUCAO_SUBSTITUICAO");
    rotulo("Label12", GroupBox1, "Anulação Proporcional");
    DBEdit9 = edit("DBEdit9", GroupBox1, "ANULACAO_PROPORCIONAL");
    rotulo("Label13", GroupBox1, "ICMS Interno do Destino");
    DBEdit10 = edit("DBEdit10", GroupBox1, "ICMS_INTERNO");
    cxCalculaICMSRetido =
        check("cxCalculaICMSRetido", TabGeral, "CALCULA_ICMSST_RETIDO_ANT", "Calcula ICMS ST Retido Anteriormente");
    AdrockDBCheckBox4 =
        check("AdrockDBCheckBox4", TabGeral, "REGIME_RICMS_DECRETO_49113", "Regime RCMS - Decreto 49113");
    dbcheckDescontaIcmsIsento =
        check("dbcheckDescontaIcmsIsento", TabGeral, "DESCONTA_ICMS_ISENTO", "Descontar Valor ICMS Isento ");
    rotulo("Label14", TabGeral, "Alíquota  de Desconto ");
    DBEdit22 = edit("DBEdit22", TabGeral, "ALIQUOTA_DESCONTO_ICMS_ISENTO");
    DBCheckBox3 = check("DBCheckBox3", TabGeral, "AGREGAR_IPI_ICMS", "Agregar IPI no ICMS Próprio");
    DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS =
        check("DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS", TabGeral, "POSSUI_EXCECAO_BASE_PIS_COFINS",
              "Possui exceção para a Base de Cálculo PIS / COFINS");
    DBCB_DEDUZ_ICMS_BASE_PIS =
        check("DBCB_DEDUZ_ICMS_BASE_PIS", TabGeral, "DEDUZ_ICMS_BASE_PIS", "Deduz ICMS da Base de Cálculo do PIS");
    DBCB_DEDUZ_ICMS_BASE_COFINS = check("DBCB_DEDUZ_ICMS_BASE_COFINS", TabGeral, "DEDUZ_ICMS_BASE_COFINS",
                                        "Deduz ICMS da Base de Cálculo do Cofins");
    DBCB_DEDUZ_FECP_BASE_PIS =
        check("DBCB_DEDUZ_FECP_BASE_PIS", TabGeral, "DEDUZ_FECP_BASE_PIS", "Deduz FECP da Base de Cálculo do PIS");
    DBCB_DEDUZ_FECP_BASE_COFINS = check("DBCB_DEDUZ_FECP_BASE_COFINS", TabGeral, "DEDUZ_FECP_BASE_COFINS",
                                        "Deduz FECP da Base de Cálculo do Cofins");

    // "Impostos Agregados"
    DBGrid1 = grade("DBGrid1", TabImpostoAgregado, &DS_Imposto);
    DBGrid1->AddColumn("ORDEM", "Ordem", 40);
    DBGrid1->AddColumn("CODIGO_TIPO_IMPOSTO", "Tipo Imposto", 70);
    DBGrid1->AddColumn("DESCRICAO_TIPO_IMPOSTO", "Nome", 200);
    DBGrid1->AddColumn("ALIQUOTA", "Alíquota (%)", 70);
    DBGrid1->SetPopupMenu(PopupMenu2);
    b_adiciona = botao("b_adiciona", TabImpostoAgregado, "A&diciona");
    b_modifica = botao("b_modifica", TabImpostoAgregado, "M&odifica");
    b_exclui = botao("b_exclui", TabImpostoAgregado, "E&xclui");

    // "Produtos que não incide sobre a Pauta"
    DBGrid2 = grade("DBGrid2", TabProdutoPauta, &DS_ItemProdutosPauta);
    DBGrid2->AddColumn("CODIGO_PRODUTO", "Produto", 80);
    DBGrid2->AddColumn("DESCRICAO_PRODUTO", "Descrição", 250);
    b_AdicionaProduto = botao("b_AdicionaProduto", TabProdutoPauta, "&Adiciona");
    b_ExcluiProduto = botao("b_ExcluiProduto", TabProdutoPauta, "&Exclui");
    auto* menuProdutos = ui::Create<ui::PopupMenu>(this);
    menuProdutos->SetName("PopupMenu3");
    menuProdutos->AddItem("Adiciona2", "&Adiciona", "Ins", [this](ui::Component* s) { b_AdicionaProdutoClick(s); });
    menuProdutos->AddItem("Exclui2", "&Exclui", "Ctrl+Del", [this](ui::Component* s) { b_ExcluiProdutoClick(s); });
    DBGrid2->SetPopupMenu(menuProdutos);

    // hidden presumed-credit pages
    DBEdit16 = edit("DBEdit16", TabSheet1, "OBJETO_CUSTO_RETENCAO");
    B_Objeto_Custo = botao("B_Objeto_Custo", TabSheet1);
    DBEdit23 = edit("DBEdit23", TabSheet3, "ALIQUOTA_CREDITO_PRESUMIDO_MT");

    // "Benefício Fiscal"
    View_BeneficioFiscal = grade("View_BeneficioFiscal", TabS_BeneficioFiscal, &DS_BeneficioFiscal);
    View_BeneficioFiscal->AddColumn("CODIGO_EMPRESA", "Empresa", 60);
    View_BeneficioFiscal->AddColumn("DESCRICAO_BENEFICIO_FISCAL", "Benefício", 120);
    View_BeneficioFiscal->AddColumn("UF", "UF", 30);
    View_BeneficioFiscal->AddColumn("ALIQUOTA_CREDITO_PRESUMIDO", "Alíquota", 60);
    View_BeneficioFiscal->AddColumn("ALIQUOTA_RETENCAO", "Alíquota Retenção", 60);
    View_BeneficioFiscal->AddColumn("ALIQUOTA_CUSTO_ICMS", "Alíquota Custo ICMS", 60);
    View_BeneficioFiscal->AddColumn("CODIGO_AJUSTE", "Código Ajuste Doc. Fiscal", 80);
    View_BeneficioFiscal->AddColumn("DECRETO", "Decreto", 100);
    Spb_AdicionarBeneficioFiscal = botao("Spb_AdicionarBeneficioFiscal", TabS_BeneficioFiscal);
    Spb_AdicionarBeneficioFiscal->SetHint("Inclui Benefício Fiscal");
    Spb_AtualizaBeneficioFiscal = botao("Spb_AtualizaBeneficioFiscal", TabS_BeneficioFiscal);
    Spb_AtualizaBeneficioFiscal->SetHint("Altera Item");
    Spb_ExcluirBeneficioFiscal = botao("Spb_ExcluirBeneficioFiscal", TabS_BeneficioFiscal);
    Spb_ExcluirBeneficioFiscal->SetHint("Exclui Benefício Fiscal");

    // "Substituição Tributária Antecipada "
    rotulo("Label19", TabSheet2, "IVA");
    DBEdit19 = edit("DBEdit19", TabSheet2, "IVA");
    rotulo("Label20", TabSheet2, "ICMS Interno do Destino");
    DBEdit20 = edit("DBEdit20", TabSheet2, "ICMS_INTERNO_DESTINO");
    rotulo("Label21", TabSheet2, "ICMS Sobre Operação");
    DBEdit21 = edit("DBEdit21", TabSheet2, "ICMS_OPERACAO");
    rotulo("Label22", TabSheet2, "Redução");
    DBEdtReducaoSTAntecipado = edit("DBEdtReducaoSTAntecipado", TabSheet2, "REDUCAO_ST_ANTECIPADO");
    DBCheckBox2 = check("DBCheckBox2", TabSheet2, "GERAR_TITULO_PAGAR_ICMSST_ANT", "Gerar Título Pagar");
    cxDBRG_TipoDocumentoIcmsstAntec =
        radio("cxDBRG_TipoDocumentoIcmsstAntec", TabSheet2, "Tipo Documento", {{"GNRE", "G"}, {"DAE", "D"}});
    rotulo("Label23", TabSheet2, "Código DAE");
    DBEdit_CODIGO_DAE = edit("DBEdit_CODIGO_DAE", TabSheet2, "CODIGO_DAE");

    // "DIFAL"
    rotulo("Label24", tbsDIFAL, "Alíquota Interna Destino");
    edtAliquotaInternaDestino = edit("edtAliquotaInternaDestino", tbsDIFAL, "ALIQUOTA_INTERNA_DEST_DIFAL");
    rotulo("Label25", tbsDIFAL, "Alíquota Interna Redução Destino");
    edtAliquotaInternaReducaoDestino =
        edit("edtAliquotaInternaReducaoDestino", tbsDIFAL, "ALIQ_INT_REDUCAO_DEST_DIFAL");
    rdgAliqFundoPobreza = radio("rdgAliqFundoPobreza", tbsDIFAL, "", {{"Geral", "G"}, {"por NCM", "P"}});
    rotulo("Label26", tbsDIFAL, "Alíquota Fundo Pobreza");
    edtAliquotaFundoPobreza = edit("edtAliquotaFundoPobreza", tbsDIFAL, "ALIQUOTA_FUNDO_POBREZA_DIFAL");
    lblPercFundoPobreza = rotulo("lblPercFundoPobreza", tbsDIFAL, "%");
    auto* forma = ui::Create<ui::GroupBox>(this);
    forma->SetName("GroupBox5");
    forma->SetParent(tbsDIFAL);
    forma->SetCaption(" Forma de Cálculo ");
    rdgFormaDifalConsumidorFinal =
        radio("rdgFormaDifalConsumidorFinal", forma, "Consumidor Final Contribuinte do ICMS",
              {{"Não Calcular", "N"}, {"Base Única (Por Fora)", "U"}, {"Base Dupla (Por Dentro)", "D"}});
    rdgFormaDifalNaoContribuinte =
        radio("rdgFormaDifalNaoContribuinte", forma, "Não Contribuinte do ICMS", {{"Base Única (Por Fora)", "U"}});

    // "Simples Nacional"
    ckbPossuiExcecaoSimplesNacional =
        check("ckbPossuiExcecaoSimplesNacional", tabSimplesNacional, "POSSUI_EXCEC_SIMPLES_NACIONAL",
              "       Possui exceção de regra para Clientes Simples Nacional    ");
    rotulo("Label27", tabSimplesNacional, "Situação Tributária");
    edtCSTSimplesNacional = edit("edtCSTSimplesNacional", tabSimplesNacional, "CST_SIMPLES_NACIONAL");
    btnCSTSimplesNacional = botao("btnCSTSimplesNacional", tabSimplesNacional);
    rotulo("Label28", tabSimplesNacional, "Alíquota");
    edtAliquotaSimplesNacional = edit("edtAliquotaSimplesNacional", tabSimplesNacional, "ALIQUOTA_SIMPLES_NACIONAL");
    rotulo("Label29", tabSimplesNacional, "Redução");
    edtReducaoSimplesNacional = edit("edtReducaoSimplesNacional", tabSimplesNacional, "REDUCAO_SIMPLES_NACIONAL");
    rotulo("Label30", tabSimplesNacional, "Observação");
    memObsSimplesNacional = memo("memObsSimplesNacional", tabSimplesNacional, "OBSERVACAO_SIMPLES_NACIONAL");
    memObsSimplesNacional->SetMaxLength(350);
    rotulo("Label31", tabSimplesNacional, "ICMS Diferido");
    dbIcmsDiferidoSN = edit("dbIcmsDiferidoSN", tabSimplesNacional, "ICMS_DIFERIDO_SIMPLES_NACIONAL");
    pSubstituicaoTributaria = painel("pSubstituicaoTributaria", tabSimplesNacional);
    edtMargemSimples = edit("edtMargemSimples", pSubstituicaoTributaria, "MARGEM_LUCRO_SSN");
    edtReducaoSimples = edit("edtReducaoSimples", pSubstituicaoTributaria, "REDUCAO_SUBSTITUICAO_SSN");
    edtAnulacaoSimples = edit("edtAnulacaoSimples", pSubstituicaoTributaria, "ANULACAO_PROPORCIONAL_SSN");
    edtInternoSimples = edit("edtInternoSimples", pSubstituicaoTributaria, "ICMS_INTERNO_SSN");
    cxICMSRetidoSimples = check("cxICMSRetidoSimples", pSubstituicaoTributaria, "CALCULA_ICMSST_RETIDO_SSN",
                                "Calcula ICMS ST Retido Anteriormente");
    rotulo("Label32", tabSimplesNacional, "Retenção");
    edtRetencaoSimplesNacional = edit("edtRetencaoSimplesNacional", tabSimplesNacional, "RETENCAO_SIMPLES_NACIONAL");
    rotulo("Label33", tabSimplesNacional, "Presumido");
    edtPresumidoSimplesNacional =
        edit("edtPresumidoSimplesNacional", tabSimplesNacional, "PRESUMIDO_SIMPLES_NACIONAL");

    // "Consumidor Final"
    rotulo("Label34", tabConsumidorFinal, "Situação Tributária");
    edt_CST_CONSUMIDOR_FINAL = edit("edt_CST_CONSUMIDOR_FINAL", tabConsumidorFinal, "CST_CONSUMIDOR_FINAL");
    btn_CST_CONSUMIDOR_FINAL = botao("btn_CST_CONSUMIDOR_FINAL", tabConsumidorFinal);
    rotulo("Label35", tabConsumidorFinal, "Alíquota");
    edtAliquotaConsumidorFinal = edit("edtAliquotaConsumidorFinal", tabConsumidorFinal, "ALIQUOTA_CONSUMIDOR_FINAL");
    rotulo("Label36", tabConsumidorFinal, "Redução");
    edtReducaoConsumidorFinal = edit("edtReducaoConsumidorFinal", tabConsumidorFinal, "REDUCAO_CONSUMIDOR_FINAL");
    rotulo("Label37", tabConsumidorFinal, "Observação");
    edtObservacaoConsumidorFinal =
        memo("edtObservacaoConsumidorFinal", tabConsumidorFinal, "OBSERVACAO_CONSUMIDOR_FINAL");
    edtObservacaoConsumidorFinal->SetMaxLength(350);
    rotulo("Label38", tabConsumidorFinal, "ICMS Diferido");
    dbIcmsDiferidoCF = edit("dbIcmsDiferidoCF", tabConsumidorFinal, "ICMS_DIFERIDO_CONSUMIDOR_FINAL");
    pSubstituicaoTributariaC = painel("pSubstituicaoTributariaC", tabConsumidorFinal);
    edtMargemC = edit("edtMargemC", pSubstituicaoTributariaC, "MARGEM_LUCRO_SSC");
    edtReducaoC = edit("edtReducaoC", pSubstituicaoTributariaC, "REDUCAO_SUBSTITUICAO_SSC");
    edtAnulacaoC = edit("edtAnulacaoC", pSubstituicaoTributariaC, "ANULACAO_PROPORCIONAL_SSC");
    edtICMSInternoC = edit("edtICMSInternoC", pSubstituicaoTributariaC, "ICMS_INTERNO_SSC");
    cxICMSRetidoC = check("cxICMSRetidoC", pSubstituicaoTributariaC, "CALCULA_ICMSST_RETIDO_SSC",
                          "Calcula ICMS ST Retido Anteriormente");

    // "Fundersul"
    rotulo("Label40", TBS_Fundersul, "Aliquota");
    DBE_Aliquota = edit("DBE_Aliquota", TBS_Fundersul, "ALIQUOTA_FUNDERSUL");
    DBCHK_GeraTituloPagar = check("DBCHK_GeraTituloPagar", TBS_Fundersul, "GERAR_TITULO_PAGAR_FUNDERSUL",
                                  "Gerar Titulo Pagar");
    rotulo("Label41", TBS_Fundersul, "Empresa Local");
    DBE_EmpresaLocal = edit("DBE_EmpresaLocal", TBS_Fundersul, "EMPRESA_LOCAL_FUNDERSUL");
    B_EmpresaLocalFundersul = botao("B_EmpresaLocalFundersul", TBS_Fundersul);
    LBL_DescEmpresa = rotulo("LBL_DescEmpresa", TBS_Fundersul, "");
    rotulo("Label42", TBS_Fundersul, "Espécie");
    DBE_Especie = edit("DBE_Especie", TBS_Fundersul, "ESPECIE_FUNDERSUL");
    B_EspecieFundersul = botao("B_EspecieFundersul", TBS_Fundersul);
    LBL_DescEspecie = rotulo("LBL_DescEspecie", TBS_Fundersul, "");
    rotulo("Label43", TBS_Fundersul, "Fornecedor");
    DBE_Fornecedor = edit("DBE_Fornecedor", TBS_Fundersul, "FORNECEDOR_FUNDERSUL");
    B_FornecedorFundersul = botao("B_FornecedorFundersul", TBS_Fundersul);
    LBL_DescFornecedor = rotulo("LBL_DescFornecedor", TBS_Fundersul, "");
    rotulo("Label44", TBS_Fundersul, "Conta Contábil");
    DBE_ContaContabil = edit("DBE_ContaContabil", TBS_Fundersul, "CONTA_CONTABIL_FUNDERSUL");
    B_ContaContabilFundersul = botao("B_ContaContabilFundersul", TBS_Fundersul);
    LBL_DescContaContabil = rotulo("LBL_DescContaContabil", TBS_Fundersul, "");
    rotulo("Label45", TBS_Fundersul, "Objeto Custo");
    DBE_ObjetoCusto = edit("DBE_ObjetoCusto", TBS_Fundersul, "OBJETO_CUSTO_FUNDERSUL");
    B_ObjetoCustoFundersul = botao("B_ObjetoCustoFundersul", TBS_Fundersul);
    LBL_DescObjetoCusto = rotulo("LBL_DescObjetoCusto", TBS_Fundersul, "");
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             DBE_EmpresaLocal, DBE_Especie, DBE_Fornecedor, DBE_ContaContabil, DBE_ObjetoCusto,
             B_EmpresaLocalFundersul, B_EspecieFundersul, B_FornecedorFundersul, B_ContaContabilFundersul,
             B_ObjetoCustoFundersul})
        c->SetEnabled(false);

    // "Beneficio Fiscal ICMS", "DIEF"
    rotulo("Label46", tabBeneficioFiscal, "Alíquota para  Desoneração");
    dbeAliquotaDesoneracao = edit("dbeAliquotaDesoneracao", tabBeneficioFiscal, "ALIQUOTA_DESONERACAO_BENEFICIO");
    dbeAliquotaDesoneracao->SetHint("Informar a Aliquota que será desonerado, o percentual de Beneficio");
    auto* dief = ui::Create<ui::GroupBox>(this);
    dief->SetName("GroupBox6");
    dief->SetParent(tabDief);
    dief->SetCaption("Operação ICMS ST - Anexo II DIEF");
    auto lista = [this, ds, dief](const std::string& nome, const std::string& campo, db::DataSource* fonte) {
        auto* c = ui::Create<ui::DBLookupComboBox>(this);
        c->SetName(nome);
        c->SetParent(dief);
        c->SetDataSource(ds);
        c->SetDataField(campo);
        c->SetListSource(fonte);
        c->SetKeyField("CODIGO");
        c->SetListField("DESCRITIVO");
        return c;
    };
    rotulo("Label47", dief, "Com ICMS ST Destacado na Nota Fiscal");
    cbOperacaoSTDief = lista("cbOperacaoSTDief", "OPERACAO_ST_DIEF", &DS_DiefCom);
    rotulo("Label48", dief, "Sem ICMS ST Destacado na Nota Fiscal");
    cbOperacaoSTDiefSem = lista("cbOperacaoSTDiefSem", "OPERACAO_ST_DIEF_SEM", &DS_DiefSem);

    // ---- Suframa, observation and generation flags
    PnlDesconto = painel("PnlDesconto", this);
    PnlDesconto->SetAlign(ui::Align::alBottom);
    rotulo("Label15", PnlDesconto, "Desconto Suframa");
    DBEdit11 = edit("DBEdit11", PnlDesconto, "DESCONTO_SUFRAMA");
    Panel6 = painel("Panel6", this);
    Panel6->SetAlign(ui::Align::alBottom);
    rotulo("Label16", Panel6, "Observação");
    DBMemo1 = memo("DBMemo1", Panel6, "OBSERVACAO");
    AdrockDBCheckBox1 = check("AdrockDBCheckBox1", Panel6, "GERA_COMISSAO", "Gera Comissão");
    AdrockDBCheckBox2 = check("AdrockDBCheckBox2", Panel6, "GERA_CONTAS_RECEBER", "Gera Contas a Receber");
    AdrockDBCheckBox3 = check("AdrockDBCheckBox3", Panel6, "GERA_SAIDA_ESTOQUE", "Gera Saida do Estoque");

    // ---- datasets
    auto base = [](db::Query& q, const std::string& nome) {
        q.SetName(nome);
        q.SetDatabaseName("Data_Base");
    };
    base(Q_Imposto, "Q_Imposto");
    Q_Imposto.SQL().Add("SELECT I.ID_ITEM_GRUPO_ICMS_IMPOSTO, I.SEQUENCIAL_ITEM_GRUPO_ICMS, I.CODIGO_TIPO_IMPOSTO,");
    Q_Imposto.SQL().Add("       T.DESCRICAO DESCRICAO_TIPO_IMPOSTO, I.ALIQUOTA, I.ORDEM, I.FORMULA, I.FORMULA_DEVOLUCAO");
    Q_Imposto.SQL().Add("  FROM ORVEX_VEN.ITEM_GRUPO_ICMS_IMPOSTO I, ORVEX_FIS.TIPO_IMPOSTO T");
    Q_Imposto.SQL().Add(" WHERE I.SEQUENCIAL_ITEM_GRUPO_ICMS = :SEQUENCIAL_ITEM_GRUPO_ICMS");
    Q_Imposto.SQL().Add("   AND T.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO");
    Q_Imposto.SQL().Add(" ORDER BY I.ORDEM");
    Q_Imposto.SetCachedUpdates(true);
    Upd_Imposto.InsertSQL().Add("INSERT INTO ORVEX_VEN.ITEM_GRUPO_ICMS_IMPOSTO (ID_ITEM_GRUPO_ICMS_IMPOSTO,");
    Upd_Imposto.InsertSQL().Add("  SEQUENCIAL_ITEM_GRUPO_ICMS, CODIGO_TIPO_IMPOSTO, ALIQUOTA, ORDEM, FORMULA, FORMULA_DEVOLUCAO)");
    Upd_Imposto.InsertSQL().Add("VALUES (:ID_ITEM_GRUPO_ICMS_IMPOSTO, :SEQUENCIAL_ITEM_GRUPO_ICMS, :CODIGO_TIPO_IMPOSTO,");
    Upd_Imposto.InsertSQL().Add("  :ALIQUOTA, :ORDEM, :FORMULA, :FORMULA_DEVOLUCAO)");
    Upd_Imposto.ModifySQL().Add("UPDATE ORVEX_VEN.ITEM_GRUPO_ICMS_IMPOSTO SET CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,");
    Upd_Imposto.ModifySQL().Add("  ALIQUOTA = :ALIQUOTA, ORDEM = :ORDEM, FORMULA = :FORMULA, FORMULA_DEVOLUCAO = :FORMULA_DEVOLUCAO");
    Upd_Imposto.ModifySQL().Add(" WHERE ID_ITEM_GRUPO_ICMS_IMPOSTO = :OLD_ID_ITEM_GRUPO_ICMS_IMPOSTO");
    Upd_Imposto.DeleteSQL().Add(
        "DELETE FROM ORVEX_VEN.ITEM_GRUPO_ICMS_IMPOSTO WHERE ID_ITEM_GRUPO_ICMS_IMPOSTO = :OLD_ID_ITEM_GRUPO_ICMS_IMPOSTO");
    Q_Imposto.SetUpdateObject(&Upd_Imposto);
    Q_Imposto.AfterOpen = [this](db::DataSet& d) { Q_ImpostoAfterOpen(d); };
    Q_Imposto.AfterInsert = [this](db::DataSet& d) { Q_ImpostoAfterInsert(d); };

    base(Q_ItemProdutosPauta, "Q_ItemProdutosPauta");
    Q_ItemProdutosPauta.SQL().Add("SELECT P.ID_ITEM_GRUPO_ICMS_PROD_PAUTA, P.SEQUENCIAL_ITEM_GRUPO_ICMS, P.SEQUENCIAL_PRODUTO,");
    Q_ItemProdutosPauta.SQL().Add("       R.CODIGO_PRODUTO, R.DESCRICAO DESCRICAO_PRODUTO");
    Q_ItemProdutosPauta.SQL().Add("  FROM ORVEX_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA P, ORVEX_VEN.PRODUTO R");
    Q_ItemProdutosPauta.SQL().Add(" WHERE P.SEQUENCIAL_ITEM_GRUPO_ICMS = :SEQUENCIAL_ITEM_GRUPO_ICMS");
    Q_ItemProdutosPauta.SQL().Add("   AND R.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO");
    Q_ItemProdutosPauta.SQL().Add(" ORDER BY R.CODIGO_PRODUTO");
    Q_ItemProdutosPauta.SetCachedUpdates(true);
    UPD_ItemProdutosPauta.InsertSQL().Add("INSERT INTO ORVEX_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA (ID_ITEM_GRUPO_ICMS_PROD_PAUTA,");
    UPD_ItemProdutosPauta.InsertSQL().Add("  SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_PRODUTO)");
    UPD_ItemProdutosPauta.InsertSQL().Add("VALUES (:ID_ITEM_GRUPO_ICMS_PROD_PAUTA, :SEQUENCIAL_ITEM_GRUPO_ICMS, :SEQUENCIAL_PRODUTO)");
    UPD_ItemProdutosPauta.DeleteSQL().Add("DELETE FROM ORVEX_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA");
    UPD_ItemProdutosPauta.DeleteSQL().Add(" WHERE ID_ITEM_GRUPO_ICMS_PROD_PAUTA = :OLD_ID_ITEM_GRUPO_ICMS_PROD_PAUTA");
    Q_ItemProdutosPauta.SetUpdateObject(&UPD_ItemProdutosPauta);
    Q_ItemProdutosPauta.AfterInsert = [this](db::DataSet& d) { Q_ItemProdutosPautaAfterInsert(d); };
    Q_ItemProdutosPauta.BeforePost = [this](db::DataSet& d) { Q_ItemProdutosPautaBeforePost(d); };

    base(Qr_BeneficioFiscal, "Qr_BeneficioFiscal");
    Qr_BeneficioFiscal.SQL().Add("SELECT B.*, V.DESCRICAO_BENEFICIO_FISCAL, E.RAZAO_SOCIAL, L.RAZAO_SOCIAL NOME_EMPRESA,");
    Qr_BeneficioFiscal.SQL().Add("       F.RAZAO_SOCIAL NOME_FORNECEDOR, C.DESCRICAO NOME_CONTA_CONTABIL, C.CONTA,");
    Qr_BeneficioFiscal.SQL().Add("       O.DESCRICAO NOME_OBJ_CUSTO, S.CODIGO_ESPECIE, S.DESCRICAO NOME_ESPECIE,");
    Qr_BeneficioFiscal.SQL().Add("       H.DESCRICAO HISTORICO_ICMS,");
    Qr_BeneficioFiscal.SQL().Add("       NVL(ORVEX_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.FORMULA_BENEFICIO(B.BENEFICIO_FISCAL, B.UF, 'N'),");
    Qr_BeneficioFiscal.SQL().Add("           'Fórmula para Cálculo ainda não definida! Realize a parametrização no Cadastro de Fórmulas Benefício Fiscal') FORMULA");
    Qr_BeneficioFiscal.SQL().Add("  FROM ORVEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL B, ORVEX_VEN.V_BENEFICIO_FISCAL V, ORVEX_FIS.EMPRESA E,");
    Qr_BeneficioFiscal.SQL().Add("       ORVEX_FIS.EMPRESA L, ORVEX_MAT.FORNECEDOR F, ORVEX_FIS.CONTA_CONTABIL C, ORVEX_GER.OBJETO_CUSTO O,");
    Qr_BeneficioFiscal.SQL().Add("       ORVEX_FIN.ESPECIE_TITULO S, ORVEX_FIS.HISTORICO_ICMS H");
    Qr_BeneficioFiscal.SQL().Add(" WHERE B.SEQUENCIAL_ITEM_GRUPO_ICMS = :SEQUENCIAL_ITEM_GRUPO_ICMS");
    Qr_BeneficioFiscal.SQL().Add("   AND V.CODIGO_BENEFICIO_FISCAL = B.BENEFICIO_FISCAL");
    Qr_BeneficioFiscal.SQL().Add("   AND E.CODIGO_EMPRESA (+) = B.CODIGO_EMPRESA");
    Qr_BeneficioFiscal.SQL().Add("   AND L.CODIGO_EMPRESA (+) = B.EMPRESA_LOCAL_RETENCAO");
    Qr_BeneficioFiscal.SQL().Add("   AND F.CODIGO_FORNECEDOR (+) = B.FORNECEDOR_RETENCAO");
    Qr_BeneficioFiscal.SQL().Add("   AND C.CODIGO_CONTA_CONTABIL (+) = B.CONTA_CONTABIL_RETENCAO");
    Qr_BeneficioFiscal.SQL().Add("   AND O.CODIGO_OBJETO_CUSTO (+) = B.OBJETO_CUSTO_RETENCAO");
    Qr_BeneficioFiscal.SQL().Add("   AND S.SEQUENCIAL_ESPECIE_TITULO (+) = B.ESPECIE_RETENCAO");
    Qr_BeneficioFiscal.SQL().Add("   AND H.ID_HISTORICO_ICMS (+) = B.ID_HISTORICO_ICMS");
    Qr_BeneficioFiscal.SQL().Add(" ORDER BY B.CODIGO_EMPRESA, B.UF");
    Qr_BeneficioFiscal.SetCachedUpdates(true);
    {
        const char* colunas[] = {"ID_GRUPO_ICMS_BENEFICIO_FISCAL", "SEQUENCIAL_ITEM_GRUPO_ICMS", "BENEFICIO_FISCAL",
                                 "CODIGO_EMPRESA", "UF", "ALIQUOTA_CREDITO_PRESUMIDO", "DECRETO",
                                 "ALIQUOTA_CUSTO_ICMS", "GERAR_TITULO_PAGAR_RETENCAO", "ALIQUOTA_RETENCAO",
                                 "EMPRESA_LOCAL_RETENCAO", "ESPECIE_RETENCAO", "FORNECEDOR_RETENCAO",
                                 "CONTA_CONTABIL_RETENCAO", "OBJETO_CUSTO_RETENCAO", "CODIGO_AJUSTE",
                                 "CODIGO_AJUSTE_APURACAO", "ID_HISTORICO_ICMS", "OBSERVACAO"};
        std::string nomes, valores, atribuicoes;
        for (const char* c : colunas) {
            nomes += (nomes.empty() ? "" : ", ") + std::string(c);
            valores += (valores.empty() ? ":" : ", :") + std::string(c);
            const std::string col(c);
            if (col == "ID_GRUPO_ICMS_BENEFICIO_FISCAL" || col == "SEQUENCIAL_ITEM_GRUPO_ICMS") continue;
            atribuicoes += (atribuicoes.empty() ? "" : ", ") + col + " = :" + col;
        }
        Upd_BeneficioFiscal.InsertSQL().Add("INSERT INTO ORVEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL (" + nomes + ")");
        Upd_BeneficioFiscal.InsertSQL().Add("VALUES (" + valores + ")");
        Upd_BeneficioFiscal.ModifySQL().Add("UPDATE ORVEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL SET " + atribuicoes);
        Upd_BeneficioFiscal.ModifySQL().Add(
            " WHERE ID_GRUPO_ICMS_BENEFICIO_FISCAL = :OLD_ID_GRUPO_ICMS_BENEFICIO_FISCAL");
        Upd_BeneficioFiscal.DeleteSQL().Add("DELETE FROM ORVEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL");
        Upd_BeneficioFiscal.DeleteSQL().Add(
            " WHERE ID_GRUPO_ICMS_BENEFICIO_FISCAL = :OLD_ID_GRUPO_ICMS_BENEFICIO_FISCAL");
    }
    Qr_BeneficioFiscal.SetUpdateObject(&Upd_BeneficioFiscal);
    Qr_BeneficioFiscal.BeforeOpen = [this](db::DataSet& d) { Qr_BeneficioFiscalBeforeOpen(d); };
    Qr_BeneficioFiscal.AfterOpen = [this](db::DataSet& d) { Qr_BeneficioFiscalAfterOpen(d); };
    Qr_BeneficioFiscal.AfterInsert = [this](db::DataSet& d) { Qr_BeneficioFiscalAfterInsert(d); };
    Qr_BeneficioFiscal.BeforePost = [this](db::DataSet& d) { Qr_BeneficioFiscalBeforePost(d); };

    base(Q_ContaContabil, "Q_ContaContabil");
    Q_ContaContabil.SQL().Add("SELECT /*PRG# 5998*/ X.CONTA, X.POSSUI_CENTRO_CUSTO, X.CODIGO_CONTA_CONTABIL,");
    Q_ContaContabil.SQL().Add("       X.POSSUI_OBJETO_CUSTO, X.CODIGO_OBJETO_CUSTO, O.DESCRICAO");
    Q_ContaContabil.SQL().Add("  FROM (SELECT C.CONTA, C.POSSUI_CENTRO_CUSTO, C.CODIGO_CONTA_CONTABIL,");
    Q_ContaContabil.SQL().Add("               (SELECT COUNT(*) FROM ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO L");
    Q_ContaContabil.SQL().Add("                 WHERE L.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,");
    Q_ContaContabil.SQL().Add("               (SELECT DECODE(COUNT(*), 1, MAX(L.CODIGO_OBJETO_CUSTO), NULL)");
    Q_ContaContabil.SQL().Add("                  FROM ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO L");
    Q_ContaContabil.SQL().Add("                 WHERE L.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO");
    Q_ContaContabil.SQL().Add("          FROM ORVEX_FIS.CONTA_CONTABIL C");
    Q_ContaContabil.SQL().Add("         WHERE C.CONTA = :conta");
    Q_ContaContabil.SQL().Add("           AND (C.CODIGO_EMPRESA = :codigo_empresa OR C.CODIGO_EMPRESA IN");
    Q_ContaContabil.SQL().Add("                (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F");
    Q_ContaContabil.SQL().Add("                  WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))) X,");
    Q_ContaContabil.SQL().Add("       ORVEX_GER.OBJETO_CUSTO O");
    Q_ContaContabil.SQL().Add(" WHERE O.CODIGO_OBJETO_CUSTO (+) = X.CODIGO_OBJETO_CUSTO");

    base(Q_CalculaPresumido, "Q_CalculaPresumido");
    Q_CalculaPresumido.SQL().Add("SELECT :ALIQUOTA - ROUND(:ALIQUOTA * NVL(:REDUCAO, 0) / 100, 2) - NVL(:RETENCAO, 0) PRESUMIDO");
    Q_CalculaPresumido.SQL().Add("  FROM DUAL");
    base(Q_ConfigOrvex, "Q_ConfigOrvex");
    Q_ConfigOrvex.SQL().Add("SELECT CODIGO_PAIS_EMPRESA FROM ORVEX.CONFIG_ORVEX");
    base(Q_SituacaoTributaria, "Q_SituacaoTributaria");
    Q_SituacaoTributaria.SQL().Add("SELECT SUBSTITUICAO_TRIBUTARIA FROM ORVEX_FIS.SITUACAO_TRIBUTARIA");
    Q_SituacaoTributaria.SQL().Add(" WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA");
    Q_SituacaoTributaria.BeforeOpen = [this](db::DataSet& d) { Q_SituacaoTributariaBeforeOpen(d); };
    auto dief_sql = [&base](db::Query& q, const std::string& nome, const std::string& codigos) {
        base(q, nome);
        q.SQL().Add("SELECT CODIGO, DESCRICAO, DESCRITIVO FROM (");
        q.SQL().Add("SELECT 0 ORDEM, NULL CODIGO, NULL DESCRICAO, NULL DESCRITIVO FROM DUAL");
        q.SQL().Add("UNION ALL");
        q.SQL().Add("SELECT 1, CODIGO, DESCRICAO, CODIGO || ' - ' || DESCRICAO FROM ORVEX_FIS.V_OP_ST_DIEF_SAIDA");
        q.SQL().Add(" WHERE CODIGO IN (" + codigos + ")) ORDER BY ORDEM, CODIGO");
    };
    dief_sql(Q_DiefCom, "Q_DiefCom", "1");
    dief_sql(Q_DiefSem, "Q_DiefSem", "2, 3, 4");

    // ---- events
    b_destino->OnClick = [this](ui::Component* s) { b_destinoClick(s); };
    b_categoria->OnClick = [this](ui::Component* s) { b_categoriaClick(s); };
    B_Pesquisa->OnClick = [this](ui::Component* s) { B_PesquisaClick(s); };
    b_tributaria->OnClick = [this](ui::Component* s) { b_tributariaClick(s); };
    btnCSTSimplesNacional->OnClick = [this](ui::Component* s) { btnCSTSimplesNacionalClick(s); };
    btn_CST_CONSUMIDOR_FINAL->OnClick = [this](ui::Component* s) { btn_CST_CONSUMIDOR_FINALClick(s); };
    DBEdit1->OnExit = [this](ui::Component* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](ui::Component* s) { DBEdit2Exit(s); };
    DBEdit3->OnExit = [this](ui::Component* s) { DBEdit3Exit(s); };
    DBEdit4->OnExit = [this](ui::Component* s) { DBEdit4Exit(s); };
    edtCSTSimplesNacional->OnExit = [this](ui::Component* s) { edtCSTSimplesNacionalExit(s); };
    edt_CST_CONSUMIDOR_FINAL->OnExit = [this](ui::Component* s) { edt_CST_CONSUMIDOR_FINALExit(s); };
    auto f3 = [](ui::SpeedButton* b) {
        return [b](ui::Component*, ui::Word& k, ui::ShiftState) {
            if (k == ui::VK_F3 && b->Enabled()) b->Click();
        };
    };
    DBEdit1->OnKeyDown = f3(b_categoria);
    DBEdit2->OnKeyDown = f3(B_Pesquisa);
    DBEdit3->OnKeyDown = f3(b_tributaria);
    DBEdit4->OnKeyDown = f3(b_destino);
    edtCSTSimplesNacional->OnKeyDown = f3(btnCSTSimplesNacional);
    edt_CST_CONSUMIDOR_FINAL->OnKeyDown = f3(btn_CST_CONSUMIDOR_FINAL);
    DBEdit20->OnExit = [this](ui::Component* s) { DBEdit20Exit(s); };
    edtRetencaoSimplesNacional->OnExit = [this](ui::Component* s) { edtRetencaoSimplesNacionalExit(s); };
    dbcheckDescontaIcmsIsento->OnClick = [this](ui::Component* s) { dbcheckDescontaIcmsIsentoClick(s); };
    rdgAliqFundoPobreza->OnClick = [this](ui::Component* s) { rdgAliqFundoPobrezaClick(s); };
    cxDBRG_TipoDocumentoIcmsstAntec->OnClick = [this](ui::Component* s) { cxDBRG_TipoDocumentoIcmsstAntecClick(s); };
    ckbPossuiExcecaoSimplesNacional->OnClick = [this](ui::Component* s) { ckbPossuiExcecaoSimplesNacionalClick(s); };
    DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS->OnClick = [this](ui::Component* s) {
        DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick(s);
    };
    PageControl1->OnChange = [this](ui::Component* s) { PageControl1Change(s); };
    b_adiciona->OnClick = [this](ui::Component* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](ui::Component* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](ui::Component* s) { b_excluiClick(s); };
    Adiciona1->OnClick = [this](ui::Component* s) { Adiciona1Click(s); };
    Modifica1->OnClick = [this](ui::Component* s) { Modifica1Click(s); };
    Exclui1->OnClick = [this](ui::Component* s) { Exclui1Click(s); };
    DBGrid1->OnDblClick = [this](ui::Component* s) { DBGrid1DblClick(s); };
    b_AdicionaProduto->OnClick = [this](ui::Component* s) { b_AdicionaProdutoClick(s); };
    b_ExcluiProduto->OnClick = [this](ui::Component* s) { b_ExcluiProdutoClick(s); };
    Spb_AdicionarBeneficioFiscal->OnClick = [this](ui::Component* s) { Spb_AdicionarBeneficioFiscalClick(s); };
    Spb_AtualizaBeneficioFiscal->OnClick = [this](ui::Component* s) { Spb_AtualizaBeneficioFiscalClick(s); };
    Spb_ExcluirBeneficioFiscal->OnClick = [this](ui::Component* s) { Spb_ExcluirBeneficioFiscalClick(s); };
    View_BeneficioFiscal->OnDblClick = [this](ui::Component* s) { View_BeneficioFiscalDblClick(s); };
    TBS_Fundersul->OnShow = [this](ui::Component* s) { TBS_FundersulShow(s); };
    DBCHK_GeraTituloPagar->OnClick = [this](ui::Component* s) { DBCHK_GeraTituloPagarClick(s); };
    DBE_Aliquota->OnExit = [this](ui::Component* s) { DBE_AliquotaExit(s); };
    DBE_EmpresaLocal->OnExit = [this](ui::Component* s) { DBE_EmpresaLocalExit(s); };
    DBE_Especie->OnExit = [this](ui::Component* s) { DBE_EspecieExit(s); };
    DBE_Fornecedor->OnExit = [this](ui::Component* s) { DBE_FornecedorExit(s); };
    DBE_ContaContabil->OnExit = [this](ui::Component* s) { DBE_ContaContabilExit(s); };
    DBE_ObjetoCusto->OnExit = [this](ui::Component* s) { DBE_ObjetoCustoExit(s); };
    // Change handlers: an edit emptied empties its label.
    const std::pair<ui::DBEdit*, ui::Label*> descricoes[] = {{DBE_EmpresaLocal, LBL_DescEmpresa},
                                                             {DBE_Especie, LBL_DescEspecie},
                                                             {DBE_Fornecedor, LBL_DescFornecedor},
                                                             {DBE_ContaContabil, LBL_DescContaContabil},
                                                             {DBE_ObjetoCusto, LBL_DescObjetoCusto}};
    for (const auto& [e, l] : descricoes)
        e->OnChange = [e = e, l = l](ui::Component*) {
            if (Aparado(e->Text()).empty()) l->SetCaption("");
        };
    B_EmpresaLocalFundersul->OnClick = [this](ui::Component* s) { B_EmpresaLocalFundersulClick(s); };
    B_EspecieFundersul->OnClick = [this](ui::Component* s) { B_EspecieFundersulClick(s); };
    B_FornecedorFundersul->OnClick = [this](ui::Component* s) { B_FornecedorFundersulClick(s); };
    B_ContaContabilFundersul->OnClick = [this](ui::Component* s) { B_ContaContabilFundersulClick(s); };
    B_ObjetoCustoFundersul->OnClick = [this](ui::Component* s) { B_ObjetoCustoFundersulClick(s); };
    B_Novo->OnClick = [this](ui::Component* s) { B_NovoClick(s); };

    OnCreate = [this](ui::Component* s) { FormCreate(s); };
    OnDestroy = [this](ui::Component* s) { FormDestroy(s); };
    OnShow = [this](ui::Component* s) { FormShow(s); };
}

TF_Grupo_Icms_Item::~TF_Grupo_Icms_Item() {
    if (F_Grupo_Icms_Item == this) F_Grupo_Icms_Item = nullptr;
}

// ---- creation and show

void TF_Grupo_Icms_Item::FormCreate(ui::Component* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    FirstTabField = DBEdit4;
    F_Grupo_Icms_Item_Imposto = ui::Create<TF_Grupo_Icms_Item_Imposto>(this);
    F_GrupoIcmsItemProdutoPauta = ui::Create<TF_GrupoIcmsItemProdutoPauta>(this);
}

void TF_Grupo_Icms_Item::FormDestroy(ui::Component*) {
    if (F_Grupo_Icms_Item_Imposto) F_Grupo_Icms_Item_Imposto->Free();
    if (F_GrupoIcmsItemProdutoPauta) F_GrupoIcmsItemProdutoPauta->Free();
    F_Grupo_Icms_Item_Imposto = nullptr;
    F_GrupoIcmsItemProdutoPauta = nullptr;
}

void TF_Grupo_Icms_Item::FormShow(ui::Component* Sender) {
    db::Query& r = Regra();
    {
        const core::Variant v = RetornaConfig("utiliza_fundersul");
        utiliza_fundersul = v.IsNull() ? 0 : static_cast<int>(v.AsInteger());
    }
    TF_DetailGrid2::FormShow(Sender);
    const bool editando = r.State() == db::DataSetState::Edit;
    if (editando && Grupo().plano_contas_unificado == 1 &&
        (r.FieldByName("CONTA_CONTABIL_RETENCAO").AsFloat() > 0 || r.FieldByName("CONTA").AsFloat() > 0))
        verifica_conta_contabil(r.FieldByName("CONTA").AsFloat());
    validaReducao();
    const std::string cst = r.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    {
        const core::Variant tipoReducao = DadoCst("CODIGO_TIPO_REDUCAO", cst);
        if (!tipoReducao.IsNull() && tipoReducao.AsInteger() == 0) {
            Habilita(DBEdit6, false, ui::clBtnFace);
            if (EmEdicao(r)) {
                r.FieldByName("REDUCAO").SetAsInteger(0);
                r.FieldByName("REDUCAO_CONSUMIDOR_FINAL").SetAsInteger(0);
            }
        } else {
            Habilita(DBEdit6, true, ui::clWindow);
        }
    }
    // Pages by the company's country.
    TabGeral->SetTabVisible(false);
    TabImpostoAgregado->SetTabVisible(false);
    TabProdutoPauta->SetTabVisible(false);
    PageControl1->SetActivePage(TabGeral);
    const double empresa = RetornaEmpresa().AsFloat();
    const core::Variant idPais = RetornaCampo("ORVEX_FIS.EMPRESA", "ID_PAIS", "CODIGO_EMPRESA", "", empresa);
    const std::string pais = RetornaCampo("ORVEX_FIS.PAIS", "CODIGO_PAIS", "ID_PAIS", "", idPais).AsString();
    if (pais != "55") {
        PageControl1->SetActivePage(TabImpostoAgregado);
    } else {
        TabGeral->SetTabVisible(true);
        TabImpostoAgregado->SetTabVisible(true);
        PageControl1->SetActivePage(TabGeral);
    }
    if (RamoAtividadeEmpresa(empresa) == "FRIG") TabProdutoPauta->SetTabVisible(true);
    ReabreCompanheiros();
    for (ui::DBCheckBox* c : {AdrockDBCheckBox1, AdrockDBCheckBox2, AdrockDBCheckBox3, AdrockDBCheckBox4})
        c->SetEnabled(!editando);
    TabSheet2->SetTabVisible(Grupo().utiliza_ICMS_ST_antecipado == 1);
    Q_ConfigOrvex.Close();
    Q_ConfigOrvex.Open();
    const bool layout5860 = !Q_ConfigOrvex.IsEmpty() && Q_ConfigOrvex.FieldByName("CODIGO_PAIS_EMPRESA").AsFloat() == 5860;
    if (!layout5860) {
        Label7->SetCaption("Situação Tributária");
        PnlDesconto->SetVisible(true);
        PageControl1->SetVisible(true);
        SetHeight(666);
        lblInciso->SetVisible(false);
        DBEditInciso->SetVisible(false);
        DBEditInciso->SetEnabled(false);
    } else {
        Label7->SetCaption("Rubro");
        PnlDesconto->SetVisible(false);
        PageControl1->SetVisible(false);
        SetHeight(666 - PageControl1->Height());
        lblInciso->SetVisible(true);
        DBEditInciso->SetVisible(true);
        DBEditInciso->SetEnabled(true);
    }
    if (editando && r.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").IsNull() &&
        r.FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL").IsNull())
        r.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").SetAsString("G");
    if (r.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").AsString() != "G") {
        edtAliquotaFundoPobreza->SetVisible(false);
        lblPercFundoPobreza->SetVisible(false);
        if (EmEdicao(r)) r.FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL").Clear();
    } else {
        edtAliquotaFundoPobreza->SetVisible(true);
        lblPercFundoPobreza->SetVisible(true);
    }
    usaDifal();
    const int substituicao = Aparado(DBEdit3->Text()).empty() ? 0 : FlagCst("SUBSTITUICAO_TRIBUTARIA", cst);
    controleSubstituicaoTributaria(substituicao, cst);
    if (utiliza_fundersul == 1) {
        TBS_Fundersul->SetTabVisible(true);
        ForcaOnExit();
    } else {
        TBS_Fundersul->SetTabVisible(false);
    }
    HabilitaDiferimento(cst, dbIcmsDiferidoGeral, -1);
    HabilitaDiferimento(r.FieldByName("CST_SIMPLES_NACIONAL").AsString(), dbIcmsDiferidoSN, -1);
    HabilitaDiferimento(r.FieldByName("CST_CONSUMIDOR_FINAL").AsString(), dbIcmsDiferidoCF, -1);
    HabilitaCodigoDae();
    const bool excecao = r.FieldByName("POSSUI_EXCECAO_BASE_PIS_COFINS").AsFloat() == 1;
    for (ui::DBCheckBox* c : {DBCB_DEDUZ_ICMS_BASE_PIS, DBCB_DEDUZ_ICMS_BASE_COFINS, DBCB_DEDUZ_FECP_BASE_PIS,
                              DBCB_DEDUZ_FECP_BASE_COFINS})
        c->SetEnabled(excecao);
    tabDief->SetTabVisible(NaturezaPermiteDief(r.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat()));
    PageControl1->SetActivePage(TabGeral);
    if (TabGeral->TabVisible() && DBEdit6->CanFocus()) DBEdit6->SetFocus();
    Qr_BeneficioFiscal.Close();
    Qr_BeneficioFiscal.Open();
}

void TF_Grupo_Icms_Item::ReabreCompanheiros() {
    const core::Variant regra = Regra().FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").Value();
    for (db::Query* q : {&Q_Imposto, &Q_ItemProdutosPauta}) {
        q->Close();
        q->ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(regra);
        q->Open();
    }
}

void TF_Grupo_Icms_Item::B_NovoClick(ui::Component* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    Foca(DBEdit4);
}

// ---- key fields

void TF_Grupo_Icms_Item::DBEdit2Exit(ui::Component*) {
    db::Query& r = Regra();
    if (!Aparado(DBEdit2->Text()).empty()) {
        const core::Variant nome =
            RetornaCampo("ORVEX_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO", "", DBEdit2->Text());
        r.FieldByName("NOME").SetValue(nome);
        if (!nome.IsNull())
            tabDief->SetTabVisible(NaturezaPermiteDief(r.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat()));
    } else {
        r.FieldByName("NOME").Clear();
    }
}

bool TF_Grupo_Icms_Item::NaturezaPermiteDief(double natureza) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT 1 FROM ORVEX_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :NATUREZA");
    q.SQL().Add("   AND OPERACAO = 'S' AND TIPO_NATUREZA = 'DE'");
    q.ParamByName("NATUREZA").SetAsFloat(natureza);
    q.Open();
    if (q.IsEmpty()) return false;
    Q_DiefCom.Close();
    Q_DiefCom.Open();
    Q_DiefSem.Close();
    Q_DiefSem.Open();
    return true;
}

void TF_Grupo_Icms_Item::DBEdit4Exit(ui::Component*) {
    db::Query& r = Regra();
    r.FieldByName("DESCRICAO_DESTINO")
        .SetValue(RetornaCampo("ORVEX_FIS.REGIAO_UF", "DESCRICAO", "UPPER(TRIM(CODIGO_REGIAO_UF))", "",
                               Aparado(r.FieldByName("DESTINO").AsString())));
    usaDifal();
}

void TF_Grupo_Icms_Item::DBEdit1Exit(ui::Component*) {
    db::Query& r = Regra();
    r.FieldByName("DESCRICAO_CATEGORIA")
        .SetValue(RetornaCampo("ORVEX_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "ativa = 1",
                               r.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()));
}

void TF_Grupo_Icms_Item::DBEdit3Exit(ui::Component*) {
    db::Query& r = Regra();
    const std::string cst = r.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    r.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(DadoCst("DESCRICAO", cst));
    int substituicao = 0;
    if (!Aparado(DBEdit3->Text()).empty()) {
        if (!CstExiste(cst)) {
            Foca(DBEdit3);
            ui::MessageDlg(kCstNaoEncontrado, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
            core::SysAbort();
        }
        Habilita(DBEdit6, false, ui::clBtnFace);
        if (Aparado(DBEdit6->Text()).empty()) r.FieldByName("REDUCAO").SetAsInteger(0);
        if (Aparado(edtReducaoConsumidorFinal->Text()).empty()) r.FieldByName("REDUCAO_CONSUMIDOR_FINAL").SetAsInteger(0);
        verificarRed();
        substituicao = FlagCst("SUBSTITUICAO_TRIBUTARIA", cst);
        const core::Variant tipo = DadoCst("CODIGO_TIPO_TRIBUTACAO", cst);
        if (!tipo.IsNull()) r.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetValue(tipo);
        validaReducao();
        HabilitaDiferimento(cst, dbIcmsDiferidoGeral, -1);
    } else {
        dbIcmsDiferidoGeral->SetEnabled(false);
        r.FieldByName("ICMS_DIFERIDO").SetAsInteger(0);
        Habilita(DBEdit5, true, ui::clWindow);
        Habilita(DBEdit6, true, ui::clWindow);
        if (EmEdicao(r)) r.FieldByName("DESCONTA_ICMS_ISENTO").SetAsInteger(0);
        Habilita(dbcheckDescontaIcmsIsento, false, ui::clBtnFace);
        r.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
    }
    controleSubstituicaoTributaria(substituicao, cst);
}

void TF_Grupo_Icms_Item::verificarRed() {
    if (!Aparado(Regra().FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString()).empty()) return;
    Foca(DBEdit3);
    ui::MessageDlg("É necessário informar a Situação Tributária do ICMS", ui::MsgDlgType::mtError, ui::mbOK,
                   GetApplication());
    core::SysAbort();
}

void TF_Grupo_Icms_Item::validaReducao() {
    db::Query& r = Regra();
    const bool editando = EmEdicao(r);
    if (r.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsFloat() != 2) {
        Habilita(DBEdit5, true, ui::clWindow);
        const core::Variant tipoReducao =
            DadoCst("CODIGO_TIPO_REDUCAO", r.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString());
        if (tipoReducao.IsNull() || tipoReducao.AsInteger() != 0)
            Habilita(DBEdit6, true, ui::clWhite);
        else if (editando)
            r.FieldByName("REDUCAO").SetAsInteger(0);
        const int64_t tipo = tipoReducao.IsNull() ? -1 : tipoReducao.AsInteger();
        if (tipo == 2 || tipo == 3) {
            dbcheckDescontaIcmsIsento->SetEnabled(true);
        } else {
            if (editando) r.FieldByName("DESCONTA_ICMS_ISENTO").SetAsInteger(0);
            dbcheckDescontaIcmsIsento->SetEnabled(false);
        }
        dbcheckDescontaIcmsIsento->SetColor(ui::clBtnFace);
    } else {
        if (editando) r.FieldByName("ALIQUOTA").SetAsInteger(0);
        Habilita(DBEdit5, false, ui::clBtnFace);
        dbcheckDescontaIcmsIsento->SetEnabled(true);
    }
    dbcheckDescontaIcmsIsentoClick(dbcheckDescontaIcmsIsento);
}

void TF_Grupo_Icms_Item::dbcheckDescontaIcmsIsentoClick(ui::Component*) {
    if (dbcheckDescontaIcmsIsento->Enabled() && dbcheckDescontaIcmsIsento->Checked())
        Habilita(DBEdit22, true, ui::clWindow);
    else
        Habilita(DBEdit22, false, ui::clBtnFace);
}

void TF_Grupo_Icms_Item::controleSubstituicaoTributaria(int flag, const std::string& cst) {
    const bool habilita = flag == 1 || cst == "060";
    GroupBox1->SetEnabled(habilita);
    for (ui::DBEdit* e : {DBEdit7, DBEdit8, DBEdit9, DBEdit10}) e->SetColor(habilita ? ui::clWindow : ui::clBtnFace);
    cxCalculaICMSRetido->SetEnabled(cst == "060");
}

// ---- anticipated substitution

void TF_Grupo_Icms_Item::DBEdit20Exit(ui::Component*) {
    db::Query& r = Regra();
    if (!EmEdicao(r)) return;
    db::Field& operacao = r.FieldByName("ICMS_OPERACAO");
    if ((operacao.IsNull() || operacao.AsFloat() <= 0) && r.FieldByName("ALIQUOTA").AsFloat() > 0)
        operacao.SetValue(r.FieldByName("ALIQUOTA").Value());
}

void TF_Grupo_Icms_Item::cxDBRG_TipoDocumentoIcmsstAntecClick(ui::Component*) { HabilitaCodigoDae(); }

void TF_Grupo_Icms_Item::HabilitaCodigoDae() {
    if (cxDBRG_TipoDocumentoIcmsstAntec->ItemIndex() != 0) {
        Habilita(DBEdit_CODIGO_DAE, true, ui::clWindow);
    } else {
        Habilita(DBEdit_CODIGO_DAE, false, ui::clBtnFace);
        if (EmEdicao(Regra())) Regra().FieldByName("CODIGO_DAE").Clear();
    }
}

// ---- DIFAL

void TF_Grupo_Icms_Item::usaDifal() {
    db::Query& r = Regra();
    if (r.FieldByName("DESTINO").AsString() != "DE") {
        tbsDIFAL->SetTabVisible(true);
        rdgAliqFundoPobrezaClick(rdgAliqFundoPobreza);
        return;
    }
    tbsDIFAL->SetTabVisible(false);
    if (EmEdicao(r)) {
        r.FieldByName("ALIQUOTA_INTERNA_DEST_DIFAL").SetAsInteger(0);
        r.FieldByName("ALIQ_INT_REDUCAO_DEST_DIFAL").SetAsInteger(0);
        r.FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL").SetAsInteger(0);
        r.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").SetAsString("G");
    }
    PageControl1->SetActivePage(PageControl1->Pages(0));
}

void TF_Grupo_Icms_Item::rdgAliqFundoPobrezaClick(ui::Component*) {
    const bool geral = rdgAliqFundoPobreza->ItemIndex() == 0;
    edtAliquotaFundoPobreza->SetVisible(geral);
    lblPercFundoPobreza->SetVisible(geral);
    if (!geral && EmEdicao(Regra())) Regra().FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL").Clear();
}

// ---- Simples Nacional

void TF_Grupo_Icms_Item::HabilitaSimplesNacional(bool habilita) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             edtCSTSimplesNacional, edtAliquotaSimplesNacional, edtReducaoSimplesNacional, memObsSimplesNacional,
             edtRetencaoSimplesNacional, edtPresumidoSimplesNacional})
        LiberaEdicaoControle(c, habilita);
    btnCSTSimplesNacional->SetEnabled(habilita);
    db::Query& r = Regra();
    const std::string cst = r.FieldByName("CST_SIMPLES_NACIONAL").AsString();
    const int substituicao = FlagCst("SUBSTITUICAO_TRIBUTARIA", cst);
    if (!habilita) {
        dbIcmsDiferidoSN->SetEnabled(false);
        pSubstituicaoTributaria->SetEnabled(false);
        for (ui::DBEdit* e : {edtMargemSimples, edtReducaoSimples, edtAnulacaoSimples, edtInternoSimples})
            LiberaEdicaoControle(e, false);
        cxICMSRetidoSimples->SetEnabled(false);
        return;
    }
    if (r.FieldByName("POSSUI_EXCEC_SIMPLES_NACIONAL").AsFloat() == 1 && !r.FieldByName("CST_SIMPLES_NACIONAL").IsNull()) {
        pSubstituicaoTributaria->SetEnabled(substituicao == 1 || cst == "060");
        for (ui::DBEdit* e : {edtMargemSimples, edtReducaoSimples, edtAnulacaoSimples, edtInternoSimples})
            LiberaEdicaoControle(e, substituicao == 1);
        cxICMSRetidoSimples->SetEnabled(cst == "060");
    }
    HabilitaDiferimento(cst, dbIcmsDiferidoSN, -1);
}

void TF_Grupo_Icms_Item::PageControl1Change(ui::Component*) {
    ui::TabSheet* pagina = PageControl1->ActivePage();
    if (pagina == tabSimplesNacional) {
        HabilitaSimplesNacional(ckbPossuiExcecaoSimplesNacional->Checked());
    } else if (pagina == tabConsumidorFinal) {
        db::Query& r = Regra();
        if (r.FieldByName("CST_CONSUMIDOR_FINAL").IsNull()) {
            pSubstituicaoTributariaC->SetEnabled(false);
            cxICMSRetidoC->SetEnabled(false);
            for (ui::DBEdit* e : {edtMargemC, edtReducaoC, edtAnulacaoC, edtICMSInternoC}) e->SetColor(ui::clBtnFace);
        } else {
            const std::string cst = r.FieldByName("CST_CONSUMIDOR_FINAL").AsString();
            Q_SituacaoTributaria.Close();
            Q_SituacaoTributaria.Open();
            const int substituicao = Q_SituacaoTributaria.IsEmpty() || Q_SituacaoTributaria.Fields(0).IsNull()
                                         ? 0
                                         : static_cast<int>(Q_SituacaoTributaria.Fields(0).AsInteger());
            pSubstituicaoTributariaC->SetEnabled(substituicao == 1 || cst == "060");
            for (ui::DBEdit* e : {edtMargemC, edtReducaoC, edtAnulacaoC, edtICMSInternoC}) {
                LiberaEdicaoControle(e, substituicao == 1);
                e->SetColor(substituicao == 1 ? ui::clWindow : ui::clBtnFace);
            }
            if (substituicao != 1 && EmEdicao(r))
                for (const char* c : {"MARGEM_LUCRO_SSC", "REDUCAO_SUBSTITUICAO_SSC", "ANULACAO_PROPORCIONAL_SSC",
                                      "ICMS_INTERNO_SSC"})
                    r.FieldByName(c).SetAsInteger(0);
            cxICMSRetidoC->SetEnabled(cst == "060");
            if (cst != "060" && EmEdicao(r)) r.FieldByName("CALCULA_ICMSST_RETIDO_SSC").SetAsInteger(0);
        }
    } else if (pagina == TabS_BeneficioFiscal) {
        Foca(View_BeneficioFiscal);
    }
}

void TF_Grupo_Icms_Item::Q_SituacaoTributariaBeforeOpen(db::DataSet&) {
    Q_SituacaoTributaria.ParamByName("CODIGO_SITUACAO_TRIBUTARIA")
        .SetAsString(Regra().FieldByName("CST_CONSUMIDOR_FINAL").AsString());
}

void TF_Grupo_Icms_Item::ckbPossuiExcecaoSimplesNacionalClick(ui::Component*) {
    if (PageControl1->ActivePage() != tabSimplesNacional) return;
    HabilitaSimplesNacional(ckbPossuiExcecaoSimplesNacional->Checked());
    if (ckbPossuiExcecaoSimplesNacional->Checked() && edtCSTSimplesNacional->CanFocus())
        edtCSTSimplesNacionalExit(edtCSTSimplesNacional);
}

void TF_Grupo_Icms_Item::edtCSTSimplesNacionalExit(ui::Component*) {
    db::Query& r = Regra();
    const bool editando = EmEdicao(r);
    const std::string cst = r.FieldByName("CST_SIMPLES_NACIONAL").AsString();
    if (editando) {
        if (!Aparado(cst).empty())
            r.FieldByName("DESCRICAO_CST_SIMPLES_NACIONAL").SetValue(DadoCst("DESCRICAO", cst));
        else
            r.FieldByName("CST_SIMPLES_NACIONAL").Clear();
    }
    if (!Aparado(edtCSTSimplesNacional->Text()).empty()) {
        if (!CstExiste(cst)) {
            if (edtCSTSimplesNacional->CanFocus()) {
                edtCSTSimplesNacional->SetFocus();
                ui::MessageDlg(kCstNaoEncontrado, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
                core::SysAbort();
            }
            return;
        }
        if (Aparado(edtReducaoSimplesNacional->Text()).empty() && editando)
            r.FieldByName("REDUCAO_SIMPLES_NACIONAL").SetAsInteger(0);
        const int substituicao = FlagCst("SUBSTITUICAO_TRIBUTARIA", cst);
        pSubstituicaoTributaria->SetEnabled(substituicao == 1 || cst == "060");
        for (ui::DBEdit* e : {edtMargemSimples, edtReducaoSimples, edtAnulacaoSimples, edtInternoSimples})
            LiberaEdicaoControle(e, substituicao == 1);
        cxICMSRetidoSimples->SetEnabled(cst == "060");
        HabilitaDiferimento(cst, dbIcmsDiferidoSN, -1);
    } else if (r.FieldByName("POSSUI_EXCEC_SIMPLES_NACIONAL").AsFloat() == 1) {
        Habilita(edtCSTSimplesNacional, true, ui::clWindow);
        Habilita(edtReducaoSimplesNacional, true, ui::clWindow);
        if (editando) r.FieldByName("DESCRICAO_CST_SIMPLES_NACIONAL").Clear();
        dbIcmsDiferidoSN->SetEnabled(false);
        if (editando) r.FieldByName("ICMS_DIFERIDO_SIMPLES_NACIONAL").SetAsInteger(0);
    }
}

void TF_Grupo_Icms_Item::edtRetencaoSimplesNacionalExit(ui::Component*) {
    db::Query& r = Regra();
    if (!EmEdicao(r)) return;
    // Recomputed at every exit with a rate: the presumed rate always follows the retention.
    if (r.FieldByName("ALIQUOTA").AsFloat() > 0) {
        Q_CalculaPresumido.Close();
        Q_CalculaPresumido.ParamByName("ALIQUOTA").SetAsFloat(r.FieldByName("ALIQUOTA").AsFloat());
        Q_CalculaPresumido.ParamByName("REDUCAO").SetValue(r.FieldByName("REDUCAO").Value());
        Q_CalculaPresumido.ParamByName("RETENCAO").SetValue(r.FieldByName("RETENCAO_SIMPLES_NACIONAL").Value());
        Q_CalculaPresumido.Open();
        r.FieldByName("PRESUMIDO_SIMPLES_NACIONAL").SetValue(Q_CalculaPresumido.Fields(0).Value());
    }
    if (r.FieldByName("PRESUMIDO_SIMPLES_NACIONAL").AsFloat() < 0)
        r.FieldByName("PRESUMIDO_SIMPLES_NACIONAL").SetAsInteger(0);
}

// ---- final consumer

void TF_Grupo_Icms_Item::edt_CST_CONSUMIDOR_FINALExit(ui::Component*) {
    db::Query& r = Regra();
    const bool editando = EmEdicao(r);
    const std::string cst = r.FieldByName("CST_CONSUMIDOR_FINAL").AsString();
    if (editando) {
        if (!Aparado(cst).empty())
            r.FieldByName("DESCRICAO_CST_CONSUMIDOR_FINAL").SetValue(DadoCst("DESCRICAO", cst));
        else
            r.FieldByName("CST_CONSUMIDOR_FINAL").Clear();
    }
    const std::array<ui::DBEdit*, 4> quatro = {edtMargemC, edtReducaoC, edtAnulacaoC, edtICMSInternoC};
    if (!Aparado(edt_CST_CONSUMIDOR_FINAL->Text()).empty()) {
        if (!CstExiste(cst)) {
            if (edt_CST_CONSUMIDOR_FINAL->CanFocus()) {
                edt_CST_CONSUMIDOR_FINAL->SetFocus();
                ui::MessageDlg(kCstNaoEncontrado, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
                core::SysAbort();
            }
            return;
        }
        if (Aparado(edtReducaoConsumidorFinal->Text()).empty() && editando)
            r.FieldByName("REDUCAO_CONSUMIDOR_FINAL").SetAsInteger(0);
        const int substituicao = FlagCst("SUBSTITUICAO_TRIBUTARIA", cst);
        pSubstituicaoTributariaC->SetEnabled(substituicao == 1 || cst == "060");
        for (ui::DBEdit* e : quatro) {
            LiberaEdicaoControle(e, substituicao == 1);
            e->SetColor(substituicao == 1 ? ui::clWindow : ui::clBtnFace);
        }
        cxICMSRetidoC->SetEnabled(cst == "060");
        HabilitaDiferimento(cst, dbIcmsDiferidoCF, -1);
    } else {
        if (editando) r.FieldByName("DESCRICAO_CST_CONSUMIDOR_FINAL").Clear();
        pSubstituicaoTributariaC->SetEnabled(false);
        for (ui::DBEdit* e : quatro) {
            LiberaEdicaoControle(e, false);
            e->SetColor(ui::clBtnFace);
        }
        cxICMSRetidoC->SetEnabled(false);
    }
}

// ---- PIS/COFINS base exceptions

void TF_Grupo_Icms_Item::DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick(ui::Component*) {
    const std::array<ui::DBCheckBox*, 4> deducoes = {DBCB_DEDUZ_ICMS_BASE_PIS, DBCB_DEDUZ_ICMS_BASE_COFINS,
                                                     DBCB_DEDUZ_FECP_BASE_PIS, DBCB_DEDUZ_FECP_BASE_COFINS};
    if (DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS->Enabled() && DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS->Checked()) {
        for (ui::DBCheckBox* c : deducoes) c->SetEnabled(true);
        pr_HabilitaExcecaoBaseCalculoPisCofins();
        return;
    }
    if (EmEdicao(Regra()))
        for (const char* c : {"DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS",
                              "DEDUZ_FECP_BASE_COFINS"})
            Regra().FieldByName(c).SetAsInteger(0);
    for (ui::DBCheckBox* c : deducoes) c->SetEnabled(false);
}

void TF_Grupo_Icms_Item::pr_HabilitaExcecaoBaseCalculoPisCofins() {
    db::Query& r = Regra();
    if (!EmEdicao(r)) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT NVL(DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,");
    q.SQL().Add("       NVL(DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS");
    q.SQL().Add("  FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA");
    q.ParamByName("EMPRESA").SetAsFloat(RetornaEmpresa().AsFloat());
    q.Open();
    if (q.IsEmpty()) return;
    r.FieldByName("DEDUZ_ICMS_BASE_PIS").SetValue(q.FieldByName("DEDUZ_ICMS_PIS").Value());
    r.FieldByName("DEDUZ_ICMS_BASE_COFINS").SetValue(q.FieldByName("DEDUZ_ICMS_COFINS").Value());
    r.FieldByName("DEDUZ_FECP_BASE_PIS").SetValue(q.FieldByName("DEDUZ_FECP_BASE_PIS").Value());
    r.FieldByName("DEDUZ_FECP_BASE_COFINS").SetValue(q.FieldByName("DEDUZ_FECP_BASE_COFINS").Value());
}

// ---- lookups of the key fields

void TF_Grupo_Icms_Item::B_PesquisaClick(ui::Component*) {
    const core::Variant v = PesquisaSegundaColuna(
        "SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Natureza Operação\" FROM ORVEX_MAT.NATUREZA_OPERACAO");
    if (v.IsNull()) return;
    Regra().FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(v.AsFloat());
    DBEdit2Exit(DBEdit2);
}

void TF_Grupo_Icms_Item::b_destinoClick(ui::Component*) {
    Foca(DBEdit4);
    const core::Variant v = PesquisaSegundaColuna(
        "SELECT DESCRICAO \"Descrição\", UPPER(TRIM(CODIGO_REGIAO_UF)) \"Região UF\" FROM ORVEX_FIS.REGIAO_UF");
    if (v.IsNull()) return;
    Regra().FieldByName("DESTINO").SetAsString(v.AsString());
    DBEdit4Exit(DBEdit4);
}

void TF_Grupo_Icms_Item::b_categoriaClick(ui::Component*) {
    Foca(DBEdit1);
    const core::Variant v = PesquisaSegundaColuna(
        "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Categoria Pedido\" "
        "FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE ATIVA = 1");
    if (v.IsNull()) return;
    Regra().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(v.AsFloat());
    DBEdit1Exit(DBEdit1);
}

void TF_Grupo_Icms_Item::b_tributariaClick(ui::Component*) {
    const core::Variant v = PesquisaSegundaColuna(kSqlCst);
    if (v.IsNull()) return;
    Regra().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(v.AsString());
    DBEdit3Exit(DBEdit3);
}

void TF_Grupo_Icms_Item::btnCSTSimplesNacionalClick(ui::Component*) {
    if (!btnCSTSimplesNacional->Enabled()) return;
    const core::Variant v = PesquisaSegundaColuna(kSqlCst);
    if (v.IsNull()) return;
    Regra().FieldByName("CST_SIMPLES_NACIONAL").SetAsString(v.AsString());
    edtCSTSimplesNacionalExit(edtCSTSimplesNacional);
}

void TF_Grupo_Icms_Item::btn_CST_CONSUMIDOR_FINALClick(ui::Component*) {
    if (!btn_CST_CONSUMIDOR_FINAL->Enabled()) return;
    const core::Variant v = PesquisaSegundaColuna(kSqlCst);
    if (v.IsNull()) return;
    Regra().FieldByName("CST_CONSUMIDOR_FINAL").SetAsString(v.AsString());
    edt_CST_CONSUMIDOR_FINALExit(edt_CST_CONSUMIDOR_FINAL);
}

// ---- retention account and Fundersul

void TF_Grupo_Icms_Item::verifica_conta_contabil(double conta) {
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName("conta").SetAsFloat(conta);
    Q_ContaContabil.ParamByName("codigo_empresa").SetAsFloat(RetornaEmpresa().AsFloat());
    Q_ContaContabil.Open();
    db::Query& r = Regra();
    if (!EmEdicao(r)) r.Edit();
    const bool achou = !Q_ContaContabil.IsEmpty();
    if (conta > 0)
        r.FieldByName("CONTA_CONTABIL_RETENCAO")
            .SetAsFloat(achou ? Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat() : 0);
    const double centroCusto = achou ? Q_ContaContabil.FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() : 0;
    const double objetos = achou ? Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsFloat() : 0;
    if (centroCusto == 1 && objetos == 1) {
        r.FieldByName("OBJETO_CUSTO_RETENCAO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value());
        r.FieldByName("NOME_OBJ_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").Value());
        DBEdit16->SetEnabled(false);
        B_Objeto_Custo->SetEnabled(false);
        return;
    }
    if (centroCusto != 0) {
        Habilita(DBEdit16, true, ui::clWindow);
        B_Objeto_Custo->SetEnabled(true);
        return;
    }
    r.FieldByName("OBJETO_CUSTO_RETENCAO").Clear();
    r.FieldByName("NOME_OBJ_CUSTO").Clear();
    Habilita(DBEdit16, false, ui::clMenu);
    B_Objeto_Custo->SetEnabled(false);
}

void TF_Grupo_Icms_Item::TBS_FundersulShow(ui::Component*) {
    ForcaOnExit();
    if (!DBCHK_GeraTituloPagar->Checked())
        for (ui::DBEdit* e : {DBE_EmpresaLocal, DBE_Especie, DBE_Fornecedor, DBE_ContaContabil, DBE_ObjetoCusto})
            e->SetColor(ui::clMenu);
}

void TF_Grupo_Icms_Item::ForcaOnExit() {
    DBE_EmpresaLocalExit(DBE_EmpresaLocal);
    DBE_EspecieExit(DBE_Especie);
    DBE_FornecedorExit(DBE_Fornecedor);
    DBE_ContaContabilExit(DBE_ContaContabil);
    DBE_ObjetoCustoExit(DBE_ObjetoCusto);
}

void TF_Grupo_Icms_Item::DBCHK_GeraTituloPagarClick(ui::Component*) {
    if (DBCHK_GeraTituloPagar->Checked())
        HabilitaFundersul(true, ui::clWindow, false);
    else
        HabilitaFundersul(false, ui::clMenu, true);
}

void TF_Grupo_Icms_Item::HabilitaFundersul(bool status, ui::Color cor, bool limpa) {
    for (ui::DBEdit* e : {DBE_EmpresaLocal, DBE_Especie, DBE_Fornecedor, DBE_ContaContabil, DBE_ObjetoCusto})
        Habilita(e, status, cor);
    for (ui::SpeedButton* b : {B_EmpresaLocalFundersul, B_EspecieFundersul, B_FornecedorFundersul,
                               B_ContaContabilFundersul, B_ObjetoCustoFundersul})
        b->SetEnabled(status);
    if (!limpa) return;
    db::Query& r = Regra();
    if (!EmEdicao(r)) r.Edit();
    for (const char* c : {"EMPRESA_LOCAL_FUNDERSUL", "ESPECIE_FUNDERSUL", "FORNECEDOR_FUNDERSUL",
                          "CONTA_CONTABIL_FUNDERSUL", "OBJETO_CUSTO_FUNDERSUL"})
        r.FieldByName(c).Clear();
    for (ui::Label* l : {LBL_DescEmpresa, LBL_DescEspecie, LBL_DescFornecedor, LBL_DescContaContabil,
                         LBL_DescObjetoCusto})
        l->SetCaption("");
}

void TF_Grupo_Icms_Item::DBE_AliquotaExit(ui::Component*) {
    const db::Field& campo = Regra().FieldByName("ALIQUOTA_FUNDERSUL");
    // An empty rate would reach the title generation as no rate at all.
    if (Aparado(DBE_Aliquota->Text()).empty() || campo.IsNull()) {
        Foca(DBE_Aliquota);
        ui::MessageDlg("A Porcentagem da Aliquota deve ser informada. Verifique!", ui::MsgDlgType::mtError, ui::mbOK,
                       GetApplication());
        core::SysAbort();
    }
    if (campo.AsFloat() < 0) {
        Foca(DBE_Aliquota);
        ui::MessageDlg("A Porcentagem da Aliquota não pode ser negativa. Verifique!", ui::MsgDlgType::mtError,
                       ui::mbOK, GetApplication());
        core::SysAbort();
    }
}

void TF_Grupo_Icms_Item::DescricaoFundersul(ui::DBEdit* edit, ui::Label* rotulo, const std::string& tabela,
                                            const std::string& campo, const std::string& chave,
                                            const std::string& mensagem, bool erro) {
    const std::string texto = Aparado(edit->Text());
    if (!edit->Text().empty()) {
        const core::Variant descricao = RetornaCampo(tabela, campo, chave, "", texto);
        if (!descricao.IsNull()) {
            rotulo->SetCaption(descricao.AsString());
        } else if (erro) {
            ui::MessageDlg(mensagem, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
            core::SysAbort();
        } else if (!texto.empty()) {
            ui::MessageDlg(mensagem, ui::MsgDlgType::mtWarning, ui::mbOK, GetApplication());
            Foca(edit);
            rotulo->SetCaption("");
            core::SysAbort();
        }
    }
    if (texto.empty()) rotulo->SetCaption("");
}

void TF_Grupo_Icms_Item::DBE_EmpresaLocalExit(ui::Component*) {
    DescricaoFundersul(DBE_EmpresaLocal, LBL_DescEmpresa, "ORVEX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                       "Empresa não encontrada. Verifique!", true);
}
void TF_Grupo_Icms_Item::DBE_EspecieExit(ui::Component*) {
    DescricaoFundersul(DBE_Especie, LBL_DescEspecie, "ORVEX_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE || ' - ' || DESCRICAO",
                       "SEQUENCIAL_ESPECIE_TITULO", "Espécie não encontrada, por favor, verifique!", false);
}
void TF_Grupo_Icms_Item::DBE_FornecedorExit(ui::Component*) {
    DescricaoFundersul(DBE_Fornecedor, LBL_DescFornecedor, "ORVEX_MAT.FORNECEDOR", "RAZAO_SOCIAL",
                       "CODIGO_FORNECEDOR", "Fornecedor não encontrado. por favor, verifique!", false);
}
void TF_Grupo_Icms_Item::DBE_ContaContabilExit(ui::Component*) {
    DescricaoFundersul(DBE_ContaContabil, LBL_DescContaContabil, "ORVEX_FIS.CONTA_CONTABIL", "DESCRICAO", "CONTA",
                       "Conta Contábil não encontrada, por favor, verifique", false);
}
void TF_Grupo_Icms_Item::DBE_ObjetoCustoExit(ui::Component*) {
    DescricaoFundersul(DBE_ObjetoCusto, LBL_DescObjetoCusto, "ORVEX_GER.OBJETO_CUSTO", "DESCRICAO",
                       "CODIGO_OBJETO_CUSTO", "Objeto Custo não encontrado, por favor, verifique!", false);
}

namespace {

// The word-search lookup of the Fundersul page: second column and "Contendo" preset.
core::Variant PesquisaFundersul(const std::string& sql, int resultado) {
    return F_PesquisaGlobal2->Open(sql, resultado, 2, 1, pgWordSearch);
}

constexpr const char* kContasDaEmpresa =
    " AND (C.CODIGO_EMPRESA = ORVEX.PKG_ORVEX.GET_EMPRESA OR C.CODIGO_EMPRESA IN"
    " (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = ORVEX.PKG_ORVEX.GET_EMPRESA))";

}  // namespace

void TF_Grupo_Icms_Item::B_EmpresaLocalFundersulClick(ui::Component*) {
    const core::Variant v = PesquisaFundersul(
        "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM ORVEX_FIS.EMPRESA", 2);
    if (v.IsNull()) return;
    Regra().FieldByName("EMPRESA_LOCAL_FUNDERSUL").SetAsFloat(v.AsFloat());
    DBE_EmpresaLocalExit(DBE_EmpresaLocal);
}

void TF_Grupo_Icms_Item::B_EspecieFundersulClick(ui::Component*) {
    const core::Variant v = PesquisaFundersul(
        "SELECT SEQUENCIAL_ESPECIE_TITULO \"Cód\", CODIGO_ESPECIE || ' - ' || DESCRICAO \"Descrição\", "
        "CODIGO_ESPECIE \"Código\" FROM ORVEX_FIN.ESPECIE_TITULO",
        1);
    if (v.IsNull()) return;
    Regra().FieldByName("ESPECIE_FUNDERSUL").SetValue(v);
    DBE_EspecieExit(DBE_Especie);
}

void TF_Grupo_Icms_Item::B_FornecedorFundersulClick(ui::Component*) {
    const core::Variant v = PesquisaFundersul(
        "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM ORVEX_MAT.FORNECEDOR", 1);
    if (v.IsNull()) return;
    Regra().FieldByName("FORNECEDOR_FUNDERSUL").SetAsFloat(v.AsFloat());
    DBE_FornecedorExit(DBE_Fornecedor);
}

void TF_Grupo_Icms_Item::B_ContaContabilFundersulClick(ui::Component*) {
    const core::Variant v = PesquisaFundersul(
        std::string("SELECT C.DESCRICAO \"Descrição\", C.CONTA \"Conta\" FROM ORVEX_FIS.CONTA_CONTABIL C"
                    " WHERE C.ATIVA = 1 AND C.VISIVEL_FINANCEIRO = 1"
                    " AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0") +
            kContasDaEmpresa,
        2);
    if (v.IsNull()) return;
    Regra().FieldByName("CONTA_CONTABIL_FUNDERSUL").SetAsFloat(v.AsFloat());
    DBE_ContaContabilExit(DBE_ContaContabil);
}

void TF_Grupo_Icms_Item::B_ObjetoCustoFundersulClick(ui::Component*) {
    const core::Variant v = PesquisaFundersul(
        "SELECT DESCRICAO \"Descrição\", CODIGO_OBJETO_CUSTO \"Código\" FROM ORVEX_GER.OBJETO_CUSTO WHERE ATIVO = 1",
        2);
    if (v.IsNull()) return;
    Regra().FieldByName("OBJETO_CUSTO_FUNDERSUL").SetAsFloat(v.AsFloat());
    DBE_ObjetoCustoExit(DBE_ObjetoCusto);
}

// ---- companion pages

void TF_Grupo_Icms_Item::GravaRegraNova() {
    db::Query& r = Regra();
    if (r.State() != db::DataSetState::Insert) return;
    Grava();
    r.Edit();
}

void TF_Grupo_Icms_Item::b_adicionaClick(ui::Component*) {
    GravaRegraNova();
    db::Query* q = &Q_Imposto;
    F_Grupo_Icms_Item_Imposto->NovoRegistro(q);
}

void TF_Grupo_Icms_Item::b_modificaClick(ui::Component*) {
    db::Query* q = &Q_Imposto;
    F_Grupo_Icms_Item_Imposto->AlteraRegistro(q);
}

void TF_Grupo_Icms_Item::b_excluiClick(ui::Component*) {
    db::Query* q = &Q_Imposto;
    F_Grupo_Icms_Item_Imposto->ExcluiRegistro(q);
}

void TF_Grupo_Icms_Item::Adiciona1Click(ui::Component*) {
    if (b_adiciona->Enabled()) b_adiciona->Click();
}
void TF_Grupo_Icms_Item::Modifica1Click(ui::Component*) {
    if (b_modifica->Enabled()) b_modifica->Click();
}
void TF_Grupo_Icms_Item::Exclui1Click(ui::Component*) {
    if (b_exclui->Enabled()) b_exclui->Click();
}
void TF_Grupo_Icms_Item::DBGrid1DblClick(ui::Component*) {
    if (b_modifica->Enabled()) b_modifica->Click();
}

void TF_Grupo_Icms_Item::b_AdicionaProdutoClick(ui::Component*) {
    GravaRegraNova();
    db::Query* q = &Q_ItemProdutosPauta;
    F_GrupoIcmsItemProdutoPauta->NovoRegistro(q);
}

void TF_Grupo_Icms_Item::b_ExcluiProdutoClick(ui::Component*) {
    db::Query* q = &Q_ItemProdutosPauta;
    int resposta = ui::mrYes;
    F_GrupoIcmsItemProdutoPauta->ExcluiRegistro(q, true, resposta);
}

namespace {

// One step of the benefit editor on the rule's benefits; they are reread and the editor
// freed however the step ends.
template <class Passo>
void PassoBeneficioFiscal(TF_Grupo_Icms_Item& f, Passo passo) {
    auto* editor = ui::Create<TF_Grupo_Icms_Item_BeneficioFiscal>(&f);
    struct Fim {
        TF_Grupo_Icms_Item& f;
        TF_Grupo_Icms_Item_BeneficioFiscal* e;
        ~Fim() {
            f.Qr_BeneficioFiscal.Close();
            f.Qr_BeneficioFiscal.Open();
            e->Free();
        }
    } fim{f, editor};
    db::Query* q = &f.Qr_BeneficioFiscal;
    passo(*editor, q);
}

}  // namespace

void TF_Grupo_Icms_Item::Spb_AdicionarBeneficioFiscalClick(ui::Component*) {
    GravaRegraNova();
    PassoBeneficioFiscal(*this, [](TF_Grupo_Icms_Item_BeneficioFiscal& e, db::Query*& q) { e.NovoRegistro(q); });
}

void TF_Grupo_Icms_Item::Spb_AtualizaBeneficioFiscalClick(ui::Component*) {
    auto* editor = ui::Create<TF_Grupo_Icms_Item_BeneficioFiscal>(this);
    ui::Owned<TF_Grupo_Icms_Item_BeneficioFiscal> libera(editor);
    db::Query* q = &Qr_BeneficioFiscal;
    editor->AlteraRegistro(q);
}

void TF_Grupo_Icms_Item::Spb_ExcluirBeneficioFiscalClick(ui::Component*) {
    PassoBeneficioFiscal(*this, [](TF_Grupo_Icms_Item_BeneficioFiscal& e, db::Query*& q) { e.ExcluiRegistro(q); });
}

void TF_Grupo_Icms_Item::View_BeneficioFiscalDblClick(ui::Component*) {
    if (Spb_AtualizaBeneficioFiscal->Enabled()) Spb_AtualizaBeneficioFiscal->Click();
}

// ---- companion datasets

void TF_Grupo_Icms_Item::Q_ImpostoAfterOpen(db::DataSet& d) { d.FieldByName("ALIQUOTA").SetDisplayFormat(",0.00"); }

void TF_Grupo_Icms_Item::Q_ImpostoAfterInsert(db::DataSet& d) {
    const core::Variant regra = Regra().FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").Value();
    d.FieldByName("ID_ITEM_GRUPO_ICMS_IMPOSTO").SetAsFloat(ProximaSequencia("ORVEX_VEN.SQ_ITEM_GRUPO_ICMS_IMPOSTO"));
    d.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(regra);
    d.FieldByName("ALIQUOTA").SetAsInteger(0);
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT NVL(MAX(ORDEM), 0) + 1 FROM ORVEX_VEN.ITEM_GRUPO_ICMS_IMPOSTO");
    q.SQL().Add(" WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = :SEQUENCIAL_ITEM_GRUPO_ICMS");
    q.ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(regra);
    q.Open();
    d.FieldByName("ORDEM").SetAsInteger(q.Fields(0).AsInteger());
}

void TF_Grupo_Icms_Item::Q_ItemProdutosPautaAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_ITEM_GRUPO_ICMS_PROD_PAUTA")
        .SetAsFloat(ProximaSequencia("ORVEX_VEN.SQ_ITEM_GRUPO_ICMS_PROD_PAUTA"));
    d.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(Regra().FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").Value());
}

void TF_Grupo_Icms_Item::Q_ItemProdutosPautaBeforePost(db::DataSet& d) {
    auto recusa = [this](const std::string& texto) {
        if (ui::Application* app = GetApplication()) app->MessageBox(texto, ".:: Advertência ::.", ui::MB_ICONERROR);
        core::SysAbort();
    };
    if (d.FieldByName("CODIGO_PRODUTO").IsNull()) recusa("Por favor informe um produto!");
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT SEQUENCIAL_PRODUTO FROM ORVEX_VEN.PRODUTO");
    q.SQL().Add(" WHERE SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS AND CODIGO_PRODUTO = :CODIGO_PRODUTO");
    q.ParamByName("SEQUENCIAL_GRUPO_ICMS").SetValue(Regra().FieldByName("SEQUENCIAL_GRUPO_ICMS").Value());
    q.ParamByName("CODIGO_PRODUTO").SetAsString(d.FieldByName("CODIGO_PRODUTO").AsString());
    q.Open();
    if (q.IsEmpty()) recusa("O produto informado não pertence a este Grupo de Icms!");
    d.FieldByName("SEQUENCIAL_PRODUTO").SetValue(q.Fields(0).Value());
}

void TF_Grupo_Icms_Item::Qr_BeneficioFiscalBeforeOpen(db::DataSet&) {
    Qr_BeneficioFiscal.ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS")
        .SetValue(Regra().FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").Value());
}

void TF_Grupo_Icms_Item::Qr_BeneficioFiscalAfterOpen(db::DataSet& d) {
    for (const char* c : {"ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_RETENCAO", "ALIQUOTA_CUSTO_ICMS"})
        d.FieldByName(c).SetDisplayFormat(",0.00");
    const bool temLinha = !d.IsEmpty();
    Spb_AtualizaBeneficioFiscal->SetEnabled(temLinha);
    Spb_ExcluirBeneficioFiscal->SetEnabled(temLinha);
}

void TF_Grupo_Icms_Item::Qr_BeneficioFiscalAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL")
        .SetAsFloat(ProximaSequencia("ORVEX_VEN.SQ_GRUPO_ICMS_BENEFICIO_FISCAL"));
    d.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(Regra().FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").Value());
    for (const char* c :
         {"ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_RETENCAO", "GERAR_TITULO_PAGAR_RETENCAO", "ALIQUOTA_CUSTO_ICMS"})
        d.FieldByName(c).SetAsInteger(0);
    d.FieldByName("BENEFICIO_FISCAL").SetAsString("CP");
}

void TF_Grupo_Icms_Item::Qr_BeneficioFiscalBeforePost(db::DataSet& d) {
    auto* editor = Find<TF_Grupo_Icms_Item_BeneficioFiscal>("F_Grupo_Icms_Item_BeneficioFiscal");
    auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(nome); };
    auto vazio = [&campo](const char* nome) {
        const db::Field& f = campo(nome);
        return f.IsNull() || Aparado(f.AsString()).empty();
    };
    auto recusa = [](const std::string& texto, ui::WinControl* foco,
                     ui::MsgDlgType tipo = ui::MsgDlgType::mtInformation) {
        ui::MessageDlg(texto, tipo, ui::mbOK);
        Foca(foco);
        core::SysAbort();
    };
    const auto aviso = ui::MsgDlgType::mtWarning;
    if (vazio("BENEFICIO_FISCAL"))
        recusa("O campo Benefício Fiscal deve ser informado!", editor ? editor->DBLookupComboBox1 : nullptr);
    if (vazio("CODIGO_EMPRESA"))
        recusa("O campo Empresa deve ser informado!", editor ? editor->Edit_CodigoEmpresa : nullptr);
    if (campo("GERAR_TITULO_PAGAR_RETENCAO").AsFloat() == 0 && campo("ALIQUOTA_RETENCAO").AsFloat() == 0) {
        if (vazio("ALIQUOTA_CREDITO_PRESUMIDO") || campo("ALIQUOTA_CREDITO_PRESUMIDO").AsFloat() <= 0)
            recusa("O valor do campo Alíquota deve ser maior que 0(zero)!", editor ? editor->DBEdit3 : nullptr);
        if (campo("ALIQUOTA_CREDITO_PRESUMIDO").AsFloat() > 100)
            recusa("O valor do campo Alíquota não por ser maior que 100%!", editor ? editor->DBEdit3 : nullptr);
    }
    if (vazio("DECRETO")) recusa("O campo Decreto deve ser informado!", editor ? editor->DBEdit4 : nullptr);
    if (vazio("ALIQUOTA_CUSTO_ICMS")) campo("ALIQUOTA_CUSTO_ICMS").SetAsInteger(0);
    if (campo("ALIQUOTA_CUSTO_ICMS").AsFloat() < 0)
        recusa("O valor do campo Alíquota Custo ICMS deve ser maior que 0 (zero)!", editor ? editor->DBEdit6 : nullptr);
    if (campo("ALIQUOTA_CUSTO_ICMS").AsFloat() > 100)
        recusa("O valor do campo Alíquota Custo ICMS não por ser maior que 100%!", editor ? editor->DBEdit6 : nullptr);
    if (Grupo().utiliza_credito_presumido == 1 && campo("GERAR_TITULO_PAGAR_RETENCAO").AsFloat() == 1) {
        if (vazio("ALIQUOTA_RETENCAO") || campo("ALIQUOTA_RETENCAO").AsFloat() <= 0)
            recusa("O valor do campo Alíquota Retenção deve ser maior que zero(0)!", editor ? editor->DBEdit17 : nullptr);
        if (campo("ALIQUOTA_RETENCAO").AsFloat() > 100)
            recusa("O valor do campo Alíquota Retenção não por ser maior que 100%!", editor ? editor->DBEdit17 : nullptr);
        if (vazio("EMPRESA_LOCAL_RETENCAO"))
            recusa("O campo Empresa Local deve ser informado!", editor ? editor->DBEdit12 : nullptr);
        if (RetornaCampo("ORVEX_FIS.EMPRESA", "1", "CODIGO_EMPRESA", "", campo("EMPRESA_LOCAL_RETENCAO").Value())
                .IsNull()) {
            campo("NOME_EMPRESA").Clear();
            recusa("Empresa Local não cadastrada.", editor ? editor->DBEdit12 : nullptr, aviso);
        }
        if (vazio("CODIGO_ESPECIE")) recusa("O campo Espécie deve ser informado!", editor ? editor->DBEdit13 : nullptr);
        if (RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "1", "CODIGO_ESPECIE", "", campo("CODIGO_ESPECIE").Value())
                .IsNull()) {
            campo("NOME_ESPECIE").Clear();
            campo("ESPECIE_RETENCAO").Clear();
            recusa("Espécie não cadastrada.", editor ? editor->DBEdit13 : nullptr, aviso);
        }
        if (vazio("FORNECEDOR_RETENCAO"))
            recusa("O campo Fornecedor deve ser informado!", editor ? editor->DBEdit14 : nullptr);
        if (RetornaCampo("ORVEX_MAT.FORNECEDOR", "1", "CODIGO_FORNECEDOR", "", campo("FORNECEDOR_RETENCAO").Value())
                .IsNull()) {
            campo("NOME_FORNECEDOR").Clear();
            recusa("Fornecedor não cadastrado.", editor ? editor->DBEdit14 : nullptr, aviso);
        }
        if (vazio("CONTA")) recusa("O campo Conta Contábil deve ser informado!", editor ? editor->DBEdit15 : nullptr);
        const core::Variant ativa = RetornaCampo("ORVEX_FIS.CONTA_CONTABIL", "ATIVA", "CONTA", "", campo("CONTA").Value());
        if (ativa.IsNull() || ativa.AsFloat() == 0)
            recusa("Conta Desativada!!", editor ? editor->DBEdit15 : nullptr, aviso);
        if (RetornaCampo("ORVEX_FIS.CONTA_CONTABIL", "VISIVEL_FINANCEIRO", "CONTA", "", campo("CONTA").Value())
                .AsFloat() == 0)
            recusa("Conta não permitida para Financeiro!!", editor ? editor->DBEdit15 : nullptr, aviso);
        if (!vazio("OBJETO_CUSTO_RETENCAO")) {
            const core::Variant ativo = RetornaCampo("ORVEX_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", "",
                                                     campo("OBJETO_CUSTO_RETENCAO").Value());
            if (ativo.IsNull()) recusa("Objeto de Custo não cadastrado!", editor ? editor->DBEdit16 : nullptr, aviso);
            if (ativo.AsFloat() == 0) recusa("Objeto de Custo não está Ativo!", editor ? editor->DBEdit16 : nullptr, aviso);
        }
    }
    if (campo("BENEFICIO_FISCAL").AsString() == "CP") {
        if (vazio("CODIGO_AJUSTE"))
            recusa("O campo Código Ajuste Doc. Fiscal da Apuração e EFD deve ser informado!",
                   editor ? editor->DBEdit1 : nullptr);
        if (vazio("CODIGO_AJUSTE_APURACAO"))
            recusa("O campo Código Ajuste Apuração ICMS da Apuração e EFD deve ser informado!",
                   editor ? editor->DBEdit5 : nullptr);
        if (vazio("ID_HISTORICO_ICMS"))
            recusa("O campo Histórico da Apuração e EFD deve ser informado!", editor ? editor->DBEdit2 : nullptr);
        if (vazio("OBSERVACAO"))
            recusa("O campo Observação da Apuração e EFD deve ser informado!",
                   editor ? editor->DBM_Observacao : nullptr);
    }
    const core::Variant descricao = RetornaCampo("ORVEX_VEN.V_BENEFICIO_FISCAL", "DESCRICAO_BENEFICIO_FISCAL",
                                                 "CODIGO_BENEFICIO_FISCAL", "", campo("BENEFICIO_FISCAL").Value());
    if (descricao.IsNull()) {
        campo("DESCRICAO_BENEFICIO_FISCAL").Clear();
        recusa("Benefício Fiscal não cadastrado.", editor ? editor->DBLookupComboBox1 : nullptr, aviso);
    }
    campo("DESCRICAO_BENEFICIO_FISCAL").SetValue(descricao);
    if (!vazio("ID_HISTORICO_ICMS")) {
        const core::Variant historico = RetornaCampo("ORVEX_FIS.HISTORICO_ICMS", "DESCRICAO", "ID_HISTORICO_ICMS", "",
                                                     campo("ID_HISTORICO_ICMS").Value());
        if (historico.IsNull()) {
            campo("HISTORICO_ICMS").Clear();
            recusa("Histórico não cadastrado.", editor ? editor->DBEdit2 : nullptr, aviso);
        }
        campo("HISTORICO_ICMS").SetValue(historico);
    }
    if (Fn_VerificaBeneficioFiscal(campo("BENEFICIO_FISCAL").AsString(), campo("UF").AsString(),
                                   campo("CODIGO_EMPRESA").AsFloat(), campo("ID_GRUPO_ICMS_BENEFICIO_FISCAL").AsFloat(),
                                   campo("SEQUENCIAL_ITEM_GRUPO_ICMS").AsFloat())) {
        const std::string texto =
            editor ? editor->MensagemDuplicado()
                   : "Atenção! Para o Grupo Icms \"" + Regra().FieldByName("NOME").AsString() +
                         "\", já existe Benefício Fiscal do \"" + campo("DESCRICAO_BENEFICIO_FISCAL").AsString() +
                         "\" cadastado para Empresa \"" + campo("RAZAO_SOCIAL").AsString() + "\" e UF \"" +
                         campo("UF").AsString() + "\".";
        ui::MessageDlg(texto, aviso, ui::mbOK);
        core::SysAbort();
    }
}
