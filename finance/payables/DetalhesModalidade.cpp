#include "finance/payables/DetalhesModalidade.h"

#include <cstdlib>

namespace pagar {

int LimiteChavePix(const std::string& tipoChave) {
    if (tipoChave == "01" || tipoChave == "03") return 14;
    if (tipoChave == "02") return 77;
    return 36;
}

std::string ChavePixGravada(const std::string& chave) {
    std::string out = chave;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

namespace {

bool Nulo(const std::optional<std::string>& v) { return !v || v->empty(); }
bool ContaDoCredito(const std::optional<std::string>& v) { return Nulo(v) || *v == "1" || *v == "2"; }
bool NemCNemD(const std::optional<std::string>& v) { return Nulo(v) || (*v != "C" && *v != "D"); }

// The credit page's two-item account type ("1", "2") is no type of the DOC page.
const PadraoSaida kPadroes[] = {
    {"AdrockRadioGroup2", "FINALIDADE_DOC", "1", "", false, Nulo},
    {"AdrockRadioGroup3", "TIPO_CONTA", "01", "AdrockDBRadioGroup1", false, ContaDoCredito},
    {"AdrockDBDateTimeEdit4", "CAMPO_LIVRE", "C", "AdrockRadioGroup2", true, NemCNemD},
    {"AdrockDBRadioGroup6", "FINALIDADE_DOC", "20", "", false, Nulo},
    {"edtCnpjFavorecidoHSBC", "FINALIDADE_DOC", "20", "", false, Nulo},
    {"cxDBRadioGroup10", "TIPO_DOCUMENTO", "01", "cxDBRadioGroup18", true, Nulo}};

}  // namespace

const PadraoSaida* PadraoDoGrupo(const std::string& grupo) {
    for (const PadraoSaida& p : kPadroes)
        if (grupo == p.grupo) return &p;
    return nullptr;
}

bool ContaBanrisulEditavel(bool grupoHabilitado, int itemTipoChave) {
    return !grupoHabilitado || itemTipoChave < 0 || itemTipoChave == 4;
}

std::optional<long> CodigoInssDigitado(const std::optional<std::string>& texto) {
    if (Nulo(texto)) return std::nullopt;
    char* fim = nullptr;
    const double valor = std::strtod(texto->c_str(), &fim);
    const long codigo = static_cast<long>(valor);
    if (fim == texto->c_str() || codigo == 0) return std::nullopt;
    return codigo;
}

std::optional<RegraBanco> RegraBancoFornecedor(const std::string& sufixo) {
    static const std::pair<const char*, RegraBanco> kRegras[] = {
        {"Bradesco", RegraBanco::Nome},         {"DDABradesco", RegraBanco::Nome},
        {"HSBC", RegraBanco::NomeSeCodigo},
        {"BB", RegraBanco::NomeCompensacao},    {"Real", RegraBanco::NomeOuLimpa},
        {"Unb", RegraBanco::NomeOuLimpa},       {"Ctb", RegraBanco::NomeOuLimpa},
        {"Itau", RegraBanco::NomeOuLimpa},      {"Santander", RegraBanco::NomeOuLimpa},
        {"Bradesco240", RegraBanco::NomeComAviso}, {"Sicoob", RegraBanco::Exige},
        {"Banrisul", RegraBanco::Exige},        {"Safra", RegraBanco::Exige},
        {"Sofisa", RegraBanco::Exige}};
    for (const auto& [s, r] : kRegras)
        if (sufixo == s) return r;
    return std::nullopt;
}

SaidaBanco SaidaBancoFornecedor(RegraBanco regra, std::optional<double> codigo, const std::string& nome) {
    using C = SaidaBanco::Credito;
    SaidaBanco out;
    const bool vazio = !codigo.has_value();
    switch (regra) {
        case RegraBanco::Nome: out.credito = C::Nome; break;
        case RegraBanco::NomeSeCodigo: out.credito = vazio || *codigo == 0 ? C::Mantem : C::Nome; break;
        case RegraBanco::NomeOuLimpa: out.credito = vazio ? C::Limpa : C::Nome; break;
        case RegraBanco::NomeCompensacao:
            out.credito = vazio ? C::Mantem : C::Nome;
            out.limpaCompensacao = !vazio && *codigo == 1;
            break;
        case RegraBanco::NomeComAviso:
            out.credito = vazio ? C::Limpa : C::Nome;
            if (!vazio && nome.empty()) out.mensagem = "Banco não encontrado. Verifique!";
            break;
        case RegraBanco::Exige:
            if (vazio) break;
            out.credito = nome.empty() ? C::Limpa : C::Nome;
            if (nome.empty()) {
                out.mensagem = "Banco do Fornecedor não Localizado! Por favor, verifique!";
                out.aborta = true;
            }
            break;
    }
    return out;
}

bool FavorecidoPessoaFisica(const std::string& sufixo) {
    for (const char* s : {"Bradesco", "HSBC", "Banrisul", "Safra", "Sofisa"})
        if (sufixo == s) return true;
    return false;
}

}  // namespace pagar
