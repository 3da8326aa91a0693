#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

namespace {
std::string DigitoCedente(const TgbTitulo& t) {
    return Modulo10(Z(t.NossoNumero, 13) + Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 7));
}
}  // namespace

std::string TgbBanco347::GetNomeBanco() { return "SUDAMERIS"; }

std::string TgbBanco347::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    return Modulo11(Z(t.Carteira, 2) + Z(t.NossoNumero, 6), 9);
}

std::string TgbBanco347::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    return Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 7) + DigitoCedente(t) +
           Z(t.NossoNumero, 13);
}

void TgbBanco347::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "." + Z(t.Cedente.CodigoCedente, 7) + "." + DigitoCedente(t);
    ANossoNumero = Z(t.NossoNumero, 13);
    ACarteira = L(t.Carteira, 2);
    switch (t.EspecieDocumento) {
        case edDuplicataMercantil:
        case edDuplicataMercantialIndicacao: AEspecieDocumento = "01"; break;
        case edDuplicataServico:
        case edDuplicataServicoIndicacao: AEspecieDocumento = "08"; break;
        case edNotaSeguro: AEspecieDocumento = "03"; break;
        case edRecibo: AEspecieDocumento = "05"; break;
        default: AEspecieDocumento = ""; break;
    }
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco347::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("347", GetNomeBanco()); }
bool TgbBanco347::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetornoComoRemessa("347", GetNomeBanco()); }
