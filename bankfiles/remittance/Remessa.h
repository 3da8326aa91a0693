#pragma once
// Frame of a remittance run, shared by every bank's writer: run state, filling and
// check-digit routines, the inconsistency log, the validation of the written file and the
// run itself (checks, numbering, folder, file, validation, closing updates).
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bankfiles/remittance/TextoRemessa.h"
#include "platform/core/DateTime.h"
#include "platform/db/Connection.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}  // namespace db

// The remittance file being written. Lines are UTF-8 in memory and go to disk in
// Windows-1252, each followed by CR LF. Write errors raise core::Exception.
class TArquivoRemessa {
public:
    TArquivoRemessa() = default;
    ~TArquivoRemessa();
    TArquivoRemessa(const TArquivoRemessa&) = delete;
    TArquivoRemessa& operator=(const TArquivoRemessa&) = delete;

    void AssignFile(const std::string& caminho);
    const std::string& Caminho() const { return caminho_; }
    // Creates (or empties) the file.
    void Rewrite();
    void WriteLn(std::string_view linha);
    // Flushes and closes; raises on any error while writing.
    void CloseFile();
    bool Aberto() const { return arquivo_ != nullptr; }
    // Lines written since Rewrite.
    int64_t LinhasEscritas() const { return linhas_; }

private:
    std::string caminho_;
    std::FILE* arquivo_ = nullptr;
    std::string buffer_;
    int64_t linhas_ = 0;
    bool falhou_ = false;
};

// Run state: one run at a time.
extern TArquivoRemessa ArquivoRemessa;
extern double QtdeDetalhes;
extern double& QtdeDetalhesRemessa;  // the same counter under the CNAB 240 writers' name
extern int ErroRemessa;

// ---- filling routines (the padding ones are in TextoRemessa.h)
// The general check digit (1-9) of a 44-digit slip barcode.
int Digito_Codigo_Barras(std::string_view codigoBarras);
// An amount in cents with the picture of width "0"s (rounded half away from zero by the
// formatting), through Completa_Zeros.
std::string ValorCentavos(double valor, int largura);
// A date with a picture made of DD, MM, YY, YYYY (e.g. "DDMMYYYY", "YYYYMMDD", "DDMMYY").
std::string FormataDataRemessa(core::DateTime data, std::string_view picture);
// An amount formatted "0.00" with the module's decimal separator (the total check).
std::string FormataValor2(double valor);

// ---- item amount
struct TValoresPagamento {
    double ValorDespesas = 0;
    double ValorMora = 0;
    double ValorAbatimento = 0;
    double ValorDesconto = 0;
    double ValorPagamento = 0;
};
// The adjustments and the amount to pay of the current item of Q_Arquivo. descontoDiario,
// when given, replaces the usual daily discount (DATA_VENCIMENTO_ORIGINAL - today) x
// DESCONTO_DIARIO for the writers that compute it otherwise.
TValoresPagamento CalculaValorPagamento(db::DataSet& item, core::DateTime dataPagamento,
                                        const std::function<double(db::DataSet&)>& descontoDiario = {});

// ---- log and validation
void Grava_Log_Remessa(const std::string& mensagem, double sequencialTitulo, double codigoFornecedor);
// The same for the item row being checked: its title and supplier go with each message.
void Grava_Log_Item(const std::vector<std::string>& mensagens, db::DataSet& item);
// Empties ORVEX_FIN.LOG_REMESSA_PAGFOR.
void Limpa_Log_Remessa();
// Starts the totals of a run: the file must total what Q_Arquivo totals (when it has items);
// counters and the error flag from zero.
void IniciaTotaisRemessa(TF_Enviar_Pagamento_Banco_Senha& senha, db::DataSet& arquivo);
// Reads ArquivoRemessa back against the run's bank (CODIGO_BANCO) and layout
// (LEIAUTE_PAGFOR) of the current row of pagamento and the counters; sets ErroRemessa.
void Valida_Arquivo_Remessa(TF_Enviar_Pagamento_Banco_Senha& senha, db::DataSet& pagamento);
// Previews the inconsistency report of the log for the run of the payment window.
void MostraRelatorioLogRemessa(TF_Enviar_Pagamento_Banco& pagamento);

// ---- the run
enum class TTesteSemItens {
    Nenhum,           // CNAB 240 writers: the file is created all the same
    AntesDoNumero,    // tested before the file is numbered: no folder message, no prompt
    AntesDoArquivo,   // tested after the folder and existing-file steps
};

struct TContextoRemessa {
    TF_Enviar_Pagamento_Banco& Pagamento;
    TF_Enviar_Pagamento_Banco_Senha& Senha;
    core::DateTime DataPagamento{};  // DATA_PAGAMENTO of Q_Pagamento
    std::string NomeArquivoPuro;       // name without folder and extension
    std::string Caminho;               // full path as written (upper-cased)
    // The run's items as its records were written from them (LeItensDoEnvio); null before.
    std::shared_ptr<db::ResultSet> Itens;
    // Where the session's view of the rows stood just before the checks read the items:
    // LeItensDoEnvio takes their read when nothing changed since.
    std::optional<db::DataMark> MarcaConferidos;
    // Set while Q_Arquivo shows a lot's items moved out of Itens: moves them back, false when
    // Q_Arquivo could not give them back as read.
    std::function<bool()> DevolveLote;
    // Writes one record and counts it in LinhasEscritas of the file.
    void Escreve(std::string_view linha) const;
};

// Reads the run's items once for its records, the run held: the lots take their parts of
// them and the payee check after the records reads them again without a statement.
void LeItensDoEnvio(TContextoRemessa& run);
// Makes the run's read whole again when a lot's items are out of it; a read that could not be
// made whole is dropped, to be read again.
void RecolheItens(TContextoRemessa& run);

struct TOpcoesRemessa {
    std::string Programa = "7968";  // screen number in the comments of the statements
    std::string Extensao = ".REM";
    std::string MensagemGerado = " gerado !";  // after "Arquivo " + path
    std::string MensagemModalidade = "Modalidade de pagamento inválida ou não preenchida!";
    TTesteSemItens SemItens = TTesteSemItens::Nenhum;
    // false: the CNPJ/CPF check does not follow VALIDAR_CNPJ_CPF (the writer checks on its own
    // in ChecaItem or not at all), and the configuration is not read.
    bool ValidaCnpjCpfPelaConfiguracao = true;
    // true: an empty VALIDAR_CNPJ_CPF (or no configuration row) skips the CNPJ/CPF check
    // instead of ending the run with the conversion error.
    bool ConfiguracaoVaziaNaoValidaCnpjCpf = false;
    // The bank's own checks of a TIPO "D" item, after the settled and tax-id checks; logs
    // through Grava_Log_Remessa. tipoPessoa is the supplier's kind.
    std::function<void(TContextoRemessa&, db::DataSet& item, const std::string& tipoPessoa)> ChecaItem;
    // Writes the records of the file; Q_Arquivo is open on its first row.
    // The bank's own checks that follow the blank-modality check, for items of either kind.
    std::function<void(TContextoRemessa&, db::DataSet& item)> ChecaItemAposModalidade;
    // The blank-modality check made for TIPO "D" items only.
    bool ModalidadeSoTitulos = false;
    std::function<void(TContextoRemessa&)> EscreveRegistros;
};

// The refusal of a run already sent; arquivo is its stored file name.
std::string MensagemJaEnviado(double sequencialPagamento, const std::string& arquivo);

// Steps 1-12 of a run. Ends with core::Abort after its own message, raises other errors.
// Every run empties the log first. A run already sent, or being sent by another session, is
// refused. The file is written under a temporary name and validated; the counter, file name
// and state are then committed together and the file renamed into place. Any failure removes
// the temporary file and marks nothing.
void ExecutaRemessa(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha,
                    const TOpcoesRemessa& opcoes);
