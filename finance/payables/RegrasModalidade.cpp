#include "finance/payables/RegrasModalidade.h"

#include "platform/core/Text.h"

namespace pagar {

namespace {

bool Vazio(const std::string& s) { return core::text::Trim(s).empty(); }
bool Digito(char c) { return c >= '0' && c <= '9'; }

// Bills and taxes with barcode are checked here only on the tabs that send their dates.
bool TabComDatasDeBoleto(const LinhaModalidade& m) {
    return m.bancoModalidade == 756 || (m.bancoModalidade == 237 && m.leiautePagfor == "CNAB 240");
}

}  // namespace

std::optional<std::string> ConfereChavePix(const std::string& tipoChave, const std::string& chave) {
    if (Vazio(chave)) return std::nullopt;
    if (tipoChave == "02" && chave.find('@') == std::string::npos)
        return "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
    if (tipoChave == "03" && chave.size() != 11 && chave.size() != 14)
        return "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
    return std::nullopt;
}

std::optional<std::string> DigitaChavePix(const std::string& tipoChave, const std::string& texto, char tecla) {
    if (tipoChave != "01" && tipoChave != "03") return texto + tecla;
    if (!Digito(tecla) && tecla != '\b') return std::nullopt;
    if (tecla == '\b') return texto.empty() ? texto : texto.substr(0, texto.size() - 1);
    if (tipoChave == "01" && texto.size() == 1 && Digito(texto[0])) return "+55" + texto + tecla;
    return texto + tecla;
}

std::optional<std::string> ConfereModalidade(const LinhaModalidade& m) {
    if (m.modalidade == "45") {
        if (!Vazio(m.tipoChave) && Vazio(m.chavePix)) return "O tipo de chave está marcado, necessário informar a chave pix.";
        if (auto erro = ConfereChavePix(m.tipoChave, m.chavePix)) return erro;
        if (Vazio(m.tipoChave) || Vazio(m.chavePix) || Vazio(m.finalidadeDoc))
            return "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\n"
                   "Favor Verificar!";
    }
    if (m.modalidade == "47" && (Vazio(m.pixQrCode) || Vazio(m.finalidadeDoc)))
        return "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!";
    if (m.modalidade == "11" && TabComDatasDeBoleto(m)) {
        if (Vazio(m.codigoBarra)) return "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.";
        if (!m.temVencimento) return "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.";
        if (!m.temPagamento) return "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.";
    }
    // Cents apart is the same amount.
    if (m.totalModalidades - m.valorTitulo > 0.005) return "O valor a pagar não pode ser maior que o valor do título!";
    if (m.bancoModalidade == 0) return "É necessário informar o Banco! ";
    // Some methods move money only inside the paying bank, others only out of it.
    auto entre = [&m](std::initializer_list<const char*> codigos) {
        for (const char* c : codigos)
            if (m.modalidade == c) return true;
        return false;
    };
    if (m.bancoModalidade == 399 && entre({"01", "02", "05", "07", "34", "30"}) && m.bancoFornecedor != 399)
        return "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco";
    if (m.bancoModalidade == 399 && entre({"03", "31"}) && m.bancoFornecedor == 399)
        return "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes";
    if (m.bancoModalidade == 409 && entre({"02", "03", "04"}) && m.bancoFornecedor != 409)
        return "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.";
    return std::nullopt;
}

std::string TipoContaGravado(const std::string& tipoConta) {
    if (tipoConta == "1" || tipoConta == "2") return "0" + tipoConta;
    return tipoConta;
}

}  // namespace pagar
