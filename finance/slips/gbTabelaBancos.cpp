// The banks whose slip rules differ only in data: code, name, check digit of the own number,
// free field of the barcode, the slip's printed fields and what becomes of their collection
// files. One row each, over one rule class.
#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"
#include "platform/core/Text.h"

using namespace gbRegras;

namespace {

void Formata707(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    b.AgenciaCodigoCedente =
        Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(ced.CodigoCedente, 7) + "-" + ced.DigitoCodigoCedente;
    b.NossoNumero = Z(c.CodigoAgencia, 4) + c.DigitoAgencia + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) +
                    "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 3);
    b.EspecieDocumento = "DM";
    b.UsoBanco = c.UsoBanco;
}

std::string Digito004(const TgbTitulo& t) { return Modulo11(Z(t.NossoNumero, 7), 9); }

std::string CampoLivre004(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7) + Z(c.DigitoConta, 1) + Z(t.NossoNumero, 7) +
           Z(t.DigitoNossoNumero(), 1) + Z(t.Carteira, 2) + "000";
}

void Formata004(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 7) + "-" +
                             t.Cedente.DigitoCodigoCedente;
    b.NossoNumero = Z(t.NossoNumero, 7) + "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 2);
    b.EspecieDocumento = "DM";
    b.UsoBanco = Aparado(c.UsoBanco);
}

std::string DigitoNossoAgenciaConta(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return Modulo10(Z(t.NossoNumero, 15) + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7));
}

std::string CampoLivre275(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7) + Z(c.DigitoConta, 1) + Z(t.NossoNumero, 13);
}

void Formata275(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(c.NumeroConta, 7) + "-" + c.DigitoConta;
    b.NossoNumero = Z(t.NossoNumero, 15) + "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 1);
    b.EspecieDocumento = "";
    b.UsoBanco = Aparado(c.UsoBanco);
}

std::string CampoLivre356(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    std::string nn = Z(t.NossoNumero, 13);
    return Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7) + Modulo10(nn + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7)) +
           nn;
}

void Formata356(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(c.NumeroConta, 7) + "-" +
                             Modulo10(Z(t.NossoNumero, 7) + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7));
    b.NossoNumero = Z(t.NossoNumero, 7);
    b.Carteira = Z(t.Carteira, 2);
    b.EspecieDocumento = "DM";
    b.UsoBanco = Aparado(c.UsoBanco);
}

std::string Digito453(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    int r = std::stoi(Modulo10Pesos1973(Z(c.CodigoAgencia, 4) + Z(c.TipoContrato, 2) + Z(c.NumeroContrato, 7) +
                                        Z(c.DigitoContrato, 1) + Z(t.NossoNumero, 7)));
    return std::to_string(r == 0 ? 0 : 10 - r);
}

std::string CampoLivre453(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return "0" + Z(c.CodigoAgencia, 3) + Z(c.TipoContrato, 2) + Z(c.NumeroContrato, 7) + Z(c.DigitoContrato, 1) +
           Z(t.NossoNumero, 7) + Z(t.DigitoNossoNumero(), 1) + "000";
}

void Formata453(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente =
        Z(c.CodigoAgencia, 4) + " " + Z(c.TipoConta, 2) + "." + Z(c.NumeroConta, 7) + "-" + c.DigitoConta;
    b.NossoNumero = Z(t.NossoNumero, 7) + "-" + t.DigitoNossoNumero();
    b.Carteira = "CV";
    b.EspecieDocumento = "DM";
    b.UsoBanco = Z(c.UsoBanco, 10);
}

std::string Digito422(const TgbTitulo& t) { return Modulo11Zero1(Z(t.NossoNumero, 8), 9); }

std::string CampoLivre422(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return "7" + Z(c.CodigoAgencia, 5) + Z(c.NumeroConta, 8) + Z(t.Cedente.DigitoCodigoCedente, 1) +
           Z(t.NossoNumero, 8) + Z(t.DigitoNossoNumero(), 1) + "2";
}

void Formata422(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente =
        Z(c.CodigoAgencia, 5) + "/" + Z(t.Cedente.CodigoCedente, 8) + "-" + Z(t.Cedente.DigitoCodigoCedente, 1);
    b.NossoNumero = Z(t.NossoNumero, 8) + "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 2);
    b.EspecieDocumento = "DM";
    b.UsoBanco = Aparado(c.UsoBanco);
}

std::string Digito479(const TgbTitulo& t) { return Modulo11(Z(t.NossoNumero, 8), 9); }

std::string CampoLivre479(const TgbTitulo& t) {
    return Z(t.Cedente.CodigoCedente, 9) + Z(t.NossoNumero, 14) + Digito479(t) + "8";
}

void Formata479(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente = c.CodigoAgencia + "/" + t.Cedente.CodigoCedente;
    b.NossoNumero = B(t.NossoNumero, 14) + "-" + Digito479(t);
    b.Carteira = L(t.Carteira, 3);
    b.EspecieDocumento = "DM";
    b.UsoBanco = Aparado(c.UsoBanco);
}

std::string Digito653(const TgbTitulo& t) { return Modulo10(Z(t.NossoNumero, 8)); }

std::string CampoLivre653(const TgbTitulo& t) {
    return "30000" + Z(t.NossoNumero, 8) + Z(t.Cedente.CodigoEmpresaBanco, 8) + "0000";
}

void Formata653(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente =
        Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 9) + "-" + t.Cedente.DigitoCodigoCedente;
    b.NossoNumero = Z(t.NossoNumero, 8);
    b.Carteira = Z(t.Carteira, 3);
    b.EspecieDocumento = "DM";
    b.UsoBanco = Aparado(c.UsoBanco);
}

std::string Digito745(const TgbTitulo& t) { return Modulo11(Z(t.NossoNumero, 11), 9); }

std::string CampoLivre745(const TgbTitulo& t) {
    return "3" + Z(t.Carteira, 3) + Z(Aparado(t.Cedente.CodigoConvenio), 9) + Z(t.NossoNumero, 11) +
           t.DigitoNossoNumero();
}

void Formata745(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(Aparado(t.Cedente.CodigoConvenio), 9);
    b.NossoNumero = Z(t.NossoNumero, 10) + "-" + t.DigitoNossoNumero();
    if (t.EspecieDocumento == edDuplicataMercantil)
        b.EspecieDocumento = "DM";
    else if (t.EspecieDocumento == edDuplicataMercantialIndicacao)
        b.EspecieDocumento = "DMI";
    b.UsoBanco = Aparado(c.UsoBanco);
}

void FormataAgencia5Carteira(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 5) + "/" + Z(ced.CodigoCedente, 8) + ced.DigitoCodigoCedente;
    b.NossoNumero = Z(c.CodigoAgencia, 4) + Z(c.DigitoAgencia, 1) + "/" + Z(t.Carteira, 3) + "/" +
                    Z(t.NossoNumero, 10) + "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 3);
    b.EspecieDocumento = "DM";
    b.UsoBanco = Aparado(c.UsoBanco);
}

void Formata643(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(ced.CodigoCedente, 7);
    b.NossoNumero = Z(c.CodigoAgencia, 4) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 3);
    b.EspecieDocumento = "DM";
    b.UsoBanco = c.UsoBanco;
}

void Formata224(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(ced.CodigoCedente, 9) + ced.DigitoCodigoCedente;
    b.NossoNumero =
        Z(c.CodigoAgencia, 4) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) + "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 3);
    b.EspecieDocumento = "DM";
    b.UsoBanco = c.UsoBanco;
}

void Formata604(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    b.AgenciaCodigoCedente =
        Z(c.CodigoAgencia, 4) + Z(c.DigitoAgencia, 1) + "/" + Z(ced.CodigoCedente, 8) + Z(ced.DigitoCodigoCedente, 1);
    b.NossoNumero = Z(c.CodigoAgencia, 4) + Z(c.DigitoAgencia, 1) + "/" + Z(t.Carteira, 3) + "/" +
                    Z(t.NossoNumero, 10) + "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 3);
    b.EspecieDocumento = "DM";
    b.UsoBanco = Aparado(c.UsoBanco);
}

std::string DigitoCarteiraBase7(const TgbTitulo& t) {
    return DigitoRestoBase7(Z(t.Carteira, 2) + Z(t.NossoNumero, 11));
}

void Formata329(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(ced.CodigoCedente, LarguraCedente(ced.CodigoCedente)) +
                             "-" + ced.DigitoCodigoCedente;
    b.NossoNumero = Z(Inicio(t.NossoNumero, 11), 11) + "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 3);
    b.EspecieDocumento = "DM";
    b.UsoBanco = UsoBancoSeDefinido(c.UsoBanco, 7, b.UsoBanco);
}

void Formata457(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                             Z(ced.CodigoCedente, LarguraCedente(ced.CodigoCedente)) + "-" + ced.DigitoCodigoCedente;
    b.NossoNumero = Z(t.Carteira, 2) + "/" + Z(t.NossoNumero, 11) + "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 2);
    b.EspecieDocumento = "DM";
    b.UsoBanco = c.UsoBanco;
}

// 001: a seven-character agreement code means the 17-digit own number.
bool Convenio7(const TgbTitulo& t) { return core::text::Length(t.Cedente.CodigoConvenio) == 7; }
std::string Nosso001(const TgbTitulo& t) { return Z(t.NossoNumero, Convenio7(t) ? 17 : 11); }

std::string Digito001(const TgbTitulo& t) { return Modulo11(Nosso001(t), 9); }

std::string CampoLivre001(const TgbTitulo& t) {
    if (Convenio7(t)) return "000000" + Z(t.NossoNumero, 17) + Z(t.Carteira, 2);
    return Z(t.NossoNumero, 11) + Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 8) +
           Z(t.Carteira, 2);
}

void Formata001(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 8) + "-" +
                             t.Cedente.DigitoCodigoCedente;
    b.NossoNumero = Nosso001(t);
    if (c.ImprimirDigitoBoleto == 1) b.NossoNumero += "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 2);
    b.EspecieDocumento = "DM";
    b.UsoBanco = Aparado(c.UsoBanco);
}

// 033: own numbers longer than seven characters take the twelve-digit forms.
bool Longo(const std::string& s) { return core::text::Length(s) > 7; }
std::string Nosso033(const TgbTitulo& t) { return Longo(t.NossoNumero) ? Z(t.NossoNumero, 12) : Z(t.NossoNumero, 7); }

std::string Digito033(const TgbTitulo& t) { return Modulo11(Nosso033(t), 9); }

std::string CampoLivre033(const TgbTitulo& t) {
    std::string n = Longo(t.NossoNumero) ? Z(t.NossoNumero, 12) : "00000" + Z(t.NossoNumero, 7);
    return "9" + Z(t.Cedente.CodigoCedente, 7) + n + t.DigitoNossoNumero() + "0" + Z(t.Carteira, 3);
}

void Formata033(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const std::string& ced = t.Cedente.CodigoCedente;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + (Longo(ced) ? Z(ced, 9) : Z(ced, 7));
    b.NossoNumero = Nosso033(t) + "-" + t.DigitoNossoNumero();
    b.Carteira = Z(t.Carteira, 3);
    b.EspecieDocumento = "DM";
    b.UsoBanco = Aparado(c.UsoBanco);
}

std::string DigitoCedente347(const TgbTitulo& t) {
    return Modulo10(Z(t.NossoNumero, 13) + Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 7));
}

std::string Digito347(const TgbTitulo& t) { return Modulo11(Z(t.Carteira, 2) + Z(t.NossoNumero, 6), 9); }

std::string CampoLivre347(const TgbTitulo& t) {
    return Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 7) + DigitoCedente347(t) +
           Z(t.NossoNumero, 13);
}

void Formata347(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "." + Z(t.Cedente.CodigoCedente, 7) + "." + DigitoCedente347(t);
    b.NossoNumero = Z(t.NossoNumero, 13);
    b.Carteira = L(t.Carteira, 2);
    switch (t.EspecieDocumento) {
        case edDuplicataMercantil:
        case edDuplicataMercantialIndicacao: b.EspecieDocumento = "01"; break;
        case edDuplicataServico:
        case edDuplicataServicoIndicacao: b.EspecieDocumento = "08"; break;
        case edNotaSeguro: b.EspecieDocumento = "03"; break;
        case edRecibo: b.EspecieDocumento = "05"; break;
        default: b.EspecieDocumento = ""; break;
    }
    b.UsoBanco = Aparado(c.UsoBanco);
}

// 409: the "super" digit closes the own number.
std::string DigitoSuper409(const TgbTitulo& t, const std::string& dv) {
    return Modulo11("1" + Z(t.NossoNumero, 10) + dv, 9);
}

std::string Digito409(const TgbTitulo& t) { return Modulo11(Z(t.NossoNumero, 10), 9); }

std::string CampoLivre409(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    std::string dv = t.DigitoNossoNumero();
    return "04" + core::text::FormatDateTime("yymmdd", t.DataVencimento) + Z(c.CodigoAgencia, 4) +
           Z(c.DigitoAgencia, 1) + Z(t.NossoNumero, 10) + dv + DigitoSuper409(t, dv);
}

void Formata409(const TgbTitulo& t, TCamposBoleto& b) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    b.AgenciaCodigoCedente = B(c.CodigoAgencia, 4) + "-" + Z(c.DigitoAgencia, 1) + "/" + Z(t.Cedente.CodigoCedente, 6) +
                             "-" + Z(t.Cedente.DigitoCodigoCedente, 1);
    std::string dv = t.DigitoNossoNumero();
    b.NossoNumero = "1/" + Z(t.NossoNumero, 10) + dv + "/" + DigitoSuper409(t, dv);
    b.Carteira = L(t.Carteira, 3);
    b.EspecieDocumento = "DM";
    b.UsoBanco = Aparado(c.UsoBanco);
}

}  // namespace

const std::vector<TLinhaBanco>& TabelaBancos() {
    static const std::vector<TLinhaBanco> tabela = {
        {"707", "DAYCOVAL", DigitoAgenciaCarteira, CampoLivreAgenciaCarteira, Formata707, TArquivosBanco::Nenhum, ""},
        {"001", "Banco do Brasil SA", Digito001, CampoLivre001, Formata001, TArquivosBanco::Recusa, "001"},
        {"033", "Santander", Digito033, CampoLivre033, Formata033, TArquivosBanco::Recusa, "033"},
        {"347", "SUDAMERIS", Digito347, CampoLivre347, Formata347, TArquivosBanco::RecusaRetornoComoRemessa, "347"},
        {"409", "UNIBANCO", Digito409, CampoLivre409, Formata409, TArquivosBanco::Recusa, "409"},
        {"004", "BANCO DO NORDESTE", Digito004, CampoLivre004, Formata004, TArquivosBanco::Recusa, "004"},
        // 275 is of the Real group: its refusals name 356.
        {"275", "Banco Real S.A.", DigitoNossoAgenciaConta, CampoLivre275, Formata275, TArquivosBanco::Recusa,
         "356"},
        {"356", "Banco Real ABN AMRO", DigitoNossoAgenciaConta, CampoLivre356, Formata356, TArquivosBanco::Recusa,
         "356"},
        {"453", "BANCO RURAL", Digito453, CampoLivre453, Formata453, TArquivosBanco::Recusa, "453"},
        {"422", "Banco Safra", Digito422, CampoLivre422, Formata422, TArquivosBanco::Recusa, "422"},
        {"479", "Bank Boston", Digito479, CampoLivre479, Formata479, TArquivosBanco::Recusa, "479"},
        {"653", "Banco Indusval S. A. - Voiter", Digito653, CampoLivre653, Formata653, TArquivosBanco::Itau400, "653"},
        {"745", "CITIBANK", Digito745, CampoLivre745, Formata745, TArquivosBanco::Recusa, "745"},
        {"246", "ABC do Brasil", DigitoAgenciaCarteira, CampoLivreAgenciaCarteira, FormataAgencia5Carteira,
         TArquivosBanco::Recusa, "246"},
        {"212", " Banco Original S/A", DigitoAgenciaCarteira, CampoLivreAgenciaCarteira, FormataAgencia5Carteira,
         TArquivosBanco::Recusa, "212"},
        {"643", "Banco Pine S/A", DigitoAgenciaCarteira, CampoLivreAgenciaCarteira, Formata643, TArquivosBanco::Recusa,
         "643"},
        {"224", "BANCO FIBRA", DigitoAgenciaCarteira, CampoLivreAgenciaCarteira, Formata224, TArquivosBanco::Nenhum,
         ""},
        {"604", "BANCO INDUSTRIAL DO BRASIL", DigitoAgenciaCarteira, CampoLivreAgenciaCarteira, Formata604,
         TArquivosBanco::RecusaRetornoComoRemessa, "604"},
        {"329", "QI SCD", DigitoCarteiraBase7, CampoLivreCarteiraConta, Formata329, TArquivosBanco::Nenhum, ""},
        {"457", "UY3", DigitoCarteiraBase7, CampoLivreCarteiraConta, Formata457, TArquivosBanco::Nenhum, ""},
    };
    return tabela;
}

const TLinhaBanco* LinhaBanco(const std::string& codigo) {
    for (const auto& l : TabelaBancos())
        if (codigo == l.Codigo) return &l;
    return nullptr;
}

TgbBancoTabela::TgbBancoTabela(const TLinhaBanco& linha) : linha_(linha) {}

std::string TgbBancoTabela::GetNomeBanco() { return linha_.Nome; }
std::string TgbBancoTabela::CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) { return linha_.Digito(ATitulo); }
std::string TgbBancoTabela::GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) { return linha_.CampoLivre(ATitulo); }

void TgbBancoTabela::FormatarBoleto(const TgbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                                    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento,
                                    std::string& AUsoBanco) {
    TCamposBoleto campos{AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento, AUsoBanco};
    linha_.Formata(ATitulo, campos);
}

bool TgbBancoTabela::GerarRemessa(TgbCobranca& ACobranca, core::StringList& Remessa) {
    switch (linha_.Arquivos) {
        case TArquivosBanco::Nenhum:
            return false;  // not produced here: the collection saves nothing
        case TArquivosBanco::Itau400:
            return GerarRemessa400Itau(ACobranca, Remessa, linha_.Codigo, GetNomeBanco());
        case TArquivosBanco::Recusa:
        case TArquivosBanco::RecusaRetornoComoRemessa:
            break;
    }
    RecusaRemessa(linha_.CodigoRecusa, GetNomeBanco());
}

bool TgbBancoTabela::LerRetorno(TgbCobranca& ACobranca, const core::StringList& Retorno) {
    switch (linha_.Arquivos) {
        case TArquivosBanco::Nenhum:
            return false;
        case TArquivosBanco::Itau400:
            return LerRetorno400Itau(ACobranca, Retorno, linha_.Codigo, GetNomeBanco());
        case TArquivosBanco::RecusaRetornoComoRemessa:
            RecusaRetornoComoRemessa(linha_.CodigoRecusa, GetNomeBanco());
        case TArquivosBanco::Recusa:
            break;
    }
    RecusaRetorno(linha_.CodigoRecusa, GetNomeBanco());
}
