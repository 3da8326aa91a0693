#include "purchase/parameters/GrupoIcmsItemBeneficioFiscal.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "purchase/parameters/RegraBeneficioFiscal.h"
#include "purchase/parameters/Montagem.h"

namespace {

using montagem::EmEdicao;

bool Vazio(const db::Field& f) { return f.IsNull() || core::text::Trim(f.AsString()).empty(); }

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

// A refused exit: the warning, the focus back on the edit, the silent abort.
[[noreturn]] void RecusaSaida(const std::string& texto, ui::WinControl* edit) {
    Aviso(texto);
    Foca(edit);
    core::SysAbort();
}

core::Variant PesquisaPalavra(const std::string& sql) {
    return F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "");
}

}  // namespace

db::Query& TF_Grupo_Icms_Item_BeneficioFiscal::Beneficio() const { return regra_->BeneficiosDaRegra(); }

TF_Grupo_Icms_Item_BeneficioFiscal::TF_Grupo_Icms_Item_BeneficioFiscal(ui::Component* owner)
    : TF_DetailGrid2(owner) {
    SetName("F_Grupo_Icms_Item_BeneficioFiscal");
    SetCaption("Detalhes Benefício Fiscal");
    regra_ = dynamic_cast<RegraBeneficioFiscal*>(owner);
    if (!regra_) regra_ = RegraBeneficioFiscalAberta();
    db::DataSource* ds = &regra_->FonteBeneficiosDaRegra();

    auto rotulo = [this](const std::string& nome, ui::WinControl* pai, const std::string& caption) {
        auto* l = ui::Create<ui::Label>(this);
        l->SetName(nome);
        l->SetParent(pai);
        l->SetCaption(caption);
    };
    auto edit = [this, ds](const std::string& nome, ui::WinControl* pai, const std::string& campo) {
        auto* e = ui::Create<ui::DBEdit>(this);
        e->SetName(nome);
        e->SetParent(pai);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        return e;
    };
    auto texto = [this, ds](const std::string& nome, ui::WinControl* pai, const std::string& campo) {
        auto* t = ui::Create<ui::DBText>(this);
        t->SetName(nome);
        t->SetParent(pai);
        t->SetDataSource(ds);
        t->SetDataField(campo);
        return t;
    };
    auto botao = [this](const std::string& nome, ui::WinControl* pai) {
        auto* b = ui::Create<ui::SpeedButton>(this);
        b->SetName(nome);
        b->SetParent(pai);
        return b;
    };

    Qr_V_BeneficioFiscal.SetName("Qr_V_BeneficioFiscal");
    Qr_V_BeneficioFiscal.SetDatabaseName("Data_Base");
    Qr_V_BeneficioFiscal.SQL().Add("SELECT CODIGO_BENEFICIO_FISCAL, DESCRICAO_BENEFICIO_FISCAL");
    Qr_V_BeneficioFiscal.SQL().Add("  FROM ORVEX_VEN.V_BENEFICIO_FISCAL ORDER BY CODIGO_BENEFICIO_FISCAL");

    rotulo("Label1", this, "Benefício Fiscal");
    DBLookupComboBox1 = ui::Create<ui::DBLookupComboBox>(this);
    DBLookupComboBox1->SetName("DBLookupComboBox1");
    DBLookupComboBox1->SetParent(this);
    DBLookupComboBox1->SetDataSource(ds);
    DBLookupComboBox1->SetDataField("BENEFICIO_FISCAL");
    DBLookupComboBox1->SetListSource(&DS_V_BeneficioFiscal);
    DBLookupComboBox1->SetKeyField("CODIGO_BENEFICIO_FISCAL");
    DBLookupComboBox1->SetListField("DESCRICAO_BENEFICIO_FISCAL");
    rotulo("Label2", this, "Empresa");
    Edit_CodigoEmpresa = edit("Edit_CodigoEmpresa", this, "CODIGO_EMPRESA");
    SpB_Empresa = botao("SpB_Empresa", this);
    DBText1 = texto("DBText1", this, "RAZAO_SOCIAL");
    rotulo("Label3", this, "UF");
    DBText3 = texto("DBText3", this, "UF");
    rotulo("Label4", this, "Alíquota");
    DBEdit3 = edit("DBEdit3", this, "ALIQUOTA_CREDITO_PRESUMIDO");
    rotulo("Label5", this, "Decreto");
    DBEdit4 = edit("DBEdit4", this, "DECRETO");
    rotulo("Label6", this, "Alíquota Custo ICMS");
    DBEdit6 = edit("DBEdit6", this, "ALIQUOTA_CUSTO_ICMS");
    rotulo("Label7", this, "%   (Utilizado para cálculo do Valor do Custo ICMS para o DRV)");

    GroupBox1 = ui::Create<ui::GroupBox>(this);
    GroupBox1->SetName("GroupBox1");
    GroupBox1->SetParent(this);
    DBCheckBox1 = ui::Create<ui::DBCheckBox>(this);
    DBCheckBox1->SetName("DBCheckBox1");
    DBCheckBox1->SetParent(GroupBox1);
    DBCheckBox1->SetCaption("Gera Título Pagar Retenção");
    DBCheckBox1->SetDataSource(ds);
    DBCheckBox1->SetDataField("GERAR_TITULO_PAGAR_RETENCAO");
    DBCheckBox1->SetValueChecked("1");
    DBCheckBox1->SetValueUnchecked("0");
    rotulo("Label8", GroupBox1, "Alíquota Retenção");
    DBEdit17 = edit("DBEdit17", GroupBox1, "ALIQUOTA_RETENCAO");
    rotulo("Label9", GroupBox1, "Empresa Local");
    DBEdit12 = edit("DBEdit12", GroupBox1, "EMPRESA_LOCAL_RETENCAO");
    B_EmpresaLocal = botao("B_EmpresaLocal", GroupBox1);
    texto("DBText5", GroupBox1, "NOME_EMPRESA");
    rotulo("Label10", GroupBox1, "Espécie");
    DBEdit13 = edit("DBEdit13", GroupBox1, "CODIGO_ESPECIE");
    DBEdit13->SetCharCase(ui::EditCharCase::ecUpperCase);
    B_Especie = botao("B_Especie", GroupBox1);
    texto("DBText6", GroupBox1, "NOME_ESPECIE");
    rotulo("Label11", GroupBox1, "Fornecedor");
    DBEdit14 = edit("DBEdit14", GroupBox1, "FORNECEDOR_RETENCAO");
    B_Fornecedor = botao("B_Fornecedor", GroupBox1);
    texto("DBText7", GroupBox1, "NOME_FORNECEDOR");
    rotulo("Label12", GroupBox1, "Conta Contábil");
    DBEdit15 = edit("DBEdit15", GroupBox1, "CONTA");
    B_ContaContabil = botao("B_ContaContabil", GroupBox1);
    texto("DBText8", GroupBox1, "NOME_CONTA_CONTABIL");
    rotulo("Label13", GroupBox1, "Objeto Custo");
    DBEdit16 = edit("DBEdit16", GroupBox1, "OBJETO_CUSTO_RETENCAO");
    B_Objeto_Custo = botao("B_Objeto_Custo", GroupBox1);
    texto("DBText9", GroupBox1, "NOME_OBJ_CUSTO");

    GroupBox2 = ui::Create<ui::GroupBox>(this);
    GroupBox2->SetName("GroupBox2");
    GroupBox2->SetParent(this);
    GroupBox2->SetCaption("Apuração e EFD");
    rotulo("Label14", GroupBox2, "Código Ajuste Doc. Fiscal");
    DBEdit1 = edit("DBEdit1", GroupBox2, "CODIGO_AJUSTE");
    rotulo("Label15", GroupBox2, "Código Ajuste Apuração ICMS");
    DBEdit5 = edit("DBEdit5", GroupBox2, "CODIGO_AJUSTE_APURACAO");
    rotulo("Label16", GroupBox2, "Histórico");
    DBEdit2 = edit("DBEdit2", GroupBox2, "ID_HISTORICO_ICMS");
    B_HistoricoEFD = botao("B_HistoricoEFD", GroupBox2);
    texto("DBText10", GroupBox2, "HISTORICO_ICMS");
    rotulo("Label17", GroupBox2, "Observação");
    DBM_Observacao = ui::Create<ui::DBMemo>(this);
    DBM_Observacao->SetName("DBM_Observacao");
    DBM_Observacao->SetParent(GroupBox2);
    DBM_Observacao->SetDataSource(ds);
    DBM_Observacao->SetDataField("OBSERVACAO");
    B_AdicionaVariavelDados = botao("B_AdicionaVariavelDados", GroupBox2);
    B_AdicionaVariavelDados->SetHint("Campos de Substituição (F3)");
    B_SubstituirVariavelDados = botao("B_SubstituirVariavelDados", GroupBox2);
    B_SubstituirVariavelDados->SetHint("Incluir Observações Anteriores");

    DBLookupComboBox1->OnCloseUp = [this](ui::Component* s) { DBLookupComboBox1CloseUp(s); };
    Edit_CodigoEmpresa->OnExit = [this](ui::Component* s) { Edit_CodigoEmpresaExit(s); };
    Edit_CodigoEmpresa->OnKeyDown = [this](ui::Component* s, ui::Word& k, ui::ShiftState sh) {
        Edit_CodigoEmpresaKeyDown(s, k, sh);
    };
    SpB_Empresa->OnClick = [this](ui::Component* s) { SpB_EmpresaClick(s); };
    DBCheckBox1->OnClick = [this](ui::Component* s) { DBCheckBox1Click(s); };
    DBEdit12->OnExit = [this](ui::Component* s) { DBEdit12Exit(s); };
    DBEdit13->OnExit = [this](ui::Component* s) { DBEdit13Exit(s); };
    DBEdit14->OnExit = [this](ui::Component* s) { DBEdit14Exit(s); };
    DBEdit15->OnExit = [this](ui::Component* s) { DBEdit15Exit(s); };
    DBEdit16->OnExit = [this](ui::Component* s) { DBEdit16Exit(s); };
    DBEdit17->OnExit = [this](ui::Component* s) { DBEdit17Exit(s); };
    DBEdit2->OnExit = [this](ui::Component* s) { DBEdit2Exit(s); };
    auto f3 = [](ui::DBEdit* e, ui::SpeedButton* b) {
        e->OnKeyDown = [e, b](ui::Component*, ui::Word& k, ui::ShiftState) {
            if (k == ui::VK_F3 && e->Enabled()) b->Click();
        };
    };
    f3(DBEdit12, B_EmpresaLocal);
    f3(DBEdit13, B_Especie);
    f3(DBEdit14, B_Fornecedor);
    f3(DBEdit15, B_ContaContabil);
    f3(DBEdit16, B_Objeto_Custo);
    f3(DBEdit2, B_HistoricoEFD);
    DBM_Observacao->OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState) {
        if (k == ui::VK_F3) B_AdicionaVariavelDados->Click();
    };
    B_EmpresaLocal->OnClick = [this](ui::Component* s) { B_EmpresaLocalClick(s); };
    B_Especie->OnClick = [this](ui::Component* s) { B_EspecieClick(s); };
    B_Fornecedor->OnClick = [this](ui::Component* s) { B_FornecedorClick(s); };
    B_ContaContabil->OnClick = [this](ui::Component* s) { B_ContaContabilClick(s); };
    B_Objeto_Custo->OnClick = [this](ui::Component* s) { B_Objeto_CustoClick(s); };
    B_HistoricoEFD->OnClick = [this](ui::Component* s) { B_HistoricoEFDClick(s); };
    B_AdicionaVariavelDados->OnClick = [this](ui::Component* s) { B_AdicionaVariavelDadosClick(s); };
    B_SubstituirVariavelDados->OnClick = [this](ui::Component* s) { B_SubstituirVariavelDadosClick(s); };
    OnShow = [this](ui::Component* s) { FormShow(s); };
}

void TF_Grupo_Icms_Item_BeneficioFiscal::FormShow(ui::Component* Sender) {
    Qr_V_BeneficioFiscal.Close();
    Qr_V_BeneficioFiscal.Open();
    FirstTabField = DBLookupComboBox1;
    TF_DetailGrid2::FormShow(Sender);
    V_PossuiObjetoCusto = 0;
    const core::Variant plano = RetornaConfig("plano_contas_unificado");
    V_PlanoContasUnificado = plano.IsNull() ? 0 : static_cast<int>(plano.AsInteger());
    db::Query& b = Beneficio();
    HabilitaRetencaoBeneficio(b.FieldByName("GERAR_TITULO_PAGAR_RETENCAO").AsFloat() == 1);
    const bool novo = b.State() == db::DataSetState::Insert;
    DBLookupComboBox1->SetEnabled(novo);
    Edit_CodigoEmpresa->SetEnabled(novo);
    SpB_Empresa->SetEnabled(novo);
    if (!novo && regra_->PlanoContasUnificadoDaRegra() && b.FieldByName("CONTA_CONTABIL_RETENCAO").AsFloat() > 0)
        VerificaContaBeneficio(b.FieldByName("CONTA").AsFloat());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBLookupComboBox1CloseUp(ui::Component*) {
    db::Query& b = Beneficio();
    if (!EmEdicao(b)) b.Edit();
    b.FieldByName("DESCRICAO_BENEFICIO_FISCAL").SetAsString(DBLookupComboBox1->Text());
}

std::string TF_Grupo_Icms_Item_BeneficioFiscal::MensagemDuplicado() {
    db::Query& b = Beneficio();
    return "Atenção! Para o Grupo Icms \"" + regra_->Regra().FieldByName("NOME").AsString() +
           "\", já existe Benefício Fiscal do \"" + DBLookupComboBox1->Text() + "\" cadastado para Empresa \"" +
           b.FieldByName("RAZAO_SOCIAL").AsString() + "\" e UF \"" + b.FieldByName("UF").AsString() + "\".";
}

void TF_Grupo_Icms_Item_BeneficioFiscal::Edit_CodigoEmpresaExit(ui::Component*) {
    db::Query& b = Beneficio();
    if (!EmEdicao(b)) return;
    auto limpa = [&b] {
        for (const char* c : {"RAZAO_SOCIAL", "UF", "FORMULA"}) b.FieldByName(c).Clear();
    };
    if (Vazio(b.FieldByName("CODIGO_EMPRESA"))) {
        limpa();
        return;
    }
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, UF FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA");
    q.ParamByName("EMPRESA").SetValue(b.FieldByName("CODIGO_EMPRESA").Value());
    q.Open();
    if (q.IsEmpty()) {
        Aviso("Empresa não cadastrada.");
        limpa();
        Foca(Edit_CodigoEmpresa);
        core::SysAbort();
    }
    b.FieldByName("RAZAO_SOCIAL").SetValue(q.FieldByName("RAZAO_SOCIAL").Value());
    b.FieldByName("UF").SetValue(q.FieldByName("UF").Value());
    b.FieldByName("FORMULA").SetAsString(
        FormulaBeneficio(b.FieldByName("BENEFICIO_FISCAL").AsString(), b.FieldByName("UF").AsString()));
    if (regra_->Fn_VerificaBeneficioFiscal(b.FieldByName("BENEFICIO_FISCAL").AsString(), b.FieldByName("UF").AsString(),
                                           b.FieldByName("CODIGO_EMPRESA").AsFloat(),
                                           b.FieldByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL").AsFloat(),
                                           b.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").AsFloat()))
        Aviso(MensagemDuplicado());
}

std::string TF_Grupo_Icms_Item_BeneficioFiscal::FormulaBeneficio(const std::string& beneficio,
                                                                 const std::string& uf) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT ORVEX_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.FORMULA_BENEFICIO(:BENEFICIO, :UF) FROM DUAL");
    q.ParamByName("BENEFICIO").SetAsString(beneficio);
    q.ParamByName("UF").SetAsString(uf);
    q.Open();
    return core::text::Trim(q.Fields(0).AsString());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::Edit_CodigoEmpresaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && Edit_CodigoEmpresa->Enabled()) SpB_Empresa->Click();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::SpB_EmpresaClick(ui::Component*) {
    Foca(Edit_CodigoEmpresa);
    const core::Variant v = PesquisaPalavra(
        "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ORVEX_FIS.EMPRESA"
        " WHERE ORVEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY RAZAO_SOCIAL");
    if (v.IsNull()) return;
    Beneficio().FieldByName("CODIGO_EMPRESA").SetValue(v);
    Edit_CodigoEmpresaExit(Edit_CodigoEmpresa);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::HabilitaRetencaoBeneficio(bool habilita) {
    DBEdit17->SetEnabled(habilita);
    DBEdit17->SetColor(habilita ? ui::clWindow : ui::clBtnFace);
    for (ui::DBEdit* e : {DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16}) {
        e->SetEnabled(habilita);
        e->SetColor(DBEdit17->GetColor());
    }
    for (ui::SpeedButton* b : {B_EmpresaLocal, B_Especie, B_Fornecedor, B_ContaContabil, B_Objeto_Custo})
        b->SetEnabled(habilita);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBCheckBox1Click(ui::Component*) {
    HabilitaRetencaoBeneficio(DBCheckBox1->Checked());
    db::Query& b = Beneficio();
    if (DBCheckBox1->Checked() || !EmEdicao(b)) return;
    b.FieldByName("ALIQUOTA_RETENCAO").SetAsInteger(0);
    for (const char* c : {"EMPRESA_LOCAL_RETENCAO", "NOME_EMPRESA", "ESPECIE_RETENCAO", "CODIGO_ESPECIE",
                          "NOME_ESPECIE", "FORNECEDOR_RETENCAO", "NOME_FORNECEDOR", "CONTA", "NOME_CONTA_CONTABIL",
                          "OBJETO_CUSTO_RETENCAO", "NOME_OBJ_CUSTO", "CONTA_CONTABIL_RETENCAO"})
        b.FieldByName(c).Clear();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit12Exit(ui::Component*) {
    db::Query& b = Beneficio();
    if (!EmEdicao(b)) return;
    if (Vazio(b.FieldByName("EMPRESA_LOCAL_RETENCAO"))) {
        b.FieldByName("NOME_EMPRESA").Clear();
        return;
    }
    const core::Variant nome = RetornaCampo("ORVEX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "",
                                            b.FieldByName("EMPRESA_LOCAL_RETENCAO").Value());
    b.FieldByName("NOME_EMPRESA").SetValue(nome);
    if (nome.IsNull()) RecusaSaida("Empresa Local não cadastrada.", DBEdit12);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit13Exit(ui::Component*) {
    db::Query& b = Beneficio();
    if (!EmEdicao(b)) return;
    if (Vazio(b.FieldByName("CODIGO_ESPECIE"))) {
        b.FieldByName("NOME_ESPECIE").Clear();
        b.FieldByName("ESPECIE_RETENCAO").Clear();
        return;
    }
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT SEQUENCIAL_ESPECIE_TITULO, DESCRICAO FROM ORVEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :C");
    q.ParamByName("C").SetAsString(b.FieldByName("CODIGO_ESPECIE").AsString());
    q.Open();
    if (q.IsEmpty()) {
        b.FieldByName("NOME_ESPECIE").Clear();
        b.FieldByName("ESPECIE_RETENCAO").Clear();
        RecusaSaida("Espécie não cadastrada.", DBEdit13);
    }
    b.FieldByName("NOME_ESPECIE").SetValue(q.FieldByName("DESCRICAO").Value());
    b.FieldByName("ESPECIE_RETENCAO").SetValue(q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit14Exit(ui::Component*) {
    db::Query& b = Beneficio();
    if (!EmEdicao(b)) return;
    if (Vazio(b.FieldByName("FORNECEDOR_RETENCAO"))) {
        b.FieldByName("NOME_FORNECEDOR").Clear();
        return;
    }
    const core::Variant nome = RetornaCampo("ORVEX_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "",
                                            b.FieldByName("FORNECEDOR_RETENCAO").Value());
    b.FieldByName("NOME_FORNECEDOR").SetValue(nome);
    if (nome.IsNull()) RecusaSaida("Fornecedor não cadastrado.", DBEdit14);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit15Exit(ui::Component*) {
    db::Query& b = Beneficio();
    if (DBEdit15->Text().empty()) return;
    if (V_PlanoContasUnificado == 1) VerificaContaBeneficio(b.FieldByName("CONTA").AsFloat());
    if (!EmEdicao(b)) b.Edit();
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT DESCRICAO, ATIVA, VISIVEL_FINANCEIRO FROM ORVEX_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA");
    q.ParamByName("CONTA").SetValue(b.FieldByName("CONTA").Value());
    q.Open();
    b.FieldByName("NOME_CONTA_CONTABIL").SetValue(q.IsEmpty() ? core::Variant() : q.FieldByName("DESCRICAO").Value());
    if (q.IsEmpty() || q.FieldByName("ATIVA").AsFloat() == 0) {
        b.FieldByName("NOME_CONTA_CONTABIL").Clear();
        RecusaSaida("Conta Desativada!!", DBEdit15);
    }
    if (q.FieldByName("VISIVEL_FINANCEIRO").AsFloat() == 0) {
        b.FieldByName("NOME_CONTA_CONTABIL").Clear();
        RecusaSaida("Conta não permitida para Financeiro!!", DBEdit15);
    }
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit16Exit(ui::Component*) {
    db::Query& b = Beneficio();
    if (Vazio(b.FieldByName("OBJETO_CUSTO_RETENCAO"))) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT DESCRICAO, ATIVO FROM ORVEX_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :OBJETO");
    q.ParamByName("OBJETO").SetValue(b.FieldByName("OBJETO_CUSTO_RETENCAO").Value());
    q.Open();
    if (!EmEdicao(b)) b.Edit();
    if (q.IsEmpty()) {
        b.FieldByName("NOME_OBJ_CUSTO").Clear();
        RecusaSaida("Objeto de Custo não cadastrado!", DBEdit16);
    }
    if (q.FieldByName("ATIVO").AsFloat() == 0) {
        b.FieldByName("NOME_OBJ_CUSTO").Clear();
        RecusaSaida("Objeto de Custo não está Ativo!", DBEdit16);
    }
    b.FieldByName("NOME_OBJ_CUSTO").SetValue(q.FieldByName("DESCRICAO").Value());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit2Exit(ui::Component*) {
    db::Query& b = Beneficio();
    if (!EmEdicao(b)) return;
    if (Vazio(b.FieldByName("ID_HISTORICO_ICMS"))) {
        b.FieldByName("ID_HISTORICO_ICMS").Clear();
        b.FieldByName("HISTORICO_ICMS").Clear();
        return;
    }
    const core::Variant historico = RetornaCampo("ORVEX_FIS.HISTORICO_ICMS", "DESCRICAO", "ID_HISTORICO_ICMS", "",
                                                 b.FieldByName("ID_HISTORICO_ICMS").Value());
    b.FieldByName("HISTORICO_ICMS").SetValue(historico);
    if (historico.IsNull()) RecusaSaida("Histórico não cadastrado.", DBEdit2);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::VerificaContaBeneficio(double conta) {
    db::Query& b = Beneficio();
    if (!EmEdicao(b)) b.Edit();
    db::Query& q = regra_->ContaContabilDaRegra();
    db::Query c;
    c.SetDatabaseName("Data_Base");
    c.SetSQL(q.SQL());
    c.ParamByName("conta").SetAsFloat(conta);
    c.ParamByName("codigo_empresa").SetAsFloat(RetornaEmpresa().AsFloat());
    c.Open();
    auto fechaObjeto = [this](bool habilita, ui::Color cor) {
        DBEdit16->SetEnabled(habilita);
        DBEdit16->SetColor(cor);
        B_Objeto_Custo->SetEnabled(habilita);
    };
    if (c.IsEmpty()) {
        b.FieldByName("OBJETO_CUSTO_RETENCAO").Clear();
        b.FieldByName("NOME_OBJ_CUSTO").Clear();
        fechaObjeto(false, ui::clMenu);
        return;
    }
    V_PossuiObjetoCusto = static_cast<int>(c.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger());
    if (conta > 0) b.FieldByName("CONTA_CONTABIL_RETENCAO").SetValue(c.FieldByName("CODIGO_CONTA_CONTABIL").Value());
    const double centroCusto = c.FieldByName("POSSUI_CENTRO_CUSTO").AsFloat();
    if (centroCusto == 1 && V_PossuiObjetoCusto == 1) {
        b.FieldByName("OBJETO_CUSTO_RETENCAO").SetValue(c.FieldByName("CODIGO_OBJETO_CUSTO").Value());
        b.FieldByName("NOME_OBJ_CUSTO").SetValue(c.FieldByName("DESCRICAO").Value());
        fechaObjeto(false, DBEdit16->GetColor());
    } else if (centroCusto == 1) {
        fechaObjeto(true, ui::clWindow);
    } else {
        b.FieldByName("OBJETO_CUSTO_RETENCAO").Clear();
        b.FieldByName("NOME_OBJ_CUSTO").Clear();
        fechaObjeto(false, ui::clMenu);
    }
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit17Exit(ui::Component*) {
    db::Query& b = Beneficio();
    if (!EmEdicao(b)) return;
    db::Query& r = regra_->Regra();
    db::Field& presumido = b.FieldByName("ALIQUOTA_CREDITO_PRESUMIDO");
    if ((presumido.IsNull() || presumido.AsFloat() <= 0) && r.FieldByName("ALIQUOTA").AsFloat() > 0) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("SELECT :ALIQUOTA - ROUND(:ALIQUOTA * NVL(:REDUCAO, 0) / 100, 2) - NVL(:RETENCAO, 0) FROM DUAL");
        q.ParamByName("ALIQUOTA").SetAsFloat(r.FieldByName("ALIQUOTA").AsFloat());
        q.ParamByName("REDUCAO").SetValue(r.FieldByName("REDUCAO").Value());
        q.ParamByName("RETENCAO").SetValue(b.FieldByName("ALIQUOTA_RETENCAO").Value());
        q.Open();
        presumido.SetValue(q.Fields(0).Value());
    }
    if (presumido.AsFloat() < 0) presumido.SetAsInteger(0);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_EmpresaLocalClick(ui::Component*) {
    Foca(DBEdit12);
    const core::Variant v = PesquisaPalavra(
        "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ORVEX_FIS.EMPRESA"
        " WHERE ORVEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY RAZAO_SOCIAL");
    if (v.IsNull()) return;
    Beneficio().FieldByName("EMPRESA_LOCAL_RETENCAO").SetValue(v);
    DBEdit12Exit(DBEdit12);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_EspecieClick(ui::Component*) {
    Foca(DBEdit13);
    const core::Variant v = PesquisaPalavra(
        "SELECT CODIGO_ESPECIE \"Código Espécie\", DESCRICAO \"Descrição\" FROM ORVEX_FIN.ESPECIE_TITULO"
        " ORDER BY DESCRICAO");
    if (v.IsNull()) return;
    Beneficio().FieldByName("CODIGO_ESPECIE").SetValue(v);
    DBEdit13Exit(DBEdit13);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_FornecedorClick(ui::Component*) {
    Foca(DBEdit14);
    const core::Variant v = PesquisaPalavra(
        "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM ORVEX_MAT.FORNECEDOR"
        " ORDER BY RAZAO_SOCIAL");
    if (v.IsNull()) return;
    Beneficio().FieldByName("FORNECEDOR_RETENCAO").SetValue(v);
    DBEdit14Exit(DBEdit14);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_ContaContabilClick(ui::Component*) {
    Foca(DBEdit15);
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT C.DESCRICAO \"Descrição\", C.CONTA \"Conta\" FROM ORVEX_FIS.CONTA_CONTABIL C"
        " WHERE C.ATIVA = 1 AND C.VISIVEL_FINANCEIRO = 1"
        " AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
        " AND (C.CODIGO_EMPRESA = ORVEX.PKG_ORVEX.GET_EMPRESA OR C.CODIGO_EMPRESA IN"
        " (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = ORVEX.PKG_ORVEX.GET_EMPRESA))"
        " ORDER BY C.CONTA",
        2, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    Beneficio().FieldByName("CONTA").SetValue(v);
    DBEdit15Exit(DBEdit15);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_Objeto_CustoClick(ui::Component*) {
    Foca(DBEdit16);
    db::Query& b = Beneficio();
    if (V_PlanoContasUnificado == 1) VerificaContaBeneficio(b.FieldByName("CONTA").AsFloat());
    std::string sql = "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM ORVEX_GER.OBJETO_CUSTO O"
                      " WHERE O.ATIVO = 1";
    if (V_PlanoContasUnificado == 1 && V_PossuiObjetoCusto > 1)
        sql += " AND O.CODIGO_OBJETO_CUSTO IN (SELECT L.CODIGO_OBJETO_CUSTO FROM ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO L"
               " WHERE L.CODIGO_CONTA_CONTABIL = " +
               std::to_string(static_cast<long long>(b.FieldByName("CONTA_CONTABIL_RETENCAO").AsFloat())) + ")";
    sql += " ORDER BY O.DESCRICAO";
    const core::Variant v = F_PesquisaGlobal5->Open(sql, 2, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    b.FieldByName("OBJETO_CUSTO_RETENCAO").SetValue(v);
    DBEdit16Exit(DBEdit16);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_HistoricoEFDClick(ui::Component*) {
    Foca(DBEdit2);
    const core::Variant v = PesquisaPalavra(
        "SELECT ID_HISTORICO_ICMS \"Código Histórico\", DESCRICAO \"Descrição\","
        " DECODE(TIPO, 'E', 'Dedução', 'D', 'Débito', 'Crédito') \"Tipo\","
        " DECODE(ESTORNO, 1, 'Sim', 'Não') \"Estorno\", CODIGO_SUBITEM \"Código SubItem\","
        " FUNDAMENTACAO_LEGAL \"Fundamentação Legal\" FROM ORVEX_FIS.HISTORICO_ICMS ORDER BY DESCRICAO");
    if (v.IsNull()) return;
    Beneficio().FieldByName("ID_HISTORICO_ICMS").SetValue(v);
    DBEdit2Exit(DBEdit2);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_AdicionaVariavelDadosClick(ui::Component*) {
    Foca(DBM_Observacao);
    const core::Variant v = PesquisaPalavra(
        "SELECT CAMPO \"Campo\", SIGNIFICADO \"Significado\" FROM ORVEX_VEN.V_VARIAVEIS_DADOS_INF_EFD");
    if (v.IsNull()) return;
    DBM_Observacao->SetSelText(v.AsString());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_SubstituirVariavelDadosClick(ui::Component*) {
    auto* janela = ui::Create<TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais>(this);
    ui::Owned<TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais> libera(janela);
    db::Query& b = Beneficio();
    janela->Qr_Formulas.Close();
    janela->Qr_Formulas.ParamByName("BENEFICIO_FISCAL").SetValue(b.FieldByName("BENEFICIO_FISCAL").Value());
    janela->Qr_Formulas.ParamByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL")
        .SetValue(b.FieldByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL").Value());
    janela->Qr_Formulas.Open();
    janela->ShowModal();
}

// ---- earlier observations

TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(
    ui::Component* owner)
    : TF_Single_Form(owner) {
    SetName("F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais");
    SetCaption("Detalhes Benefício Fiscal Observações Anteriores");
    editor_ = dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal*>(owner);
    Qr_Formulas.SetName("Qr_Formulas");
    Qr_Formulas.SetDatabaseName("Data_Base");
    Qr_Formulas.SQL().Add("SELECT DISTINCT OBSERVACAO FROM ORVEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL");
    Qr_Formulas.SQL().Add(" WHERE BENEFICIO_FISCAL = :BENEFICIO_FISCAL AND OBSERVACAO IS NOT NULL");
    Qr_Formulas.SQL().Add("   AND ID_GRUPO_ICMS_BENEFICIO_FISCAL <> :ID_GRUPO_ICMS_BENEFICIO_FISCAL");
    Qr_Formulas.SQL().Add(" ORDER BY OBSERVACAO");
    DBGrid1 = ui::Create<ui::DBGrid>(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(ui::Align::alClient);
    DBGrid1->SetDataSource(&DS_Formulas);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn("OBSERVACAO", "Observação EFD", 500);
    B_Grava = CriaBotao(*this, ToolBar1, "B_Grava", "&Retornar Observação para o Valor Selecionado",
                        "Gravar e fechar a tela");
    B_Grava->OnClick = [this](ui::Component* s) { B_GravaClick(s); };
}

void TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::B_GravaClick(ui::Component*) {
    if (editor_ && !Qr_Formulas.IsEmpty()) {
        db::Query& b = editor_->Beneficio();
        if (!EmEdicao(b)) b.Edit();
        b.FieldByName("OBSERVACAO").SetValue(Qr_Formulas.FieldByName("OBSERVACAO").Value());
    }
    Close();
}
