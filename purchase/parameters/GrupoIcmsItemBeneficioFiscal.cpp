#include "purchase/parameters/GrupoIcmsItemBeneficioFiscal.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "purchase/parameters/RegraBeneficioFiscal.h"
#include "purchase/parameters/GrupoIcmsItemBeneficioFiscal.form.h"
#include "purchase/parameters/GrupoIcmsItemBeneficioFiscalDadosAdicionais.form.h"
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

const ui::HandlerTable& TF_Grupo_Icms_Item_BeneficioFiscal::Handlers() {
    return forms::GrupoIcmsItemBeneficioFiscalHandlers<TF_Grupo_Icms_Item_BeneficioFiscal>(&TF_DetailGrid2::Handlers());
}

TF_Grupo_Icms_Item_BeneficioFiscal::TF_Grupo_Icms_Item_BeneficioFiscal(ui::Component* owner)
    : TF_DetailGrid2(owner) {
    regra_ = dynamic_cast<RegraBeneficioFiscal*>(owner);
    if (!regra_) regra_ = RegraBeneficioFiscalAberta();
    forms::LoadGrupoIcmsItemBeneficioFiscal(*this, &Handlers());
    montagem::LigaLinha(*this, &regra_->FonteBeneficiosDaRegra());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::PesquisaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    auto* edit = dynamic_cast<ui::Control*>(Sender);
    ui::SpeedButton* botao = montagem::BotaoAoLado(Sender);
    if (Key == ui::VK_F3 && edit && edit->Enabled() && botao) botao->Click();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBM_ObservacaoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) B_AdicionaVariavelDados->Click();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::FormShow(ui::Component* Sender) {
    Qr_V_BeneficioFiscal->Close();
    Qr_V_BeneficioFiscal->Open();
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
    janela->Qr_Formulas->Close();
    janela->Qr_Formulas->ParamByName("BENEFICIO_FISCAL").SetValue(b.FieldByName("BENEFICIO_FISCAL").Value());
    janela->Qr_Formulas->ParamByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL")
        .SetValue(b.FieldByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL").Value());
    janela->Qr_Formulas->Open();
    janela->ShowModal();
}

// ---- earlier observations

const ui::HandlerTable& TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::Handlers() {
    return forms::GrupoIcmsItemBeneficioFiscalDadosAdicionaisHandlers<TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais>(&TF_Single_Form::Handlers());
}

TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(
    ui::Component* owner)
    : TF_Single_Form(owner) {
    editor_ = dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal*>(owner);
    forms::LoadGrupoIcmsItemBeneficioFiscalDadosAdicionais(*this, &Handlers());
}

void TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::B_GravaClick(ui::Component*) {
    if (editor_ && !Qr_Formulas->IsEmpty()) {
        db::Query& b = editor_->Beneficio();
        if (!EmEdicao(b)) b.Edit();
        b.FieldByName("OBSERVACAO").SetValue(Qr_Formulas->FieldByName("OBSERVACAO").Value());
    }
    Close();
}
