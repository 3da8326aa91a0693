#pragma once
// The TX2 text of a CT-e: the batch header, the checks a CT-e passes before it enters a batch, the
// document's groups built from its rows, and the text kept in the row.
#include <string>
#include <vector>

#include "fiscal/edoc/Tipos.h"

namespace transporte {

// One CT-e of a batch.
struct TCTe {
    int id_cte = 0;
    std::vector<std::string> CTe;  // the document's TX2 lines
    std::string chave_acesso;
    std::string descricaoFormaEmissao;
    std::string situacao;
    std::string descricao_situacao;
};

// What the builder reads of the manager window.
class JanelaTX2CTe {
public:
    virtual ~JanelaTX2CTe() = default;
    // versao_cte_modal of the company's parameters, as stored.
    virtual std::string versaoCteModal() const = 0;
    virtual void log(const std::string& texto, TCorLogEDoc cor) = 0;
    // Appends "emaildestinatario=" with the taker's billing addresses.
    virtual void adicionarEmailDestinatario(double id_cte, std::vector<std::string>& lista) = 0;
};

// Draws the batch number; below layout "4.00" the enviCTe header goes into lista first.
double gerarCabecalhoLoteCTe(JanelaTX2CTe& janela, std::vector<std::string>& lista);
// Empty, or a state's two letters (any case).
bool ufValida(const std::string& uf);
// False when a check failed; each failure is a red line of the log.
bool validarTagsCTe(JanelaTX2CTe& janela, const std::string& numero, double id_cte);
// The document's lines into doc.CTe and its key into doc.chave_acesso; the text is stored in the
// row when every group was written.
void gerarTX2CTe(JanelaTX2CTe& janela, TCTe& doc);
// ARQUIVO_TX2 of the row; a failure is logged in red and otherwise ignored.
void gravarTX2CTe(JanelaTX2CTe& janela, const TCTe& doc);

}  // namespace transporte

class TF_eDoc;

namespace transporte {

// The manager window as the builder sees it: its parameters row (Q_Parametros, opened for the
// CT-e's company), its progress log and its taker's e-mail line.
class JanelaEDocCTe final : public JanelaTX2CTe {
public:
    explicit JanelaEDocCTe(TF_eDoc& janela) : janela_(janela) {}
    std::string versaoCteModal() const override;
    void log(const std::string& texto, TCorLogEDoc cor) override;
    void adicionarEmailDestinatario(double id_cte, std::vector<std::string>& lista) override;

private:
    TF_eDoc& janela_;
};

}  // namespace transporte
