#pragma once
// A point-of-sale coupon as a CF-e SAT: its TX2 text handed to the e-document manager at the
// terminal's own address, the SAT's answer read back into the coupon, cancelled and printed.
// One TSAT exists at a time; the window F_SAT (never shown) carries its queries.
#include <memory>
#include <string>
#include <vector>

#include "fiscal/edoc/SAT.members.h"
#include "fiscal/edoc/Tipos.h"
#include "platform/core/Errors.h"
#include "platform/ui/Form.h"

namespace db {
class DataSet;
}  // namespace db
namespace edoc {
class ClienteManager;
}  // namespace edoc
namespace ui {
class HandlerTable;
class RichEdit;
}  // namespace ui

// The manager does not know the coupon.
class TRegistroNaoEncontrado : public core::Exception {
public:
    using core::Exception::Exception;
};

class TF_SAT : public ui::Form, public forms::SATMembers {
public:
    explicit TF_SAT(ui::Component* owner);
    ~TF_SAT() override;
    ORVEX_CLASS("TF_SAT", ui::Form)
    static const ui::HandlerTable& Handlers();

    // Appends "column=value" for the current row, up to the column named FIM; nulls write nothing.
    void GerarTags(std::vector<std::string>& arquivo, db::DataSet& Q_Tags);
    // Accents and the ordinal signs replaced by plain letters and full stops, length kept.
    static std::string ReplaceCaracteres(const std::string& value);

    // IdHTTP1: every request of the coupon.
    edoc::ClienteManager& IdHTTP1() { return *http_; }

private:
    std::unique_ptr<edoc::ClienteManager> http_;
};

extern TF_SAT* F_SAT;

class TSAT {
public:
    TSAT(double id_cupom, TTipoConexao tipoConexao);
    explicit TSAT(double sequencialPDV);
    ~TSAT();
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    TRetornoManager enviarCFESat(bool vExisteCST900, TNFCe& rCFe, db::DataSet& q_Parametros, ui::RichEdit* mmFita);
    TRetornoManager ConsultarCFeSAT();
    TRetornoManager CancelarCFESAT(const std::string& Chave_Acesso, const std::string& justificativa);
    std::string ImprimirCFE(const std::string& chaveAcesso);
    void GerarTX2Sat(bool vExisteCST900, TNFCe& rCFe, db::DataSet& q_Parametros, ui::RichEdit* mmFita);

    const std::string& chave() const { return FChave; }
    const std::string& descricao() const { return FDescricao; }
    const std::string& numeroCupom() const { return FNumeroCupom; }
    const std::string& protocolo() const { return FProtocolo; }
    const std::string& delimitador() const { return FDelimitador; }
    const std::string& Stat() const { return FStat; }
    const std::string& NomeImpressora() const { return FNomeImpressora; }
    const std::string& Serie() const { return FSerie; }

private:
    void AtualizarCupom(const std::string& situacao);
    void AtualizarTX2Cupom(const std::string& texto);
    std::string LerRetornoEnvio(const std::string& retorno);
    void LerRetornoConsulta(const std::string& retorno);
    std::string LerRetornoCancelamento(const std::string& retorno);
    void VerificarExcecao(const std::string& retorno);
    // The values of a reply split at the delimiter; raises the delimiter message without one.
    std::vector<std::string> Valores(const std::string& retorno) const;
    void configurarCliente();

    std::string FPortaSat, FIpSat, FSerie;
    double FSequencialPDV = 0;
    std::string FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat, FNumeroCupomConsulta;
    std::string FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
};
