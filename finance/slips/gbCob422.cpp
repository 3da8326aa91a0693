#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco422::GetNomeBanco() { return "Banco Safra"; }

std::string TgbBanco422::CalcularDigitoNossoNumero(const TgbTitulo& t) { return Modulo11Zero1(Z(t.NossoNumero, 8), 9); }

std::string TgbBanco422::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return "7" + Z(c.CodigoAgencia, 5) + Z(c.NumeroConta, 8) + Z(t.Cedente.DigitoCodigoCedente, 1) +
           Z(t.NossoNumero, 8) + Z(t.DigitoNossoNumero(), 1) + "2";
}

void TgbBanco422::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente =
        Z(c.CodigoAgencia, 5) + "/" + Z(t.Cedente.CodigoCedente, 8) + "-" + Z(t.Cedente.DigitoCodigoCedente, 1);
    ANossoNumero = Z(t.NossoNumero, 8) + "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco422::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("422", GetNomeBanco()); }
bool TgbBanco422::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("422", GetNomeBanco()); }
