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
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/parameters/GrupoIcmsDetalhe.h"
#include "purchase/parameters/GrupoIcmsItem.form.h"
#include "purchase/parameters/GrupoIcmsItemBeneficioFiscal.h"
#include "purchase/parameters/GrupoIcmsItemImposto.h"
#include "purchase/parameters/GrupoIcmsItemProdutoPauta.h"
#include "purchase/parameters/Montagem.h"
#include "purchase/parameters/RotinasParametros.h"

TF_Grupo_Icms_Item* F_Grupo_Icms_Item = nullptr;

namespace grupo_icms_item {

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

const ui::HandlerTable& TF_Grupo_Icms_Item::Handlers() {
    return forms::GrupoIcmsItemHandlers<TF_Grupo_Icms_Item>(&TF_DetailGrid2::Handlers());
}

TF_Grupo_Icms_Item::TF_Grupo_Icms_Item(ui::Component* owner)
    : TF_DetailGrid2(owner),
      RegraBeneficioFiscal([this]() -> db::Query& { return *grupo_->Q_Item_Grupo_Icms; },
                           [this] { return Grupo().plano_contas_unificado == 1; }) {
    grupo_ = dynamic_cast<TF_Grupo_Icms_Detalhe*>(owner);
    if (!grupo_) grupo_ = F_Grupo_Icms_Detalhe;
    forms::LoadGrupoIcmsItem(*this, &Handlers());
    LigaBeneficios(*Qr_BeneficioFiscal, *DS_BeneficioFiscal, *Q_ContaContabil);
    montagem::LigaLinha(*this, grupo_->DS_Item_Grupo_Icms);
}

void TF_Grupo_Icms_Item::PesquisaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    ui::SpeedButton* botao = montagem::BotaoAoLado(Sender);
    if (Key == ui::VK_F3 && botao && botao->Enabled()) botao->Click();
}

void TF_Grupo_Icms_Item::DescricaoFundersulChange(ui::Component* Sender) {
    const std::pair<ui::DBEdit*, ui::Label*> descricoes[] = {{DBE_EmpresaLocal, LBL_DescEmpresa},
                                                             {DBE_Especie, LBL_DescEspecie},
                                                             {DBE_Fornecedor, LBL_DescFornecedor},
                                                             {DBE_ContaContabil, LBL_DescContaContabil},
                                                             {DBE_ObjetoCusto, LBL_DescObjetoCusto}};
    for (const auto& [e, l] : descricoes)
        if (e == Sender && grupo_icms_item::Aparado(e->Text()).empty()) l->SetCaption("");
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
        const core::Variant tipoReducao = grupo_icms_item::DadoCst("CODIGO_TIPO_REDUCAO", cst);
        if (!tipoReducao.IsNull() && tipoReducao.AsInteger() == 0) {
            grupo_icms_item::Habilita(DBEdit6, false, ui::clBtnFace);
            if (grupo_icms_item::EmEdicao(r)) {
                r.FieldByName("REDUCAO").SetAsInteger(0);
                r.FieldByName("REDUCAO_CONSUMIDOR_FINAL").SetAsInteger(0);
            }
        } else {
            grupo_icms_item::Habilita(DBEdit6, true, ui::clWindow);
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
    Q_ConfigOrvex->Close();
    Q_ConfigOrvex->Open();
    const bool layout5860 = !Q_ConfigOrvex->IsEmpty() && Q_ConfigOrvex->FieldByName("CODIGO_PAIS_EMPRESA").AsFloat() == 5860;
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
        if (grupo_icms_item::EmEdicao(r)) r.FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL").Clear();
    } else {
        edtAliquotaFundoPobreza->SetVisible(true);
        lblPercFundoPobreza->SetVisible(true);
    }
    usaDifal();
    const int substituicao = grupo_icms_item::Aparado(DBEdit3->Text()).empty() ? 0 : grupo_icms_item::FlagCst("SUBSTITUICAO_TRIBUTARIA", cst);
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
    Qr_BeneficioFiscal->Close();
    Qr_BeneficioFiscal->Open();
}

void TF_Grupo_Icms_Item::ReabreCompanheiros() {
    const core::Variant regra = Regra().FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").Value();
    for (db::Query* q : {Q_Imposto, Q_ItemProdutosPauta}) {
        q->Close();
        q->ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(regra);
        q->Open();
    }
}

void TF_Grupo_Icms_Item::B_NovoClick(ui::Component* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    grupo_icms_item::Foca(DBEdit4);
}

// ---- key fields

void TF_Grupo_Icms_Item::DBEdit2Exit(ui::Component*) {
    db::Query& r = Regra();
    if (!grupo_icms_item::Aparado(DBEdit2->Text()).empty()) {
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
    Q_DiefCom->Close();
    Q_DiefCom->Open();
    Q_DiefSem->Close();
    Q_DiefSem->Open();
    return true;
}

void TF_Grupo_Icms_Item::DBEdit4Exit(ui::Component*) {
    db::Query& r = Regra();
    r.FieldByName("DESCRICAO_DESTINO")
        .SetValue(RetornaCampo("ORVEX_FIS.REGIAO_UF", "DESCRICAO", "UPPER(TRIM(CODIGO_REGIAO_UF))", "",
                               grupo_icms_item::Aparado(r.FieldByName("DESTINO").AsString())));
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
    r.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(grupo_icms_item::DadoCst("DESCRICAO", cst));
    int substituicao = 0;
    if (!grupo_icms_item::Aparado(DBEdit3->Text()).empty()) {
        if (!grupo_icms_item::CstExiste(cst)) {
            grupo_icms_item::Foca(DBEdit3);
            ui::MessageDlg(grupo_icms_item::kCstNaoEncontrado, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
            core::SysAbort();
        }
        grupo_icms_item::Habilita(DBEdit6, false, ui::clBtnFace);
        if (grupo_icms_item::Aparado(DBEdit6->Text()).empty()) r.FieldByName("REDUCAO").SetAsInteger(0);
        if (grupo_icms_item::Aparado(edtReducaoConsumidorFinal->Text()).empty()) r.FieldByName("REDUCAO_CONSUMIDOR_FINAL").SetAsInteger(0);
        verificarRed();
        substituicao = grupo_icms_item::FlagCst("SUBSTITUICAO_TRIBUTARIA", cst);
        const core::Variant tipo = grupo_icms_item::DadoCst("CODIGO_TIPO_TRIBUTACAO", cst);
        if (!tipo.IsNull()) r.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetValue(tipo);
        validaReducao();
        HabilitaDiferimento(cst, dbIcmsDiferidoGeral, -1);
    } else {
        dbIcmsDiferidoGeral->SetEnabled(false);
        r.FieldByName("ICMS_DIFERIDO").SetAsInteger(0);
        grupo_icms_item::Habilita(DBEdit5, true, ui::clWindow);
        grupo_icms_item::Habilita(DBEdit6, true, ui::clWindow);
        if (grupo_icms_item::EmEdicao(r)) r.FieldByName("DESCONTA_ICMS_ISENTO").SetAsInteger(0);
        grupo_icms_item::Habilita(dbcheckDescontaIcmsIsento, false, ui::clBtnFace);
        r.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
    }
    controleSubstituicaoTributaria(substituicao, cst);
}

void TF_Grupo_Icms_Item::verificarRed() {
    if (!grupo_icms_item::Aparado(Regra().FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString()).empty()) return;
    grupo_icms_item::Foca(DBEdit3);
    ui::MessageDlg("É necessário informar a Situação Tributária do ICMS", ui::MsgDlgType::mtError, ui::mbOK,
                   GetApplication());
    core::SysAbort();
}

void TF_Grupo_Icms_Item::validaReducao() {
    db::Query& r = Regra();
    const bool editando = grupo_icms_item::EmEdicao(r);
    if (r.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsFloat() != 2) {
        grupo_icms_item::Habilita(DBEdit5, true, ui::clWindow);
        const core::Variant tipoReducao =
            grupo_icms_item::DadoCst("CODIGO_TIPO_REDUCAO", r.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString());
        if (tipoReducao.IsNull() || tipoReducao.AsInteger() != 0)
            grupo_icms_item::Habilita(DBEdit6, true, ui::clWhite);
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
        grupo_icms_item::Habilita(DBEdit5, false, ui::clBtnFace);
        dbcheckDescontaIcmsIsento->SetEnabled(true);
    }
    dbcheckDescontaIcmsIsentoClick(dbcheckDescontaIcmsIsento);
}

void TF_Grupo_Icms_Item::dbcheckDescontaIcmsIsentoClick(ui::Component*) {
    if (dbcheckDescontaIcmsIsento->Enabled() && dbcheckDescontaIcmsIsento->Checked())
        grupo_icms_item::Habilita(DBEdit22, true, ui::clWindow);
    else
        grupo_icms_item::Habilita(DBEdit22, false, ui::clBtnFace);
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
    if (!grupo_icms_item::EmEdicao(r)) return;
    db::Field& operacao = r.FieldByName("ICMS_OPERACAO");
    if ((operacao.IsNull() || operacao.AsFloat() <= 0) && r.FieldByName("ALIQUOTA").AsFloat() > 0)
        operacao.SetValue(r.FieldByName("ALIQUOTA").Value());
}

void TF_Grupo_Icms_Item::cxDBRG_TipoDocumentoIcmsstAntecClick(ui::Component*) { HabilitaCodigoDae(); }

void TF_Grupo_Icms_Item::HabilitaCodigoDae() {
    if (cxDBRG_TipoDocumentoIcmsstAntec->ItemIndex() != 0) {
        grupo_icms_item::Habilita(DBEdit_CODIGO_DAE, true, ui::clWindow);
    } else {
        grupo_icms_item::Habilita(DBEdit_CODIGO_DAE, false, ui::clBtnFace);
        if (grupo_icms_item::EmEdicao(Regra())) Regra().FieldByName("CODIGO_DAE").Clear();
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
    if (grupo_icms_item::EmEdicao(r)) {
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
    if (!geral && grupo_icms_item::EmEdicao(Regra())) Regra().FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL").Clear();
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
    const int substituicao = grupo_icms_item::FlagCst("SUBSTITUICAO_TRIBUTARIA", cst);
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
            Q_SituacaoTributaria->Close();
            Q_SituacaoTributaria->Open();
            const int substituicao = Q_SituacaoTributaria->IsEmpty() || Q_SituacaoTributaria->Fields(0).IsNull()
                                         ? 0
                                         : static_cast<int>(Q_SituacaoTributaria->Fields(0).AsInteger());
            pSubstituicaoTributariaC->SetEnabled(substituicao == 1 || cst == "060");
            for (ui::DBEdit* e : {edtMargemC, edtReducaoC, edtAnulacaoC, edtICMSInternoC}) {
                LiberaEdicaoControle(e, substituicao == 1);
                e->SetColor(substituicao == 1 ? ui::clWindow : ui::clBtnFace);
            }
            if (substituicao != 1 && grupo_icms_item::EmEdicao(r))
                for (const char* c : {"MARGEM_LUCRO_SSC", "REDUCAO_SUBSTITUICAO_SSC", "ANULACAO_PROPORCIONAL_SSC",
                                      "ICMS_INTERNO_SSC"})
                    r.FieldByName(c).SetAsInteger(0);
            cxICMSRetidoC->SetEnabled(cst == "060");
            if (cst != "060" && grupo_icms_item::EmEdicao(r)) r.FieldByName("CALCULA_ICMSST_RETIDO_SSC").SetAsInteger(0);
        }
    } else if (pagina == TabS_BeneficioFiscal) {
        grupo_icms_item::Foca(View_BeneficioFiscal);
    }
}

void TF_Grupo_Icms_Item::Q_SituacaoTributariaBeforeOpen(db::DataSet&) {
    Q_SituacaoTributaria->ParamByName("CODIGO_SITUACAO_TRIBUTARIA")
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
    const bool editando = grupo_icms_item::EmEdicao(r);
    const std::string cst = r.FieldByName("CST_SIMPLES_NACIONAL").AsString();
    if (editando) {
        if (!grupo_icms_item::Aparado(cst).empty())
            r.FieldByName("DESCRICAO_CST_SIMPLES_NACIONAL").SetValue(grupo_icms_item::DadoCst("DESCRICAO", cst));
        else
            r.FieldByName("CST_SIMPLES_NACIONAL").Clear();
    }
    if (!grupo_icms_item::Aparado(edtCSTSimplesNacional->Text()).empty()) {
        if (!grupo_icms_item::CstExiste(cst)) {
            if (edtCSTSimplesNacional->CanFocus()) {
                edtCSTSimplesNacional->SetFocus();
                ui::MessageDlg(grupo_icms_item::kCstNaoEncontrado, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
                core::SysAbort();
            }
            return;
        }
        if (grupo_icms_item::Aparado(edtReducaoSimplesNacional->Text()).empty() && editando)
            r.FieldByName("REDUCAO_SIMPLES_NACIONAL").SetAsInteger(0);
        const int substituicao = grupo_icms_item::FlagCst("SUBSTITUICAO_TRIBUTARIA", cst);
        pSubstituicaoTributaria->SetEnabled(substituicao == 1 || cst == "060");
        for (ui::DBEdit* e : {edtMargemSimples, edtReducaoSimples, edtAnulacaoSimples, edtInternoSimples})
            LiberaEdicaoControle(e, substituicao == 1);
        cxICMSRetidoSimples->SetEnabled(cst == "060");
        HabilitaDiferimento(cst, dbIcmsDiferidoSN, -1);
    } else if (r.FieldByName("POSSUI_EXCEC_SIMPLES_NACIONAL").AsFloat() == 1) {
        grupo_icms_item::Habilita(edtCSTSimplesNacional, true, ui::clWindow);
        grupo_icms_item::Habilita(edtReducaoSimplesNacional, true, ui::clWindow);
        if (editando) r.FieldByName("DESCRICAO_CST_SIMPLES_NACIONAL").Clear();
        dbIcmsDiferidoSN->SetEnabled(false);
        if (editando) r.FieldByName("ICMS_DIFERIDO_SIMPLES_NACIONAL").SetAsInteger(0);
    }
}

void TF_Grupo_Icms_Item::edtRetencaoSimplesNacionalExit(ui::Component*) {
    db::Query& r = Regra();
    if (!grupo_icms_item::EmEdicao(r)) return;
    // Recomputed at every exit with a rate: the presumed rate always follows the retention.
    if (r.FieldByName("ALIQUOTA").AsFloat() > 0) {
        Q_CalculaPresumido->Close();
        Q_CalculaPresumido->ParamByName("ALIQUOTA").SetAsFloat(r.FieldByName("ALIQUOTA").AsFloat());
        Q_CalculaPresumido->ParamByName("REDUCAO").SetValue(r.FieldByName("REDUCAO").Value());
        Q_CalculaPresumido->ParamByName("RETENCAO").SetValue(r.FieldByName("RETENCAO_SIMPLES_NACIONAL").Value());
        Q_CalculaPresumido->Open();
        r.FieldByName("PRESUMIDO_SIMPLES_NACIONAL").SetValue(Q_CalculaPresumido->Fields(0).Value());
    }
    if (r.FieldByName("PRESUMIDO_SIMPLES_NACIONAL").AsFloat() < 0)
        r.FieldByName("PRESUMIDO_SIMPLES_NACIONAL").SetAsInteger(0);
}

// ---- final consumer

void TF_Grupo_Icms_Item::edt_CST_CONSUMIDOR_FINALExit(ui::Component*) {
    db::Query& r = Regra();
    const bool editando = grupo_icms_item::EmEdicao(r);
    const std::string cst = r.FieldByName("CST_CONSUMIDOR_FINAL").AsString();
    if (editando) {
        if (!grupo_icms_item::Aparado(cst).empty())
            r.FieldByName("DESCRICAO_CST_CONSUMIDOR_FINAL").SetValue(grupo_icms_item::DadoCst("DESCRICAO", cst));
        else
            r.FieldByName("CST_CONSUMIDOR_FINAL").Clear();
    }
    const std::array<ui::DBEdit*, 4> quatro = {edtMargemC, edtReducaoC, edtAnulacaoC, edtICMSInternoC};
    if (!grupo_icms_item::Aparado(edt_CST_CONSUMIDOR_FINAL->Text()).empty()) {
        if (!grupo_icms_item::CstExiste(cst)) {
            if (edt_CST_CONSUMIDOR_FINAL->CanFocus()) {
                edt_CST_CONSUMIDOR_FINAL->SetFocus();
                ui::MessageDlg(grupo_icms_item::kCstNaoEncontrado, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
                core::SysAbort();
            }
            return;
        }
        if (grupo_icms_item::Aparado(edtReducaoConsumidorFinal->Text()).empty() && editando)
            r.FieldByName("REDUCAO_CONSUMIDOR_FINAL").SetAsInteger(0);
        const int substituicao = grupo_icms_item::FlagCst("SUBSTITUICAO_TRIBUTARIA", cst);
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
    if (grupo_icms_item::EmEdicao(Regra()))
        for (const char* c : {"DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS",
                              "DEDUZ_FECP_BASE_COFINS"})
            Regra().FieldByName(c).SetAsInteger(0);
    for (ui::DBCheckBox* c : deducoes) c->SetEnabled(false);
}

void TF_Grupo_Icms_Item::pr_HabilitaExcecaoBaseCalculoPisCofins() {
    db::Query& r = Regra();
    if (!grupo_icms_item::EmEdicao(r)) return;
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
    const core::Variant v = grupo_icms_item::PesquisaSegundaColuna(
        "SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Natureza Operação\" FROM ORVEX_MAT.NATUREZA_OPERACAO");
    if (v.IsNull()) return;
    Regra().FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(v.AsFloat());
    DBEdit2Exit(DBEdit2);
}

void TF_Grupo_Icms_Item::b_destinoClick(ui::Component*) {
    grupo_icms_item::Foca(DBEdit4);
    const core::Variant v = grupo_icms_item::PesquisaSegundaColuna(
        "SELECT DESCRICAO \"Descrição\", UPPER(TRIM(CODIGO_REGIAO_UF)) \"Região UF\" FROM ORVEX_FIS.REGIAO_UF");
    if (v.IsNull()) return;
    Regra().FieldByName("DESTINO").SetAsString(v.AsString());
    DBEdit4Exit(DBEdit4);
}

void TF_Grupo_Icms_Item::b_categoriaClick(ui::Component*) {
    grupo_icms_item::Foca(DBEdit1);
    const core::Variant v = grupo_icms_item::PesquisaSegundaColuna(
        "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Categoria Pedido\" "
        "FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE ATIVA = 1");
    if (v.IsNull()) return;
    Regra().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(v.AsFloat());
    DBEdit1Exit(DBEdit1);
}

void TF_Grupo_Icms_Item::b_tributariaClick(ui::Component*) {
    const core::Variant v = grupo_icms_item::PesquisaSegundaColuna(grupo_icms_item::kSqlCst);
    if (v.IsNull()) return;
    Regra().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(v.AsString());
    DBEdit3Exit(DBEdit3);
}

void TF_Grupo_Icms_Item::btnCSTSimplesNacionalClick(ui::Component*) {
    if (!btnCSTSimplesNacional->Enabled()) return;
    const core::Variant v = grupo_icms_item::PesquisaSegundaColuna(grupo_icms_item::kSqlCst);
    if (v.IsNull()) return;
    Regra().FieldByName("CST_SIMPLES_NACIONAL").SetAsString(v.AsString());
    edtCSTSimplesNacionalExit(edtCSTSimplesNacional);
}

void TF_Grupo_Icms_Item::btn_CST_CONSUMIDOR_FINALClick(ui::Component*) {
    if (!btn_CST_CONSUMIDOR_FINAL->Enabled()) return;
    const core::Variant v = grupo_icms_item::PesquisaSegundaColuna(grupo_icms_item::kSqlCst);
    if (v.IsNull()) return;
    Regra().FieldByName("CST_CONSUMIDOR_FINAL").SetAsString(v.AsString());
    edt_CST_CONSUMIDOR_FINALExit(edt_CST_CONSUMIDOR_FINAL);
}

// ---- retention account and Fundersul

void TF_Grupo_Icms_Item::verifica_conta_contabil(double conta) {
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName("conta").SetAsFloat(conta);
    Q_ContaContabil->ParamByName("codigo_empresa").SetAsFloat(RetornaEmpresa().AsFloat());
    Q_ContaContabil->Open();
    db::Query& r = Regra();
    if (!grupo_icms_item::EmEdicao(r)) r.Edit();
    const bool achou = !Q_ContaContabil->IsEmpty();
    if (conta > 0)
        r.FieldByName("CONTA_CONTABIL_RETENCAO")
            .SetAsFloat(achou ? Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL").AsFloat() : 0);
    const double centroCusto = achou ? Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() : 0;
    const double objetos = achou ? Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO").AsFloat() : 0;
    if (centroCusto == 1 && objetos == 1) {
        r.FieldByName("OBJETO_CUSTO_RETENCAO").SetValue(Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO").Value());
        r.FieldByName("NOME_OBJ_CUSTO").SetValue(Q_ContaContabil->FieldByName("DESCRICAO").Value());
        DBEdit16->SetEnabled(false);
        B_Objeto_Custo->SetEnabled(false);
        return;
    }
    if (centroCusto != 0) {
        grupo_icms_item::Habilita(DBEdit16, true, ui::clWindow);
        B_Objeto_Custo->SetEnabled(true);
        return;
    }
    r.FieldByName("OBJETO_CUSTO_RETENCAO").Clear();
    r.FieldByName("NOME_OBJ_CUSTO").Clear();
    grupo_icms_item::Habilita(DBEdit16, false, ui::clMenu);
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
        grupo_icms_item::Habilita(e, status, cor);
    for (ui::SpeedButton* b : {B_EmpresaLocalFundersul, B_EspecieFundersul, B_FornecedorFundersul,
                               B_ContaContabilFundersul, B_ObjetoCustoFundersul})
        b->SetEnabled(status);
    if (!limpa) return;
    db::Query& r = Regra();
    if (!grupo_icms_item::EmEdicao(r)) r.Edit();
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
    if (grupo_icms_item::Aparado(DBE_Aliquota->Text()).empty() || campo.IsNull()) {
        grupo_icms_item::Foca(DBE_Aliquota);
        ui::MessageDlg("A Porcentagem da Aliquota deve ser informada. Verifique!", ui::MsgDlgType::mtError, ui::mbOK,
                       GetApplication());
        core::SysAbort();
    }
    if (campo.AsFloat() < 0) {
        grupo_icms_item::Foca(DBE_Aliquota);
        ui::MessageDlg("A Porcentagem da Aliquota não pode ser negativa. Verifique!", ui::MsgDlgType::mtError,
                       ui::mbOK, GetApplication());
        core::SysAbort();
    }
}

void TF_Grupo_Icms_Item::DescricaoFundersul(ui::DBEdit* edit, ui::Label* rotulo, const std::string& tabela,
                                            const std::string& campo, const std::string& chave,
                                            const std::string& mensagem, bool erro) {
    const std::string texto = grupo_icms_item::Aparado(edit->Text());
    if (!edit->Text().empty()) {
        const core::Variant descricao = RetornaCampo(tabela, campo, chave, "", texto);
        if (!descricao.IsNull()) {
            rotulo->SetCaption(descricao.AsString());
        } else if (erro) {
            ui::MessageDlg(mensagem, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
            core::SysAbort();
        } else if (!texto.empty()) {
            ui::MessageDlg(mensagem, ui::MsgDlgType::mtWarning, ui::mbOK, GetApplication());
            grupo_icms_item::Foca(edit);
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

namespace grupo_icms_item {

// The word-search lookup of the Fundersul page: second column and "Contendo" preset.
core::Variant PesquisaFundersul(const std::string& sql, int resultado) {
    return F_PesquisaGlobal2->Open(sql, resultado, 2, 1, pgWordSearch);
}

constexpr const char* kContasDaEmpresa =
    " AND (C.CODIGO_EMPRESA = ORVEX.PKG_ORVEX.GET_EMPRESA OR C.CODIGO_EMPRESA IN"
    " (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = ORVEX.PKG_ORVEX.GET_EMPRESA))";

}  // namespace

void TF_Grupo_Icms_Item::B_EmpresaLocalFundersulClick(ui::Component*) {
    const core::Variant v = grupo_icms_item::PesquisaFundersul(
        "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM ORVEX_FIS.EMPRESA", 2);
    if (v.IsNull()) return;
    Regra().FieldByName("EMPRESA_LOCAL_FUNDERSUL").SetAsFloat(v.AsFloat());
    DBE_EmpresaLocalExit(DBE_EmpresaLocal);
}

void TF_Grupo_Icms_Item::B_EspecieFundersulClick(ui::Component*) {
    const core::Variant v = grupo_icms_item::PesquisaFundersul(
        "SELECT SEQUENCIAL_ESPECIE_TITULO \"Cód\", CODIGO_ESPECIE || ' - ' || DESCRICAO \"Descrição\", "
        "CODIGO_ESPECIE \"Código\" FROM ORVEX_FIN.ESPECIE_TITULO",
        1);
    if (v.IsNull()) return;
    Regra().FieldByName("ESPECIE_FUNDERSUL").SetValue(v);
    DBE_EspecieExit(DBE_Especie);
}

void TF_Grupo_Icms_Item::B_FornecedorFundersulClick(ui::Component*) {
    const core::Variant v = grupo_icms_item::PesquisaFundersul(
        "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM ORVEX_MAT.FORNECEDOR", 1);
    if (v.IsNull()) return;
    Regra().FieldByName("FORNECEDOR_FUNDERSUL").SetAsFloat(v.AsFloat());
    DBE_FornecedorExit(DBE_Fornecedor);
}

void TF_Grupo_Icms_Item::B_ContaContabilFundersulClick(ui::Component*) {
    const core::Variant v = grupo_icms_item::PesquisaFundersul(
        std::string("SELECT C.DESCRICAO \"Descrição\", C.CONTA \"Conta\" FROM ORVEX_FIS.CONTA_CONTABIL C"
                    " WHERE C.ATIVA = 1 AND C.VISIVEL_FINANCEIRO = 1"
                    " AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0") +
            grupo_icms_item::kContasDaEmpresa,
        2);
    if (v.IsNull()) return;
    Regra().FieldByName("CONTA_CONTABIL_FUNDERSUL").SetAsFloat(v.AsFloat());
    DBE_ContaContabilExit(DBE_ContaContabil);
}

void TF_Grupo_Icms_Item::B_ObjetoCustoFundersulClick(ui::Component*) {
    const core::Variant v = grupo_icms_item::PesquisaFundersul(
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
    db::Query* q = Q_Imposto;
    F_Grupo_Icms_Item_Imposto->NovoRegistro(q);
}

void TF_Grupo_Icms_Item::b_modificaClick(ui::Component*) {
    db::Query* q = Q_Imposto;
    F_Grupo_Icms_Item_Imposto->AlteraRegistro(q);
}

void TF_Grupo_Icms_Item::b_excluiClick(ui::Component*) {
    db::Query* q = Q_Imposto;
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
    db::Query* q = Q_ItemProdutosPauta;
    F_GrupoIcmsItemProdutoPauta->NovoRegistro(q);
}

void TF_Grupo_Icms_Item::b_ExcluiProdutoClick(ui::Component*) {
    db::Query* q = Q_ItemProdutosPauta;
    int resposta = ui::mrYes;
    F_GrupoIcmsItemProdutoPauta->ExcluiRegistro(q, true, resposta);
}

namespace grupo_icms_item {

// One step of the benefit editor on the rule's benefits; they are reread and the editor
// freed however the step ends.
template <class Passo>
void PassoBeneficioFiscal(TF_Grupo_Icms_Item& f, Passo passo) {
    auto* editor = ui::Create<TF_Grupo_Icms_Item_BeneficioFiscal>(&f);
    struct Fim {
        TF_Grupo_Icms_Item& f;
        TF_Grupo_Icms_Item_BeneficioFiscal* e;
        ~Fim() {
            f.Qr_BeneficioFiscal->Close();
            f.Qr_BeneficioFiscal->Open();
            e->Free();
        }
    } fim{f, editor};
    db::Query* q = f.Qr_BeneficioFiscal;
    passo(*editor, q);
}

}  // namespace

void TF_Grupo_Icms_Item::Spb_AdicionarBeneficioFiscalClick(ui::Component*) {
    GravaRegraNova();
    grupo_icms_item::PassoBeneficioFiscal(*this, [](TF_Grupo_Icms_Item_BeneficioFiscal& e, db::Query*& q) { e.NovoRegistro(q); });
}

void TF_Grupo_Icms_Item::Spb_AtualizaBeneficioFiscalClick(ui::Component*) {
    auto* editor = ui::Create<TF_Grupo_Icms_Item_BeneficioFiscal>(this);
    ui::Owned<TF_Grupo_Icms_Item_BeneficioFiscal> libera(editor);
    db::Query* q = Qr_BeneficioFiscal;
    editor->AlteraRegistro(q);
}

void TF_Grupo_Icms_Item::Spb_ExcluirBeneficioFiscalClick(ui::Component*) {
    grupo_icms_item::PassoBeneficioFiscal(*this, [](TF_Grupo_Icms_Item_BeneficioFiscal& e, db::Query*& q) { e.ExcluiRegistro(q); });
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
    Qr_BeneficioFiscal->ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS")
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
        return f.IsNull() || grupo_icms_item::Aparado(f.AsString()).empty();
    };
    auto recusa = [](const std::string& texto, ui::WinControl* foco,
                     ui::MsgDlgType tipo = ui::MsgDlgType::mtInformation) {
        ui::MessageDlg(texto, tipo, ui::mbOK);
        grupo_icms_item::Foca(foco);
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
