#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco604::GetNomeBanco() { return "BANCO INDUSTRIAL DO BRASIL"; }

std::string TgbBanco604::CalcularDigitoNossoNumero(const TgbTitulo& t) { return DigitoAgenciaCarteira(t); }

std::string TgbBanco604::GetCampoLivreCodigoBarra(const TgbTitulo& t) { return CampoLivreAgenciaCarteira(t); }

void TgbBanco604::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    AAgenciaCodigoCedente =
        Z(c.CodigoAgencia, 4) + Z(c.DigitoAgencia, 1) + "/" + Z(ced.CodigoCedente, 8) + Z(ced.DigitoCodigoCedente, 1);
    ANossoNumero = Z(c.CodigoAgencia, 4) + Z(c.DigitoAgencia, 1) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) +
                   "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco604::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("604", GetNomeBanco()); }
bool TgbBanco604::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetornoComoRemessa("604", GetNomeBanco()); }
