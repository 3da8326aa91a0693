#pragma once
// The rules a payment-modality row of a payable title must pass before it is stored, and how a
// PIX key is typed, apart from the windows that show them.
#include <array>
#include <optional>
#include <string>

namespace pagar {

// What the check reads of the row and of its title; the columns the check fills in are
// written back into it.
struct LinhaModalidade {
    std::string modalidade;       // MODALIDADE_PAGAMENTO
    double bancoModalidade = 0;   // CODIGO_BANCO_MODALIDADE
    double bancoFornecedor = 0;   // CODIGO_BANCO_FORNECEDOR, the payee's bank
    std::string leiautePagfor;    // remittance layout of the paying bank
    std::string tipoChave, chavePix, pixQrCode, finalidadeDoc, tipoConta;
    std::string codigoBarra;      // CODIGO_BARRA_BOLETO
    std::string codigoBanco;      // CODIGO_BANCO, the slip's bank
    bool temVencimento = false, temPagamento = false;
    std::string agencia, digitoAgencia, conta, digitoConta;  // the payee's account
    std::string razaoFavorecido, tipoPessoaFavorecido, cnpjFavorecido;
    bool validaDocumento = false;  // the installation checks the payee's CNPJ or CPF
    double valorDocumento = 0;     // what the slip's line carries
    double totalModalidades = 0;   // every modality amount of the title not yet settled, this row's included
    double valorLiquido = 0;       // the title's net value
    std::array<double, 3> valoresTitulo{};  // its value, open value and updated value
    bool limpaInss = false;        // out: the tax reference and INSS parameter are cleared
};

// Why a row is refused: the message, whether it is a warning rather than an error, and the
// field of the modality window the person is sent back to.
struct Recusa {
    enum class Foco { Nenhum, Valor, LinhaDigitavel };
    std::string mensagem;
    bool aviso = false;
    Foco foco = Foco::Nenhum;
};

// The first rule the row breaks; nothing when it may be stored.
std::optional<Recusa> ConfereModalidade(LinhaModalidade& m);

// A value at two decimals, halves to the even cent.
double ArredondaValor(double valor);

// TIPO_CONTA as the PIX remittances want it: "1" and "2" become "01" and "02".
std::string TipoContaGravado(const std::string& tipoConta);

// The refusal of a PIX key as it is left, by key type; nothing when it passes.
std::optional<std::string> ConfereChavePix(const std::string& tipoChave, const std::string& chave);

// The key after a key is pressed in it, by key type ("01" phone, "03" CPF/CNPJ take digits
// only; a phone's first digit gets "+55" before it). Nothing when the key is dropped.
std::optional<std::string> DigitaChavePix(const std::string& tipoChave, const std::string& texto, char tecla);

}  // namespace pagar
