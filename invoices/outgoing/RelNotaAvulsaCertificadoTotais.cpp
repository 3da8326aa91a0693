// The totals blocks of the customers' pre-printed certificate and guide forms: fixed lines and
// columns (offset by Col) in compressed type, the date line in normal type.
#include "framework/Funcoes.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/RelNotaAvulsaCertificado.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace {

const char* const kTotaisDiversos = "DIVERSOS";
const char* const kTotaisPrefixoTransporte = "Rodoviário - ";

// One variant of a form of the Tamberlo family; a column 0 leaves the item out.
struct TotaisFormulario {
    int lTotais, cNotas, cSerie, cPeso, cQtde, cTemp;
    int lEmbarque, cEmbarque, cRemetente;
    int lEmbarcador, cEmbarcador;
    int lDadosCidade, cDadosCidade, cDadosNome;
    int lInspecao, cInspecao, cInspecaoNome;
    int lPlanta, cPlanta;
    int lConsignatario, cConsignatario, lDiversos, cDiversos;
    int lTransporte, cTransporte, cTransporteComPrefixo;
    int cDestino, cDestinoDiversos;
    int lLacre, cHoraLacre, cNumeroLacre;
    int lVias, cVias;
    int lEstabelecimento, cEstabelecimento;
    int lData, cDia, cMes, cAno;
    bool anoCurto;
};

// The sanitary certificate: without and with METODO_C.
constexpr TotaisFormulario kTotaisCertificado = {23, 24, 44, 66, 87, 103, 26, 31, 95, 28, 97, 26, 37, 103, 28, 47, 103,
                                                 27, 25, 27, 99, 27, 89, 29, 28, 39, 92, 96, 30, 38, 89, 31, 79, 0, 0,
                                                 34, 87, 97, 122, false};
constexpr TotaisFormulario kTotaisCertificadoMetodoC = {23, 32, 60, 76, 97, 113, 26, 0, 0, 28, 0, 26, 37, 103, 28, 47,
                                                        103, 27, 33, 26, 95, 27, 103, 29, 35, 39, 96, 96, 30, 47, 100,
                                                        31, 87, 0, 0, 34, 94, 106, 135, false};
// The Orlindra guide: one line lower, two columns to the left, a two-digit year without METODO_C.
constexpr TotaisFormulario kTotaisOrlindra = {24, 22, 42, 64, 85, 101, 26, 29, 93, 28, 95, 26, 35, 101, 28, 45, 101,
                                              27, 23, 27, 97, 27, 87, 29, 26, 37, 90, 94, 30, 36, 87, 31, 77, 32, 26,
                                              34, 85, 95, 120, true};
constexpr TotaisFormulario kTotaisOrlindraMetodoC = {24, 30, 58, 74, 95, 111, 26, 0, 0, 28, 0, 26, 35, 101, 28, 45,
                                                     101, 27, 31, 26, 93, 27, 101, 29, 33, 37, 94, 94, 30, 45, 98,
                                                     31, 85, 32, 33, 34, 92, 104, 133, false};

const char* const kSifTamberlo = "1763";
const char* const kSifPalvento = "2514";
const char* const kSifMirquesa = "3320";

bool TotaisMetodoC() { return core::text::Trim(RetornaConfig("CALCULO_FATURAMENTO").AsString()) == "METODO_C"; }

std::string TotaisVias(const std::string& texto) {
    double vias = 0;
    if (!core::text::TryStrToFloat(core::text::Trim(texto), vias)) vias = 0;
    return core::text::FormatFloat("00", vias);
}

// The family of the Tamberlo plant: the totals line, the shipment, the consignee and
// destination, transport, seal and copies, the date. The plant's own data (IMPRIME_DADOS
// _CERTIFICADO) stand where the query's sender would.
class TotaisTamberlo {
public:
    TotaisTamberlo(TF_Rel_Nota_Avulsa_Certificado_Inspecao& j, const TotaisFormulario& f) : j_(j), f_(f) {}

    void Imprime(bool comEstabelecimento) {
        db::Query& r = *j_.Q_Relatorio;
        const bool dados = Dados();
        Imp(f_.lTotais, f_.cNotas, Campo("NOTAS"));
        Imp(f_.lTotais, f_.cSerie, j_.edSerie->Text());
        Imp(f_.lTotais, f_.cPeso, AlinhaDireita(core::text::FormatFloat(",0.000", j_.Total_Peso), 15));
        Imp(f_.lTotais, f_.cQtde, AlinhaDireita(core::text::FormatFloat(",0.00", j_.Total_Quantidade), 10));
        Imp(f_.lTotais, f_.cTemp, j_.edGrau1->Text() + " " + j_.edGrau2->Text());
        if (dados) {
            Emitente();
            Imp(f_.lDadosCidade, f_.cDadosCidade, emitenteCidade_);
            Imp(f_.lDadosCidade, f_.cDadosNome, emitenteNome_);
            Imp(f_.lInspecao, f_.cInspecao, std::string("S.I.F. ") + kSifTamberlo);
            Imp(f_.lInspecao, f_.cInspecaoNome, emitenteNome_);
        } else {
            Imp(f_.lEmbarque, f_.cEmbarque, Campo("PONTO_EMBARQUE"));
            Imp(f_.lEmbarque, f_.cRemetente, Campo("REMETENTE"));
            Imp(f_.lEmbarcador, f_.cEmbarcador, Campo("EMBARCADOR"));
        }
        Imp(f_.lPlanta, f_.cPlanta, "TAMBERLO");
        if (j_.ImprimeDiversos)
            Imp(f_.lDiversos, f_.cDiversos, kTotaisDiversos);
        else
            Imp(f_.lConsignatario, f_.cConsignatario, j_.Consignatario_Ini);
        const std::string transporte = j_.edMeioTransporte->Text();
        if (dados)
            Imp(f_.lTransporte, f_.cTransporteComPrefixo, kTotaisPrefixoTransporte + transporte);
        else
            Imp(f_.lTransporte, f_.cTransporte, transporte);
        if (j_.ImprimeDiversos)
            Imp(f_.lTransporte, f_.cDestinoDiversos, kTotaisDiversos);
        else
            Imp(f_.lTransporte, f_.cDestino, Campo("DESTINO"));
        Imp(f_.lLacre, f_.cHoraLacre, j_.AdrockDateTimeEdit3->Text());
        Imp(f_.lLacre, f_.cNumeroLacre, j_.edNumeroLacre->Text());
        Imp(f_.lVias, f_.cVias, TotaisVias(j_.edVias->Text()));
        if (comEstabelecimento && !dados)
            Imp(f_.lEstabelecimento, f_.cEstabelecimento,
                core::text::Trim(r.FieldByName("ESTABELECIMENTO_ORIGEM").AsString()) + " - S.I.F " + j_.EdtSif->Text());
        Data(f_.lData, f_.cDia, f_.cMes, f_.cAno, core::Clock::Today(), f_.anoCurto);
    }

private:
    void Imp(int linha, int coluna, const std::string& texto) {
        if (linha && coluna) j_.RDprint1.ImpF(linha, j_.Col + coluna, texto, print::comp17);
    }
    void Data(int linha, int dia, int mes, int ano, core::DateTime d, bool curto) {
        j_.RDprint1.ImpF(linha, j_.Col + dia, core::text::FormatDateTime("dd", d), print::normal);
        j_.RDprint1.ImpF(linha, j_.Col + mes, NomeMes(d.Month()), print::normal);
        j_.RDprint1.ImpF(linha, j_.Col + ano, core::text::FormatDateTime(curto ? "yy" : "yyyy", d), print::normal);
    }
    std::string Campo(const char* nome) { return j_.Q_Relatorio->FieldByName(nome).AsString(); }
    bool Dados() {
        db::Query& q = *j_.Q_Verifica_Imprime_Dados;
        if (!q.Active()) return false;
        return !q.IsEmpty() && q.FieldByName("IMPRIME_DADOS_CERTIFICADO").AsInteger() == 1;
    }
    void Emitente() {
        db::Query& q = *j_.Q_Emitente;
        q.Close();
        q.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(j_.Q_Relatorio->ParamByName("NOTA_SAIDA").Value());
        q.Open();
        emitenteNome_ = q.IsEmpty() ? std::string() : q.FieldByName("NOME_EMPRESA").AsString();
        emitenteCidade_ = q.IsEmpty() ? std::string() : q.FieldByName("CIDADE").AsString();
        q.Close();
    }

    TF_Rel_Nota_Avulsa_Certificado_Inspecao& j_;
    const TotaisFormulario& f_;
    std::string emitenteNome_, emitenteCidade_;
};

}  // namespace

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() {
    TotaisTamberlo(*this, TotaisMetodoC() ? kTotaisCertificadoMetodoC : kTotaisCertificado).Imprime(false);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTamberlo() {
    TotaisFormulario f = TotaisMetodoC() ? kTotaisCertificadoMetodoC : kTotaisCertificado;
    f.lEstabelecimento = 32;
    f.cEstabelecimento = f.cTransporte;
    TotaisTamberlo(*this, f).Imprime(true);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTamberloOrlindra() {
    TotaisTamberlo(*this, TotaisMetodoC() ? kTotaisOrlindraMetodoC : kTotaisOrlindra).Imprime(true);
}

// The Mirquesa forms (certificate and guide alike): no weight or quantity, the origin with its
// inspection number, the date after the company's city.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioMirquesa() {
    auto imp = [this](int l, int c, const std::string& t) { RDprint1.ImpF(l, Col + c, t, print::comp17); };
    db::Query& r = *Q_Relatorio;
    imp(38, 20, r.FieldByName("NOTAS").AsString());
    imp(38, 60, edSerie->Text());
    imp(38, 100, edGrau1->Text() + " " + edGrau2->Text());
    imp(40, 20, r.FieldByName("PONTO_EMBARQUE").AsString());
    imp(40, 90, r.FieldByName("REMETENTE").AsString());
    imp(42, 20, ImprimeDiversos ? std::string(kTotaisDiversos) : Consignatario_Ini);
    imp(44, 20, ImprimeDiversos ? std::string(kTotaisDiversos) : r.FieldByName("DESTINO").AsString());
    imp(46, 20, edMeioTransporte->Text());
    imp(48, 20, AdrockDateTimeEdit3->Text());
    imp(48, 70, edNumeroLacre->Text());
    imp(48, 110, TotaisVias(edVias->Text()));
    const bool dados = Q_Verifica_Imprime_Dados->Active() && !Q_Verifica_Imprime_Dados->IsEmpty() &&
                       Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO").AsInteger() == 1;
    if (dados)
        imp(50, 20, std::string("S.I.F. ") + kSifMirquesa + " " + r.FieldByName("REMETENTE").AsString());
    else
        imp(50, 20, core::text::Trim(r.FieldByName("ESTABELECIMENTO_ORIGEM").AsString()) + " - S.I.F " + EdtSif->Text());
    const core::DateTime hoje = core::Clock::Today();
    RDprint1.ImpF(51, Col + 20, AlinhaDireita(r.FieldByName("CIDADE").AsString(), 24) + ",", print::normal);
    RDprint1.ImpF(51, Col + 46, core::text::FormatDateTime("dd", hoje), print::normal);
    RDprint1.ImpF(51, Col + 52, NomeMes(hoje.Month()), print::normal);
    RDprint1.ImpF(51, Col + 70, core::text::FormatDateTime("yyyy", hoje), print::normal);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoMirquesa() {
    ImprimeTotaisCertificadoSanitarioMirquesa();
}

// The Palvento guide: the origin typed in the window when there is one, the plant's fixed
// inspection text, and the invoice's emission date rather than today.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoPalvento() {
    auto imp = [this](int l, int c, const std::string& t) { RDprint1.ImpF(l, Col + c, t, print::comp17); };
    db::Query& r = *Q_Relatorio;
    imp(24, 20, r.FieldByName("NOTAS").AsString());
    imp(24, 40, edSerie->Text());
    imp(24, 56, AlinhaDireita(core::text::FormatFloat(",0.000", Total_Peso), 15));
    imp(24, 76, AlinhaDireita(core::text::FormatFloat(",0.00", Total_Quantidade), 10));
    imp(24, 100, edGrau1->Text() + " " + edGrau2->Text());
    imp(26, 20, r.FieldByName("PONTO_EMBARQUE").AsString());
    imp(26, 90, r.FieldByName("REMETENTE").AsString());
    imp(27, 90, ImprimeDiversos ? std::string(kTotaisDiversos) : Consignatario_Ini);
    const std::string digitado = core::text::Trim(edtEstabelecimentoOrigem->Text());
    imp(28, 20, !digitado.empty() ? digitado
                                  : core::text::Trim(r.FieldByName("ESTABELECIMENTO_ORIGEM").AsString()) + " - S.I.F. " +
                                        r.FieldByName("SIF").AsString());
    imp(28, 90, std::string("PALVENTO - S.I.F.: ") + kSifPalvento);
    imp(30, 20, edMeioTransporte->Text());
    imp(30, 90, ImprimeDiversos ? std::string(kTotaisDiversos) : r.FieldByName("DESTINO").AsString());
    imp(31, 20, AdrockDateTimeEdit3->Text());
    imp(31, 60, edNumeroLacre->Text());
    imp(32, 80, TotaisVias(edVias->Text()));
    const core::DateTime emissao = r.FieldByName("DATA_EMISSAO").AsDateTime();
    RDprint1.ImpF(35, Col + 80, core::text::FormatDateTime("dd", emissao), print::normal);
    RDprint1.ImpF(35, Col + 90, NomeMes(emissao.Month()), print::normal);
    RDprint1.ImpF(35, Col + 115, core::text::FormatDateTime("yyyy", emissao), print::normal);
}
