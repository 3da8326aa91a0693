#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "fakes/CadastroFake.h"

namespace fakes {

// What the tax authority makes of a document the server sends.
enum class DesfechoEDoc { Autorizar, Denegar, Rejeitar, Processando, Epec, Duplicidade, Erro };

// The e-document server of one company: the NF-e paths under "/ManagerAPIWeb/nfe/" with the
// login in the "ManagerAPIWeb" cookie, and, on every other path, its taxpayer-registry relay
// (CadastroFake, which takes the same login as basic authentication). Documents are kept by
// their ID_A03 from the posted TX2 batches; replies use the company's delimiter and errors
// read "EXCEPTION", class, message. Requests() shows the cookie's password as "***".
class EDocFake : public CadastroFake {
public:
    struct Documento {
        std::string id;  // ID_A03 as posted
        std::string chave;
        std::string lote;
        std::string numero;
        std::string serie;
        std::string tx2;  // the document's lines as decoded, CR LF after each
        DesfechoEDoc desfecho = DesfechoEDoc::Autorizar;
        std::string situacao;  // the server's word: AUTORIZADA, DENEGADA, REJEITADA, ENVIADA, ...
        std::string cstat, motivo, protocolo, dataAutorizacao;
        int envios = 0;
        bool descartado = false;
    };

    EDocFake(std::string usuario, std::string senha, std::string cnpjEmpresa, std::string grupo,
             std::string delimitador = "|");

    void SetDesfechoPadrao(DesfechoEDoc desfecho);
    // The outcome of a document by its ID_A03 (or its key), before or after it is posted.
    void SetDesfecho(const std::string& id, DesfechoEDoc desfecho);
    void SetClasseErro(std::string classe);
    // The status and resolve replies report the certificate expired on that date; "" clears.
    void SetCertificadoVencido(std::string data);
    void SetModo(std::string modo);
    void SetNumeroAutomatico(std::string valor);
    // The certificate's expiry "dd/mm/yyyy hh:mm:ss" the mode path gives (GETVENCIMENTOCERTIFICADO).
    void SetValidadeCertificado(std::string data);

    // ---- modes and status of NF-C-e, MDF-e and the certificate of the other kinds
    // (EDocFakeModos.cpp): "/ManagerAPIWeb/nfce/" status and modo (modo=, GetConfig=1, a bare
    // probe), "/ManagerAPIWeb/mdfe/" status and modo (Modo=), and GETVENCIMENTOCERTIFICADO on
    // the modo path of cte, nfse and mdfe.
    void SetModoNFCe(std::string modo);
    void SetModoMDFe(std::string modo);
    std::string ModoNFCe() const;
    std::string ModoMDFe() const;

    std::string Modo() const;
    std::vector<Documento> Documentos() const;
    std::optional<Documento> DocumentoPorChave(const std::string& chave) const;
    // The decoded "arquivo" values of every batch posted, in order.
    std::vector<std::string> Lotes() const;

    // ---- the manager's settings (EDocFakeConfiguracao.cpp)
    // The last ImprimirUnidadeTributada value set ("" before any); the reply to it carries an
    // exception while SetFalhaConfiguracao holds a message.
    std::string ImprimirUnidadeTributada() const;
    void SetFalhaConfiguracao(std::string mensagem);

protected:
    ScriptedReply Answer(const RecordedRequest& request) override;
    RecordedRequest Recorded(const RecordedRequest& request) const override;

private:
    ScriptedReply Envia(const RecordedRequest& request);
    ScriptedReply Consulta(const RecordedRequest& request);
    ScriptedReply PorChave(const RecordedRequest& request, const std::string& acao);
    ScriptedReply ModoOuConfiguracao(const RecordedRequest& request);
    ScriptedReply Status();
    std::string Erro(const std::string& classe, const std::string& mensagem) const;
    bool LoginValido(const RecordedRequest& request) const;
    // Answers the paths of EDocFakeModos.cpp; false for any other path.
    bool AnswerModos(const RecordedRequest& request, ScriptedReply& reply);
    std::string modoNFCe_ = "Normal";
    std::string modoMDFe_ = "Normal";
    void Aplica(Documento& d, bool ignorarModo);
    Documento* Acha(const std::string& chave);

    std::string usuario_, senha_, cnpj_, grupo_, d_;
    mutable std::mutex dados_;
    DesfechoEDoc padrao_ = DesfechoEDoc::Autorizar;
    std::map<std::string, DesfechoEDoc> desfechos_;
    std::string classeErro_ = "EspdManNFeException";
    std::string vencido_;
    std::string modo_ = "Normal";
    std::string numeroAutomatico_ = "0";
    std::string validadeCertificado_ = "31/12/2099 23:59:59";
    std::vector<Documento> documentos_;
    std::vector<std::string> lotes_;
    int protocolos_ = 0;
    // ---- the manager's settings
    ScriptedReply Configuracao(const RecordedRequest& request);
    std::string imprimirUnidadeTributada_, falhaConfiguracao_;
};

}  // namespace fakes
