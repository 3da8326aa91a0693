#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco246::GetNomeBanco() { return "ABC do Brasil"; }

std::string TgbBanco246::CalcularDigitoNossoNumero(const TgbTitulo& t) { return DigitoAgenciaCarteira(t); }

std::string TgbBanco246::GetCampoLivreCodigoBarra(const TgbTitulo& t) { return CampoLivreAgenciaCarteira(t); }

void TgbBanco246::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 5) + "/" + Z(ced.CodigoCedente, 8) + ced.DigitoCodigoCedente;
    ANossoNumero = Z(c.CodigoAgencia, 4) + Z(c.DigitoAgencia, 1) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) +
                   "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco246::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("246", GetNomeBanco()); }
bool TgbBanco246::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("246", GetNomeBanco()); }
