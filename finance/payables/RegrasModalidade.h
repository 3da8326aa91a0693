#pragma once
// The rules a payment-modality row of a payable title must pass before it is stored, and how a
// PIX key is typed, apart from the windows that show them.
#include <optional>
#include <string>

namespace pagar {

// What the check reads of the row and of its title.
struct LinhaModalidade {
    std::string modalidade;       // MODALIDADE_PAGAMENTO
    double bancoModalidade = 0;   // CODIGO_BANCO_MODALIDADE
    double bancoFornecedor = 0;   // CODIGO_BANCO_FORNECEDOR, the payee's bank
    std::string leiautePagfor;    // remittance layout of that bank
    std::string tipoChave, chavePix, pixQrCode, finalidadeDoc;
    std::string codigoBarra;
    bool temVencimento = false, temPagamento = false;
    double totalModalidades = 0;  // every modality amount of the title, this row's included
    double valorTitulo = 0;
};

// The first rule the row breaks, as its message; nothing when it may be stored.
std::optional<std::string> ConfereModalidade(const LinhaModalidade& m);

// TIPO_CONTA as the remittances want it: "1" and "2" become "01" and "02".
std::string TipoContaGravado(const std::string& tipoConta);

// The refusal of a PIX key as it is left, by key type; nothing when it passes.
std::optional<std::string> ConfereChavePix(const std::string& tipoChave, const std::string& chave);

// The key after a key is pressed in it, by key type ("01" phone, "03" CPF/CNPJ take digits
// only; a phone's first digit gets "+55" before it). Nothing when the key is dropped.
std::optional<std::string> DigitaChavePix(const std::string& tipoChave, const std::string& texto, char tecla);

}  // namespace pagar
