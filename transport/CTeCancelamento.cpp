#include "transport/CTeCancelamento.h"

#include <string>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocCancelamento.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "transport/CTeEnvio.h"

namespace transporte::cte_cancelamento {

namespace {

std::string& UltimoRetorno() {
    static std::string texto;
    return texto;
}

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

[[noreturn]] void Recusa(const std::string& texto) {
    Aviso(texto);
    throw core::Abort();
}

constexpr const char* kSelecione = "Atenção! Selecione uma CTe para prosseguir! ";

// The numbers of the selected CT-e whose situation begins with neither letter, "," joined; the
// rows counted.
std::string ForaDasSituacoes(db::DataSet& selecao, const std::string& letras, int& linhas) {
    std::string numeros;
    linhas = 0;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++linhas;
        const std::string s = selecao.FieldByName("SITUACAO").AsString();
        if (!s.empty() && letras.find(s[0]) != std::string::npos) continue;
        numeros += (numeros.empty() ? "" : ",") + selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
    }
    return numeros;
}

// The cancellation control of one CT-e: the issuer's CNPJ, the date and the state's time zone.
constexpr const char* kCancelamentoCTe =
    "SELECT C.ID_CTE, C.JUSTIFICATIVA_CANCELAMENTO, C.DATA_CANCELAMENTO, C.SITUACAO, C.CHAVE_ACESSO,"
    "       ORVEX.SO_NUMERO(E.CPF_CNPJ) CNPJ, NVL(C.DATA_CANCELAMENTO, SYSDATE) DATA_CANCELAMENTO_CTE,"
    "       ES.FUSO_HORARIO FUSO"
    "  FROM ORVEX_FIS.CTE C, ORVEX_VEN.ENTIDADE E, ORVEX_FIS.EMPRESA EM, ORVEX_MAT.ESTADO ES"
    " WHERE C.ID_CTE = :ID_CTE AND E.ID_ENTIDADE (+) = C.EMITENTE_ID_ENTIDADE"
    "   AND EM.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA AND ES.UF (+) = EM.UF";

std::string Texto(const db::DataSet& q, const char* campo) { return core::text::Trim(q.FieldByName(campo).AsString()); }

}  // namespace

const std::string& ultimoRetornoCancelamentoCTe() { return UltimoRetorno(); }

void verificaSelecaoCancelamentoCTe(TF_eDoc& janela, db::DataSet& selecao) {
    edoc::dadosCancelamentoRegistrados().reimprime = 0;
    int linhas = 0, scan = 0;
    const std::string numeros = ForaDasSituacoes(selecao, "A", linhas);
    for (selecao.First(); !selecao.Eof(); selecao.Next()) scan += selecao.FieldByName("FORMA_EMISSAO").AsInteger() == 3;
    if (!numeros.empty())
        Recusa("Não é permitido o cancelamento da(s) CTe(s) " + numeros +
               " pois somente é permitido o cancelamento de CTe Autorizadas! ");
    if (linhas == 0) Recusa(kSelecione);
    if (scan > 0 && janela.obterFormaEmissao().codigo != 3)
        Recusa("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em "
               "Contigência SCAN ");
}

void verificaSelecaoExportaXMLCTe(db::DataSet& selecao) {
    int linhas = 0;
    const std::string numeros = ForaDasSituacoes(selecao, "AC", linhas);
    if (!numeros.empty())
        Recusa("A(s) CTe(s) " + numeros +
               " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou "
               "Canceladas! ");
    if (linhas == 0) Recusa(kSelecione);
}

void verificaSelecaoReenviarEmailCTe(db::DataSet& selecao) {
    int linhas = 0;
    const std::string numeros = ForaDasSituacoes(selecao, "AC", linhas);
    if (!numeros.empty())
        Recusa("Para a(s) cte(s) " + numeros +
               " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas "
               "ou Canceladas! ");
    if (linhas == 0) Recusa(kSelecione);
}

void gerenciaCancelamentoCTe(TF_eDoc& janela, db::DataSet& selecao) {
    {
        ui::Owned<TF_eDocCancelamento> dialogo(ui::Create<TF_eDocCancelamento>(&janela));
        // the reader-controlled items and orders of notes are none of a CT-e's
        dialogo->Prepara(nullptr, false, 1);
        dialogo->MemoJustificativaCancelamento->SetText("");
        dialogo->validaReimpressao("0");
        dialogo->ShowModal();
    }
    if (!edoc::dadosCancelamentoRegistrados().cancelamentoNota) return;
    cte_envio::consultarStatusServicoCTe(janela);
    std::vector<double> ids;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) ids.push_back(selecao.FieldByName("ID_CTE").AsFloat());
    for (double id : ids) cancelarCTe(janela, id);
}

bool possuiTituloRecebidoCTe(double id_cte) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT COUNT(*) FROM ORVEX_FIS.CTE_TITULO_RECEBER T"
        " WHERE T.ID_CTE = :ID_CTE"
        "   AND NVL(ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(T.SEQUENCIAL_TITULO_RECEBER), 0) > 0");
    q.ParamByName("ID_CTE").SetValue(core::Variant(id_cte));
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

void cancelarCTe(TF_eDoc& janela, double id_cte) {
    db::Query controle;
    controle.SetDatabaseName("Data_Base");
    controle.SQL().SetText(kCancelamentoCTe);
    controle.ParamByName("ID_CTE").SetValue(core::Variant(id_cte));
    controle.Open();
    if (Texto(controle, "SITUACAO") != "A") {
        Aviso("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!");
        return;
    }
    if (possuiTituloRecebidoCTe(id_cte)) {
        Aviso("Atenção! O CTe não poderá ser cancelado pois possui título a receber baixado! "
              "Estorne a baixa do título para prosseguir.");
        return;
    }
    cte_envio::setarSituacaoCTeProcessamento(id_cte);
    UltimoRetorno().clear();
    const edoc::DadosCancelamento& dados = edoc::dadosCancelamentoRegistrados();
    if (!dados.cancelamentoNota) return;
    db::Database& base = controle.GetDatabase();
    const std::string chave = Texto(controle, "CHAVE_ACESSO");
    try {
        janela.exibirLog("Configurando Cancelamento...", TCorLogEDoc::Preto);
        if (!base.InTransaction()) base.StartTransaction();
        janela.cancelarCTeBanco(static_cast<int>(id_cte),
                                core::Variant(controle.FieldByName("DATA_CANCELAMENTO_CTE").AsDateTime()).AsString());
        if (janela.documentoEmitidoForaSistema(id_cte) == 1) {
            base.Commit();
            return;
        }
        // each value its own field, encoded once: a typed "&" or "=" stays in the justification
        const edoc::ClienteManager::Campos campos = {
            {"ChaveNota", chave},
            {"Justificativa", dados.justificativa},
            {"fuso", Texto(controle, "FUSO")},
            {"CNPJ", Texto(controle, "CNPJ")},
            {"Grupo", Texto(*janela.Q_Parametros, "EDOC_GRUPO")},
        };
        janela.exibirLog("Carregando dados Cancelamento...", TCorLogEDoc::Preto);
        janela.exibirLog("Recebendo Retorno...", TCorLogEDoc::Preto);
        const std::string resposta = janela.Manager().Post("/ManagerAPIWeb/cte/cancela", campos);
        janela.validaException(resposta);
        std::string cstat;
        validaRetornoCancelamentoCTe(janela, resposta, cstat, id_cte);
        base.Commit();
        cte_envio::setarSituacaoCTeCancelado(janela, chave, "N", id_cte);
    } catch (const core::Abort&) {
        if (base.InTransaction()) base.Rollback();
        throw;
    } catch (const std::exception& e) {
        ui::MessageDlg(std::string("Ocorreu um erro durante o cancelamento da CTe.") + "\r" +
                           "Verifique a mensagem destacada em vermelho no campo \"Progresso\" !",
                       ui::MsgDlgType::mtError, ui::mbOK);
        if (base.InTransaction()) base.Rollback();
        throw core::Exception(e.what());
    }
}

void validaRetornoCancelamentoCTe(TF_eDoc& janela, const std::string& resposta, std::string& cstat, double id_cte) {
    const std::string& d = janela.Manager().delimitador;
    std::string resto = resposta;
    auto proximo = [&]() {
        const size_t p = resto.find(d);
        std::string campo = resto.substr(0, p);
        resto = p == std::string::npos ? std::string() : resto.substr(p + d.size());
        return campo;
    };
    const std::string protocolo = proximo();
    cstat = core::text::Trim(proximo());
    UltimoRetorno() = core::text::Trim(resto);
    if (cstat != "101" && cstat != "135") throw core::Exception(UltimoRetorno());
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "UPDATE ORVEX_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO, JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,"
        "       USUARIO_CANCELAMENTO = TRIM(USER), SITUACAO = 'C'"
        " WHERE ID_CTE = :ID_CTE");
    q.ParamByName("PROTOCOLO").SetAsString(protocolo);
    q.ParamByName("JUSTIFICATIVA").SetAsString(edoc::dadosCancelamentoRegistrados().justificativa);
    q.ParamByName("ID_CTE").SetValue(core::Variant(id_cte));
    q.ExecSQL();
    janela.exibirLog("", TCorLogEDoc::Verde);
    janela.exibirLog(UltimoRetorno(), TCorLogEDoc::Verde);
}

}  // namespace transporte::cte_cancelamento
