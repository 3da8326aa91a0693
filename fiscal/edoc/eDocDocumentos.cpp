// "Documentos" and "Certificados" of the manager: what a clerk prints of the selected authorised
// notes besides the DANFE (duplicatas, slips, the voucher of a return, the missing delivery
// receipts), and the documents dialog of the selected CT-e on the transport tabs.
#include <memory>
#include <string>

#include "finance/slips/emissao/PlugBoleto.h"
#include "finance/slips/emissao/eDocImpressaoBoleto.h"
#include "fiscal/edoc/ImpressaoCertificados.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/ImpressaoDocumentosCTe.h"
#include "fiscal/edoc/RelatoriosDocumentos.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace edoc_documentos {

constexpr int kNotas = 7;
constexpr int kDuplicatas = 8;
constexpr int kBoletos = 9;
constexpr int kCTe = 16;

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

// The duplicatas' base statements, one per way the company bills; each ends in its WHERE so the
// print can restrict it to the invoices of key 8. Columns of the first duplicata layout.
const char* const kColunasDuplicata =
    "SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO, TR.NUMERO_TITULO,"
    "       DECODE(ESC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO) DATA_VENCIMENTO,"
    "       TR.VALOR, NF.NOTA_SAIDA, CLI.RAZAO_SOCIAL, CLI.ENDERECO || ' ' || CLI.NUMERO ENDERECO, CLI.CEP, CLI.CGC,"
    "       CLI.INSCRICAO_ESTADUAL, CLI.CIDADE DESCRICAO, CLI.UF";

// Q_Impressao_Duplicata: the invoice's titles charged in the client's wallet.
const std::string kImpressaoDuplicata = std::string(kColunasDuplicata) +
    "  FROM ORVEX_MAT.NOTA_SAIDA NF, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ORVEX_FIN.TITULO_RECEBER TR,"
    "       ORVEX_FIN.ESPECIE_COBRANCA ESC, ORVEX_FIN.CLIENTE CLI"
    " WHERE RT.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA"
    "   AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
    "   AND ESC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND ESC.TIPO = 'CA'"
    "   AND CLI.CODIGO_CLIENTE = NF.CODIGO_CLIENTE";

// Q_Impressao_Duplicata_MetodoC: every title of the invoice, to the title's own customer.
const std::string kDuplicataMetodoC = std::string(kColunasDuplicata) +
    "  FROM ORVEX_MAT.NOTA_SAIDA NF, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ORVEX_FIN.TITULO_RECEBER TR,"
    "       ORVEX_FIN.ESPECIE_COBRANCA ESC, ORVEX_FIN.CLIENTE CLI"
    " WHERE RT.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA"
    "   AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
    "   AND ESC.ID_ESPECIE_COBRANCA (+) = TR.ID_ESPECIE_COBRANCA"
    "   AND CLI.CODIGO_CLIENTE = TR.CODIGO_CLIENTE";

// Q_Duplicata_Marchant: a representative's sale, one duplicata of the invoice's whole value.
const char* const kDuplicataMarchant =
    "SELECT TR.SEQUENCIAL_TITULO_RECEBER, NF.DATA_EMISSAO, TO_CHAR(NF.NOTA_SAIDA) || '-1' NUMERO_TITULO,"
    "       TR.DATA_VENCIMENTO, NF.VALOR_TOTAL VALOR, NF.NOTA_SAIDA, CLI.RAZAO_SOCIAL,"
    "       CLI.ENDERECO || ' ' || CLI.NUMERO ENDERECO, CLI.CEP, CLI.CGC, CLI.INSCRICAO_ESTADUAL, CLI.CIDADE DESCRICAO, CLI.UF"
    "  FROM ORVEX_MAT.NOTA_SAIDA NF, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ORVEX_FIN.TITULO_RECEBER TR,"
    "       ORVEX_FIN.CLIENTE CLI"
    " WHERE RT.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA"
    "   AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
    "   AND CLI.CODIGO_CLIENTE = NF.CODIGO_CLIENTE";

// Q_DuplicataSemTitulo: orders of commission type 3 have no titles; the instalments of the
// order's payment condition stand for them.
const char* const kDuplicataSemTitulo =
    "SELECT NF.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_TITULO_RECEBER, NF.DATA_EMISSAO, TO_CHAR(NF.NOTA_SAIDA) NUMERO_TITULO,"
    "       NF.DATA_EMISSAO + PC.QUANTIDADE_DIAS DATA_VENCIMENTO, NF.VALOR_TOTAL VALOR, NF.NOTA_SAIDA, CLI.RAZAO_SOCIAL,"
    "       CLI.ENDERECO || ' ' || CLI.NUMERO ENDERECO, CLI.CEP, CLI.CGC, CLI.INSCRICAO_ESTADUAL, CLI.CIDADE DESCRICAO, CLI.UF"
    "  FROM ORVEX_MAT.NOTA_SAIDA NF, ORVEX_VEN.PEDIDO PED, ORVEX_VEN.PARCELA_CONDICAO PC, ORVEX_FIN.CLIENTE CLI"
    " WHERE PED.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO"
    "   AND PC.CODIGO_CONDICAO_PAGAMENTO = PED.CODIGO_CONDICAO_PAGAMENTO"
    "   AND CLI.CODIGO_CLIENTE = NF.CODIGO_CLIENTE";

// Q_VerificaMarchant: the loading list's orders sold by a representative of commission type 3.
const char* const kVerificaMarchant =
    "SELECT COUNT(*) QUANTIDADE FROM ORVEX_VEN.PEDIDO P, ORVEX_FIN.REPRESENTANTE R"
    " WHERE R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND R.TIPO_COMISSAO = 3"
    "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// The named duplicata layouts the manager would hand itself to; none of them is part of the module.
constexpr const char* kLayoutsNomeados[] = {"EX_EDOC_IMPRESSAO_DUPLICATA_QUINTAVALE",
                                            "EX_EDOC_IMPRESSAO_DUPLICATA_DORVALESA",
                                            "EX_IMPRESSAO_DUPLICATA_QUINTAVALE"};

// The duplicata statement for the billing of the current row of Q_Documentos_Financeiros.
std::string SqlDuplicata(db::DataSet& documentos) {
    const std::string ramo = RamoAtividadeEmpresa(documentos.FieldByName("CODIGO_EMPRESA").AsFloat());
    if (ramo != "FRIG" && ramo != "SOAP") return kImpressaoDuplicata;
    if (documentos.FieldByName("MARCHANT").AsFloat() > 0 || documentos.FieldByName("DISTRIBUIR").AsString() == "C")
        return kDuplicataMarchant;
    auto marchant = Consulta(kVerificaMarchant);
    marchant->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(documentos.FieldByName("SEQUENCIAL_ROMANEIO").Value());
    marchant->Open();
    return marchant->FieldByName("QUANTIDADE").AsFloat() > 0 ? kDuplicataSemTitulo : kDuplicataMetodoC;
}

void Mostra(ui::Component* dono, print::Report& relatorio) {
    ui::Owned<TF_Preview> previa(ui::Create<TF_Preview>(dono));
    previa->Execute(relatorio);
}

// The duplicatas of key 8 in the layout the installation names; an unknown name stops the whole
// button with its warning.
void ImprimeDuplicatas(TF_eDoc& janela) {
    const std::string layout = core::text::UpperCase(core::text::Trim(RetornaConfig("IMPRIME_DUPLICATA").AsString()));
    if (layout.empty()) return;
    if (layout == "PADRAO") {
        auto duplicatas = Consulta(janela.sql_impressao_duplicata);
        edoc::RestringeDuplicatas(*duplicatas, kDuplicatas);
        duplicatas->Open();
        if (duplicatas->IsEmpty()) return;
        auto relatorio = edoc::RelatorioDuplicataPadrao(*duplicatas);
        Mostra(&janela, *relatorio);
        return;
    }
    for (const char* nomeado : kLayoutsNomeados)
        if (layout == nomeado) {
            ui::MessageDlg("Não foi possível executar a impressão da(s) duplicata(s)!", ui::MsgDlgType::mtError, ui::mbOK);
            return;
        }
    ui::MessageDlg("Layout de Duplicata (" + layout +
                       ") não homologado para o eDoc! Verifique os parametros de configuração do sistema.",
                   ui::MsgDlgType::mtWarning, ui::mbOK);
    throw core::Abort();
}

// The slips of the invoices of key 9, unless their titles are settled or their accounts'
// settings not approved.
void ImprimeBoletos(TF_eDoc& janela, TF_eDocImpressaoBoleto& boletos) {
    if (janela.titulosReceberBaixados()) {
        ui::MessageDlg("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no "
                       "programa de Títulos a Receber.",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    if (janela.boletosHomologados()) boletos.GerenciarGeracaoBoleto(opVisualizar, true, false);
}

void ImprimeVoucher(TF_eDoc& janela, db::DataSet& notas) {
    if (notas.IsEmpty()) return;
    notas.First();
    auto voucher = Consulta(edoc::kSqlVoucher);
    voucher->ParamByName("ID_NOTA_FISCAL").SetAsFloat(notas.FieldByName("ID_NOTA_FISCAL").AsFloat());
    voucher->Open();
    if (voucher->IsEmpty()) return;
    auto relatorio = edoc::RelatorioVoucher(*voucher);
    Mostra(&janela, *relatorio);
}

// The customers' notes still missing their delivery receipt; nothing here stops the button.
void ImprimeCanhotosPendentes(TF_eDoc& janela, double empresa) {
    try {
        auto pendentes = Consulta(edoc::kSqlCanhotosPendentes);
        pendentes->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
        pendentes->Open();
        if (pendentes->IsEmpty()) return;
        auto relatorio = edoc::RelatorioCanhotosPendentes(*pendentes);
        Mostra(&janela, *relatorio);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        // the reminder is a courtesy: the documents were printed
    }
}

// The controls are off while the documents print and come back however it ends.
struct Controles {
    explicit Controles(TF_eDoc& j) : janela(j), impressao(RetornaConfig("CODIGO_PAIS_EMPRESA").AsString() == "5860") {
        Habilita(false);
    }
    ~Controles() { Habilita(true); }
    Controles(const Controles&) = delete;
    Controles& operator=(const Controles&) = delete;
    void Habilita(bool habilita) {
        if (impressao) janela.habilitaControlesImpressao(habilita, false);
        else janela.habilitaBotoes(habilita, false);
    }
    TF_eDoc& janela;
    bool impressao;
};

void DocumentosCTe(TF_eDoc& janela, edoc::DocumentosTransporte& transporte) {
    LimpaClausulaIn(kCTe);
    try {
        if (db::Query* selecao = transporte.SelecionarCTe(janela))
            for (selecao->First(); !selecao->Eof(); selecao->Next())
                InsereClausulaIn(kCTe, selecao->FieldByName("ID_CTE").AsFloat());
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        // the dialog shows what reached the key
    }
    if (edoc::DialogoDocumentosCTe* dialogo = edoc::DocumentosCTe()) dialogo->MostrarModal(&janela);
    transporte.GeraNotaEntradaCartaFrete(janela);
}

}  // namespace edoc_documentos

void TF_eDoc::btnDocumentosClick(ui::Component*) {
    namespace d = edoc_documentos;
    const std::string remessa = tipoRemessaContaCorrente();
    if (remessa == "PM" || remessa == "PA") {
        incluirBoletosPlugBoleto();
        return;
    }
    if (remessa != "SM") return;
    d::Controles controles{*this};
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    if (transporte && (emModoCTe() || emModoMDFe())) {
        d::DocumentosCTe(*this, *transporte);
        return;
    }
    LimpaClausulaIn(d::kNotas);
    db::Query* notas = selecionarNFe();
    for (notas->First(); !notas->Eof(); notas->Next())
        InsereClausulaIn(d::kNotas, notas->FieldByName("ID_NOTA_FISCAL").AsFloat());
    auto documentos = d::Consulta(edoc::kSqlDocumentosFinanceiros);
    documentos->Open();
    if (!documentos->IsEmpty()) sql_impressao_duplicata = d::SqlDuplicata(*documentos);
    LimpaClausulaIn(d::kDuplicatas);
    LimpaClausulaIn(d::kBoletos);
    bool haDuplicatas = false, haBoletos = false;
    for (documentos->First(); !documentos->Eof(); documentos->Next()) {
        const bool duplicata = documentos->FieldByName("DUPLICATA").AsString() == "S";
        InsereClausulaIn(duplicata ? d::kDuplicatas : d::kBoletos,
                         documentos->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
        (duplicata ? haDuplicatas : haBoletos) = true;
    }
    documentos->First();
    const double empresa = documentos->IsEmpty() ? 0 : documentos->FieldByName("CODIGO_EMPRESA").AsFloat();
    ui::Owned<TF_eDocImpressaoBoleto> boletos(ui::Create<TF_eDocImpressaoBoleto>(&ModuleApplication()));
    boletos->Empresa = empresa;
    boletos->SetEnviaBoletoApenasSeNaoExistir(0);
    if (haDuplicatas) d::ImprimeDuplicatas(*this);
    verificaSelecaoAutorizada(notas);
    if (haBoletos) d::ImprimeBoletos(*this, *boletos);
    d::ImprimeVoucher(*this, *notas);
    LimpaClausulaIn(d::kNotas);
    LimpaClausulaIn(d::kDuplicatas);
    LimpaClausulaIn(d::kBoletos);
    boletos.reset();
    d::ImprimeCanhotosPendentes(*this, empresa);
}

void TF_eDoc::verificaSelecaoAutorizada(db::DataSet* notas) {
    if (!notas || notas->IsEmpty()) {
        ui::MessageDlg("Atenção! Selecione uma nota para prosseguir! ", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    std::string recusadas;
    for (notas->First(); !notas->Eof(); notas->Next()) {
        const std::string situacao = notas->FieldByName("SITUACAO").AsString();
        const bool contingencia = notas->FieldByName("FORMA_EMISSAO").AsFloat() != 1;
        if (situacao == "A" || ((situacao == "D" || situacao == "P") && contingencia)) continue;
        recusadas += (recusadas.empty() ? "" : ",") + notas->FieldByName("NUMERO_DOCUMENTO").AsString();
    }
    notas->First();
    if (recusadas.empty()) return;
    ui::MessageDlg("Não é permitido a impressão dos Documentos da(s) nota(s) " + recusadas +
                       " pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                       "Contingência! ",
                   ui::MsgDlgType::mtWarning, ui::mbOK);
    throw core::Abort();
}

void TF_eDoc::BtnCertificadosClick(ui::Component*) {
    db::Query* notas = selecionarNFe();
    verificaSelecaoAutorizada(notas);
    const edoc::MostraCertificadoInspecao& mostra = edoc::CertificadoInspecao();
    if (!mostra) return;
    for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof(); Q_NFeSelecionada->Next()) mostra(this);
}

namespace edoc {

namespace costuras_certificado {
MostraCertificadoInspecao registrado;
}  // namespace costuras_certificado

const MostraCertificadoInspecao& CertificadoInspecao() { return costuras_certificado::registrado; }
void RegistraCertificadoInspecao(MostraCertificadoInspecao mostra) { costuras_certificado::registrado = std::move(mostra); }

}  // namespace edoc
