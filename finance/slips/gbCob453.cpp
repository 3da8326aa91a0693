#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco453::GetNomeBanco() { return "BANCO RURAL"; }

std::string TgbBanco453::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    int r = std::stoi(Modulo10Pesos1973(Z(c.CodigoAgencia, 4) + Z(c.TipoContrato, 2) + Z(c.NumeroContrato, 7) +
                                        Z(c.DigitoContrato, 1) + Z(t.NossoNumero, 7)));
    return std::to_string(r == 0 ? 0 : 10 - r);
}

std::string TgbBanco453::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return "0" + Z(c.CodigoAgencia, 3) + Z(c.TipoContrato, 2) + Z(c.NumeroContrato, 7) + Z(c.DigitoContrato, 1) +
           Z(t.NossoNumero, 7) + Z(t.DigitoNossoNumero(), 1) + "000";
}

void TgbBanco453::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente =
        Z(c.CodigoAgencia, 4) + " " + Z(c.TipoConta, 2) + "." + Z(c.NumeroConta, 7) + "-" + c.DigitoConta;
    ANossoNumero = Z(t.NossoNumero, 7) + "-" + t.DigitoNossoNumero();
    ACarteira = "CV";
    AEspecieDocumento = "DM";
    AUsoBanco = Z(c.UsoBanco, 10);
}

bool TgbBanco453::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("453", GetNomeBanco()); }
bool TgbBanco453::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("453", GetNomeBanco()); }
