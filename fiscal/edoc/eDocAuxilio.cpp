// The manager's smaller helpers: what it keeps at creation, the settings it asks of the
// e-document server, the billing-date and retained ICMS-ST checks, the mode combo's disabled
// item, the commitment term and the traceability XML of the sent romaneios.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "finance/slips/emissao/PlugBoleto.h"
#include "fiscal/edoc/ArquivoExpedicao.h"
#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DocumentoModelo.h"
#include "fiscal/edoc/ImpressaoDocumentosCTe.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "integrations/SafeTrace.h"
#include "integrations/WebhooksAPIReclassificacao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace edoc_auxilio {

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

void Erro(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK);
    throw core::Abort();
}

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

// A date typed "dd/mm/yyyy", or an error naming it.
core::DateTime Data(const std::string& texto) {
    core::DateTime d;
    if (!core::text::TryStrToDate(core::text::Trim(texto), d)) throw core::Exception("Data inválida: " + texto);
    return core::DateTime(static_cast<double>(static_cast<long long>(d.Value())));
}

// Q_RomaneioXMLSafeTrace: the romaneios of the selected notes billed ('I') to customers active
// in SafeTrace.
const char* const kRomaneioXMLSafeTrace =
    "SELECT DISTINCT S.SEQUENCIAL_ROMANEIO FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_FIN.CLIENTE CL"
    " WHERE S.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)"
    "   AND S.SITUACAO = 'I' AND S.SEQUENCIAL_ROMANEIO IS NOT NULL"
    "   AND CL.CODIGO_CLIENTE = S.CODIGO_CLIENTE AND NVL(CL.ATIVO_SAFE_TRACE, 0) = 1"
    " ORDER BY S.SEQUENCIAL_ROMANEIO";

}  // namespace edoc_auxilio


void TF_eDoc::FormCreate(ui::Component* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    // the slip data's criterion is chosen by the tab when it opens (Visi)
    Q_ParametrosPlugBoleto->SQL().SetText(boleto::SqlParametrosPlugBoleto("1 = 0"));
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL().Text();
    Q_LayoutArquivoCampos->SQL().SetText(expedicao::SqlLayoutArquivoCampos());
    FSemControle = false;
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
}

// ---- billing date

void TF_eDoc::validarDataFaturamento(const std::string& dataFaturamento, const std::string& dataSaida,
                                     double codigo_empresa) {
    const core::DateTime faturamento = edoc_auxilio::Data(dataFaturamento);
    auto controle = edoc_auxilio::Consulta(
        "SELECT SITUACAO FROM ORVEX_FIS.CONTROLE_DATA_FATURAMENTO"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRUNC(DATA_FATURAMENTO) = :DATA_FATURAMENTO");
    controle->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigo_empresa);
    controle->ParamByName("DATA_FATURAMENTO").SetAsDateTime(faturamento);
    controle->Open();
    const std::string situacao = controle->IsEmpty() ? "" : core::text::Trim(controle->Fields(0).AsString());
    if (situacao.empty() || situacao == "P")
        edoc_auxilio::Erro("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    if (situacao == "F") edoc_auxilio::Erro("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
    const core::DateTime saida = edoc_auxilio::Data(dataSaida);
    if (saida.Value() < faturamento.Value())
        edoc_auxilio::Erro("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
             "principal! (Data Saída Nota: " + dataSaida + " Data de Faturamento: " + dataFaturamento + ")");
    if (saida.Value() > faturamento.Value())
        edoc_auxilio::Erro("A Data Movimento " + dataSaida + " maior que a Data do Faturamento " + dataFaturamento);
}

void TF_eDoc::validarDataFaturamentoRomaneio() {
    if (vParametroDataFaturamento != 1 || !TabSheetRomaneio->TabVisible() || !Q_Romaneio->Active()) return;
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
        if (Q_Romaneio->FieldByName("FORMA_EMISSAO").AsInteger() != 1) continue;
        validarDataFaturamento(vDataFaturamento, Q_Romaneio->FieldByName("DATA_SAIDA_ENTRADA").AsString().substr(0, 10),
                               vCodigoEmpresa);
    }
}

// ---- retained ICMS-ST on undoing a billing

void TF_eDoc::atualizarControleICMSSTRetido(double sequencial_nota_saida) {
    auto controles = edoc_auxilio::Consulta(
        "SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, I.QUANTIDADE"
        "  FROM ORVEX_VEN.CONTROLE_ICMSST_RETIDO C, ORVEX_MAT.ITEM_NOTA_ENTRADA I"
        " WHERE C.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA AND I.SEQUENCIAL_NOTA_ENTRADA (+) = C.SEQUENCIAL_NOTA_ENTRADA"
        "   AND I.CODIGO_MATERIAL (+) = C.CODIGO_MATERIAL"
        " ORDER BY C.ID_CONTROLE_ICMSST_RETIDO");
    controles->ParamByName("NOTA_SAIDA").SetAsFloat(sequencial_nota_saida);
    controles->Open();
    if (controles->IsEmpty() || controles->FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return;
    for (controles->First(); !controles->Eof(); controles->Next()) {
        auto outras = edoc_auxilio::Consulta(
            "SELECT ID_CONTROLE_ICMSST_RETIDO, NVL(UNIDADES_UTILIZADAS, 0) UNIDADES_UTILIZADAS"
            "  FROM ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA"
            "   AND CODIGO_MATERIAL = :MATERIAL AND SEQUENCIAL_NOTA_SAIDA <> :NOTA_SAIDA"
            " ORDER BY ID_CONTROLE_ICMSST_RETIDO");
        outras->ParamByName("NOTA_ENTRADA").SetValue(controles->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
        outras->ParamByName("MATERIAL").SetValue(controles->FieldByName("CODIGO_MATERIAL").Value());
        outras->ParamByName("NOTA_SAIDA").SetAsFloat(sequencial_nota_saida);
        outras->Open();
        if (outras->IsEmpty()) continue;
        double usadas = 0;
        for (outras->First(); !outras->Eof(); outras->Next()) usadas += outras->FieldByName("UNIDADES_UTILIZADAS").AsFloat();
        const double disponivel = controles->FieldByName("QUANTIDADE").AsFloat() - usadas;
        if (disponivel <= 0) continue;
        outras->First();
        auto grava = edoc_auxilio::Consulta(
            "UPDATE ORVEX_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :DISPONIVEL WHERE ID_CONTROLE_ICMSST_RETIDO = :ID");
        grava->ParamByName("DISPONIVEL").SetAsFloat(disponivel);
        grava->ParamByName("ID").SetValue(outras->FieldByName("ID_CONTROLE_ICMSST_RETIDO").Value());
        db::Database* base = &grava->GetDatabase();
        const bool iniciou = base && !base->InTransaction();
        if (iniciou) base->StartTransaction();
        grava->ExecSQL();
        if (iniciou) base->Commit();
    }
}

void TF_eDoc::excluirControleICMSSTRetido(double sequencial_nota_saida) {
    auto q = edoc_auxilio::Consulta("DELETE FROM ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA");
    q->ParamByName("NOTA_SAIDA").SetAsFloat(sequencial_nota_saida);
    q->ExecSQL();
}

// ---- settings of the e-document server

void TF_eDoc::configurarUnidadeTributadaManager() {
    auto q = edoc_auxilio::Consulta(
        "SELECT COUNT(*) FROM ORVEX_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)"
        "   AND NVL(I.UNIDADE_MEDIDA, ' ') <> NVL(I.UNIDADE_TRIBUTAVEL, NVL(I.UNIDADE_MEDIDA, ' '))");
    q->Open();
    const bool diferente = q->Fields(0).AsInteger() > 0 || NomeInstalacao() == "KORVELD";
    const std::string resposta = Manager().Get("/ManagerAPIWeb/nfe/modo", std::string("ImprimirUnidadeTributada=") + (diferente ? "1" : "0"));
    validaException(resposta);
}

// The FS-DA item stays listed, marked and refused: the clerk sees the mode exists but not here.
void TF_eDoc::desabilitarItemModo(ui::ComboBox* combo, int indice, bool desabilita) {
    if (vPermiteContigenciaFSDA || !combo || !desabilita) return;
    if (indice < 0 || indice >= combo->Items().Count() || !combo->ItemEnabled(indice)) return;
    if (combo->ItemIndex() == indice) combo->SetTag(-1);
    combo->SetItemEnabled(indice, false);
    combo->Items().SetStrings(indice, combo->Items()[indice] + " (Desabilitado)");
}

void TF_eDoc::CopiarChaveAcesso1Click(ui::Component*) {
    if (Q_NFe->Active() && !Q_NFe->IsEmpty()) ui::Clipboard::SetAsText(Q_NFe->FieldByName("CHAVE_ACESSO").AsString());
}

// ---- commitment term and traceability

void TF_eDoc::btnTermoCompromissoClick(ui::Component*) {
    db::Query* ativa = queryAtiva();
    if (!Q_ParametrosVendas->Active() && ativa && ativa->Active() && !ativa->IsEmpty()) {
        Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA").SetValue(ativa->FieldByName("CODIGO_EMPRESA").Value());
        Q_ParametrosVendas->Open();
    }
    if (!Q_ParametrosVendas->Active() || Q_ParametrosVendas->IsEmpty() ||
        Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO").IsNull()) {
        edoc_auxilio::Aviso("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
              "Faturamento. Verifique!");
        return;
    }
    selecionarNFe();
    auto romaneios = edoc_auxilio::Consulta(
        "SELECT DISTINCT S.SEQUENCIAL_ROMANEIO FROM ORVEX_MAT.NOTA_SAIDA S"
        " WHERE S.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)"
        "   AND S.SEQUENCIAL_ROMANEIO IS NOT NULL ORDER BY S.SEQUENCIAL_ROMANEIO");
    romaneios->Open();
    std::string linhas;
    for (romaneios->First(); !romaneios->Eof(); romaneios->Next())
        linhas += (linhas.empty() ? "" : "\r\n") + romaneios->Fields(0).AsString();
    if (linhas.empty()) return;
    if (edoc::ImpressaoDocumentoModelo* impressao = edoc::ImpressaoDocumento())
        impressao->VisualizarDocumento(this, Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO").AsFloat(),
                                       {{"SEQUENCIAL_ROMANEIO", linhas}});
}

// A romaneio whose XML fails is told in red and the next one follows: the clerk must know which
// loads the traceability service has not received.
void TF_eDoc::enviarXmlSafeTrace() {
    auto romaneios = edoc_auxilio::Consulta(edoc_auxilio::kRomaneioXMLSafeTrace);
    romaneios->Open();
    const double empresa = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                               ? Q_Parametros->FieldByName("CODIGO_EMPRESA").AsFloat()
                               : 0;
    for (romaneios->First(); !romaneios->Eof(); romaneios->Next()) {
        const std::string romaneio = romaneios->Fields(0).AsString();
        exibirLog("", TCorLogEDoc::Preto);
        exibirLog("Iniciando o envio do XML da Safe Trace... Romaneio: " + romaneio, TCorLogEDoc::Preto);
        try {
            std::string xml;
            EnviaRomaneioSafeTrace(xml, true, empresa, romaneios->Fields(0).AsFloat());
            exibirLog("Envio do XML Concluído!", TCorLogEDoc::Verde);
        } catch (const std::exception& e) {
            exibirLog(e.what(), TCorLogEDoc::Vermelho);
        }
    }
}

namespace edoc {

namespace costuras_documento_modelo {
ImpressaoDocumentoModelo* registrada = nullptr;
}  // namespace costuras_documento_modelo

ImpressaoDocumentoModelo* ImpressaoDocumento() { return costuras_documento_modelo::registrada; }
void RegistraImpressaoDocumento(ImpressaoDocumentoModelo* impressao) { costuras_documento_modelo::registrada = impressao; }

}  // namespace edoc

// ---- the CT-e's category

int TF_eDoc::documentoEmitidoForaSistema(double id_cte) {
    auto q = edoc_auxilio::Consulta(
        "SELECT NVL(CC.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) FROM ORVEX_FIS.CTE C, ORVEX_FIS.CATEGORIA_CTE CC"
        " WHERE C.ID_CTE = :ID_CTE AND CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE");
    q->ParamByName("ID_CTE").SetAsFloat(id_cte);
    q->Open();
    return q->IsEmpty() ? 0 : static_cast<int>(q->Fields(0).AsInteger());
}

// ---- reclassification webhook of an undone billing

void TF_eDoc::enviarReclassificacaoWebhook(double id, const std::string& operacao) {
    try {
        if (!pedidoRomaneioPossuiLotes(id) || !RecursoIntegracaoHabilitado("TervaliaWebhooks", "Reclassificacao")) return;
        auto* modulo = ui::Create<TReclassificacao>(nullptr);
        std::string resposta;
        try {
            resposta = modulo->Post_Reclassificacao(core::text::FloatToStr(id), operacao, "FAT", "N");
        } catch (...) {
            modulo->Free();
            throw;
        }
        modulo->Free();
        if (resposta != "OK") throw core::Exception(resposta);
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Erro ao comunicar com o WebHooks \r") + e.what());
    }
}

// ---- a coupon to send again

void TF_eDoc::marcarNFCeNaoTransmitida(double id_cupom) {
    db::Database* pdv = nullptr;
    bool propria = false;
    try {
        pdv = &ConexaoPDV();
        db::Query q;
        q.SetDatabaseName(pdv->DatabaseName());
        q.SQL().SetText("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'B' WHERE ID_CUPOM = :ID_CUPOM");
        q.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
        propria = !pdv->InTransaction();
        if (propria) pdv->StartTransaction();
        q.ExecSQL();
        pdv->Commit();
    } catch (const std::exception& e) {
        if (propria && pdv && pdv->InTransaction()) pdv->Rollback();
        throw core::Exception(std::string("Problemas ao setar a situação da NFCe para Não Transmitido\r") + e.what());
    }
}

namespace edoc {

namespace costuras_documentos_cte {
DialogoDocumentosCTe* registrado = nullptr;
}  // namespace costuras_documentos_cte

DialogoDocumentosCTe* DocumentosCTe() { return costuras_documentos_cte::registrado; }
void RegistraDocumentosCTe(DialogoDocumentosCTe* dialogo) { costuras_documentos_cte::registrado = dialogo; }

}  // namespace edoc
