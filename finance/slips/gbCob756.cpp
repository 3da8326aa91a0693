#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

namespace {
// Weights 3, 1, 9, 7 from the left; 11 - r, or 0 for a remainder of 0 or 1.
std::string CalcularModulo11Pesos3197(const std::string& digitos) {
    static const int kPesos[] = {3, 1, 9, 7};
    int soma = 0;
    Modulo10(digitos);  // a non-digit fails here with the conversion error
    for (size_t k = 0; k < digitos.size(); ++k) soma += (digitos[k] - '0') * kPesos[k % 4];
    int r = soma % 11;
    return std::to_string(r > 1 ? 11 - r : 0);
}
}  // namespace

std::string TgbBanco756::GetNomeBanco() { return "SICOOB"; }

std::string TgbBanco756::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    return CalcularModulo11Pesos3197(Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 9) +
                                     Z(t.Cedente.DigitoCodigoCedente, 1) + Z(t.NossoNumero, 7));
}

std::string TgbBanco756::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    return Z(t.Carteira, 1) + Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Carteira, 2) +
           Z(RemoverZerosEsquerda(t.Cedente.CodigoCedente), 6) + Z(t.Cedente.DigitoCodigoCedente, 1) +
           Z(t.NossoNumero, 7) + Z(t.DigitoNossoNumero(), 1) + FormatarTexto(t.Parcela, 3, true, '0');
}

void TgbBanco756::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(RemoverZerosEsquerda(t.Cedente.CodigoCedente), 6) +
                            t.Cedente.DigitoCodigoCedente;
    ANossoNumero = Z(t.NossoNumero, 7);
    if (c.ImprimirDigitoBoleto == 1) ANossoNumero += "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 1);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

// This bank's collection files are not produced here; the collection saves nothing.
bool TgbBanco756::GerarRemessa(TgbCobranca&, core::StringList&) { return false; }
bool TgbBanco756::LerRetorno(TgbCobranca&, const core::StringList&) { return false; }
