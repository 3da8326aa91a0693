#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/LoopbackServer.h"

namespace fakes {

// What the SAT device behind the point of sale's e-document manager answers.
enum class CenarioSat {
    Emitir,          // send 06000, consult 06000, cancel 07000
    Recusar,         // send and cancel answer a status of refusal (06010, 07007)
    NaoEncontrado,   // consult: "Nenhum registro foi encontrado"
    SemDelimitador,  // every reply without the delimiter
    Excecao,         // every reply an "EXCEPTION" reply
    Vazio,           // every reply empty
};

// The point of sale's e-document manager under "/ManagerAPIWeb/nfce/" (envia, consultaoffline,
// cancela, imprime) with its login in the "ManagerAPIWeb" Cookie, and the PDF extracts it serves
// at "/pdf/<key>.pdf". Coupons are kept by the IdIntegracao of the posted TX2 text; replies are
// the manager's values split by the delimiter. Requests() shows the Cookie's password as "***".
class SatFake : public LoopbackServer {
public:
    struct Cupom {
        std::string idIntegracao, tx2, chave, numero, protocolo;
        bool cancelado = false;
    };
    struct Impressao {
        std::string chave, impressora, modo;
        bool pdf = false;
    };

    SatFake(std::string cnpj, std::string grupo, std::string usuario, std::string senha, std::string delimitador = "|");

    void SetCenario(CenarioSat cenario);
    // The emission date and time the consult reports ("yyyy-mm-dd", "hh:mm:ss").
    void SetEmissao(std::string data, std::string hora);
    // PDF addresses are given under this base (another host) in place of the manager's own.
    void SetBaseEnderecoPdf(std::string base);
    // The extract's address serves a page of HTML in place of the PDF.
    void SetExtratoNaoPdf(bool naoPdf);
    // The manager holds a coupon emitted before (a resend finds it).
    void AdicionaCupom(Cupom cupom);
    std::vector<Cupom> Cupons() const;
    std::vector<Impressao> Impressoes() const;

protected:
    ScriptedReply Answer(const RecordedRequest& request) override;
    RecordedRequest Recorded(const RecordedRequest& request) const override;

private:
    ScriptedReply Texto(const std::string& corpo) const;
    ScriptedReply Envia(const RecordedRequest& request);
    ScriptedReply Consulta(const RecordedRequest& request);
    ScriptedReply Cancela(const RecordedRequest& request);
    ScriptedReply Imprime(const RecordedRequest& request);
    std::string Junta(const std::vector<std::string>& valores) const;

    std::string cookie_, senha_, d_;
    mutable std::mutex dados_;
    CenarioSat cenario_ = CenarioSat::Emitir;
    bool extratoNaoPdf_ = false;
    std::string data_ = "2026-12-19", hora_ = "10:15:30", basePdf_;
    std::vector<Cupom> cupons_;
    std::vector<Impressao> impressoes_;
    int sequencia_ = 0;
};

}  // namespace fakes
