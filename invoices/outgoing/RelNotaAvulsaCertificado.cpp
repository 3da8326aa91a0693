#include "invoices/outgoing/RelNotaAvulsaCertificado.h"

#include <string_view>
#include <vector>

#include "framework/Funcoes.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/ProcedimentosImpressao.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/RelNotaAvulsaCertificado.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace {

const char* const kCertificadoSemTipo = "Informe o tipo de Documento para imprimir!";
const char* const kCertificadoSemProdutos = "Não há produtos para imprimir!";
const char* const kCertificadoSemProcedimento = "Não foi possível executar a impressão do(s) certificado(s) sanitário!";
const char* const kGuiaSemProcedimento = "Não foi possível executar a impressão da(s) guia(s) de transito!";
const char* const kGuiaPelsa = "ex_impressao_guia_transito_pelsa";

// A page set-up of a layout; 0 keeps what the component has.
struct CertificadoPagina {
    std::vector<std::string_view> nomes;
    int linhas = 0;
    int colunas = 0;
    int lpp = 0;
    int cpi = 0;
};

const std::vector<CertificadoPagina>& CertificadoPaginasGuia() {
    static const std::vector<CertificadoPagina> t = {
        {{"ex_impressao_guia_transito_vastel_para"}, 51, 0, 0, 0},
        {{"ex_impressao_guia_transito_mendaro", "ex_ImpressaoGuiaTransitoMendaroPelsa",
          "ex_impressao_guia_transito_mendaro_ostravel"},
         57, 155, 8, 20},
        {{kGuiaPelsa}, 0, 0, 6, 20},
        {{"ex_impressao_guia_transito_mirquesa"}, 64, 160, 8, 17},
        {{"ex_impressao_guia_transito_palvento"}, 51, 136, 6, 17},
        {{"ex_ImpressaoGuiaTransitoQuelvin"}, 48, 133, 6, 17},
        {{"ex_impressao_guia_transito_tarquenho"}, 64, 133, 8, 17},
        {{"ex_impressao_guia_transito_tamberlo_orlindra"}, 48, 0, 0, 0},
        {{"ex_impressao_guia_transito_ruvessa_alimentos"}, 44, 136, 6, 17},
    };
    return t;
}

const std::vector<CertificadoPagina>& CertificadoPaginasCertificado() {
    static const std::vector<CertificadoPagina> t = {
        {{"ex_impressao_certificado_sanitario_bravanio", "ex_impressao_certificado_sanitario_vastel_para"}, 51, 0, 0,
         0},
        {{"ex_impressao_certificado_sanitario_mendaro", "ex_impressao_certificado_sanitario_soravim",
          "ex_impressao_certificado_sanitario_mendaro_ostravel", "ex_ImpressaoCertificadoSanitarioMendaroPelsa",
          "ex_impressao_certificado_sanitario_mendaro_corvinha"},
         57, 155, 8, 20},
        {{"ex_impressao_certificado_sanitario_mirquesa"}, 64, 160, 8, 17},
        {{"ex_ImpressaoCertificadoSanitarioQuelvin"}, 48, 133, 6, 17},
        {{"ex_impressao_certificado_sanitario_tarquenho"}, 64, 133, 8, 17},
        {{"ex_impressao_certificado_sanitario_korveld"}, 44, 136, 6, 17},
        {{"ex_impressao_certificado_sanitario_ruvessa_alimentos"}, 48, 136, 6, 17},
    };
    return t;
}

const CertificadoPagina* CertificadoProcuraPagina(const std::vector<CertificadoPagina>& tabela,
                                                 const std::string& layout) {
    for (const auto& p : tabela)
        for (std::string_view n : p.nomes)
            if (n == layout) return &p;
    return nullptr;
}

void CertificadoAplicaPagina(print::TextPrinter& rd, const CertificadoPagina& p) {
    if (p.linhas) rd.SetTamanhoQteLinhas(p.linhas);
    if (p.colunas) rd.SetTamanhoQteColunas(p.colunas);
    if (p.lpp) rd.SetTamanhoQteLPP(p.lpp == 8 ? print::TamanhoLPP::Oito : print::TamanhoLPP::Seis);
    if (p.cpi) rd.SetFonteTamanhoPadrao(p.cpi == 20 ? print::TamanhoFonte::S20cpp : print::TamanhoFonte::S17cpp);
}

std::string CertificadoLayout(const char* coluna) { return NomeProcedimentoConfigurado(RetornaConfig(coluna)); }

std::string CertificadoCampo(db::Query& q, const char* campo) { return q.FieldByName(campo).AsString(); }

}  // namespace

const ui::HandlerTable& TF_Rel_Nota_Avulsa_Certificado_Inspecao::Handlers() {
    return forms::RelNotaAvulsaCertificadoHandlers<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(
        &TF_Print_Form::Handlers());
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(ui::Component* owner)
    : TF_Print_Form(owner) {
    forms::LoadRelNotaAvulsaCertificado(*this, &Handlers());
    // Epson mapping on LPT1, accents left out of the forms.
    RDprint1.SetTamanhoQteLinhas(44);
    RDprint1.SetTamanhoQteColunas(142);
    RDprint1.SetTamanhoQteLPP(print::TamanhoLPP::Seis);
    RDprint1.SetFonteTamanhoPadrao(print::TamanhoFonte::S17cpp);
    RDprint1.SetAcentuacao(print::Acentuacao::Transliterate);
    RDprint1.SetOrientacao(print::Orientacao::Retrato);
    RDprint1.SetPortaComunicacao("LPT1");
    RDprint1.SetTitulo("Configuração da Impressora");
    F_Rel_Nota_Avulsa_Certificado_Inspecao = this;
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao() {
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this) F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

// Without the list there is no invoice: the current company's parameters are shown and
// printing finds no products.
double TF_Rel_Nota_Avulsa_Certificado_Inspecao::NotaAtual(const char* campo) const {
    ListaNotaAvulsa* lista = ListaNotaAvulsaAberta();
    if (!lista || !lista->NotasSaida().Active() || lista->NotasSaida().IsEmpty()) return 0;
    return lista->NotasSaida().FieldByName(campo).AsFloat();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(ui::Component* Sender) {
    TF_Print_Form::FormShow(Sender);
    ListaNotaAvulsa* lista = ListaNotaAvulsaAberta();
    const core::Variant empresa = lista ? core::Variant(lista->EmpresaEscolhida()) : RetornaEmpresa();
    Q_Verifica_Imprime_Dados->Close();
    Q_Verifica_Imprime_Dados->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    Q_Verifica_Imprime_Dados->Open();
    Q_Parametro_Impressao->Close();
    Q_Parametro_Impressao->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    Q_Parametro_Impressao->Open();
    const bool semParametros = Q_Parametro_Impressao->IsEmpty();
    edSerie->SetText(semParametros ? "1" : CertificadoCampo(*Q_Parametro_Impressao, "SERIE"));
    edGrau1->SetText(semParametros ? "0" : CertificadoCampo(*Q_Parametro_Impressao, "GRAUS"));
    edVias->SetText(semParametros ? "3" : CertificadoCampo(*Q_Parametro_Impressao, "VIAS"));
    const bool informaSif = !semParametros && Q_Parametro_Impressao->FieldByName("INFORMAR_NUMERO_SIF").AsInteger() == 1;
    if (!informaSif) {
        EdtSif->SetText("");
        EdtSif->SetVisible(false);
        LblSIF->SetVisible(false);
    } else {
        EdtSif->SetVisible(true);
        LblSIF->SetVisible(true);
        const core::Variant sif = RetornaCampo("ORVEX_FIS.EMPRESA", "SIF", "CODIGO_EMPRESA", "", RetornaEmpresa());
        EdtSif->SetText(sif.IsNull() ? std::string() : sif.AsString());
    }
    Q_Parametro_Impressao->Close();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(ui::Component* Sender) {
    if (rgTipoDocumento->ItemIndex() < 0) {
        ui::MessageDlg(kCertificadoSemTipo, ui::MsgDlgType::mtInformation, ui::mbOK, GetApplication());
        return;
    }
    const std::string guia = CertificadoLayout("IMPRIME_GUIA_TRANSITO");
    if (guia == kGuiaPelsa) Q_Relatorio->SetSQL(Q_RelatorioTamberlo->SQL());
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName("NOTA_SAIDA").SetAsFloat(NotaAtual("SEQUENCIAL_NOTA_SAIDA"));
    Q_Relatorio->Open();
    if (Q_Relatorio->IsEmpty()) {
        ui::MessageDlg(kCertificadoSemProdutos, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        throw core::Abort();
    }
    RDprint1.SetPreview(Sender == B_Visualiza);
    const bool ehGuia = rgTipoDocumento->ItemIndex() == 0;
    if (ehGuia)
        PaginaGuia(guia);
    else
        PaginaCertificado(CertificadoLayout("IMPRIME_CERTIFICADO_INSPECAO"));
    RDprint1.Abrir();
    if (ehGuia)
        ExecutaImpressaoGuia();
    else
        ExecutaImpressaoCertificado();
    RDprint1.Fechar();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::PaginaGuia(const std::string& layout) {
    RDprint1.SetTamanhoQteLinhas(44);
    RDprint1.SetTamanhoQteColunas(136);
    if (layout == "ex_impressao_guia_transito_korveld") {
        layout_comestivel = VerificaProdutoComestivelNaoComestivel();
        const bool comestivel = layout_comestivel == 1;
        CertificadoAplicaPagina(RDprint1, CertificadoPagina{{}, comestivel ? 63 : 44, comestivel ? 140 : 136,
                                                            comestivel ? 8 : 6, 17});
        return;
    }
    if (layout == "ex_impressao_guia_transito_ruvessa_alimentos")
        layout_comestivel = VerificaProdutoComestivelNaoComestivel();
    if (const CertificadoPagina* p = CertificadoProcuraPagina(CertificadoPaginasGuia(), layout))
        CertificadoAplicaPagina(RDprint1, *p);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::PaginaCertificado(const std::string& layout) {
    const CertificadoPagina* p = CertificadoProcuraPagina(CertificadoPaginasCertificado(), layout);
    CertificadoAplicaPagina(RDprint1, p ? *p : CertificadoPagina{{}, 44, 0, 0, 0});
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoCertificado() {
    try {
        ProcuraProcedimentoImpressao(CertificadoLayout("IMPRIME_CERTIFICADO_INSPECAO"))(
            *this, NotaAtual("SEQUENCIAL_NOTA_SAIDA"));
    } catch (const ErroCarregandoDll&) {
        AvisaFalhaImpressao(kCertificadoSemProcedimento);
    }
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoGuia() {
    try {
        ProcuraProcedimentoImpressao(CertificadoLayout("IMPRIME_GUIA_TRANSITO"))(*this,
                                                                                NotaAtual("SEQUENCIAL_NOTA_SAIDA"));
    } catch (const ErroCarregandoDll&) {
        AvisaFalhaImpressao(kGuiaSemProcedimento);
    }
}

// ---------------------------------------------------------------- support routines

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
    Consignatario_Fim = CertificadoCampo(*Q_Relatorio, "CONSIGNATARIO");
    Destino_Fim = CertificadoCampo(*Q_Relatorio, "DESTINO");
    if (ChecouDiversos) return;
    ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
    ChecouDiversos = true;
}

int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
    Q_Comestivel->Close();
    Q_Comestivel->ParamByName("NOTA_SAIDA").SetAsFloat(NotaAtual("NOTA_SAIDA"));
    Q_Comestivel->Open();
    if (Q_Comestivel->IsEmpty()) {
        Q_Comestivel->Close();
        ui::MessageDlg(kCertificadoSemProdutos, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        throw core::Abort();
    }
    const int valor = Q_Comestivel->FieldByName("COMESTIVEL").AsInteger();
    Q_Comestivel->Close();
    return valor;
}

std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(std::string Line) {
    const size_t n = core::text::Trim(Line).size();
    for (size_t i = 0; i < n && i < Line.size(); ++i)
        if (Line[i] == '\r' || Line[i] == '\n') Line[i] = ' ';
    return Line;
}
