#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco237::GetNomeBanco() { return "BRADESCO S.A."; }

std::string TgbBanco237::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    std::string base;
    if (c.BancoCorrespondente == "320")
        base = Z(t.Carteira, 2) + Z(c.CodigoAgenciaCorrespondente, 2) + Z(t.NossoNumero, 9);
    else if (c.BancoCorrespondente == "422")
        base = Z(t.Carteira, 2) + AnoCorrente2() + Z(t.NossoNumero, 8) + Modulo11Zero1(Z(t.NossoNumero, 8), 9);
    else
        base = Z(t.Carteira, 2) + Z(t.NossoNumero, 11);
    return DigitoRestoBase7(base);
}

std::string TgbBanco237::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    if (c.BancoCorrespondente == "229" || c.BancoCorrespondente == "707")
        return Z(c.CodigoAgencia, 4) + Z(t.Carteira, 2) + Z(t.NossoNumero, 11) + Z(t.Cedente.CodigoCedente, 7) + "0";
    if (c.BancoCorrespondente == "422")
        return Z(c.CodigoAgencia, 4) + Z(t.Carteira, 2) + AnoCorrente2() + Z(t.NossoNumero, 8) +
               Modulo11Zero1(Z(t.NossoNumero, 8), 9) + Z(c.NumeroConta, 7) + "0";
    return CampoLivreCarteiraConta(t);
}

void TgbBanco237::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                            Z(ced.CodigoCedente, LarguraCedente(ced.CodigoCedente)) + "-" + ced.DigitoCodigoCedente;
    if (Aparado(c.BancoCorrespondente).empty() && c.NossoNumeroRegraPadrao == 1) {
        ANossoNumero = Z(t.Carteira, 3) + "/" + Z(Inicio(t.NossoNumero, 4), 4) + "/" + Z(t.NossoNumero, 7) + "-" +
                       t.DigitoNossoNumero();
        ACarteira = Z(t.Carteira, 3);
        AUsoBanco = UsoBancoSeDefinido(c.UsoBanco, 7, AUsoBanco);
    } else if (c.BancoCorrespondente == "422") {
        ANossoNumero = Z(t.Carteira, 2) + "/" + AnoCorrente2() + Z(t.NossoNumero, 8) + Modulo11Zero1(t.NossoNumero, 9) +
                       "-" + t.DigitoNossoNumero();
        ACarteira = Z(t.Carteira, 2);
        AUsoBanco = Aparado(c.UsoBanco).empty() ? "CIP130" : Aparado(c.UsoBanco);
    } else {
        ANossoNumero = Z(t.Carteira, 2) + "/" + Z(t.NossoNumero, 11) + "-" + t.DigitoNossoNumero();
        ACarteira = Z(t.Carteira, 2);
        AUsoBanco = c.UsoBanco;
    }
    AEspecieDocumento = "DM";
}

// This bank's collection files are not produced here; the collection saves nothing.
bool TgbBanco237::GerarRemessa(TgbCobranca&, core::StringList&) { return false; }
bool TgbBanco237::LerRetorno(TgbCobranca&, const core::StringList&) { return false; }
