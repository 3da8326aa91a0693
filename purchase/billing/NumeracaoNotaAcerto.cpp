#include "purchase/billing/NumeracaoNotaAcerto.h"

#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "purchase/billing/BancoAcerto.h"

namespace faturamento {

namespace {

bool NfeEmHomologacao(const ParametrosNumeracao& p) { return p.utilizaNfe == 1 && p.tipoAmbiente == 2; }

double MaiorNumero(double empresa, const ParametrosNumeracao& p) {
    const Binds b{{"E", empresa}};
    const double maior = Numero(
        "SELECT NVL(MAX(N), 0) FROM ("
        " SELECT MAX(S.NOTA_SAIDA) N FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.PARAMETROS V"
        "  WHERE S.CODIGO_EMPRESA = :E AND V.CODIGO_EMPRESA = :E"
        "    AND UPPER(S.ESPECIE) = UPPER(V.ESPECIE_MATERIA_PRIMA) AND S.SERIE = V.SERIE_MATERIA_PRIMA"
        " UNION ALL"
        " SELECT MAX(N.NOTA_ENTRADA) FROM ORVEX_MAT.NOTA_ENTRADA N, ORVEX_VEN.PARAMETROS V"
        "  WHERE N.CODIGO_EMPRESA = :E AND V.CODIGO_EMPRESA = :E AND N.ORIGEM IN ('F', 'D')"
        "    AND UPPER(N.ESPECIE) = UPPER(V.ESPECIE_MATERIA_PRIMA) AND N.SERIE = V.SERIE_MATERIA_PRIMA)",
        b);
    if (p.utilizaNfe == 1 && p.tipoAmbiente == 1)
        return Numero("SELECT ORVEX_MAT.GERAR_NUMERO_NFE(:E, 'NE') FROM DUAL", b);
    return maior + 1;
}

double SerieParametro(double empresa) {
    return Numero(
               "SELECT NVL(MAX(N.NOTA_ENTRADA), 0) FROM ORVEX_MAT.NOTA_ENTRADA N, ORVEX_PEC.PARAMETROS P"
               " WHERE N.CODIGO_EMPRESA = :E AND P.CODIGO_EMPRESA = :E AND N.ORIGEM IN ('F', 'D')"
               "   AND N.SERIE = P.SERIE",
               {{"E", empresa}}) +
           1;
}

}  // namespace

RegraNumero RegraDoNumero(const ParametrosNumeracao& p) {
    if (p.calculoFaturamento != "METODO_C" && p.controlaNumeracaoNota != 0) return RegraNumero::MaiorNumero;
    if (p.utilizaNfe != 0 && !NfeEmHomologacao(p)) return RegraNumero::MaiorNumero;
    return RegraNumero::SerieParametro;
}

double ProximoNumeroNF(double empresa, const ParametrosNumeracao& p) {
    if (!Base().InTransaction())
        throw core::Exception("the next invoice number is read only inside the save's transaction");
    Executa("LOCK TABLE ORVEX_MAT.NOTA_ENTRADA IN EXCLUSIVE MODE");
    return RegraDoNumero(p) == RegraNumero::MaiorNumero ? MaiorNumero(empresa, p) : SerieParametro(empresa);
}

}  // namespace faturamento
