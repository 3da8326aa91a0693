#include "transport/MDFeEnvio.h"

#include <fstream>
#include <vector>

#include "fiscal/edoc/BlocoEstado.h"
#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/TX2.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Application.h"
#include "transport/MDFeTx2.h"
#include "transport/TransporteEDoc.h"

namespace transporte::mdfe {

namespace mdfe_envio {

const std::string kRaiz = "/ManagerAPIWeb/mdfe/";
const char* const kCamposConsulta =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtencerramento,nprotenc";

core::Variant Id(double id) { return core::Variant(static_cast<long long>(id)); }

// One anonymous block with its own commit on a throw-away query; the failure's message
// followed by a line break and the database's, or the database's alone.
void Bloco(const std::string& corpo, const std::vector<std::pair<std::string, core::Variant>>& valores,
           const std::string& falha) {
    edoc_envio::ExecutarBloco("BEGIN " + corpo + " COMMIT; END;", falha.empty() ? falha : falha + "\r", valores);
}

// The same in replication mode, switched off again on any failure.
void BlocoReplicado(const std::string& corpo, const std::vector<std::pair<std::string, core::Variant>>& valores,
                    const std::string& falha) {
    Bloco("ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE; BEGIN " + corpo +
              " EXCEPTION WHEN OTHERS THEN ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE; RAISE; END;"
              " ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE;",
          valores, falha);
}

edoc::ContextoRetorno Contexto(TF_eDoc& j) {
    edoc::ContextoRetorno c;
    c.delimitador = j.Manager().delimitador;
    c.modoMDFe = true;
    c.descricaoSituacao = edoc::descricaoSituacaoDoBanco("Data_Base");
    return c;
}

db::Database& Banco() {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    return q.GetDatabase();
}

// A row of a manifest read by its id; empty when there is none.
struct Manifesto {
    bool existe = false;
    std::string situacao, chave, protocolo, evento, encerramento, uf, municipio, cnpj;
};
Manifesto LerManifesto(double id) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SetSQLText(
        "SELECT M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.NUMERO_PROTOCOLO, M.EMITENTE_CNPJ CNPJ,"
        " REPLACE(TO_CHAR(SYSDATE, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') || NVL(P.FUSO_HORARIO, '-03:00') DATA_HORA_EVENTO,"
        " TO_CHAR(NVL(M.DATA_ENCERRAMENTO, SYSDATE), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE,"
        " M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO"
        " FROM ORVEX_FIS.MDFE M, ORVEX_NFE.PARAMETROS P WHERE M.ID_MDFE = :ID_MDFE AND P.CODIGO_EMPRESA(+) = M.CODIGO_EMPRESA");
    q.ParamByName("ID_MDFE").SetValue(Id(id));
    q.Open();
    Manifesto m;
    if (q.Eof()) return m;
    m.existe = true;
    m.situacao = q.FieldByName("SITUACAO_MDFE").AsString();
    m.chave = q.FieldByName("CHAVE_ACESSO").AsString();
    m.protocolo = q.FieldByName("NUMERO_PROTOCOLO").AsString();
    m.cnpj = q.FieldByName("CNPJ").AsString();
    m.evento = q.FieldByName("DATA_HORA_EVENTO").AsString();
    m.encerramento = q.FieldByName("DATA_ENCERRAMENTO_MDFE").AsString();
    m.uf = q.FieldByName("EMITENTE_UF_CODIGO_IBGE").AsString();
    m.municipio = q.FieldByName("EMITENTE_MUNICIPIO_CODIGO").AsString();
    return m;
}

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

// An event's transaction on the host connection, begun only when none is open.
struct Transacao {
    db::Database& base = Banco();
    void inicia() {
        if (!base.InTransaction()) base.StartTransaction();
    }
    void confirma() {
        if (base.InTransaction()) base.Commit();
    }
    void desfaz() {
        if (base.InTransaction()) base.Rollback();
    }
};

std::string CampoDaResposta(std::string& resto, const std::string& d) {
    const auto p = d.empty() ? std::string::npos : resto.find(d);
    std::string campo = resto.substr(0, p);
    resto = p == std::string::npos ? std::string() : resto.substr(p + d.size());
    return campo;
}

}  // namespace mdfe_envio

using namespace mdfe_envio;

TFormaEmissao obterFormaEmissao(int itemModo) {
    TFormaEmissao f;
    if (itemModo == 1) {
        f.codigo = 2;
        f.descricao = "CONTINGENCIA";
    } else {
        f.codigo = 1;
        f.descricao = "NORMAL";
    }
    return f;
}

std::string modoStatus(const std::string& resposta) {
    const auto p = resposta.find("MODOATUAL=");
    if (p == std::string::npos) return "";
    const std::string resto = resposta.substr(p + 10);
    const std::string inicio = core::text::UpperCase(resto.substr(0, 10));
    const std::string modo = inicio.find("NORMAL") != std::string::npos ? resto.substr(0, 6) : resto.substr(0, 12);
    return core::text::Trim(modo);
}

// The server writes its mode in capitals too; both mean Normal.
bool modoNormal(const std::string& modo) { return core::text::UpperCase(modo) == "NORMAL"; }

void setarFormaEmissao(double id, int codigo) {
    Bloco("UPDATE ORVEX_FIS.MDFE SET FORMA_EMISSAO = :FORMA, CONTINGENCIA_DATA = NULL,"
          " CONTINGENCIA_JUSTIFICATIVA = NULL WHERE ID_MDFE = :ID_MDFE;",
          {{"FORMA", core::Variant(static_cast<long long>(codigo))}, {"ID_MDFE", Id(id)}},
          "Problemas ao setar a forma de Emissão do MDFe! ");
}

void setarProcessamento(double id) {
    Bloco("UPDATE ORVEX_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(USER) WHERE ID_MDFE = :ID_MDFE;",
          {{"ID_MDFE", Id(id)}}, "Problemas ao setar a MDFe em processamento");
}

void setarDigitacao(double id) {
    Bloco("UPDATE ORVEX_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 WHERE ID_MDFE = :ID_MDFE;",
          {{"ID_MDFE", Id(id)}}, "Problemas ao setar a MDFe em digitação");
}

void setarAutorizado(const TRetornoManager& r) {
    if (r.situacao != "A") return;
    Bloco("UPDATE ORVEX_FIS.MDFE SET SITUACAO_MDFE = 'A', DATA_AUTORIZACAO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'),"
          " NUMERO_PROTOCOLO = :PROTOCOLO WHERE ID_MDFE = :ID_MDFE;",
          {{"DATA", core::Variant(r.dataAutorizacao)}, {"PROTOCOLO", core::Variant(r.protocolo)},
           {"ID_MDFE", Id(r.id_documento)}},
          "Problemas ao setar a MDFe para Autorizada");
}

void setarEncerrado(const TRetornoManager& r) {
    if (r.situacao != "E") return;
    Bloco("UPDATE ORVEX_FIS.MDFE SET SITUACAO_MDFE = 'E', DATA_ENCERRAMENTO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'),"
          " NUMERO_PROTOCOLO_ENCERRAMENTO = :PROTOCOLO, USUARIO_ENCERRAMENTO = USER WHERE ID_MDFE = :ID_MDFE;",
          {{"DATA", core::Variant(r.dataEncerramento)}, {"PROTOCOLO", core::Variant(r.protocoloEncerramento)},
           {"ID_MDFE", Id(r.id_documento)}},
          "Problemas ao setar a MDFe para Enerrada");
}

void setarDenegado(double id) {
    BlocoReplicado("UPDATE ORVEX_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :ID_MDFE;", {{"ID_MDFE", Id(id)}},
                   "");
}

namespace {
std::string obterXMLCancelamento(TF_eDoc& j, const std::string& chave) {
    try {
        const std::string resposta = j.Manager().Get(
            kRaiz + "consulta", "limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=" + chave);
        j.validaException(resposta);
        std::string xml = resposta.size() > 9 ? resposta.substr(9) : std::string();
        const std::string fecho = "</procCancMDFe>";
        if (const auto p = xml.find(fecho); p != std::string::npos) xml.erase(p + fecho.size());
        return xml;
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        return "";
    }
}
}  // namespace

void setarCancelado(TF_eDoc& j, const std::string& chave, double id) {
    TRetornoManager consulta;
    consultarPorChave(j, chave, consulta, id);
    const std::string xml = obterXMLCancelamento(j, chave);
    BlocoReplicado("UPDATE ORVEX_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = USER, XML_CANCELAMENTO = :XML,"
                   " DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS') WHERE ID_MDFE = :ID_MDFE;",
                   {{"XML", core::Variant(xml)}, {"DATA", core::Variant(consulta.dataCancelamento)}, {"ID_MDFE", Id(id)}},
                   "Problemas ao setar a MDFe Cancelado");
}

void gravarXML(TF_eDoc& j, const TRetornoManager& r) {
    std::string xml = r.xmlDestinatario;
    if (xml.empty()) {
        try {
            xml = j.Manager().Get(kRaiz + "consulta", "limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=" + r.chaveAcesso);
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception&) {
            xml.clear();
        }
    }
    if (edoc::validaExceptionSemRetornarExcecao(xml)) xml = "  ";
    if (xml.empty()) return;
    Bloco("UPDATE ORVEX_FIS.MDFE SET ARQUIVO_MDFE = :XML WHERE ID_MDFE = :ID_MDFE;",
          {{"XML", core::Variant(xml)}, {"ID_MDFE", Id(r.id_documento)}}, "Problemas ao setar o XML no MDFe!");
}

void descartar(TF_eDoc& j, const std::string& chave) {
    try {
        j.validaException(j.Manager().Post(kRaiz + "descarta", {{"chaveNota", chave}}));
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception("Problemas ao descartar MDFe do Manager e-Doc!" + std::string(e.what()));
    }
}

void consultarPorChave(TF_eDoc& j, const std::string& chave, TRetornoManager& r, double id) {
    const std::string resposta =
        j.Manager().Get(kRaiz + "consulta", std::string("limite=1&Campos=") + kCamposConsulta + "&Filtro=chave=" + chave);
    j.validaException(resposta);
    edoc::lerRetornoManager(resposta, r, id, Contexto(j));
}

void aplicarRetorno(TF_eDoc& j, TRetornoManager& r, bool doResolve) {
    gravarXML(j, r);
    const std::string& s = r.situacao;
    if (s == "E") setarEncerrado(r);
    else if (s == "A") setarAutorizado(r);
    else if (s == "G") setarDenegado(r.id_documento);
    else if (s == "C") setarCancelado(j, r.chaveAcesso, r.id_documento);
    else if (s == "P") setarProcessamento(r.id_documento);
    else if (s == "D" && doResolve) {
        setarDigitacao(r.id_documento);
        descartar(j, r.chaveAcesso);
    }
}

void exibirRetorno(TF_eDoc& j, const TRetornoManager& r) {
    const std::string inicio = "MDFe: " + r.numero_documento + " : Resultado: ";
    const std::string& s = r.situacao;
    if ((s == "P" && r.descricaoFormaEmissao == "CONTINGENCIA") || s == "C") {
        j.exibirLog(inicio + r.descricaoRetorno, TCorLogEDoc::Verde);
        return;
    }
    TCorLogEDoc cor = TCorLogEDoc::Preto;
    if (s == "P" || s == "D" || s == "G") cor = TCorLogEDoc::Vermelho;
    else if (s == "A" || s == "E") cor = TCorLogEDoc::Verde;
    j.exibirLog(inicio + core::text::Trim(r.codigoRetorno) + "  " + r.descricaoRetorno, cor);
}

namespace {

// The keys of the envia reply: the key is the field after the first delimiter, unless the
// line is a contingency one, which starts with it.
std::vector<std::string> ChavesDoEnvio(const std::string& resposta, const std::string& d) {
    std::vector<std::string> chaves;
    for (std::string linha : core::text::Split(resposta, '\n')) {
        while (!linha.empty() && linha.back() == '\r') linha.pop_back();
        const bool contingencia = linha.find("999") != std::string::npos ||
                                  core::text::UpperCase(linha).find("CONTINGÊNCIA") != std::string::npos;
        if (!contingencia && !d.empty()) {
            const auto p = linha.find(d);
            linha = p == std::string::npos ? std::string() : linha.substr(p + d.size());
        }
        const std::string chave = CampoDaResposta(linha, d);
        if (!core::text::Trim(chave).empty()) chaves.push_back(core::text::Trim(chave));
    }
    return chaves;
}

}  // namespace

TRetornoManager transmitirLote(TF_eDoc& j, db::DataSet& selecao, const TFormaEmissao& forma) {
    TRetornoManager retorno;
    if (j.numeroAutomatico("MDFE") == "1")
        throw core::Exception(
            "Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática ativa no "
            "ManagerEdoc.");
    j.exibirLog("Montando lote de envio MDFe...", TCorLogEDoc::Preto);
    const double lote = ProximaSequencia("orvex_fis.sq_mdfe_numero_lote");
    std::vector<std::string> texto{"Formato=tx2"};
    std::vector<double> emProcessamento;
    try {
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            TMDFe doc;
            doc.id_mdfe = static_cast<int>(selecao.FieldByName("ID_MDFE").AsFloat());
            doc.descricaoFormaEmissao = forma.descricao;
            setarFormaEmissao(doc.id_mdfe, forma.codigo);
            setarProcessamento(doc.id_mdfe);
            emProcessamento.push_back(doc.id_mdfe);
            NotasTecnicasMDFe notas;
            notas.nt2021001 = j.notaTecnicaVigente("2021.001", "1.01", doc.id_mdfe);
            notas.nt2021002 = j.notaTecnicaVigente("2021.002", "1.02", doc.id_mdfe);
            notas.nt2022001 = j.notaTecnicaVigente("2022.001", "1", doc.id_mdfe);
            std::string falhaGravacao;
            gerarTX2MDFe(doc, lote, notas, &falhaGravacao);
            if (!falhaGravacao.empty())
                j.exibirLog("Problemas ao gravar o TX2 do MDFe: " + falhaGravacao, TCorLogEDoc::Vermelho);
            texto.insert(texto.end(), doc.MDFe.begin(), doc.MDFe.end());
            j.exibirLog("MDFe " + selecao.FieldByName("NUMERO_MDFE").AsString() + " adicionado ao lote.",
                        TCorLogEDoc::Preto);
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // nothing was posted: the rows this run put in processing go back to typing
        for (double id : emProcessamento) {
            try {
                setarDigitacao(id);
            } catch (const std::exception&) {
            }
        }
        throw core::Exception(e.what());
    }
    if (emProcessamento.empty()) return retorno;

    j.exibirLog("Enviando Lote...aguardando retorno da SEFAZ", TCorLogEDoc::Preto);
    const std::string resposta = j.Manager().Post(kRaiz + "envia", {{"arquivo", edoc::juntarTX2(texto)}});
    j.validaException(resposta);

    const std::string& d = j.Manager().delimitador;
    std::vector<std::string> retornos;
    for (const std::string& chave : ChavesDoEnvio(resposta, d)) {
        const std::string linhas = j.Manager().Get(
            kRaiz + "consulta", std::string("Campos=") + kCamposConsulta + ",nlote&Filtro=chave=" + chave);
        for (std::string l : core::text::Split(linhas, '\n')) {
            while (!l.empty() && l.back() == '\r') l.pop_back();
            if (!l.empty()) retornos.push_back(l);
        }
    }
    for (const std::string& linha : retornos) {
        std::string resto = linha;
        CampoDaResposta(resto, d);
        const std::string chave = CampoDaResposta(resto, d);
        double id = 0;
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            if (selecao.FieldByName("CHAVE_ACESSO").AsString() == chave) id = selecao.FieldByName("ID_MDFE").AsFloat();
        if (id == 0) continue;
        try {
            edoc::obterRetornoManager(static_cast<int>(id), chave, retorno, false, forma.descricao, linha, Contexto(j),
                                      nullptr);
            aplicarRetorno(j, retorno, false);
            exibirRetorno(j, retorno);
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            try {
                setarFormaEmissao(id, forma.codigo);
            } catch (const std::exception&) {
            }
            j.exibirLog(e.what(), TCorLogEDoc::Vermelho);
        }
    }
    return retorno;
}

void resolverDocumento(TF_eDoc& j, double id, const std::string& chave) {
    try {
        TRetornoManager r;
        j.exibirLog("Consultando MDFe ...", TCorLogEDoc::Preto);
        consultarPorChave(j, chave, r, id);
        const std::string& s = r.situacao;
        if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
            j.exibirLog("Setando parâmetros ...", TCorLogEDoc::Preto);
            j.exibirLog("Resolvendo MDFe...", TCorLogEDoc::Preto);
            try {
                j.validaException(j.Manager().Post(kRaiz + "resolve", {{"chaveNota", chave}}));
            } catch (const core::Abort&) {
                throw;
            } catch (const std::exception& e) {
                setarDigitacao(id);
                if (std::string(e.what()).find("EspdManCTeHandleNotFoundException") == std::string::npos)
                    descartar(j, chave);
                throw;
            }
            TRetornoManager consultado;
            edoc::obterRetornoManager(static_cast<int>(id), chave, consultado, true, "", "", Contexto(j),
                                      [&](const std::string& k, TRetornoManager& out, double i) {
                                          consultarPorChave(j, k, out, i);
                                      });
            r = consultado;
        } else if (r.descricaoRetorno.empty()) {
            r.descricaoRetorno = "MDFe Resolvido, faça as correções e transmita novamente";
        }
        j.exibirLog("Processando retorno...", TCorLogEDoc::Preto);
        aplicarRetorno(j, r, true);
        exibirRetorno(j, r);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        j.exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

void cancelarDocumento(TF_eDoc& j, double id, const std::string& justificativa) {
    const Manifesto m = LerManifesto(id);
    if (m.situacao != "A") {
        Aviso("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!");
        return;
    }
    setarProcessamento(id);
    Transacao t;
    try {
        j.exibirLog("Configurando Cancelamento...", TCorLogEDoc::Preto);
        t.inicia();
        j.exibirLog("Carregando dados Cancelamento...", TCorLogEDoc::Preto);
        j.exibirLog("Recebendo Retorno...", TCorLogEDoc::Preto);
        const std::string resposta = j.Manager().Post(
            kRaiz + "cancela", {{"ChaveNota", m.chave}, {"Justificativa", justificativa}, {"DHEvento", m.evento}});
        j.validaException(resposta);
        std::string resto = resposta;
        while (!resto.empty() && (resto.back() == '\r' || resto.back() == '\n')) resto.pop_back();
        const std::string& d = j.Manager().delimitador;
        const std::string protocolo = CampoDaResposta(resto, d);
        const std::string codigo = core::text::Trim(CampoDaResposta(resto, d));
        if (codigo != "135") throw core::Exception(resto);
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SetSQLText(
            "UPDATE ORVEX_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO, JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,"
            " USUARIO_CANCELAMENTO = TRIM(USER), SITUACAO_MDFE = 'C' WHERE ID_MDFE = :ID_MDFE");
        q.ParamByName("PROTOCOLO").SetAsString(protocolo);
        q.ParamByName("JUSTIFICATIVA").SetAsString(justificativa);
        q.ParamByName("ID_MDFE").SetValue(Id(id));
        q.ExecSQL();
        j.exibirLog("", TCorLogEDoc::Preto);
        j.exibirLog(resto, TCorLogEDoc::Verde);
        t.confirma();
    } catch (const core::Abort&) {
        t.desfaz();
        throw;
    } catch (const std::exception& e) {
        t.desfaz();
        throw core::Exception(e.what());
    }
}

void encerrarDocumento(TF_eDoc& j, double id) {
    const Manifesto m = LerManifesto(id);
    if (m.situacao != "A") {
        Aviso("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!");
        return;
    }
    Transacao t;
    try {
        j.exibirLog("Configurando Encerramento...", TCorLogEDoc::Preto);
        t.inicia();
        j.exibirLog("Carregando dados Encerramento...", TCorLogEDoc::Preto);
        j.exibirLog("Recebendo Retorno...", TCorLogEDoc::Preto);
        const std::string resposta = j.Manager().Post(
            kRaiz + "encerra", {{"ChaveNota", m.chave},
                                {"DHEvento", m.evento},
                                {"NumProtocolo", m.protocolo},
                                {"SequenciaEvento", "1"},
                                {"DataEncerramento", m.encerramento},
                                {"CodUfEncerramento", m.uf},
                                {"CodMunicipioEncerramento", m.municipio}});
        j.validaException(resposta);
        j.exibirLog("Processando retorno...", TCorLogEDoc::Preto);
        t.confirma();
        TRetornoManager r;
        consultarPorChave(j, m.chave, r, id);
        if (r.situacao == "E") setarEncerrado(r);
        exibirRetorno(j, r);
    } catch (const core::Abort&) {
        t.desfaz();
        throw;
    } catch (const std::exception& e) {
        ui::MessageDlg("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no "
                       "campo \"Progresso\" !",
                       ui::MsgDlgType::mtError, ui::mbOK);
        t.desfaz();
        throw core::Exception(e.what());
    }
}

bool inserirCondutor(TF_eDoc& j, db::DataSet& selecao, const core::Variant& codigo) {
    db::Query condutor;
    condutor.SetDatabaseName("Data_Base");
    condutor.SetSQLText(
        "SELECT E.ID_ENTIDADE, E.CPF_CNPJ, F.NOME FROM ORVEX_RH.FUNCIONARIO F, ORVEX_VEN.ENTIDADE E"
        " WHERE F.CODIGO_FUNCIONARIO = :CODIGO AND E.ID_ENTIDADE = F.ID_ENTIDADE");
    condutor.ParamByName("CODIGO").SetValue(codigo);
    condutor.Open();
    j.exibirLog("Configurando a Inserção do Condutor...", TCorLogEDoc::Preto);
    if (condutor.Eof()) {
        j.exibirLog("Condutor " + codigo.AsString() + "não localizado...", TCorLogEDoc::Vermelho);
        return false;
    }
    const std::string nome = condutor.FieldByName("NOME").AsString();
    const std::string cpf = condutor.FieldByName("CPF_CNPJ").AsString();
    const core::Variant entidade = condutor.FieldByName("ID_ENTIDADE").AsVariant();
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName("ID_MDFE").AsFloat();
        const Manifesto m = LerManifesto(id);
        if (m.situacao != "A") {
            Aviso("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!");
            j.RichProgresso->SetText("");
            break;
        }
        j.exibirLog("Configurando a Inserção do Condutor...", TCorLogEDoc::Preto);
        Transacao t;
        try {
            t.inicia();
            j.exibirLog("Carregando dados Condutor...", TCorLogEDoc::Preto);
            j.exibirLog("Recebendo Retorno...", TCorLogEDoc::Preto);
            const std::string resposta = j.Manager().Post(kRaiz + "inccond", {{"ChaveNota", m.chave},
                                                                             {"DHEvento", m.evento},
                                                                             {"NumProtocolo", m.protocolo},
                                                                             {"SequenciaEvento", "1"},
                                                                             {"Documento", "ICO"},
                                                                             {"NomeCondutor", nome},
                                                                             {"CPFCondutor", cpf}});
            j.validaException(resposta);
            db::Query grava;
            grava.SetDatabaseName("Data_Base");
            grava.SetSQLText(
                "INSERT INTO ORVEX_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF)"
                " VALUES (ORVEX_FIS.SQ_MDFE_MOTORISTA.NEXTVAL, :ID_MDFE, :ID_ENTIDADE, :NOME, :CPF)");
            grava.ParamByName("ID_MDFE").SetValue(Id(id));
            grava.ParamByName("ID_ENTIDADE").SetValue(entidade);
            grava.ParamByName("NOME").SetAsString(nome);
            grava.ParamByName("CPF").SetAsString(cpf);
            grava.ExecSQL();
            t.confirma();
        } catch (const core::Abort&) {
            t.desfaz();
            throw;
        } catch (const std::exception& e) {
            t.desfaz();
            throw core::Exception(e.what());
        }
    }
    return true;
}

void enviarEmail(TF_eDoc& j, const std::string& chave, double id, const std::string& numero) {
    try {
        j.exibirLog("Configurando envio de email...", TCorLogEDoc::Preto);
        j.exibirLog("Carregando parâmetros...", TCorLogEDoc::Preto);
        db::Query q;
        q.SetDatabaseName("Data_Base");
        // the recipients of its CT-e and notes, of its documents that have neither, and its emitter
        q.SetSQLText(
            "SELECT DISTINCT EE.EMAIL FROM ORVEX_VEN.ENTIDADE_EMAIL EE"
            " WHERE EE.TIPO_MAIL = 'FA' AND TRIM(EE.EMAIL) IS NOT NULL AND EE.ID_ENTIDADE IN ("
            "   SELECT C.ID_ENTIDADE_DESTINATARIO FROM ORVEX_FIS.MDFE_DOCUMENTO D, ORVEX_FIS.CTE C"
            "    WHERE D.ID_MDFE = :ID_MDFE AND C.ID_CTE = D.ID_CTE"
            "   UNION SELECT N.ID_ENTIDADE_DEST FROM ORVEX_FIS.MDFE_DOCUMENTO D, ORVEX_NFE.NOTA_FISCAL N"
            "    WHERE D.ID_MDFE = :ID_MDFE AND N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL"
            "   UNION SELECT D.DESTINATARIO_ID_ENTIDADE FROM ORVEX_FIS.MDFE_DOCUMENTO D"
            "    WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS NULL"
            "   UNION SELECT M.EMITENTE_ID_ENTIDADE FROM ORVEX_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)"
            " ORDER BY EE.EMAIL");
        q.ParamByName("ID_MDFE").SetValue(Id(id));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const std::string endereco = q.FieldByName("EMAIL").AsString();
            j.exibirLog("Enviando email...", TCorLogEDoc::Preto);
            const std::string resposta = j.Manager().PostTextoCodificado(
                kRaiz + "email", {{"EmailDestinatario", endereco},
                                  {"ChaveNota", chave},
                                  {"Assunto", "Envio de Manifesto Eletrônico de Documentos Fiscais"},
                                  {"Texto", "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"},
                                  {"AnexaPDF", "1"}});
            j.exibirLog("Recuperando retorno...", TCorLogEDoc::Preto);
            j.validaException(resposta);
            j.exibirLog(resposta + "! MDFe: " + numero + " ! Destinatário :" + endereco, TCorLogEDoc::Verde);
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        j.habilitaBotoes(true, false);
        j.exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

void exportarXML(TF_eDoc& j, const std::string& chave, const std::string& pasta) {
    ExportaXmlDoManager(j, kRaiz + "xml", "ChaveNota=" + chave, chave, pasta);
}

bool possuiMDFeAtivo(double idCte, double idNotaFiscal) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SetSQLText(
        "SELECT M.ID_MDFE, M.SITUACAO_MDFE FROM ORVEX_FIS.MDFE M, ORVEX_FIS.MDFE_DOCUMENTO D"
        " WHERE D.ID_MDFE = M.ID_MDFE AND ((:ID_CTE <> 0 AND D.ID_CTE = :ID_CTE)"
        "   OR (:ID_NOTA_FISCAL <> 0 AND D.ID_NOTA_FISCAL = :ID_NOTA_FISCAL)) ORDER BY M.ID_MDFE");
    q.ParamByName("ID_CTE").SetValue(Id(idCte));
    q.ParamByName("ID_NOTA_FISCAL").SetValue(Id(idNotaFiscal));
    q.Open();
    if (q.Eof()) return false;
    const std::string s = q.FieldByName("SITUACAO_MDFE").AsString();
    return s != "D" && s != "C";
}

}  // namespace transporte::mdfe
