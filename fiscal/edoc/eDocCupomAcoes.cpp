// The coupon's consult, cancellation (rows and server event in one transaction), voiding,
// prints, e-mail and XML recovery, and the CF-e SAT wrappers of send, re-send and cancel.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/CupomLog.h"
#include "fiscal/edoc/NFCeTx2.h"
#include "fiscal/edoc/SAT.h"
#include "fiscal/edoc/eDoc.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace edoc::cupom_acoes {

namespace text = core::text;
std::string DigitosChave(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

// The coupon's row of the cancellation query: situation and key.
struct CupomCancelamento {
    std::string situacao, chave;
    bool existe = false;
};
CupomCancelamento LerCancelamentoPDV(const std::string& banco, double id) {
    db::Query q;
    q.SetDatabaseName(banco);
    q.SQL().SetText(
        "SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO, CHAVE_ACESSO, ID_CUPOM"
        " FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM");
    q.ParamByName("ID_CUPOM").SetAsFloat(id);
    q.Open();
    CupomCancelamento c;
    if (q.IsEmpty()) return c;
    c.existe = true;
    c.situacao = q.FieldByName("SITUACAO").AsString();
    c.chave = q.FieldByName("CHAVE_ACESSO").IsNull() ? "" : q.FieldByName("CHAVE_ACESSO").AsString();
    return c;
}

// The transaction of a cancellation: opened here unless the caller holds one, rolled back on
// every way out but the confirmed one.
class TransacaoPDV {
public:
    explicit TransacaoPDV(db::Database& pdv) : pdv_(pdv), propria_(!pdv.InTransaction()) {
        if (propria_) pdv_.StartTransaction();
    }
    ~TransacaoPDV() {
        if (!feita_) Desfaz();
    }
    void Confirma() {
        if (propria_ && pdv_.InTransaction()) pdv_.Commit();
        feita_ = true;
    }
    void Desfaz() {
        if (propria_ && pdv_.InTransaction()) pdv_.Rollback();
        feita_ = true;
    }

private:
    db::Database& pdv_;
    bool propria_;
    bool feita_ = false;
};

// A cancellation that failed: told, undone in the point of sale's database, logged in red.
[[noreturn]] void FalhaCancelamento(TransacaoPDV& transacao, const edoc::cupom::Linha& linha, const std::exception& e) {
    ui::MessageDlg("Ocorreu um erro durante o cancelamento do Cupom! " + std::string(e.what()), ui::MsgDlgType::mtError,
                   ui::mbOK);
    transacao.Desfaz();
    linha(e.what(), TCorLogEDoc::Vermelho);
    linha(edoc::cupom::Traco());
    throw core::Abort();
}

}  // namespace edoc::cupom_acoes

using namespace edoc::cupom_acoes;

std::string TF_eDoc::fDataServidor() {
    try {
        db::Query q;
        q.SetDatabaseName(ConexaoPDV().DatabaseName());
        q.SQL().SetText("SELECT SYSDATE FROM DUAL");
        q.Open();
        return text::FormatDateTime("dd/mm/yyyy hh:nn:ss", q.Fields(0).AsDateTime());
    } catch (const std::exception&) {
        throw core::Exception("Erro ao buscar a Data Servidor");
    }
}

bool TF_eDoc::fechamentoCaixaRealizado(double id_cupom) {
    db::Query q;
    q.SetDatabaseName(ConexaoPDV().DatabaseName());
    q.SQL().SetText(
        "SELECT COUNT(*) FROM ORVEX_PDV.FECHAMENTO F, ORVEX_PDV.CUPOM C WHERE C.ID_CUPOM = :ID_CUPOM"
        " AND F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA");
    q.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

TRetornoManager TF_eDoc::ConsultarNFCe(const std::string& chave, ui::RichEdit* log, TTipoEnvioNFCe tipo,
                                       double id_cupom) {
    const edoc::cupom::Linha linha{*this, log, id_cupom};
    linha(edoc::cupom::Traco());
    linha("Consultando NFCe...");
    linha("   Aguardando retorno da SEFAZ...");
    TRetornoManager r;
    consultarNFCePorChave(chave, tipo == TeNFE, r, id_cupom);
    linha(r.descricaoRetorno);
    linha("Término da Consulta.");
    linha(edoc::cupom::Traco());
    return r;
}

void TF_eDoc::CancelarNFCe(const std::string& /*chave*/, const std::string& justificativa, TTipoEnvioNFCe tipo,
                           const std::string& usuario, ui::RichEdit* log, double id_cupom) {
    const edoc::cupom::Linha linha{*this, log, id_cupom};
    linha(edoc::cupom::Traco());
    linha(std::string("Cancelando ") + edoc::cupom::Tipo(tipo) + "...");
    db::Database& pdv = ConexaoPDV();
    const CupomCancelamento c = LerCancelamentoPDV(pdv.DatabaseName(), id_cupom);
    if (c.situacao != "A") {
        ui::MessageDlg("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
                       "\"Autorizada\"!",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    TransacaoPDV transacao(pdv);
    try {
        if (fechamentoCaixaRealizado(id_cupom)) throw core::Exception("Fechamento de caixa já realizado.");
        marcarNFCeCancelada(fDataServidor(), justificativa, usuario, id_cupom);
        const edoc::LinhaCupom p = edoc::parametrosNFCe(pdv.DatabaseName(), vEmpresaNFCe, vPdvNFCe);
        auto param = [&](const char* n) {
            auto it = p.find(n);
            return it == p.end() || it->second.IsNull() ? std::string() : it->second.AsString();
        };
        const std::string resposta =
            Manager().Post(edoc::cupom::Caminho(tipo) + "cancela", {{"ChaveNota", c.chave},
                                                       {"Justificativa", justificativa},
                                                       {"CNPJ", param("CNPJ")},
                                                       {"Grupo", param("EDOC_GRUPO")}});
        validaException(resposta);
        const std::string& d = Manager().delimitador.empty() ? std::string("|") : Manager().delimitador;
        std::string textoRetorno = resposta;
        for (int i = 0; i < 2; ++i)
            if (const size_t pos = textoRetorno.find(d); pos != std::string::npos) textoRetorno = textoRetorno.substr(pos + d.size());
        TRetornoManager r;
        consultarNFCePorChave(c.chave, tipo == TeNFE, r, id_cupom);
        if (r.situacao != "C") {
            linha(textoRetorno, TCorLogEDoc::Vermelho);
            transacao.Desfaz();
        } else {
            try {
                db::Query q;
                q.SetDatabaseName(pdv.DatabaseName());
                q.SQL().SetText("UPDATE ORVEX_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :PROTOCOLO WHERE ID_CUPOM = :ID_CUPOM");
                q.ParamByName("PROTOCOLO").SetValue(core::Variant(r.protocoloCancelamento));
                q.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
                q.ExecSQL();
            } catch (const std::exception& e) {
                throw core::Exception(
                    "Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: " + std::string(e.what()));
            }
            linha(std::string("Evento Registrado e Vinculado a ") + edoc::cupom::Tipo(tipo) + "!", TCorLogEDoc::Verde);
            transacao.Confirma();
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        FalhaCancelamento(transacao, linha, e);
    }
    linha(edoc::cupom::Traco());
}

TRetornoManager TF_eDoc::InutilizarNFCe(const std::string& serie, const std::string& inicial, TTipoEnvioNFCe tipo,
                                        bool exibirFalha, const std::string& motivo, const std::string& final) {
    db::Query q;
    q.SetDatabaseName(ConexaoPDV().DatabaseName());
    q.SQL().SetText("SELECT SYSDATE FROM DUAL");
    q.Open();
    const std::string ano = text::FormatDateTime("yy", q.Fields(0).AsDateTime());
    const edoc::LinhaCupom p = edoc::parametrosNFCe(ConexaoPDV().DatabaseName(), vEmpresaNFCe, vPdvNFCe);
    const auto cnpj = p.count("CNPJ") && !p.at("CNPJ").IsNull() ? p.at("CNPJ").AsString() : std::string();
    const std::string resposta = Manager().Post(edoc::cupom::Caminho(tipo) + "inutiliza", {{"Ano", ano},
                                                                               {"Serie", serie},
                                                                               {"NFIni", inicial},
                                                                               {"NFFin", final},
                                                                               {"CNPJ", cnpj},
                                                                               {"Justificativa", motivo}});
    TRetornoManager r;
    const std::string& d = Manager().delimitador.empty() ? std::string("|") : Manager().delimitador;
    std::vector<std::string> partes;
    std::string resto = resposta;
    for (int i = 0; i < 2; ++i) {
        const size_t pos = resto.find(d);
        partes.push_back(pos == std::string::npos ? resto : resto.substr(0, pos));
        resto = pos == std::string::npos ? "" : resto.substr(pos + d.size());
    }
    r.protocolo = partes[0];
    r.codigoRetorno = partes[1];
    r.descricaoRetorno = resto;
    r.retorno_completo = resposta;
    const std::string m = text::UpperCase(resposta);
    if (exibirFalha && (resposta.find("EXCEPTION") != std::string::npos || m.find("REJEICAO") != std::string::npos ||
                        m.find(text::UpperCase("Rejeição")) != std::string::npos ||
                        resposta.find("|102|") != std::string::npos))
        throw core::Exception(resto);
    return r;
}

std::string TF_eDoc::ImprimirNFe_NFCeManagerEdoc(const std::string& chave, const std::string& tipoImpressao,
                                                 TTipoEnvioNFCe tipo) {
    if (text::Trim(chave).empty()) return "";
    try {
        const std::string arquivo = GetNomeDiretorioTemp() + DigitosChave(chave) + ".pdf";
        if (tipo == TeNFE) {
            const std::string endereco = Manager().Get(
                "/ManagerAPIWeb/nfe/imprime", edoc::cupom::Consulta({{"chavenota", chave}, {"url", "1"}, {"ModoImpressao", "PDF"}}));
            Manager().baixarArquivo(text::Trim(endereco), arquivo);
            os::ShellOpen(arquivo);
            return "";
        }
        const edoc::LinhaCupom p = edoc::parametrosNFCe(ConexaoPDV().DatabaseName(), vEmpresaNFCe, vPdvNFCe);
        auto param = [&](const char* n) {
            auto it = p.find(n);
            return it == p.end() || it->second.IsNull() ? std::string() : it->second.AsString();
        };
        const std::string forma = param("FORMA_IMPRESSAO");
        const bool reimpressao = tipoImpressao == "R";
        if (forma == "E" && reimpressao) {
            std::vector<std::pair<std::string, std::string>> campos{
                {"ChaveNota", chave}, {"Url", "0"}, {"ModoImpressao", "impressora"}};
            if (!param("NFCE_IMPRESSORA").empty()) campos.emplace_back("Impressora", param("NFCE_IMPRESSORA"));
            campos.emplace_back("quantidade", "1");
            campos.emplace_back("TextoLivre", "SEGUNDA VIA");
            return Manager().Get("/ManagerAPIWeb/nfce/imprime", edoc::cupom::Consulta(campos));
        }
        if (forma == "L") {
            std::vector<std::pair<std::string, std::string>> campos{{"chavenota", chave}, {"url", "1"}};
            if (reimpressao) campos.emplace_back("TextoLivre", "SEGUNDA VIA");
            const std::string endereco = Manager().Get("/ManagerAPIWeb/nfce/imprime", edoc::cupom::Consulta(campos));
            Manager().baixarArquivo(text::Trim(endereco), arquivo);
            os::ShellPrint(arquivo);
            return "";
        }
        if (forma == "P" && reimpressao)
            return Manager().Post("/ManagerAPIWeb/printmanager", {{"chave", chave},
                                                                  {"Visao", "TspdNFCe"},
                                                                  {"sincronizadopm", "0"},
                                                                  {"cnpj", param("CNPJ")},
                                                                  {"grupo", param("EDOC_GRUPO")}});
        return "";
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
}

void TF_eDoc::ImprimirNFCe(const std::string& chave, ui::RichEdit*) { ImprimirNFe_NFCeManagerEdoc(chave, "R", teNFCE); }

void TF_eDoc::PreviewNFCe(const std::string& chave, ui::RichEdit* log) {
    const edoc::cupom::Linha linha{*this, log, 0};
    linha(edoc::cupom::Traco());
    linha("  Gerando PDF...");
    const std::string arquivo = GetNomeDiretorioTemp() + DigitosChave(chave) + ".pdf";
    const std::string endereco = Manager().Get(
        "/ManagerAPIWeb/nfe/imprime", edoc::cupom::Consulta({{"chavenota", chave}, {"url", "1"}, {"ModoImpressao", "PDF"}}));
    Manager().baixarArquivo(text::Trim(endereco), arquivo);
    os::ShellOpen(arquivo);
    linha(edoc::cupom::Traco());
}

void TF_eDoc::EnviarEmailNFCe(const std::string& emails, const std::string& chave, TTipoEnvioNFCe tipo,
                              ui::RichEdit* log, double id_cupom) {
    if (emails.empty()) return;
    const edoc::cupom::Linha linha{*this, log, id_cupom};
    linha(edoc::cupom::Traco());
    linha("Enviando e-mail...");
    std::string resposta;
    try {
        resposta = Manager().PostTextoCodificado(edoc::cupom::Caminho(tipo) + "email",
                                                 {{"EmailDestinatario", emails}, {"ChaveNota", chave}});
        validaException(resposta);
    } catch (...) {
        linha(resposta);
        linha("   E-mail enviado para: " + emails);
        linha(edoc::cupom::Traco());
        throw;
    }
    linha(resposta);
    linha("   E-mail enviado para: " + emails);
    linha(edoc::cupom::Traco());
}

void TF_eDoc::RecuperarXMLNFCe(const std::string& chave, ui::RichEdit* log, TTipoEnvioNFCe tipo, double id_cupom) {
    if (text::Trim(chave).empty()) return;
    const edoc::cupom::Linha linha{*this, log, id_cupom};
    linha(edoc::cupom::Traco());
    linha("Recuperando o xml...");
    const std::string resposta = Manager().Get(
        edoc::cupom::Caminho(tipo) + "consulta",
        edoc::cupom::Consulta({{"Campos", "xmldestinatario"}, {"Visao", tipo == TeNFE ? "TspdNFe" : "TspdNFCe"},
                  {"Filtro", "chave=" + chave + " and situacao=AUTORIZADA"}, {"Limite", "100"}, {"Inicio", "0"},
                  {"Ordem", "handle desc"}}));
    validaException(resposta);
    const std::string xml = limparCDATA(resposta);
    if (text::Trim(xml).empty()) {
        linha("  Não foi possível recuperar o xml.");
    } else {
        const std::string arquivo = GetNomeDiretorioTemp() + DigitosChave(chave) + ".xml";
        std::ofstream(arquivo, std::ios::binary) << xml;
        linha("   Arquivo xml gerado em: " + arquivo);
        if (ui::MessageDlg("Deseja visualizar o arquivo XML referente ao cupom nº " + text::FormatFloat("0", id_cupom) + "?",
                           ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) == ui::mrYes)
            os::ShellOpen(arquivo);
    }
    linha(edoc::cupom::Traco());
}

// ---- CF-e SAT

TRetornoManager TF_eDoc::EnviarCFeSAT(ui::RichEdit* log, const TFormaEmissao& forma, TRetornoManager& retorno,
                                      TTipoEnvioNFCe, double id_cupom) {
    TSAT sat(id_cupom, FtipoConexao);
    const edoc::cupom::Linha linha{*this, log, id_cupom};
    linha("");
    linha(edoc::cupom::Traco());
    linha("Início do Envio da CFe ao SAT");
    linha(" ");
    try {
        marcarNFCeProcessamento(id_cupom);
        db::Query q;
        q.SetDatabaseName(ConexaoPDV().DatabaseName());
        q.SQL().SetText("SELECT MAX(ID_CUPOM) FROM ORVEX_PDV.CUPOM_ITEM WHERE ID_CUPOM = :ID_CUPOM AND ICMS_CST = '900'");
        q.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
        q.Open();
        const bool cst900 = !q.Fields(0).IsNull();
        linha("   Enviando arquivo...");
        TNFCe cupom;
        cupom.id_NFCe = id_cupom;
        cupom.TipoEnvio = TeCFE;
        db::Query parametros;
        parametros.SetDatabaseName(ConexaoPDV().DatabaseName());
        parametros.SQL().SetText(
            "SELECT NFCE_IMPRESSORA, FORMA_IMPRESSAO, 1 FIM FROM ORVEX_PDV.PDV WHERE SEQUENCIAL_PDV ="
            " (SELECT SEQUENCIAL_PDV FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM)");
        parametros.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
        parametros.Open();
        retorno = sat.enviarCFESat(cst900, cupom, parametros, log);
        linha("   Aguardando retorno do SAT...");
        linha("   Processando retorno do SAT...");
        if (retorno.situacao == "A")
            linha("Autorizado o uso da CFe", TCorLogEDoc::Verde);
        else if (forma.codigo == 1 || (retorno.situacao != "R" && retorno.situacao != "A" && retorno.situacao != "C"))
            linha(retorno.descricaoRetorno, TCorLogEDoc::Vermelho);
        else
            linha(retorno.descricaoRetorno, TCorLogEDoc::Verde);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        linha(e.what(), TCorLogEDoc::Vermelho);
        retorno.descricaoRetorno = e.what();
    }
    linha(" ");
    linha("Término do Envio da CFe ao SAT");
    linha(edoc::cupom::Traco());
    return retorno;
}

bool TF_eDoc::ReenviarCFe(ui::RichEdit* log, const TFormaEmissao& forma, TTipoEnvioNFCe, const std::string&,
                          double id_cupom) {
    const edoc::cupom::Linha linha{*this, log, id_cupom};
    db::Query q;
    q.SetDatabaseName(ConexaoPDV().DatabaseName());
    q.SQL().SetText("SELECT SITUACAO FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM");
    q.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
    q.Open();
    const std::string situacao = q.IsEmpty() ? "" : q.Fields(0).AsString();
    TRetornoManager r;
    {
        TSAT sat(id_cupom, FtipoConexao);
        try {
            r = sat.ConsultarCFeSAT();
        } catch (const TRegistroNaoEncontrado&) {
            r = TRetornoManager();
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            throw core::Exception(e.what());
        }
    }
    if (r.situacao == "A" || r.situacao == "C") {
        linha("Atualização realizada!");
        linha(r.descricaoRetorno);
        return true;
    }
    if (situacao == "P") marcarNFCeDigitacao(id_cupom);
    TRetornoManager envio;
    EnviarCFeSAT(log, forma, envio, TeCFE, id_cupom);
    return envio.situacao == "A";
}

void TF_eDoc::CancelarCFe(const std::string& chave, const std::string& justificativa, TTipoEnvioNFCe, const std::string& usuario,
                          ui::RichEdit* log, double id_cupom) {
    TSAT sat(id_cupom, FtipoConexao);
    const edoc::cupom::Linha linha{*this, log, id_cupom};
    linha(edoc::cupom::Traco());
    linha("Cancelando CFe...");
    db::Database& pdv = ConexaoPDV();
    const CupomCancelamento c = LerCancelamentoPDV(pdv.DatabaseName(), id_cupom);
    if (c.situacao != "A") {
        ui::MessageDlg("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    TransacaoPDV transacao(pdv);
    try {
        if (fechamentoCaixaRealizado(id_cupom)) throw core::Exception("Fechamento de caixa já realizado.");
        // the row keeps the clerk's justification; the SAT takes none but its fixed text
        marcarNFCeCancelada(fDataServidor(), justificativa, usuario, id_cupom);
        const TRetornoManager r = sat.CancelarCFESAT(chave.empty() ? c.chave : chave, "Cancelamento da CFe.");
        if (r.situacao != "C") {
            linha(r.descricaoRetorno, TCorLogEDoc::Vermelho);
            transacao.Desfaz();
        } else {
            linha("Evento Registrado e Vinculado a CFe!", TCorLogEDoc::Verde);
            transacao.Confirma();
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        FalhaCancelamento(transacao, linha, e);
    }
    linha(edoc::cupom::Traco());
}
