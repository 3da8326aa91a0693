#include "transport/AverbacaoSeguroCTe.h"

#include "framework/Consultas.h"
#include "transport/GravacaoImediata.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace transporte {

namespace averbacao_cte {

using notas::Valores;

constexpr int kChaveSelecao = 1;


std::string DataAverbacao(const TXMLAverbacao& r) {
    if (!core::text::Trim(r.DataAverbacao).empty()) return r.DataAverbacao + " " + r.HoraAverbacao;
    return core::text::FormatDateTime("dd/mm/yyyy hh:nn:ss", DataServidor());
}

void GravaCancelamento(const TXMLAverbacao& r, double id, const std::string& data) {
    const core::Variant idCte(id);
    ExecutaGravando(
        "UPDATE ORVEX_FIS.CTE_SEGURO SET XML_RETORNO_CANCELAMENTO = :XML, NUMERO_AVERBACAO = :PROTOCOLO,"
        "       USUARIO_CANCELAMENTO = :USUARIO, DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'),"
        "       SITUACAO_AVERBACAO = 'C'"
        " WHERE ID_CTE = :ID_CTE",
        {{"XML", core::Variant(r.XML)}, {"PROTOCOLO", core::Variant(r.ProtocoloAverbacao)},
         {"USUARIO", core::Variant(RetornaUsuario())}, {"DATA", core::Variant(data)}, {"ID_CTE", idCte}});
    const core::Variant registro = notas::Consulta(
        "SELECT MSA.ID_MDFE_SEGURO_AVERBACAO"
        "  FROM ORVEX_FIS.MDFE_DOCUMENTO MD, ORVEX_FIS.MDFE_SEGURO MS, ORVEX_FIS.MDFE_SEGURO_AVERBACAO MSA"
        " WHERE MD.ID_CTE = :ID_CTE AND MS.ID_MDFE = MD.ID_MDFE AND MSA.ID_MDFE_SEGURO = MS.ID_MDFE_SEGURO"
        "   AND MSA.NUMERO_AVERBACAO = :PROTOCOLO"
        " ORDER BY MSA.ID_MDFE_SEGURO_AVERBACAO",
        {{"ID_CTE", idCte}, {"PROTOCOLO", core::Variant(r.ProtocoloAverbacao)}});
    if (!registro.IsNull())
        ExecutaGravando("DELETE FROM ORVEX_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO_AVERBACAO = :ID",
                        {{"ID", registro}});
}

void GravaRegistro(const TXMLAverbacao& r, double id, const std::string& data) {
    const core::Variant idCte(id), protocolo(r.ProtocoloAverbacao);
    ExecutaGravando(
        "UPDATE ORVEX_FIS.CTE_SEGURO SET ORIGEM_AVERBACAO = 'A', XML_RETORNO_AVERBACAO = :XML,"
        "       NUMERO_AVERBACAO = :PROTOCOLO, USUARIO_AVERBACAO = :USUARIO,"
        "       DATA_AVERBACAO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO_AVERBACAO = 'A'"
        " WHERE ID_CTE = :ID_CTE",
        {{"XML", core::Variant(r.XML)}, {"PROTOCOLO", protocolo}, {"USUARIO", core::Variant(RetornaUsuario())},
         {"DATA", core::Variant(data)}, {"ID_CTE", idCte}});
    ExecutaGravando(
        "UPDATE ORVEX_FIS.CTE_VIAGEM_PEDIDO_SEGURO SET NUMERO_AVERBACAO = :PROTOCOLO"
        " WHERE ID_CTE_VIAGEM_PEDIDO IN (SELECT C.ID_CTE_VIAGEM_PEDIDO FROM ORVEX_FIS.CTE C WHERE C.ID_CTE = :ID_CTE)"
        "   AND ID_SEGURADORA IN (SELECT CS.ID_SEGURADORA FROM ORVEX_FIS.CTE_SEGURO CS WHERE CS.ID_CTE = :ID_CTE)",
        {{"PROTOCOLO", protocolo}, {"ID_CTE", idCte}});
    const core::Variant seguro = notas::Consulta(
        "SELECT MS.ID_MDFE_SEGURO FROM ORVEX_FIS.MDFE_DOCUMENTO MD, ORVEX_FIS.MDFE_SEGURO MS"
        " WHERE MD.ID_CTE = :ID_CTE AND MS.ID_MDFE = MD.ID_MDFE"
        "   AND NOT EXISTS (SELECT 1 FROM ORVEX_FIS.MDFE_SEGURO_AVERBACAO MSA"
        "                    WHERE MSA.ID_MDFE_SEGURO = MS.ID_MDFE_SEGURO AND MSA.NUMERO_AVERBACAO = :PROTOCOLO)"
        " ORDER BY MS.ID_MDFE_SEGURO",
        {{"ID_CTE", idCte}, {"PROTOCOLO", protocolo}});
    if (!seguro.IsNull())
        ExecutaGravando(
            "INSERT INTO ORVEX_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO)"
            " VALUES (ORVEX_FIS.SQ_MDFE_SEGURO_AVERBACAO.NEXTVAL, :SEGURO, :PROTOCOLO)",
            {{"SEGURO", seguro}, {"PROTOCOLO", protocolo}});
}

std::vector<double> Ids(db::DataSet& d) {
    std::vector<double> ids;
    for (d.First(); !d.Eof(); d.Next()) ids.push_back(d.FieldByName("ID_CTE").AsFloat());
    return ids;
}

void RefazSelecao(db::Query& selecao, const std::vector<double>& ids) {
    LimpaClausulaIn(kChaveSelecao);
    for (double id : ids) InsereClausulaIn(kChaveSelecao, core::Variant(id));
    selecao.Close();
    selecao.Open();
}

}  // namespace averbacao_cte

using namespace averbacao_cte;

void gravarRetornoAverbacaoCTe(const TXMLAverbacao& retorno, bool cancelar, double id_cte) {
    const bool aceito =
        retorno.tipoRetorno == TTipoRetorno::trAverbado || retorno.tipoRetorno == TTipoRetorno::trTeste;
    const std::string data = DataAverbacao(retorno);
    if (aceito && cancelar)
        GravaCancelamento(retorno, id_cte, data);
    else if (aceito)
        GravaRegistro(retorno, id_cte, data);
    else
        ExecutaGravando("UPDATE ORVEX_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P' WHERE ID_CTE = :ID_CTE",
                        {{"ID_CTE", core::Variant(id_cte)}});
}

void averbarCTes(db::DataSet& ctes, const LogAverbacao& log) {
    for (ctes.First(); !ctes.Eof(); ctes.Next()) {
        const bool cancelar = ctes.FieldByName("SITUACAO").AsString() == "C";
        const std::string operacao = cancelar ? "Cancelamento Averbação" : "Averbado";
        const double id = ctes.FieldByName("ID_CTE").AsFloat();
        TXMLAverbacao r;
        averbarSeguroATM(cancelar, r, id);
        const std::string erro = ". Erro: " + r.CodigoErro + " | " + r.DescCompletaErro;
        switch (r.tipoRetorno) {
            case TTipoRetorno::trAverbado:
                log("", TCorLogEDoc::Verde);
                gravarRetornoAverbacaoCTe(r, cancelar, id);
                log("Averbação Seguro. CTe " + r.NumDoc + " " + operacao +
                        " com Sucesso! Protocolo Averbação: " + r.ProtocoloAverbacao,
                    TCorLogEDoc::Verde);
                break;
            case TTipoRetorno::trErroAverbacao:
                log("", TCorLogEDoc::Vermelho);
                // 001 is read as a registration by the client; any other code is a refusal
                gravarRetornoAverbacaoCTe(r, cancelar, id);
                log("Averbação Seguro. CTe " + ctes.FieldByName("NUMERO_DOCUMENTO").AsString() + erro, TCorLogEDoc::Vermelho);
                break;
            case TTipoRetorno::trTeste:
                log("", TCorLogEDoc::Verde);
                gravarRetornoAverbacaoCTe(r, cancelar, id);
                log("Averbação Seguro. CTe " + r.NumDoc + " Averbado com Sucesso! Protocolo Averbação: " +
                        r.ProtocoloAverbacao,
                    TCorLogEDoc::Verde);
                break;
            case TTipoRetorno::trNaoUtilizaWebService:
            case TTipoRetorno::trNaoPossuiSeguradora:
                break;
        }
    }
}

std::vector<double> CTeAverbacaoPendente() {
    auto q = notas::AbreConsulta(
        "SELECT C.ID_CTE"
        "  FROM ORVEX_FIS.CTE C, ORVEX_FIS.CTE_SEGURO CS, ORVEX_FIS.SEGURADORA S"
        " WHERE C.SITUACAO = 'C'"
        "   AND CS.ID_CTE_SEGURO = (SELECT MIN(X.ID_CTE_SEGURO) FROM ORVEX_FIS.CTE_SEGURO X"
        "                            WHERE X.ID_CTE = C.ID_CTE AND X.RESPONSAVEL_SEGURO = 4)"
        "   AND CS.SITUACAO_AVERBACAO = 'P'"
        "   AND CS.XML_RETORNO_AVERBACAO IS NOT NULL"
        "   AND S.ID_SEGURADORA = CS.ID_SEGURADORA"
        "   AND S.BO_ENVIAR_AVERBACAO_PENDENTE = 1"
        "   AND TRUNC(SYSDATE) - TRUNC(C.DATA_EMISSAO) <= S.NUMERO_DIA_ENVIO"
        " ORDER BY C.ID_CTE");
    return Ids(*q);
}

void averbarSeguroCTe(db::Query& selecao, const PassosAverbacao& passos) {
    std::vector<double> executados;
    try {
        executados = Ids(selecao);
        if (!executados.empty()) passos.consultarStatus();
        averbarCTes(selecao, passos.log);
        RefazSelecao(selecao, CTeAverbacaoPendente());
        averbarCTes(selecao, passos.log);
        // the ticks stay on the CT-e the clerk ran, not on the pending cancellations
        RefazSelecao(selecao, executados);
        passos.reselecionar(selecao);
    } catch (const std::exception& e) {
        try {
            RefazSelecao(selecao, executados);
            passos.reselecionar(selecao);
        } catch (...) {
        }
        if (dynamic_cast<const core::Abort*>(&e)) throw;
        passos.log(e.what(), TCorLogEDoc::Vermelho);
    }
}

}  // namespace transporte
