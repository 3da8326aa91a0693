// The print buttons of the billed-invoice list: the marked invoices numbered, handed to the
// NF-e writer and to the invoice print entry; their duplicatas; the romaneio's slips.
#include <array>
#include <string>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/ProcedimentosImpressao.h"
#include "invoices/incoming/NFe.h"
#include "invoices/outgoing/NotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaBoletos.h"
#include "invoices/outgoing/NotaFaturadaDocumento.h"
#include "invoices/outgoing/NotaFaturadaImprime.h"
#include "invoices/outgoing/NotaFaturadaMensagem.h"
#include "invoices/outgoing/NotaFaturadaNumero.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

GeraNFe GeraNFeNotasFaturadas = ChamaNFe;

namespace nota_faturada_imprime {

using Lista = faturadas::TF_Nota_Faturada;
constexpr int kMaximoNotas = TF_NFe::kMaximoNotas;

bool FrigOuSoap(double empresa) {
    const std::string ramo = RamoAtividadeEmpresa(empresa);
    return ramo == "FRIG" || ramo == "SOAP";
}

std::string Texto(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f ? f->AsString() : std::string();
}

double Numero(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

void Informa(const std::string& texto, ui::MsgDlgType tipo = ui::MsgDlgType::mtInformation) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
}

using notas::Consulta;
using notas::NumeroOuZero;

// The marked rows in the list's order, the list moved to each.
template <class Passo>
void PercorreMarcadas(Lista& l, Passo&& passo) {
    auto& marcadas = l.DBGrid1->SelectedRows();
    for (int i = 0; i < marcadas.Count(); ++i) {
        l.Q_Nota_Fiscal.GotoBookmark(marcadas.Items(i));
        passo();
    }
}

void Seleciona(Lista& l, const char* mensagem) {
    ui::DBGrid& grade = *l.DBGrid1;
    if (grade.SelectedRows().Count() > 0 && grade.SelectedRows().CurrentRowSelected()) return;
    Informa(mensagem);
    if (grade.CanFocus()) grade.SetFocus();
    throw core::Abort();
}

// The invoice key of the current row into IN-list key 0 (FRIG and SOAP) or clausula_in.
void Reune(Lista& l) {
    const db::Query& q = l.Q_Nota_Fiscal;
    // the print entries splice clausula_in into their statements: numbers formatted here only
    const double nota = Numero(q, "SEQUENCIAL_NOTA_SAIDA");
    if (FrigOuSoap(Numero(q, "CODIGO_EMPRESA"))) {
        InsereClausulaIn(0, core::Variant(nota));
    } else {
        if (!l.clausula_in.empty()) l.clausula_in += ",";
        l.clausula_in += core::text::FloatToStr(nota);
    }
}

void ChamaProcedimento(Lista& l, const char* coluna, const char* mensagem) {
    try {
        ProcuraProcedimentoImpressao(NomeProcedimentoConfigurado(RetornaConfig(coluna)))(l, 0);
    } catch (const ErroCarregandoDll&) {
        AvisaFalhaImpressao(mensagem);
    }
}

// What the invoice print gathers of the marked invoices.
struct Selecao {
    std::array<int, kMaximoNotas> nfe{};
    int quantidade = 0;
    bool semValidadeFiscal = false;
};

std::string Valor(double v) { return core::text::FormatFloat("###,###,##0.00", v); }

// The order's active invoices against every title of the order: printing an order whose titles
// do not sum to its invoices asks first, or is refused where the parameters lock it.
bool ConfereValores(Lista& l) {
    const db::Query& q = l.Q_Nota_Fiscal;
    const core::Variant pedido = q.FieldByName("SEQUENCIAL_PEDIDO").AsVariant();
    const double valorPedido = NumeroOuZero(Consulta(
        "SELECT /*PRG#4484*/ SUM(VALOR_TOTAL) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :PEDIDO"
        " AND NVL(SITUACAO, 'G') NOT IN ('C', 'R')",
        {{"PEDIDO", pedido}}));
    const double valorTitulos = NumeroOuZero(Consulta(
        "SELECT /*PRG#4484*/ SUM(T.VALOR) FROM ORVEX_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_PEDIDO = :PEDIDO",
        {{"PEDIDO", pedido}}));
    if (core::text::FormatFloat("0.00", valorPedido) == core::text::FormatFloat("0.00", valorTitulos)) return true;
    auto* dialogo = ui::Create<TF_Faturamento_Mensagem>(&l);
    struct Libera {
        ui::Form* f;
        ~Libera() { f->Free(); }
    } libera{dialogo};
    const bool travado = Numero(*l.Q_Parametros, "TRAVAR_FAT_VALOR_DIVERGENTE") == 1;
    dialogo->Label1->SetCaption("O Valor do Pedido " + Texto(q, "SEQUENCIAL_PEDIDO") + " (R$ " + Valor(valorPedido) +
                                ") não confere ");
    dialogo->Label2->SetCaption("com o valor do Título (R$ " + Valor(valorTitulos) +
                                (travado ? ")!" : ")! Deseja continuar?"));
    if (travado) {
        dialogo->BitBtn3->SetVisible(false);
        dialogo->BitBtn2->SetCaption("&Sair");
        dialogo->BitBtn2->SetLeft(240);
        dialogo->BitBtn2->GetFont().FontColor = ui::clBlack;
    } else {
        dialogo->BitBtn2->SetLeft(320);
        dialogo->BitBtn2->GetFont().FontColor = ui::clRed;
    }
    dialogo->ShowModal();
    return dialogo->confirma;
}

// Steps 2 and 3 of the invoice print: the marked invoices that are neither cancelled nor
// denied, walked with the list frozen and back on the row it was on.
Selecao ReuneNotas(Lista& l) {
    Selecao s;
    l.clausula_in.clear();
    LimpaClausulaIn(0);
    db::Query& q = l.Q_Nota_Fiscal;
    notas::CongelaNaLinha volta(q);
    PercorreMarcadas(l, [&] {
        const std::string situacao = Texto(q, "DESCRICAO_SITUACAO");
        if (situacao == "Cancelada" || situacao == "Denegada") return;
        Reune(l);
        const int semValidade = static_cast<int>(Numero(q, "GERA_DOC_SEM_VALIDADE_FISCAL"));
        if (l.utiliza_nfe == 1 && (l.tipo_ambiente == 2 || (l.tipo_ambiente == 1 && semValidade == 0)))
            s.nfe[static_cast<size_t>(s.quantidade++)] = static_cast<int>(Numero(q, "SEQUENCIAL_NOTA_SAIDA"));
        if (l.utiliza_nfe == 1 && l.tipo_ambiente == 1 && semValidade == 1) s.semValidadeFiscal = true;
        const bool confere = FrigOuSoap(Numero(q, "CODIGO_EMPRESA")) && Texto(q, "CODIGO_PAIS") == "55" &&
                             Texto(q, "OPERACAO_PEDIDO") != "B" && Numero(q, "EXISTE_TITULO") != 0;
        if (confere && !ConfereValores(l)) throw core::Abort();
    });
    return s;
}

// The suggested first number of the current row's company and numbering.
double NumeroSugerido(Lista& l) {
    const db::Query& q = l.Q_Nota_Fiscal;
    const core::Variant empresa(l.romaneio.empresa_faturamento);
    if (l.utiliza_nfe == 0 || (l.utiliza_nfe == 1 && l.tipo_ambiente == 2)) {
        if (!FrigOuSoap(Numero(q, "CODIGO_EMPRESA")))
            return NumeroOuZero(Consulta("SELECT MAX(SEQUENCIA_NOTA) FROM ORVEX_MAT.NOTA_SAIDA_SEQUENCIA"
                                         " WHERE CODIGO_EMPRESA = :EMPRESA",
                                         {{"EMPRESA", empresa}})) +
                   1;
        return NumeroOuZero(Consulta("SELECT MAX(NOTA_SAIDA) FROM ORVEX_MAT.NOTA_SAIDA WHERE SERIE = :SERIE"
                                     " AND ESPECIE = :ESPECIE AND CODIGO_EMPRESA = :EMPRESA",
                                     {{"SERIE", q.FieldByName("SERIE_CATEGORIA").AsVariant()},
                                      {"ESPECIE", q.FieldByName("ESPECIE_CATEGORIA").AsVariant()},
                                      {"EMPRESA", empresa}})) +
               1;
    }
    return NumeroOuZero(Consulta("SELECT ORVEX_MAT.GERAR_NUMERO_NFE(:EMPRESA, 'NS') FROM DUAL", {{"EMPRESA", empresa}}));
}

// Step 5: the first form number asked, confirmed and checked; false when the prompt was not
// closed with OK.
bool PedeNumeroInicial(Lista& l) {
    l.v_numero_aux = NumeroSugerido(l);
    const bool ok = PedeFormularioInicial(l);
    double numero = 0;
    if (!core::text::TryStrToFloat(core::text::Trim(l.v_aux), numero)) {
        Informa("Número Inválido!", ui::MsgDlgType::mtWarning);
        throw core::Abort();
    }
    l.numero_nota_inicial = numero;
    if (l.utiliza_nfe == 0 || (l.utiliza_nfe == 1 && l.tipo_ambiente == 2)) {
        if (numero != l.v_numero_aux &&
            ui::MessageDlg("A última Nota de Saída impressa foi a " + core::text::FloatToStr(l.v_numero_aux) + "\r" +
                               "Confirma a Impressão da Nota de número: " + core::text::FloatToStr(numero) + "?",
                           ui::MsgDlgType::mtInformation, ui::mbYesNo, &ModuleApplication()) != ui::mrYes)
            throw core::Abort();
        const db::Query& q = l.Q_Nota_Fiscal;
        if (FrigOuSoap(Numero(q, "CODIGO_EMPRESA")) &&
            !Consulta("SELECT 1 FROM ORVEX_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = :NUMERO AND CODIGO_EMPRESA = :EMPRESA"
                      " AND SERIE = :SERIE AND ESPECIE = :ESPECIE",
                      {{"NUMERO", core::Variant(numero)},
                       {"EMPRESA", core::Variant(l.romaneio.empresa_faturamento)},
                       {"SERIE", q.FieldByName("SERIE_CATEGORIA").AsVariant()},
                       {"ESPECIE", q.FieldByName("ESPECIE_CATEGORIA").AsVariant()}})
                 .IsNull()) {
            Informa(" Já existe uma Nota impressa com este mesmo número!", ui::MsgDlgType::mtError);
            throw core::Abort();
        }
    }
    return ok;
}

}  // namespace nota_faturada_imprime

namespace nfi = nota_faturada_imprime;

namespace faturadas {

void TF_Nota_Faturada::b_imprime_notaClick(ui::Component*) {
    nfi::Seleciona(*this, "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    // the NF-e writer takes 200 invoices a run
    if (DBGrid1->SelectedRows().Count() > nfi::kMaximoNotas) {
        nfi::Informa("ATENÇÃO: Selecione no máximo 200 notas!");
        throw core::Abort();
    }
    const nfi::Selecao s = nfi::ReuneNotas(*this);
    bool ok = false;
    if (controla_formulario > 0) ok = nfi::PedeNumeroInicial(*this);
    if (controla_formulario == 0 || (controla_formulario > 0 && ok)) {
        if (utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2)) {
            // a run without an invoice for the writer (cancelled, denied or without fiscal
            // validity alone) does not call it: it refuses an empty run
            if (s.quantidade > 0)
                GeraNFeNotasFaturadas(this, s.nfe, s.quantidade, controla_formulario <= 0 ? -1.0 : numero_nota_inicial,
                                      "F");
            if (s.semValidadeFiscal) ImprimeDocumentosSemValidade();
        }
        if (utiliza_nfe == 0 || tipo_ambiente == 2)
            nfi::ChamaProcedimento(*this, "IMPRIME_NOTA_SAIDA", "Não foi possível executar a impressão da(s) nota(s)!");
    }
    Ativa_Query(romaneio.sequencial_romaneio);
}

void TF_Nota_Faturada::b_imprime_duplicataClick(ui::Component*) {
    if (DBGrid1->SelectedRows().Count() == 0) {
        nfi::Informa("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !");
        throw core::Abort();
    }
    LimpaClausulaIn(1);
    clausula_in.clear();
    LimpaClausulaIn(0);
    nfi::PercorreMarcadas(*this, [&] {
        InsereClausulaIn(1, Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
        nfi::Reune(*this);
    });
    VerificouCondEspeciais = false;
    nfi::ChamaProcedimento(*this, "IMPRIME_DUPLICATA", "Não foi possível executar a impressão da(s) duplicata(s)!");
}

void TF_Nota_Faturada::b_imprime_boletoClick(ui::Component*) {
    clausula_in.clear();
    const double empresa = Q_Nota_Fiscal.Active() ? nfi::Numero(Q_Nota_Fiscal, "CODIGO_EMPRESA") : 0;
    ImprimeBoletosRomaneio(this, empresa, romaneio.sequencial_romaneio, romaneio.ComMarchantOuDistribuicao());
}

void TF_Nota_Faturada::b_ordem_entregaClick(ui::Component*) {
    // the romaneio's invoices in emission or printed, by romaneio and invoice key
    const core::Variant romaneioAtual =
        Q_Nota_Fiscal.Active() ? Q_Nota_Fiscal.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant() : core::Variant();
    LimpaClausulaIn(0);
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT SEQUENCIAL_NOTA_SAIDA FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"
                    " AND SITUACAO IN ('G', 'I') ORDER BY SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA");
    q.ParamByName("ROMANEIO").SetValue(romaneioAtual);
    q.Open();
    for (; !q.Eof(); q.Next()) InsereClausulaIn(0, core::Variant(q.Fields(0).AsFloat()));
    if (q.IsEmpty()) {
        nfi::Informa("Não há ordens de entrega a serem impressas !");
        throw core::Abort();
    }
    ImprimeOrdemEntrega();
}

}  // namespace faturadas
