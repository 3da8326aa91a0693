#include "finance/payables/RegrasModalidade.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "framework/Funcoes.h"
#include "platform/core/Text.h"
#include "platform/ui/CheckDocumentos.h"

namespace pagar {

namespace {

using Foco = Recusa::Foco;

bool Vazio(const std::string& s) { return core::text::Trim(s).empty(); }
bool Digito(char c) { return c >= '0' && c <= '9'; }

Recusa Aviso(std::string texto, Foco foco = Foco::Nenhum) { return {std::move(texto), true, foco}; }
Recusa Erro(std::string texto) { return {std::move(texto), false, Foco::Nenhum}; }

// The method as a number, as the first stage compares it; -1 for codes that are no number.
int MetodoNumero(const std::string& codigo) {
    if (codigo.empty() || !std::all_of(codigo.begin(), codigo.end(), Digito)) return -1;
    return std::atoi(codigo.c_str());
}

bool Entre(int n, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), n) != lista.end(); }
bool Entre(const std::string& s, std::initializer_list<const char*> lista) {
    return std::any_of(lista.begin(), lista.end(), [&s](const char* c) { return s == c; });
}

std::optional<Recusa> ConfereDocumentoFavorecido(const LinhaModalidade& m) {
    if (!m.validaDocumento || (Vazio(m.razaoFavorecido) && Vazio(m.cnpjFavorecido))) return std::nullopt;
    if (m.tipoPessoaFavorecido == "J") {
        if (Vazio(m.cnpjFavorecido) || !ui::CNPJValido(m.cnpjFavorecido)) return Erro("CNPJ do Favorecido inválido !");
    } else if (!ui::CPFValido(m.cnpjFavorecido)) {
        return Erro("CPF do Favorecido inválido !");
    }
    return std::nullopt;
}

// The key checks of a PIX transfer; Bradesco wants the account type too.
std::optional<Recusa> ConferePix45(LinhaModalidade& m, bool bradesco) {
    if (!Vazio(m.tipoChave) && Vazio(m.chavePix)) return Aviso("O tipo de chave está marcado, necessário informar a chave pix.");
    m.tipoConta = TipoContaGravado(m.tipoConta);
    if (auto erro = ConfereChavePix(m.tipoChave, core::text::Trim(m.chavePix))) return Erro(*erro);
    const bool falta = Vazio(m.tipoChave) || Vazio(m.chavePix) || Vazio(m.finalidadeDoc) || (bradesco && Vazio(m.tipoConta));
    if (!falta) return std::nullopt;
    return Aviso(bradesco ? "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                            "modalidade 45.\r\nFavor Verificar!"
                          : "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade "
                            "45.\r\nFavor Verificar!");
}

std::optional<Recusa> ConferePix47(LinhaModalidade& m, bool bradesco) {
    m.tipoConta = TipoContaGravado(m.tipoConta);
    const bool falta = Vazio(m.pixQrCode) || Vazio(m.finalidadeDoc) || (bradesco && Vazio(m.tipoConta));
    if (!falta) return std::nullopt;
    return Aviso(bradesco ? "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
                            "47.\r\nFavor Verificar!"
                          : "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
                            "Verificar!");
}

std::optional<Recusa> ConferePix(LinhaModalidade& m, bool bradesco) {
    if (m.modalidade == "45") return ConferePix45(m, bradesco);
    if (m.modalidade == "47") return ConferePix47(m, bradesco);
    return std::nullopt;
}

// Methods a bank pays without looking at the payee's document (taxes and bills, mostly).
bool SemDocumento(int banco, int metodo, const std::string& finalidade) {
    switch (banco) {
        case 399: return finalidade == "22";
        case 1: return Entre(metodo, {11, 16, 17, 18, 21, 22, 23, 24});
        case 275: return Entre(metodo, {16, 17, 18, 22, 23, 24, 25, 26, 27});
        case 409: return Entre(metodo, {5, 6, 7});
        case 341: return Entre(metodo, {16, 17, 18, 19, 22, 25, 27, 28});
        default: return true;
    }
}

std::optional<Recusa> PrimeiraEtapa(LinhaModalidade& m) {
    const int banco = static_cast<int>(m.bancoModalidade);
    if (banco == 237) {
        if (auto r = ConferePix(m, true)) return r;
        return ConfereDocumentoFavorecido(m);
    }
    if (!SemDocumento(banco, MetodoNumero(m.modalidade), m.finalidadeDoc))
        if (auto r = ConfereDocumentoFavorecido(m)) return r;
    if (banco == 341) return ConferePix(m, false);
    return std::nullopt;
}

double DuasCasas(double v) { return std::round(v * 100) / 100; }

std::optional<Recusa> ConfereBoletoDeContas(const LinhaModalidade& m) {
    if (m.modalidade != "11") return std::nullopt;
    if (Vazio(m.codigoBarra)) return Erro("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.");
    if (!m.temVencimento) return Erro("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.");
    if (!m.temPagamento) return Erro("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.");
    return std::nullopt;
}

void BancoDoBoleto(LinhaModalidade& m) {
    if (Vazio(m.codigoBanco)) m.codigoBanco = core::text::FormatFloat("0", m.bancoModalidade);
}

std::optional<Recusa> SegundaEtapa(LinhaModalidade& m) {
    if (ArredondaValor(m.valorLiquido) < ArredondaValor(m.totalModalidades))
        return Aviso("O valor a pagar não pode ser maior que o valor do título!", Foco::Valor);
    const double documento = DuasCasas(m.valorDocumento);
    if (m.bancoFornecedor != 33 && documento > 0 &&
        std::none_of(m.valoresTitulo.begin(), m.valoresTitulo.end(), [documento](double v) { return DuasCasas(v) == documento; }))
        return Aviso("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!",
                     Foco::LinhaDigitavel);
    if (m.bancoFornecedor == 237 && m.modalidade == "31") {
        if (m.conta.find_first_of(".-") != std::string::npos)
            return Aviso("Atenção! A Conta Corrente informada(" + m.conta +
                         ") possui caracteres especiais. Verifique o cadastro de Entidades!");
        m.digitoAgencia = DigitoModulo11Sete(m.agencia);
        m.digitoConta = DigitoModulo11Sete(m.conta);
    }
    if (m.bancoModalidade == 0) return Erro("É necessário informar o Banco! ");
    const int banco = static_cast<int>(m.bancoModalidade);
    if (banco == 399 && Entre(m.modalidade, {"01", "02", "05", "07", "34", "30"}) && m.bancoFornecedor != m.bancoModalidade)
        return Aviso("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
    if (banco == 399 && Entre(m.modalidade, {"03", "31"}) && m.bancoFornecedor == m.bancoModalidade)
        return Aviso("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
    if (banco == 409 && Entre(m.modalidade, {"02", "03", "04"}) && m.bancoFornecedor != 409)
        return Aviso("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.");
    if (banco == 33 && !Entre(m.modalidade, {"11", "30", "31"})) m.codigoBarra.clear();
    if (banco == 237 && m.leiautePagfor == "CNAB 240") {
        BancoDoBoleto(m);
        if (auto r = ConfereBoletoDeContas(m)) return r;
    }
    if (banco == 756) {
        if (auto r = ConfereDocumentoFavorecido(m)) return r;
        BancoDoBoleto(m);
        if (auto r = ConfereBoletoDeContas(m)) return r;
        m.limpaInss = m.modalidade != "16";
    }
    return std::nullopt;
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

std::optional<Recusa> ConfereModalidade(LinhaModalidade& m) {
    if (auto r = PrimeiraEtapa(m)) return r;
    return SegundaEtapa(m);
}

double ArredondaValor(double valor) { return std::nearbyint(valor * 100) / 100; }

std::string TipoContaGravado(const std::string& tipoConta) {
    if (tipoConta == "1" || tipoConta == "2") return "0" + tipoConta;
    return tipoConta;
}

}  // namespace pagar
