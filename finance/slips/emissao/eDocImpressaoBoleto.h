#pragma once
// The slip generation window: never shown; a caller creates it, sets its public fields, fills
// the IN-list work table and calls one operation.
#include <string>
#include <vector>

#include "finance/slips/emissao/eDocImpressaoBoleto.members.h"
#include "framework/Filter.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

class TgbTitulo;

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

class TF_eDocImpressaoBoleto : public TFilter, public forms::eDocImpressaoBoletoMembers {
public:
    explicit TF_eDocImpressaoBoleto(ui::Component* owner = nullptr);
    ORVEX_CLASS("TF_eDocImpressaoBoleto", TFilter)

    int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
    void SetEnviaBoletoApenasSeNaoExistir(int valor) { FEnviaBoletoApenasSeNaoExistir = valor; }
    int Imprimir = 1;
    int Faturamento = 0;
    double ID_SERASA_PEFIN_ITEM = 0;
    double Empresa = 0;

    std::string Metodo_Faturamento, Calculo_Mora, Calculo_Multa;
    double Seq_Titulo = 0, Codigo_Banco = 0;
    core::Variant Banco_Correspondente, conta_correspondente;
    double banco_NN = 0, sequencial_conta = 0;
    std::string NumeroBoletoTitulo;
    std::string V_DadosAgenciaBoleto, V_PostoAgencia, V_ObservacaoBoleto;
    bool VDivergenciaHomologacao = false;
    int ObservacaoValorAbatimento = 0, ObservacaoDiasProtesto = 0;

    // Key 10 of the IN-list table holds the titles ("M"), or key 9 the invoices ("A"). False
    // when a stored slip could not be sent again, a notification failed or the final print did.
    bool GerarBoleto(const std::string& Origem, const std::string& Operacao, int OpcaoValor, core::DateTime DataBase,
                     const std::string& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);

    // Prints or previews the slips of the invoices of IN-list key 9 straight from the slip
    // engine: no PDF, history, homologation check or e-mail.
    void B_ImpressaoLaserClick(ui::Component* Sender);
    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void b_SairClick(ui::Component* Sender);

private:
    static const ui::HandlerTable& Handlers();

    // What one run carries from title to title.
    struct Execucao {
        std::string origem, operacao, justificativa;
        int opcaoValor = 0;
        bool laser = false;
        core::DateTime dataBase;
        bool regerar = false, enviar = false, resultado = true, imprimirFim = false, adicionar = false, envia = false;
        std::string caminho;
        std::vector<std::string> boletos;
    };

    int FEnviaBoletoApenasSeNaoExistir = 0;
    std::string sql_boleto_laser, sql_boleto_avulso;

    void AbreTitulos(const Execucao& e);
    void VerificaPrimeiroTitulo(bool laser);
    void ImprimeLaser(Execucao& e);
    void AbreContas();
    void AbreParametrosEmpresa();
    void DefineFlags(Execucao& e);
    // False when this title got no slip of its own to list (divergence, outside component).
    bool MontaBoleto(Execucao& e);
    // Draws the own number and, for an account of the outside component, prints through it;
    // false then.
    bool PreparaBoleto();
    std::string GerarNossoNumero();
    void PreencheTitulo(TgbTitulo& titulo, const Execucao& e);
    void PreencheContas(TgbTitulo& titulo, bool laser);
    void PreenchePessoas(TgbTitulo& titulo);
    void PreencheValores(TgbTitulo& titulo, const Execucao& e);
    std::string PreencheInstrucoes(TgbTitulo& titulo, const Execucao& e);
    void ImprimeComponente();
    bool Divergente();
};

namespace boleto {
// Keeps the digits of a document: at least 14 of them, or 15 zeros when it has none.
std::string FormatarCpfCnpj(const std::string& documento);
// The portfolio a slip prints for the bank and the title's row.
std::string CarteiraBoleto(int banco, const core::Variant& carteiraImpressao, const std::string& carteira,
                           int cobrancaRegistrada, int tipoCobranca, const std::string& metodoFaturamento);
}  // namespace boleto
