#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

namespace {
int PrimeiroDigitoASBACE(const std::string& chave) {
    int soma = 0, peso = 2;
    for (size_t k = chave.size(); k-- > 0;) {
        int p = (chave[k] - '0') * peso;
        soma += p > 9 ? p - 9 : p;
        peso = peso == 2 ? 1 : 2;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}
}  // namespace

std::string TgbBanco021::CalcularDigitosASBACE(const std::string& chave) {
    Modulo10(chave);  // a non-digit fails here with the conversion error
    int d1 = PrimeiroDigitoASBACE(chave);
    for (;;) {
        int r = std::stoi(Modulo11(chave + std::to_string(d1), 7, true));
        if (r == 1) {
            d1 = (d1 + 1) % 10;
            continue;
        }
        return std::to_string(d1) + std::to_string(r > 1 ? 11 - r : 0);
    }
}

std::string TgbBanco021::GetNomeBanco() { return "BANESTES"; }

std::string TgbBanco021::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    std::string nn = Z(t.NossoNumero, 8);
    std::string d1 = Modulo11(nn, 9);
    return d1 + Modulo11(nn + d1, 10);
}

std::string TgbBanco021::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    std::string chave = Z(t.NossoNumero, 8) + Z(Inicio(c.NumeroConta, 11) + c.DigitoConta, 11) + "4" + "021";
    return chave + CalcularDigitosASBACE(chave);
}

void TgbBanco021::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente =
        Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 11) + "-" + t.Cedente.DigitoCodigoCedente;
    ANossoNumero = Z(t.NossoNumero, 8) + "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco021::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("021", GetNomeBanco()); }
bool TgbBanco021::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("021", GetNomeBanco()); }
