// What follows a send in money: the slips of the notes' titles (made and e-mailed here, or
// registered with the slip-registration service), the Supplier Pay steps of customers whose
// credit goes through it, and the expedition file some customers ask for by e-mail.
#include <string>
#include <vector>

#include "finance/slips/emissao/PlugBoleto.h"
#include "finance/slips/emissao/eDocImpressaoBoleto.h"
#include "fiscal/edoc/RelatoriosDocumentos.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace edoc_financeiro {

constexpr int kNotasBoleto = 7;
constexpr int kNotasSaidaBoleto = 9;
constexpr int kTitulosBoleto = 10;
constexpr int kTitulosRegistrados = 12;
constexpr int kRomaneiosBoleto = 13;

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

}  // namespace edoc_financeiro

const char* const edoc::kSqlDocumentosFinanceiros =
    "SELECT S.CODIGO_EMPRESA, R.DISTRIBUIR,"
    "       (SELECT COUNT(DISTINCT P3.SEQUENCIAL_PEDIDO) FROM ORVEX_MAT.NOTA_SAIDA S3, ORVEX_VEN.PEDIDO P3, ORVEX_FIN.CLIENTE C3,"
    "               ORVEX_FIN.REPRESENTANTE RP, ORVEX_FIN.TIPO_COMISSAO TC"
    "         WHERE S3.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "           AND P3.SEQUENCIAL_PEDIDO = NVL(S3.SEQUENCIAL_PEDIDO_CONTA_ORDEM, S3.SEQUENCIAL_PEDIDO)"
    "           AND C3.CODIGO_CLIENTE = P3.CODIGO_CLIENTE AND RP.CODIGO_REPRESENTANTE = P3.CODIGO_REPRESENTANTE"
    "           AND RP.ID_ENTIDADE = C3.ID_ENTIDADE AND TC.CODIGO_TIPO_COMISSAO = RP.TIPO_COMISSAO AND TC.COMPOSICAO = 'R') MARCHANT,"
    "       S.SEQUENCIAL_ROMANEIO,"
    "       CASE WHEN EXISTS (SELECT 1 FROM ORVEX_FIN.ESPECIE_COBRANCA EC"
    "                          WHERE EC.ID_ESPECIE_COBRANCA = NVL(P.ID_ESPECIE_COBRANCA, S.ID_ESPECIE_COBRANCA) AND EC.TIPO = 'CA')"
    "            THEN 'S' ELSE 'N' END DUPLICATA,"
    "       S.SEQUENCIAL_NOTA_SAIDA"
    "  FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.ROMANEIO R, ORVEX_VEN.PEDIDO P"
    " WHERE S.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 7)"
    "   AND R.SEQUENCIAL_ROMANEIO (+) = S.SEQUENCIAL_ROMANEIO"
    "   AND P.SEQUENCIAL_PEDIDO (+) = NVL(S.SEQUENCIAL_PEDIDO_CONTA_ORDEM, S.SEQUENCIAL_PEDIDO)"
    " ORDER BY S.SEQUENCIAL_NOTA_SAIDA DESC";

namespace edoc_financeiro {

// The titles of the notes of key 7 grouped by charge species, account and Supplier Pay code.
const char* const kGruposTitulos =
    "SELECT G.ID_ESPECIE_COBRANCA, G.CONTA, G.SUPPLIER_CODIGO_AUTORIZACAO,"
    "       (SELECT CC.NUMERO_CONTA || '-' || CC.DIGITO_CONTA FROM ORVEX_FIN.CONTA_CORRENTE CC"
    "         WHERE CC.SEQUENCIAL_CONTA_CORRENTE = G.CONTA) NUMERO_CONTA"
    "  FROM (SELECT DISTINCT TR.ID_ESPECIE_COBRANCA,"
    "               NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)) CONTA,"
    "               TR.SUPPLIER_CODIGO_AUTORIZACAO"
    "          FROM ORVEX_FIN.TITULO_RECEBER TR, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ORVEX_MAT.NOTA_SAIDA S,"
    "               ORVEX_FIN.BANCO B"
    "         WHERE S.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 7)"
    "           AND RT.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA"
    "           AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
    "           AND B.CODIGO_BANCO (+) = TR.CODIGO_BANCO) G"
    " ORDER BY G.ID_ESPECIE_COBRANCA, G.CONTA";

// Q_SupplierPayClientes: the selected notes of customers analysed by Supplier Pay; with
// :filtrarAutorizada 1 only those it may bill (an FS-DA note in processing when its credit type
// lets it).
const char* const kSupplierPayClientes =
    "SELECT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO"
    "  FROM ORVEX_NFE.NOTA_FISCAL NF, ORVEX_MAT.NOTA_SAIDA S, ORVEX_FIN.CLIENTE CL, ORVEX_FIN.TIPO_CREDITO TC"
    " WHERE NF.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)"
    "   AND S.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND CL.CODIGO_CLIENTE = S.CODIGO_CLIENTE"
    "   AND NVL(CL.FORMA_ANALISE_CREDITO, 0) = 2 AND TC.ID_TIPO_CREDITO (+) = CL.ID_TIPO_CREDITO"
    "   AND (:filtrarAutorizada = 0"
    "        OR (NVL(NF.FORMA_EMISSAO, 1) <> 5 AND NF.SITUACAO = 'A')"
    "        OR (NF.FORMA_EMISSAO = 5 AND NVL(TC.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0 AND NF.SITUACAO = 'A')"
    "        OR (NF.FORMA_EMISSAO = 5 AND NVL(TC.SUPPLIER_ENVIO_NFE_FSDA, 0) = 1 AND NF.SITUACAO IN ('P', 'A')))"
    " ORDER BY NF.NUMERO_DOCUMENTO";

// Q_SupplierNotaCancelamento: a cancelled note whose order went through Supplier Pay and whose
// billing there is not cancelled yet.
const char* const kSupplierNotaCancelamento =
    "SELECT NF.ID_NOTA_FISCAL FROM ORVEX_NFE.NOTA_FISCAL NF, ORVEX_MAT.NOTA_SAIDA S, ORVEX_FIN.CLIENTE CL, ORVEX_VEN.PEDIDO P"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND S.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
    "   AND CL.CODIGO_CLIENTE = S.CODIGO_CLIENTE AND NVL(CL.FORMA_ANALISE_CREDITO, 0) = 2"
    "   AND P.SEQUENCIAL_PEDIDO = NVL(S.SEQUENCIAL_PEDIDO_CONTA_ORDEM, S.SEQUENCIAL_PEDIDO)"
    "   AND P.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL AND NF.DATA_CANCELAMENTO IS NOT NULL"
    "   AND NF.SUPPLIER_PAY_DATA_CANCELADA IS NULL";

void ExecutaSupplierPay(const char* rotina, double idNota) {
    auto q = Consulta(std::string("BEGIN ORVEX_VEN.PKG_SUPPLIER_PAY.") + rotina + "(P_ID_NOTA_FISCAL => :p_id_nota_fiscal); END;");
    q->ParamByName("p_id_nota_fiscal").SetAsFloat(idNota);
    q->ExecSQL();
}

// The server's message without its ORA code, as the clerk reads it.
std::string Traduzida(const std::exception& e) { return MensagemPacote(e.what()); }

void CommitSeAberta(db::Query& q, bool iniciou) {
    if (iniciou && q.GetDatabase().InTransaction()) q.GetDatabase().Commit();
}

}  // namespace edoc_financeiro

// ---- documents after sending

void TF_eDoc::gerarBoletosAposEnvio(db::DataSet* notas) {
    if (notas) processarDocumentosFinanceiros(notas);
}

void TF_eDoc::processarDocumentosFinanceiros(db::DataSet* Q) {
    Q->Close();
    Q->Open();
    const std::string tipo = tipoRemessaContaCorrente();
    if (tipo == "SM" || tipo.empty()) {
        Q->First();
        // a note whose slip exists already has it sent again
        const bool reenvio = !Q->IsEmpty() && !Q->FieldByName("LINHA_DIGITAVEL").AsString().empty();
        enviarBoletosNotas(Q, reenvio ? opReenviar : opEnviar);
    } else if (tipo == "PM" || tipo == "PA") {
        incluirBoletosPlugBoleto();
    }
}

void TF_eDoc::enviarBoletosNotas(db::DataSet* Q, int Operacao) {
    ui::Owned<TF_eDocImpressaoBoleto> janela;
    try {
        const std::string tipo = tipoRemessaContaCorrente();
        LimpaClausulaIn(edoc_financeiro::kNotasBoleto);
        for (Q->First(); !Q->Eof(); Q->Next())
            if (Q->FieldByName("SITUACAO").AsString().rfind("A", 0) == 0)
                InsereClausulaIn(edoc_financeiro::kNotasBoleto, Q->FieldByName("ID_NOTA_FISCAL").AsFloat());
        auto documentos = edoc_financeiro::Consulta(edoc::kSqlDocumentosFinanceiros);
        documentos->Open();
        LimpaClausulaIn(edoc_financeiro::kNotasSaidaBoleto);
        bool existeBoleto = false;
        for (documentos->First(); !documentos->Eof(); documentos->Next()) {
            if (documentos->FieldByName("DUPLICATA").AsString() == "S") continue;
            InsereClausulaIn(edoc_financeiro::kNotasSaidaBoleto, documentos->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
            existeBoleto = true;
        }
        if ((tipo == "SM" || tipo.empty()) && existeBoleto) {
            documentos->Last();
            janela.reset(ui::Create<TF_eDocImpressaoBoleto>(&ModuleApplication()));
            janela->Empresa = documentos->FieldByName("CODIGO_EMPRESA").AsFloat();
            janela->SetEnviaBoletoApenasSeNaoExistir(1);
            exibirLog("", TCorLogEDoc::Preto);
            if (boletosHomologados()) {
                exibirLog("Iniciando geração e envio dos Boletos...", TCorLogEDoc::Preto);
                if (janela->GerenciarGeracaoBoleto(static_cast<TOperacaoBoleto>(Operacao), true, false))
                    exibirLog("Geração dos Boletos Concluída...", TCorLogEDoc::Verde);
                else
                    exibirLog("Falha no Envio dos Boletos!", TCorLogEDoc::Vermelho);
            }
        }
    } catch (const core::Abort&) {
        // an unapproved account was already told by its own warning
    } catch (const std::exception& e) {
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
    LimpaClausulaIn(edoc_financeiro::kNotasBoleto);
    LimpaClausulaIn(edoc_financeiro::kNotasSaidaBoleto);
}

bool TF_eDoc::boletosHomologados() {
    auto grupos = edoc_financeiro::Consulta(edoc_financeiro::kGruposTitulos);
    grupos->Open();
    if (grupos->IsEmpty()) return false;
    for (grupos->First(); !grupos->Eof(); grupos->Next()) {
        if (!grupos->FieldByName("SUPPLIER_CODIGO_AUTORIZACAO").AsString().empty()) continue;
        if (!BoletoHomologado(grupos->FieldByName("NUMERO_CONTA").AsString(), grupos->FieldByName("CONTA").AsFloat(),
                              grupos->FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
            return false;
    }
    return true;
}

// ---- slip registration with the service

std::string TF_eDoc::tipoRemessaContaCorrente() {
    reabrirNotasPlugBoleto();
    restaurarSQLPlugBoleto();
    std::string tipo;
    if (!Q_ParametrosPlugBoleto->IsEmpty()) {
        Q_ParametrosPlugBoleto->First();
        auto q = edoc_financeiro::Consulta("SELECT TIPO_REMESSA FROM ORVEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA");
        q->ParamByName("CONTA").SetValue(Q_ParametrosPlugBoleto->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value());
        q->Open();
        if (!q->IsEmpty()) tipo = core::text::Trim(q->Fields(0).AsString());
    }
    return tipo.empty() ? "SM" : tipo;
}

void TF_eDoc::reabrirNotasPlugBoleto() {
    if (TabSheetRomaneio->TabVisible()) {
        Q_NotasPlugBoleto->Close();
        Q_NotasPlugBoleto->Open();
    } else if (TabSheetNFe->TabVisible()) {
        Q_NotaSaidaPlugBoleto->Close();
        Q_NotaSaidaPlugBoleto->Open();
    }
}

void TF_eDoc::restaurarSQLPlugBoleto() {
    Q_ParametrosPlugBoleto->Close();
    Q_ParametrosPlugBoleto->SQL().SetText(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto->Open();
}

void TF_eDoc::fecharConsultasPlugBoleto() {
    for (db::Query* q : {Q_ParametrosPlugBoleto, Q_NotasPlugBoleto, Q_NotaSaidaPlugBoleto, Q_SolicitaPlugBoleto, Q_Obs_Bancos})
        q->Close();
}

// An own number that cannot be drawn is rolled back: the title goes to the service without one
// and the clerk reads why in red.
void TF_eDoc::gerarNossoNumeroTitulo(double titulo) {
    auto q = edoc_financeiro::Consulta("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(:P_SEQUENCIAL_TITULO_RECEBER); END;");
    q->ParamByName("P_SEQUENCIAL_TITULO_RECEBER").SetAsFloat(titulo);
    db::Database* base = &q->GetDatabase();
    const bool iniciou = base && !base->InTransaction();
    try {
        if (iniciou) base->StartTransaction();
        q->ExecSQL();
        edoc_financeiro::CommitSeAberta(*q, iniciou);
    } catch (const std::exception& e) {
        if (base && base->InTransaction()) base->Rollback();
        exibirLog("Não foi possível gerar o nosso número do título " + core::text::FloatToStr(titulo) + ": " +
                      edoc_financeiro::Traduzida(e),
                  TCorLogEDoc::Vermelho);
    }
}

void TF_eDoc::solicitarBoletosPlugBoleto() {
    Q_SolicitaPlugBoleto->Close();
    Q_SolicitaPlugBoleto->Open();
    if (Q_SolicitaPlugBoleto->IsEmpty()) return;
    BaixaPDFBoletoPlugBoleto(*Q_SolicitaPlugBoleto, "GESTAO_VENDAS", "E-DOC", "");
    ImprimeLotePlugBoleto(*Q_SolicitaPlugBoleto, "Print", RichProgresso, "");
}

// Each title still without an own number gets one, whatever the first one holds: a romaneio
// whose first slip was numbered before would otherwise send the others unnumbered.
void TF_eDoc::incluirBoletosPlugBoleto() {
    reabrirNotasPlugBoleto();
    restaurarSQLPlugBoleto();
    std::vector<double> semNumero;
    for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next()) {
        const std::string nn = core::text::Trim(Q_ParametrosPlugBoleto->FieldByName("NUMERO_TITULO_BANCO").AsString());
        if (nn.empty() || nn == ".")
            semNumero.push_back(Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
    }
    if (!semNumero.empty()) {
        for (double titulo : semNumero) gerarNossoNumeroTitulo(titulo);
        restaurarSQLPlugBoleto();
    }
    exibirLog("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...", TCorLogEDoc::Preto);
    Q_Obs_Bancos->Close();
    Q_Obs_Bancos->Open();
    IncluiBoletoPlugBoleto(*Q_ParametrosPlugBoleto, *Q_Obs_Bancos, RichProgresso);
    core::Clock::Sleep(150);
    solicitarBoletosPlugBoleto();
    for (int chave : {edoc_financeiro::kNotasSaidaBoleto, edoc_financeiro::kTitulosBoleto, edoc_financeiro::kTitulosRegistrados, edoc_financeiro::kRomaneiosBoleto}) LimpaClausulaIn(chave);
    fecharConsultasPlugBoleto();
}

void TF_eDoc::Visi(db::DataSet&) {
    if (TabSheetRomaneio->TabVisible()) {
        LimpaClausulaIn(edoc_financeiro::kNotasSaidaBoleto);
        if (Q_NotasPlugBoleto->Active())
            for (Q_NotasPlugBoleto->First(); !Q_NotasPlugBoleto->Eof(); Q_NotasPlugBoleto->Next())
                InsereClausulaIn(edoc_financeiro::kNotasSaidaBoleto, Q_NotasPlugBoleto->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
        Q_ParametrosPlugBoleto->SQL().SetText(
            boleto::SqlParametrosPlugBoleto("NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 9)"));
    } else if (TabSheetNFe->TabVisible()) {
        LimpaClausulaIn(edoc_financeiro::kTitulosBoleto);
        if (Q_NotaSaidaPlugBoleto->Active())
            for (Q_NotaSaidaPlugBoleto->First(); !Q_NotaSaidaPlugBoleto->Eof(); Q_NotaSaidaPlugBoleto->Next())
                InsereClausulaIn(edoc_financeiro::kTitulosBoleto, Q_NotaSaidaPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
        Q_ParametrosPlugBoleto->SQL().SetText(boleto::SqlParametrosPlugBoleto(
            "TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 10)"));
    } else {
        Q_ParametrosPlugBoleto->SQL().SetText(boleto::SqlParametrosPlugBoleto("1 = 0"));
    }
    Q_ParametrosPlugBoleto->SQL().Add(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER ");
    Q_ParametrosPlugBoleto->ParamByName("OPCAO_VALOR").SetAsInteger(0);
    Q_ParametrosPlugBoleto->ParamByName("DATA_BASE").SetAsDateTime(core::Clock::Today());
    Q_ParametrosPlugBoleto->ParamByName("SOMENTE_COBRANCA").SetAsInteger(0);
}

void TF_eDoc::Q_NotasPlugBoletoBeforeOpen(db::DataSet&) {
    LimpaClausulaIn(edoc_financeiro::kRomaneiosBoleto);
    if (Q_Romaneio->Active())
        for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
            InsereClausulaIn(edoc_financeiro::kRomaneiosBoleto, Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO").AsFloat());
}

void TF_eDoc::Q_NotaSaidaPlugBoletoBeforeOpen(db::DataSet&) {
    Q_NotaSaidaPlugBoleto->ParamByName("ID_NOTA_FISCAL")
        .SetValue(Q_NFe->Active() && !Q_NFe->IsEmpty() ? Q_NFe->FieldByName("ID_NOTA_FISCAL").Value() : core::Variant());
}

void TF_eDoc::Q_SolicitaPlugBoletoBeforeOpen(db::DataSet&) {
    LimpaClausulaIn(edoc_financeiro::kTitulosRegistrados);
    if (Q_ParametrosPlugBoleto->Active())
        for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
            InsereClausulaIn(edoc_financeiro::kTitulosRegistrados, Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
}

void TF_eDoc::Q_Obs_BancosBeforeOpen(db::DataSet&) {
    const bool linha = Q_ParametrosPlugBoleto->Active() && !Q_ParametrosPlugBoleto->IsEmpty();
    Q_Obs_Bancos->ParamByName("BANCO").SetValue(linha ? Q_ParametrosPlugBoleto->FieldByName("CODIGO_BANCO").Value()
                                                      : core::Variant());
    Q_Obs_Bancos->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetValue(linha ? Q_ParametrosPlugBoleto->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value() : core::Variant());
}

// ---- Supplier Pay

void TF_eDoc::validarPreAutorizacaoSupplierPay() { supplierPayPreAutorizacao(); }
void TF_eDoc::enviarFaturamentoSupplierPay() { supplierPayFaturamento(); }
void TF_eDoc::solicitarBoletosSupplierPay() { supplierPayBoletos(); }

void TF_eDoc::supplierPayPreAutorizacao() {
    auto notas = edoc_financeiro::Consulta(edoc_financeiro::kSupplierPayClientes);
    notas->ParamByName("filtrarAutorizada").SetAsInteger(0);
    notas->Open();
    for (notas->First(); !notas->Eof(); notas->Next()) {
        exibirLog("Supplier Pay - Validando Pré-Autorizações..." + notas->FieldByName("DOCUMENTO").AsString(),
                  TCorLogEDoc::Preto);
        try {
            edoc_financeiro::ExecutaSupplierPay("revalidarpreautorizacao", notas->FieldByName("ID_NOTA_FISCAL").AsFloat());
        } catch (const std::exception& e) {
            throw core::Exception(edoc_financeiro::Traduzida(e));
        }
        exibirLog("", TCorLogEDoc::Preto);
        exibirLog("Supplier Pay - Pré-Autorizações - Ok", TCorLogEDoc::Verde);
    }
}

void TF_eDoc::supplierPayFaturamento() {
    auto notas = edoc_financeiro::Consulta(edoc_financeiro::kSupplierPayClientes);
    notas->ParamByName("filtrarAutorizada").SetAsInteger(1);
    notas->Open();
    for (notas->First(); !notas->Eof(); notas->Next()) {
        const double id = notas->FieldByName("ID_NOTA_FISCAL").AsFloat();
        exibirLog("Supplier Pay - Enviando Faturamento ..." + notas->FieldByName("DOCUMENTO").AsString(), TCorLogEDoc::Preto);
        try {
            edoc_financeiro::ExecutaSupplierPay("enviarfaturamento", id);
            exibirLog("Supplier Pay - Faturamento OK", TCorLogEDoc::Verde);
        } catch (const std::exception& e) {
            const std::string mensagem = edoc_financeiro::Traduzida(e);
            try {
                setarProcessamento(id);
            } catch (const std::exception& p) {
                exibirLog(p.what(), TCorLogEDoc::Vermelho);
            }
            exibirLog(mensagem, TCorLogEDoc::Vermelho);
        }
    }
}

void TF_eDoc::supplierPayBoletos() {
    auto notas = edoc_financeiro::Consulta(edoc_financeiro::kSupplierPayClientes);
    notas->ParamByName("filtrarAutorizada").SetAsInteger(1);
    notas->Open();
    for (notas->First(); !notas->Eof(); notas->Next()) {
        exibirLog("Supplier Pay - Solicitando Boletos ..." + notas->FieldByName("DOCUMENTO").AsString(), TCorLogEDoc::Preto);
        try {
            edoc_financeiro::ExecutaSupplierPay("solicitarboletos", notas->FieldByName("ID_NOTA_FISCAL").AsFloat());
            exibirLog("Supplier Pay - Boletos Ok", TCorLogEDoc::Verde);
        } catch (const std::exception& e) {
            exibirLog(edoc_financeiro::Traduzida(e), TCorLogEDoc::Vermelho);
        }
    }
}

void TF_eDoc::supplierPayCancelamento(double id_nota_fiscal) {
    auto nota = edoc_financeiro::Consulta(edoc_financeiro::kSupplierNotaCancelamento);
    nota->ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    nota->Open();
    if (nota->IsEmpty()) return;
    exibirLog("Supplier Pay - Solicitando Cancelamento ...", TCorLogEDoc::Preto);
    auto bloco = edoc_financeiro::Consulta("BEGIN ORVEX_VEN.PKG_SUPPLIER_PAY.CANCELARFATURAMENTO(P_ID_NOTA_FISCAL => :p_id_nota_fiscal); END;");
    bloco->ParamByName("p_id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    db::Database* base = &bloco->GetDatabase();
    const bool iniciou = base && !base->InTransaction();
    try {
        if (iniciou) base->StartTransaction();
        bloco->ExecSQL();
        if (base && base->InTransaction()) base->Commit();
    } catch (const std::exception& e) {
        if (base && base->InTransaction()) base->Rollback();
        const std::string mensagem = edoc_financeiro::Traduzida(e);
        setarProcessamento(id_nota_fiscal);
        throw core::Exception(mensagem);
    }
    exibirLog("Supplier Pay - Cancelamento Ok", TCorLogEDoc::Verde);
}
