#pragma once
// The host's payment window and its password window, as the remittance writers of bankdesk
// read and write them: declared and built here, filled for a run by the host (host/windows,
// MontaEnviarPagamentoBanco); the writers only use their members.
#include <string>

#include "platform/db/Query.h"
#include "platform/ui/CheckDocumentos.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

using ui::TCheckCGC;
using ui::TCheckCPF;

// "Enviar Pagamento Eletrônico para o Banco", declared in EnviarPagamentoBanco.form.
// Q_Pagamento and Q_Parametro are open and on the run and its account when a writer is
// called; the writers open the others.
class TF_Enviar_Pagamento_Banco : public ui::Form {
    // Loads the description before the members below are bound to its components.
    struct Carga {
        explicit Carga(TF_Enviar_Pagamento_Banco& janela);
    } carga_;

public:
    explicit TF_Enviar_Pagamento_Banco(ui::Component* owner);
    ~TF_Enviar_Pagamento_Banco() override;
    ORVEX_CLASS("TF_Enviar_Pagamento_Banco", ui::Form)

    db::Query& Q_Pagamento;  // parameter situacao
    db::Query& Q_Parametro;  // parameter SEQUENCIAL_CONTA_CORRENTE
    db::Query& Q_Arquivo;    // parameters SEQUENCIAL_PAGAMENTO, DATA_PAGAMENTO
    db::Query& Q_Remessa;    // parameter data; column REMESSA
    db::Query& Q_Lote;       // parameter SEQUENCIAL_PAGAMENTO
    db::Query& Q_Titulo;
    // The statement of Q_Arquivo as designed; it ends in ") V" so that a writer may append
    // its own WHERE lines. Both names hold the same text.
    std::string SQLArquivoOriginal;
    std::string SQLBaseArquivo;
};

// Declared in EnviarPagamentoBancoSenha.form.
class TF_Enviar_Pagamento_Banco_Senha : public ui::Form {
    struct Carga {
        explicit Carga(TF_Enviar_Pagamento_Banco_Senha& janela);
    } carga_;

public:
    explicit TF_Enviar_Pagamento_Banco_Senha(ui::Component* owner);
    ~TF_Enviar_Pagamento_Banco_Senha() override;
    ORVEX_CLASS("TF_Enviar_Pagamento_Banco_Senha", ui::Form)

    ui::OpenDialog* OpenDialog1 = nullptr;  // default extension "REM"
    TCheckCGC* CheckCGC1 = nullptr;
    TCheckCPF* CheckCPF1 = nullptr;
    db::Query& Q_Banco;  // parameter CODIGO_BANCO; column REMESSA_PAGAMENTO_ELETRONICO

    // The run's numbers read by the validation; a writer resets only those it uses.
    double ValorGerado = 0;            // sum of the amounts written
    double ValorTotalRemessa = 0;      // what the run should total
    double QtdeRegistrosControle = 0;  // file and lot headers and trailers
    double QtdeRegistros = 0;          // every record written
    // The same four numbers under the names the CNAB 240 writers use.
    double& ValorTotalTitulos = ValorGerado;
    double& ValorTotalPagar = ValorTotalRemessa;
    double& QtdeRegistrosEsperados = QtdeRegistrosControle;
    double& QtdeRegistrosArquivo = QtdeRegistros;
};
