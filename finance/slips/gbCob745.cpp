#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco745::GetNomeBanco() { return "CITIBANK"; }

std::string TgbBanco745::CalcularDigitoNossoNumero(const TgbTitulo& t) { return Modulo11(Z(t.NossoNumero, 11), 9); }

std::string TgbBanco745::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    return "3" + Z(t.Carteira, 3) + Z(Aparado(t.Cedente.CodigoConvenio), 9) + Z(t.NossoNumero, 11) +
           t.DigitoNossoNumero();
}

void TgbBanco745::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string&, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(Aparado(t.Cedente.CodigoConvenio), 9);
    ANossoNumero = Z(t.NossoNumero, 10) + "-" + t.DigitoNossoNumero();
    if (t.EspecieDocumento == edDuplicataMercantil)
        AEspecieDocumento = "DM";
    else if (t.EspecieDocumento == edDuplicataMercantialIndicacao)
        AEspecieDocumento = "DMI";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco745::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("745", GetNomeBanco()); }
bool TgbBanco745::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("745", GetNomeBanco()); }
