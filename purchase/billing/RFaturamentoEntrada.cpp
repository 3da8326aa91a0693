#include "purchase/billing/RFaturamentoEntrada.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/Preview.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Render.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Translation.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/billing/RFaturamentoEntrada.form.h"

TF_RFaturamentoEntrada* F_RFaturamentoEntrada = nullptr;

namespace {

using namespace faturamento;

core::Variant V(double d) { return core::Variant(d); }

constexpr double kTipoEmitente = 7;

}  // namespace

const ui::HandlerTable& TF_RFaturamentoEntrada::Handlers() {
    return forms::RFaturamentoEntradaHandlers<TF_RFaturamentoEntrada>(&TF_Print_FormBase::Handlers());
}

TF_RFaturamentoEntrada::TF_RFaturamentoEntrada(ui::Component* owner) : TF_Print_Form5(owner) {
    forms::LoadRFaturamentoEntrada(*this, &Handlers());
    Traducoes();
}

void TF_RFaturamentoEntrada::Traducoes() {
    // Portuguese, Spanish, English; an empty text keeps the design text.
    auto* siLang = ui::Create<ui::Lang>(this);
    siLang->SetName("siLang_RFaturamentoEntrada");
    siLang->AddCaption(Name(), {"Imprime Documentos Financeiros", "Imprime Documentos Financiero",
                                "Print Financial Documents"});
    siLang->AddCaption("Label1", {"Emitente", "Emisor", ""});
    siLang->AddCaption("RadioButton1", {"Nota Promissória", "Pagaré", ""});
    siLang->AddCaption("RadioButton2", {"Nota Promissória Rural", "Pagaré Rural", ""});
    siLang->AddCaption("B_Visualiza", {"&Visualiza", "&Ver", "&View"});
    siLang->AddCaption("B_Imprime", {"&Imprime", "&Imprime", "&Print"});
    siLang->AddCaption("B_Sair", {"&Sair", "&Salir", "E&xit"});
    siLang->AddProperty("B_Visualiza", "Hint",
                        {"Exibir o relatório em vídeo", "Vea el informe en video", "View the report on video"});
    siLang->AddProperty("B_Imprime", "Hint", {"Imprimir o relatório", "Imprimir el informe", "Print the report"});
    siLang->AddProperty("B_Sair", "Hint", {"Fechar a janela", "Cierre la ventana", "Close the window"});
    if (ui::Application* app = GetApplication())
        if (app->GetLangDispatcher()) siLang->SetLangDispatcher(app->GetLangDispatcher());
}

double TF_RFaturamentoEntrada::IdAcerto() const {
    return AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").AsFloat();
}

double TF_RFaturamentoEntrada::Empresa() const { return AcertosAbertos()->Empresa(); }

bool TF_RFaturamentoEntrada::Espanhol() const {
    const core::Variant pais = RetornaConfig("CODIGO_PAIS_EMPRESA");
    return !pais.IsNull() && pais.AsFloat() == 5860;
}

bool TF_RFaturamentoEntrada::GrupoIcmsConfigurado() {
    if (Numero("SELECT NVL(SEQUENCIAL_GRUPO_ICMS, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
               {{"E", V(Empresa())}}) != 0)
        return true;
    ModuleApplication().MessageBox("Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) "
                                   "para a Empresa" +
                                       core::text::FormatFloat("0", Empresa()) +
                                       ".\rPara continuar faça a parametrização necessária.",
                                   "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

void TF_RFaturamentoEntrada::FormShow(ui::Component* Sender) {
    TF_Print_Form5::FormShow(Sender);
    const core::Variant sessao = RetornaEmpresa();
    v_utiliza_npr_contrato =
        Numero("SELECT /*PRG#4492*/ NVL(MODELO_NPR, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
               {{"E", sessao}}) == 1;
    const auto nfe = Le("SELECT /*PRG#4492*/ NVL(UTILIZA_NFE, 0), NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) "
                        "FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                        {{"E", sessao}});
    if (!nfe.empty()) {
        utiliza_nfe = static_cast<int>(nfe[0][0].AsFloat());
        tipo_ambiente = static_cast<int>(nfe[0][1].AsFloat());
    }
    GrupoIcmsConfigurado();
    AcertosAbertos()->AtivaQueryAcerto();
    for (ui::Control* c : {static_cast<ui::Control*>(NumEdit1), static_cast<ui::Control*>(SpeedButton2),
                           static_cast<ui::Control*>(Label2), static_cast<ui::Control*>(Label1)})
        c->SetVisible(false);
    if (ListaFaturamentoAberta()->Ordens().FieldByName("COMPRA_TRANSFERENCIA").AsFloat() == 1 &&
        Valor("SELECT NATUREZA_TRANSF_FORA_UF FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
              {{"E", V(Empresa())}})
            .IsNull())
        ui::MessageDlg("Atenção! Parametrizar a natureza operação de transferência!", ui::MsgDlgType::mtInformation,
                       ui::mbOK, &ModuleApplication());
    HabilitaBotao();
}

void TF_RFaturamentoEntrada::HabilitaBotao() {
    const bool nota = RadioButton1->Checked();
    for (ui::Control* c : {static_cast<ui::Control*>(NumEdit1), static_cast<ui::Control*>(SpeedButton2),
                           static_cast<ui::Control*>(Label2), static_cast<ui::Control*>(Label1)})
        c->SetVisible(nota);
    if (nota) {
        cbContrato->SetVisible(false);
        const core::Variant padrao = RetornaConfig("EMITENTE_DEFAULT");
        if (!padrao.IsNull() && padrao.AsFloat() != 0) {
            NumEdit1->SetText(core::text::FormatFloat("0", padrao.AsFloat()));
            NumEdit1Exit(NumEdit1);
        }
    } else if (RadioButton2->Checked()) {
        if (v_utiliza_npr_contrato) cbContrato->SetChecked(false);
        cbContrato->SetVisible(v_utiliza_npr_contrato);
    }
}

void TF_RFaturamentoEntrada::RadioButton1Click(ui::Component*) { HabilitaBotao(); }

void TF_RFaturamentoEntrada::SpeedButton2Click(ui::Component*) {
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 3416*/ DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ "
        "FROM ORVEX_VEN.ENTIDADE E, ORVEX_VEN.RELACIONAMENTO_ENTIDADE R, ORVEX_VEN.TIPO_ENTIDADE T "
        "WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = 7",
        1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    NumEdit1->SetText(v.AsString());
    NumEdit1Exit(NumEdit1);
}

void TF_RFaturamentoEntrada::NumEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114) SpeedButton2Click(SpeedButton2);
}

void TF_RFaturamentoEntrada::NumEdit1Exit(ui::Component*) {
    const std::string texto = core::text::Trim(NumEdit1->Text());
    double codigo = 0;
    if (!texto.empty() && !core::text::TryStrToFloat(texto, codigo)) codigo = 0;
    if (codigo == 0) {
        Label2->SetCaption("");
        emitente_.reset();
        return;
    }
    const auto e = Le("SELECT E.NOME, E.CPF_CNPJ, E.ENDERECO || ' ' || E.NUMERO, "
                      "(SELECT COUNT(*) FROM ORVEX_VEN.RELACIONAMENTO_ENTIDADE R, ORVEX_VEN.TIPO_ENTIDADE T "
                      "  WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE "
                      "    AND T.CODIGO_TIPO_ENTIDADE = :T) "
                      "FROM ORVEX_VEN.ENTIDADE E WHERE E.CODIGO_ENTIDADE = :C",
                      {{"C", V(codigo)}, {"T", V(kTipoEmitente)}});
    if (e.empty() || e[0][3].AsFloat() == 0) {
        // A rejected code names no emitter: the note prints without one rather than with
        // the entity of an earlier code.
        ui::MessageDlg("O Código selecionado não é um funcionário válido! ", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        NumEdit1->SetText("");
        if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
        Label2->SetCaption("");
        emitente_.reset();
        return;
    }
    emitente_ = Emitente{e[0][0].IsNull() ? "" : e[0][0].AsString(), e[0][1].IsNull() ? "" : e[0][1].AsString(),
                         e[0][2].IsNull() ? "" : e[0][2].AsString()};
    Label2->SetCaption(emitente_->nome);
}

print::Document TF_RFaturamentoEntrada::Documento() {
    const bool espanhol = Espanhol();
    const EmpresaDocumento empresa = LeEmpresaDocumento(Empresa(), espanhol);
    const std::vector<LinhaDocumento> linhas = LinhasDocumento(IdAcerto(), espanhol);
    OpcoesDocumento o;
    o.espanhol = espanhol;
    o.prefixo = PrefixoNota(utiliza_nfe, tipo_ambiente);
    o.quantidade = QuantidadeFormasPagamento(IdAcerto());
    o.grupoEspecie = GrupoEspecieOrdem(AcertosAbertos()->Ordem());
    o.idioma = GetApplication() ? GetApplication()->Language() : 1;
    if (RadioButton2->Checked()) {
        const double modelo = Numero("SELECT NVL(MODELO_NPR, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                     {{"E", V(Empresa())}});
        if (modelo == 0) return NotasPromissoriasRurais(linhas, empresa, o);
        if (linhas.empty()) return print::Document();
        const auto titulo = LeTituloNota(linhas.front().titulo);
        if (!titulo) return print::Document();
        return NotaPromissoriaRuralModelo2(*titulo, linhas.front(), o.grupoEspecie,
                                           cbContrato->Visible() && cbContrato->Checked());
    }
    if (RadioButton3->Checked()) return Recibos(linhas, empresa, o);
    return NotasPromissorias(linhas, empresa, emitente_.value_or(Emitente{}), o.idioma);
}

void TF_RFaturamentoEntrada::B_ImprimeClick(ui::Component* Sender) {
    if (!GrupoIcmsConfigurado()) return;
    if (Sender == B_Imprime && !PrintDialog1->Execute()) return;
    const print::Document documento = Documento();
    if (Sender == B_Imprime) {
        print::PrintDocument(documento);
        return;
    }
    F_Preview = ui::Create<TF_Preview>(GetApplication());
    ui::Owned<TF_Preview> viewer(F_Preview);
    viewer->Execute(documento);
}
