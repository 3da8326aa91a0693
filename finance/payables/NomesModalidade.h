#pragma once
// The names of the controls each bank tab of the modality window repeats. The tabs grew apart
// over the years, so a member's name cannot be derived from the tab; it is looked up here.
#include <string>
#include <string_view>

namespace pagar {

enum class Membro {
    BancoBoleto,              // the slip page's bank field
    RotuloBancoBoleto,        // the caption label of that bank
    TipoCodBar,               // the slip page's barcode-type field
    RotuloTipoCodBar,         // the caption label of that type
    PesquisaTipoCodBar,       // the type lookup button
    PesquisaBancoBoleto,      // the slip bank's lookup button
    BancoFornecedor,          // the account page's bank field
    PesquisaBancoFornecedor,  // its lookup button
    TipoChavePix,             // the PIX page's key-type group
    ChavePix,                 // the key memo
    PixQrCode,                // the QR-code memo
    TipoPagamentoPix,         // the payment-type group
    TipoServicoPix,           // the service-type group
};

// The member's name on the tab (the tab's key, as "BB" or "Bradesco240"); empty when the tab has
// no such member.
std::string NomeMembro(Membro membro, std::string_view aba);

// The tab whose member is named nome; empty when no tab's is.
std::string AbaDoMembro(Membro membro, std::string_view nome);

// The name of the tab's page of the family (as "tsCredito"): its own name where it has one,
// else the family's name followed by the tab's key.
std::string NomePaginaDaAba(std::string_view pagina, std::string_view aba);

}  // namespace pagar
