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
        // set by the cancellation (EDocFakeCancelamento.cpp)
        std::string protocoloCancelamento, dataCancelamento;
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

    // Print, PDF and e-mail paths of every document kind ("/ManagerAPIWeb/<kind>/imprime",
    // "/ManagerAPIWeb/cte/email") and the PDF files they point at ("/pdf/<name>.pdf").
    struct Impressao {
        std::string tipo;  // "nfe", "nfse", "cte", "mdfe"
        std::string chave, impressora, modo, numeroRps;
        bool pdf = false;  // url=1: the reply was a file's address
    };
    struct EmailEnviado {
        std::string tipo, destinatario, chave, assunto, texto, anexaPdf;
    };
    // The print of that key answers an error reply.
    void SetFalhaImpressao(const std::string& chave, std::string mensagem);
    // The address given for that key's PDF answers 404.
    void SetPdfIndisponivel(const std::string& chave);
    // PDF addresses are given under this base (another host) in place of the server's own.
    void SetBaseEnderecoPdf(std::string base);
    std::vector<Impressao> Impressoes() const;
    std::vector<EmailEnviado> Emails() const;
    // The names of the PDF files served, in the order they were fetched.
    std::vector<std::string> PdfsServidos() const;
    // A one-page PDF whose page reads the text (ASCII).
    static std::string PdfComTexto(const std::string& texto);
    // ---- NFS-e: the paths under "/ManagerAPIWeb/nfse/" (EDocFakeNFSe.cpp). A posted batch
    // registers each RPS under a handle of its own; the resolve after the key dialog gives it
    // its outcome; consultations answer the fields asked, in their order.
    struct RpsNFSe {
        std::string handle, idIntegracao, numero, serie;
        std::string situacao = "REGISTRADA";  // the server's word
        std::string motivo, protocolo, dataAutorizacao, dataCancelamento, protocoloCancelamento;
        std::string tx2;  // the record's lines as decoded, CR LF after each
        bool descartado = false;
    };
    // The body the next batch posts get instead of one "handle|RPS n recebido" line per RPS
    // (the RPS are still registered); nullopt goes back to that.
    void SetRespostaLoteNFSe(std::optional<std::string> corpo);
    // What a resolve makes of the RPS of that number (default AUTORIZADA with a protocol).
    void SetDesfechoNFSe(const std::string& numero, std::string situacao, std::string motivo = "");
    // An RPS the server holds from an earlier batch.
    void AdicionaRpsNFSe(RpsNFSe rps);
    // The e-mail path answers every request with an error of that message; "" clears.
    void SetFalhaEmailNFSe(std::string mensagem);
    std::vector<RpsNFSe> RpsNFSeRegistrados() const;
    // The decoded "arquivo" values of every NFS-e batch posted, in order.
    std::vector<std::string> LotesNFSe() const;
    // ---- the manager's settings (EDocFakeConfiguracao.cpp)
    // The last ImprimirUnidadeTributada value set ("" before any); the reply to it carries an
    // exception while SetFalhaConfiguracao holds a message.
    std::string ImprimirUnidadeTributada() const;
    void SetFalhaConfiguracao(std::string mensagem);
    // ---- documents the server holds from an earlier send (EDocFakeEPEC.cpp): the EPEC
    // contingency notes waiting for the authority; a resolve then applies their outcome.
    void AdicionaDocumento(Documento documento);

    // ---- cancellation, voiding, the NF-e e-mail and the NFS-e XML (EDocFakeCancelamento.cpp)
    // "nfe/cancela" and "nfse/cancela" answer three delimited parts; a cancelled NF-e reads
    // CANCELADA with its protocol, date and cancellation XML in the consultations. The e-mail
    // and the NFS-e export take their whole body URL-encoded, one field a line.
    struct Cancelamento {
        std::string tipo, chave, justificativa, cnpj, grupo, cidade, serieRps, numeroRps, idIntegracao;
    };
    struct Inutilizacao {
        std::string tipo, grupo, cnpj, ano, serie, inicial, final, justificativa, cookie;
    };
    enum class RespostaInutilizacao { Homologada, HomologadaComExcecao, Rejeitada, Excecao };
    // A document the server holds already authorised (its key, number and series).
    void AdicionaAutorizada(const std::string& chave, const std::string& numero, const std::string& serie);
    // The cancel of that key answers an error reply; "" clears.
    void SetFalhaCancelamento(const std::string& chave, std::string mensagem);
    // The cancel of that key is answered but the document stays authorised.
    void SetCancelamentoIgnorado(const std::string& chave);
    void SetRespostaInutilizacao(RespostaInutilizacao resposta);
    std::vector<Cancelamento> Cancelamentos() const;
    std::vector<Inutilizacao> Inutilizacoes() const;
    // The decoded fields of every NFS-e export request, and the XML file names served.
    std::vector<std::map<std::string, std::string>> ExportacoesNFSe() const;
    std::vector<std::string> XmlsServidos() const;
    // ---- CT-e (EDocFakeCTe.cpp): "cte/inutiliza" answers as SetRespostaInutilizacao says;
    // each request keeps its fields in the order posted, decoded once.
    struct InutilizacaoCTe {
        std::vector<std::pair<std::string, std::string>> campos;
        std::string cookie;
    };
    std::vector<InutilizacaoCTe> InutilizacoesCTe() const;
    // The CT-e of the posted batches by key ("incluirCTe" groups, key from ID_3): envia,
    // consulta (by batch or key, the fields asked in their order), resolve, descarta, xml and
    // cancela. A CT-e's script says what the authority makes of it: the situation word, cstat and
    // motive its consultations answer after a send (and after a resolve when its second script
    // is given). The resolve reply may be scripted too (a paralysed service).
    struct DesfechoCTe {
        std::string situacao = "AUTORIZADA";
        std::string cstat = "100";
        std::string motivo = "Autorizado o uso do CT-e";
    };
    struct CTe {
        std::string chave, numero, serie, lote, tx2;
        DesfechoCTe desfecho;
        std::string protocolo, dataAutorizacao;
        std::string protocoloCancelamento, dataCancelamento, justificativa;
        bool descartado = false;
        int envios = 0;
    };
    void SetDesfechoCTe(const std::string& chave, DesfechoCTe desfecho);
    void SetDesfechoResolucaoCTe(const std::string& chave, DesfechoCTe desfecho);
    void SetRespostaResolveCTe(std::string corpo);
    // The cancel of that key answers "protocol|cstat|text" with this cstat and text.
    void SetRespostaCancelamentoCTe(const std::string& chave, std::string cstat, std::string texto);
    // A CT-e the server holds already authorised.
    void AdicionaCTeAutorizado(const std::string& chave, const std::string& numero);
    std::vector<CTe> CTes() const;
    std::vector<std::string> LotesCTe() const;
    // status and modo answer with the CT-e's own mode (Modo= sets it).
    std::string ModoCTe() const;
    // The decoded form fields of every CT-e cancel request.
    std::vector<std::vector<std::pair<std::string, std::string>>> CancelamentosCTe() const;

    // ---- MDF-e: the paths under "/ManagerAPIWeb/mdfe/" but status, modo and imprime
    // (EDocFakeMDFe.cpp). A posted batch registers each manifest by its key, authorised unless
    // its script says otherwise; the events (cancela, encerra, inccond) answer
    // "protocol|135|text" and are recorded with their decoded fields.
    struct ManifestoMDFe {
        std::string chave, numero, serie, lote;
        std::string tx2;  // the manifest's lines as decoded, CR LF after each
        std::string situacao = "AUTORIZADA", cstat = "100", motivo = "Autorizado o uso do MDF-e";
        std::string protocolo, dataAutorizacao, dataCancelamento, protocoloCancelamento, dataEncerramento,
            protocoloEncerramento;
        bool descartado = false;
    };
    struct EventoMDFe {
        std::string acao;  // "cancela", "encerra", "inccond", "resolve", "descarta", "email"
        std::map<std::string, std::string> campos;
    };
    // What the server makes of that key when it is posted (situation word, cstat, motivo).
    void SetDesfechoMDFe(const std::string& chave, std::string situacao, std::string cstat, std::string motivo);
    // The reply of the next events of that path ("cancela", ...) in place of the 135 one; "" clears.
    void SetRespostaEventoMDFe(const std::string& acao, std::string resposta);
    void AdicionaManifestoMDFe(ManifestoMDFe manifesto);
    std::vector<ManifestoMDFe> ManifestosMDFe() const;
    std::vector<EventoMDFe> EventosMDFe() const;
    std::vector<std::string> LotesMDFe() const;

    // ---- NFC-e and the print manager (EDocFakeNFCe.cpp): "/ManagerAPIWeb/nfce/" envia, consulta,
    // resolve, descarta, cancela, inutiliza, imprime and email answer as their NF-e paths do, over
    // the same documents (a key's filter may add " and situacao=AUTORIZADA": the XML of a
    // document not authorised is empty anyway); "/ManagerAPIWeb/printmanager" records what it is asked to print. A
    // scripted reply of a path ("consulta", "envia", ...) answers its next request in its place.
    void AdicionaRespostaNFCe(const std::string& acao, std::string resposta);
    std::vector<std::map<std::string, std::string>> ImpressoesGerenciador() const;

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
    bool Autenticado(const RecordedRequest& request) const;
    // EDocFakeAcoes.cpp: the print, PDF and e-mail paths; nullopt for any other path.
    std::optional<ScriptedReply> Acoes(const RecordedRequest& request);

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

    // print, PDF and e-mail paths
    std::map<std::string, std::string> falhasImpressao_;
    std::vector<std::string> pdfsIndisponiveis_;
    std::string baseEnderecoPdf_;
    std::vector<Impressao> impressoes_;
    std::vector<EmailEnviado> emails_;
    std::vector<std::string> pdfsServidos_;
    // NFS-e
    ScriptedReply AnswerNFSe(const RecordedRequest& request);
    ScriptedReply EnviaNFSe(const RecordedRequest& request);
    ScriptedReply ConsultaNFSe(const RecordedRequest& request);
    void ResolveNFSe(RpsNFSe& rps);
    std::vector<RpsNFSe> rps_;
    std::vector<std::string> lotesNFSe_;
    std::optional<std::string> respostaLoteNFSe_;
    std::map<std::string, std::pair<std::string, std::string>> desfechosNFSe_;
    std::string falhaEmailNFSe_;
    int handles_ = 0;
    // ---- the manager's settings
    ScriptedReply Configuracao(const RecordedRequest& request);
    std::string imprimirUnidadeTributada_, falhaConfiguracao_;
    // ---- cancellation, voiding, e-mail and NFS-e XML
    std::optional<ScriptedReply> AnswerCancelamento(const RecordedRequest& request);
    ScriptedReply CancelaNFe(const RecordedRequest& request);
    ScriptedReply Inutiliza(const RecordedRequest& request, const std::string& tipo);
    std::map<std::string, std::string> falhasCancelamento_;
    std::vector<std::string> cancelamentosIgnorados_;
    std::vector<Cancelamento> cancelamentos_;
    std::vector<Inutilizacao> inutilizacoes_;
    RespostaInutilizacao respostaInutilizacao_ = RespostaInutilizacao::Homologada;
    std::vector<std::map<std::string, std::string>> exportacoesNFSe_;
    std::vector<std::string> xmlsServidos_;
    int protocolosCancelamento_ = 0;
    // ---- MDF-e
    std::optional<ScriptedReply> AnswerMDFe(const RecordedRequest& request);
    ScriptedReply EnviaMDFe(const RecordedRequest& request);
    ScriptedReply ConsultaMDFe(const RecordedRequest& request);
    ScriptedReply EventoMDFePedido(const std::string& acao, const RecordedRequest& request);
    ManifestoMDFe* AchaMDFe(const std::string& chave);
    std::vector<ManifestoMDFe> manifestos_;
    std::vector<EventoMDFe> eventosMDFe_;
    std::vector<std::string> lotesMDFe_;
    std::map<std::string, std::vector<std::string>> desfechosMDFe_;
    std::map<std::string, std::string> respostasEventoMDFe_;
    int protocolosMDFe_ = 0;
    // ---- CT-e
    std::optional<ScriptedReply> AnswerCTe(const RecordedRequest& request);
    std::optional<ScriptedReply> AnswerCTeDocumentos(const RecordedRequest& request);
    std::vector<InutilizacaoCTe> inutilizacoesCTe_;
    ScriptedReply EnviaCTe(const RecordedRequest& request);
    ScriptedReply ConsultaCTe(const RecordedRequest& request);
    ScriptedReply CancelaCTe(const RecordedRequest& request);
    CTe* AchaCTe(const std::string& chave);
    std::string ValorCTe(const CTe& c, const std::string& campo) const;
    std::vector<CTe> ctes_;
    std::vector<std::string> lotesCTe_;
    std::map<std::string, DesfechoCTe> desfechosCTe_, resolucoesCTe_;
    std::map<std::string, std::pair<std::string, std::string>> cancelamentosCTeScript_;
    std::vector<std::vector<std::pair<std::string, std::string>>> cancelamentosCTe_;
    std::optional<std::string> respostaResolveCTe_;
    std::string loteSemNumero_;
    std::string modoCTe_ = "Normal";
    int protocolosCTe_ = 0;
    // ---- NFC-e and the print manager
    std::optional<ScriptedReply> AnswerNFCe(const RecordedRequest& request);
    std::map<std::string, std::vector<std::string>> respostasNFCe_;
    std::vector<std::map<std::string, std::string>> impressoesGerenciador_;
};

}  // namespace fakes
