#include "finance/payables/NomesModalidade.h"

#include <array>

namespace pagar {
namespace {

constexpr std::size_t kPrimeiroPix = static_cast<std::size_t>(Membro::TipoChavePix);

// One table per family of members, each row a tab with its names in the order of Membro;
// nullptr where the tab has no such member.
template <std::size_t N>
struct NomesAba {
    const char* aba;
    std::array<const char*, N> nomes;
};

// clang-format off
// The slip page and the account page.
constexpr NomesAba<kPrimeiroPix> kBoletoConta[] = {
    {"BB",          {"dbtCodBancoFornBB", "lblBancoForn", "dbtTipoCodBarBB", "lblTipoCodBarBB",
                     "psqTipoCodBarBB", "psqBancoBB", "dbeCodBancoForn", "psqBancoBB1"}},
    {"Santander",   {"dbtCodBancoFornSantander", "lblBancoFornSantander", "dbtTipoCodBarSantander",
                     "lblTipoCodBarSantander", "psqTipoCodBarSantander", "psqBancoSantander",
                     "dbeCodBancoFornSantander", "psqBancoSantander1"}},
    {"Banrisul",    {"edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "edtBanrisulTipoCodBarraTT",
                     "LblTipoCodigoBarraBanrisul", "btnBanrisulTipoCodigoBarra", "btnBanrisulBancoTT",
                     "edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor"}},
    {"Bradesco",    {"edBanco", "lbbanco", "dbtTipoCodBar", "lblTipoCodBar", "psqTipoCodBar", "B_Banco_Pagfor",
                     "DBEdit19", "SpeedButton2"}},
    {"DDABradesco", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "DBEdit115", "SpeedButton4"}},
    {"DOCBradesco", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "DBEdit26", "SpeedButton3"}},
    {"Bradesco240", {"dbtCodBancoFornBradesco", "lblBancoFornBradesco", "dbtTipoCodBarBradesco",
                     "lblTipoCodBarBradesco", "psqTipoCodBarbradesco", "psqBancoBradesco1",
                     "dbeCodBancoFornBradesco", "psqBancoBradesco"}},
    {"Itau",        {"dbtCodBancoFornItau", "lblBancoFornItau", "dbtTipoCodBarItau", "lblTipoCodBarItau",
                     "psqTipoCodBarItau", "psqBancoItau", "dbeCodBancoFornItau", "psqBancoItau1"}},
    {"Real",        {"dbtCodBancoFornReal", "lblBancoFornReal", "dbtTipoCodBarReal", "lblTipoCodBarReal",
                     "psqTipoCodBarReal", "psqBancoReal", "dbeCodBancoFornReal", "psqBancoReal1"}},
    {"HSBC",        {"DBEdit13", "Label21", "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC", "psqTipoCodBarHSBC",
                     "SpeedButton10", "DBEdit6", "SpeedButton8"}},
    {"Unb",         {"dbtCodBancoFornUnb", "lblBancoFornUnb", "dbtTipoCodBarUnb", "lblTipoCodBarUnb",
                     "psqTipoCodBarUnb", "psqBancoUnb", "dbeCodBancoFornUnb", "psqBancoUnb1"}},
    {"Safra",       {"edtSafraBancoFornecedorTT", "LblBancoFornSafra", "edtSafraTipoCodBarraTT",
                     "LblTipoCodigoBarraSafra", "btnSafraTipoCodigoBarra", "btnSafraBancoTT",
                     "edtSafraBancoFornecedor", "btnSafraBancoFornecedor"}},
    {"Sofisa",      {"edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "edtSofisaTipoCodBarraTT",
                     "LblTipoCodigoBarraSofisa", "btnSofisaTipoCodigoBarra", "btnSofisaBancoTT",
                     "edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor"}},
    {"Ctb",         {"dbtCodBancoFornCtb", "lblBancoFornCtb", "dbtTipoCodBarCtb", "lblTipoCodBarCtb",
                     "psqTipoCodBarCtb", "psqBancoCtb", "dbeCodBancoFornCtb", "psqBancoCtb1"}},
    {"Sicoob",      {"DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "DBEdTipoCodBarSicoob",
                     "LblTipoCodigoBarraSicoob", "SpBTipoCodigoBarraSicoob", "SpBBancoFornSicoob",
                     "DBEdit156", "SpeedButton29"}},
};

// The PIX pages, and the PIX panel of the Banrisul credit page.
constexpr NomesAba<5> kPix[] = {
    {"Itau",        {"cxTipoChave", "memoChave", "memoQRCode", nullptr, "cxDBRG_itau_pix"}},
    {"Bradesco240", {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", "DBM_pix_qrcode", "cxDBRG_tipo_do_pagamento", nullptr}},
    {"Sofisa",      {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", "edt_sofisa_pix_qrcode",
                     "ckb_sofisa_tipo_do_pagamento", nullptr}},
    {"Banrisul",    {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", nullptr, nullptr, nullptr}},
};

// The pages with names of their own.
struct PaginaPropria {
    const char* aba;
    const char* pagina;
    const char* nome;
};
constexpr PaginaPropria kPaginas[] = {
    {"BB", "tsCredito", "TabCreditoCCBB"},
    {"Itau", "tsPix", "tbPIX"},
    {"Bradesco240", "tsPix", "TabPix"},
    {"Sofisa", "tsPix", "tabSofisaPIX"},
};
// clang-format on

template <std::size_t N, std::size_t L>
const char* NaTabela(const NomesAba<N> (&tabela)[L], std::size_t membro, std::string_view aba) {
    for (const NomesAba<N>& a : tabela)
        if (aba == a.aba) return a.nomes[membro];
    return nullptr;
}

template <std::size_t N, std::size_t L>
const char* AbaNaTabela(const NomesAba<N> (&tabela)[L], std::size_t membro, std::string_view nome) {
    for (const NomesAba<N>& a : tabela)
        if (a.nomes[membro] && nome == a.nomes[membro]) return a.aba;
    return nullptr;
}

}  // namespace

std::string NomeMembro(Membro membro, std::string_view aba) {
    const auto i = static_cast<std::size_t>(membro);
    const char* n = i < kPrimeiroPix ? NaTabela(kBoletoConta, i, aba) : NaTabela(kPix, i - kPrimeiroPix, aba);
    return n ? n : "";
}

std::string AbaDoMembro(Membro membro, std::string_view nome) {
    const auto i = static_cast<std::size_t>(membro);
    const char* a = i < kPrimeiroPix ? AbaNaTabela(kBoletoConta, i, nome) : AbaNaTabela(kPix, i - kPrimeiroPix, nome);
    return a ? a : "";
}

std::string NomePaginaDaAba(std::string_view pagina, std::string_view aba) {
    for (const PaginaPropria& p : kPaginas)
        if (aba == p.aba && pagina == p.pagina) return p.nome;
    return std::string(pagina) + std::string(aba);
}

}  // namespace pagar
