#pragma once
// "Impressão Boleto": one title's slip on demand, with its Data Base, document value and
// justification; viewed, printed or e-mailed through the slip generation window.
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto.members.h"
#include "framework/Print_Form5.h"
#include <string>

#include "platform/core/DateTime.h"

class TF_eDocImpressaoBoleto;

class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5, public forms::Titulo_Receber_Novo_Detalhe_BoletoMembers {
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(ui::Component* owner);
    ORVEX_CLASS("TF_Titulo_Receber_Novo_Detalhe_Boleto", TF_Print_Form5)

    // The slip data, the observation and the title's identifier at the registration service.
    // The dialog's own slip generation window, freed with it.
    TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto = nullptr;

    // The title, also under key 10 of the IN-list table, where generation looks for it.
    void setSequencialTitulo(double vSequencialTitulo);
    // True: the Data Base is not typed and the document value stays the original one.
    void habilitaOpcaoValorDocumento(bool habilitar);
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
    // The registration service stored a slip in the title's history.
    bool getHistoricoAlterado() const { return HistoricoAlterado; }

    // A title made by a complementary or substitute slip that already has its slip: registered
    // again (charge species of type "CO" only, original value, the workstation's date) and
    // printed as a batch; no own number is drawn and no PDF kept.
    void RegistraTituloGerado(double titulo);

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void B_VisualizaClick(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void B_EnviaClick(ui::Component* Sender);
    void rdgValorDocumentoClick(ui::Component* Sender);
    void Q_Obs_BancoBeforeOpen(db::DataSet& DataSet);
    void Q_ParametrosPlugBoletoBeforeOpen(db::DataSet& DataSet);
    void Q_SolicitaPlugBoletoBeforeOpen(db::DataSet& DataSet);

private:
    static const ui::HandlerTable& Handlers();
    void MostraBoleto(bool visualiza);
    void VerificaDataBase();
    void VerificaJustificativa(const char* mensagem);
    void ValidaDataBase();
    core::DateTime VencimentoOriginal() const;
    void RegistraPeloServico(bool visualiza);
    void GeraNossoNumeroTitulo(double titulo);

    bool NovoBoletoGerado = false;
    bool HistoricoAlterado = false;
    bool SomenteCobranca = false;
    double SequencialTitulo = 0;
    std::string FSQLPlugBoleto;
};
