// Layout G, the weighing report of a lot: its own queries over every weighing of the lot, the
// carcasses in two condensed columns by quality group, then the ordinary and the condemned
// carcasses summed by kind; the page header repeats on every page.
#include <cmath>
#include <string>

#include "framework/Funcoes.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "purchase/billing/BancoAcerto.h"
#include "slaughter/Romaneio.h"

namespace abate {

namespace {

// A carcass is condemned when its typification condemns with a discount.
#define ORVEX_CONDENADA "(T.CONDENACAO = 1 AND T.DESCONTO > 0)"
#define ORVEX_NORMAL "(T.CONDENACAO = 0 OR T.DESCONTO = 0)"
#define ORVEX_TEXTO "SUBSTR(E.DESCRICAO || ' ' || DECODE(Q.DESCRICAO, 'NORMAL', CL.DESCRICAO, Q.DESCRICAO), 1, 18)"

constexpr const char* kGrupoEJuncoes =
    ", CASE WHEN Q.DESCRICAO = 'NORMAL' AND " ORVEX_NORMAL " THEN 0"
    " WHEN Q.DESCRICAO = 'REGULAR' AND " ORVEX_NORMAL " THEN 1"
    " WHEN Q.DESCRICAO = 'FRACO' AND " ORVEX_NORMAL " THEN 2"
    " WHEN T.DESCRICAO = 'TF' AND " ORVEX_CONDENADA " THEN 3"
    " WHEN T.DESCRICAO = 'CONSERVA' AND " ORVEX_CONDENADA " THEN 4 ELSE 5 END ORDENACAO"
    " FROM ORVEX_PEC.CARCACA_PESAGEM C"
    " LEFT JOIN ORVEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"
    " LEFT JOIN ORVEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"
    " LEFT JOIN ORVEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA"
    " LEFT JOIN ORVEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO"
    " WHERE C.ID_LOTE_ABATE = :LOTE";

std::string SqlCarcacas() {
    return std::string("SELECT ROWNUM NUMERO_CARCACA, X.* FROM (SELECT RPAD(" ORVEX_TEXTO
                       " || ' ' || CASE WHEN T.CONDENACAO = 1 AND T.DESCONTO <> 0 THEN T.DESCRICAO END, 20, ' ') "
                       "\"Espécie\", C.PESO1 \"Peso\", C.PESO2 \"Peso2\", C.PESO1 + C.PESO2 TOTAL") +
           kGrupoEJuncoes + " ORDER BY ORDENACAO, 1, 4 DESC) X";
}

std::string SqlResumo() {
    const std::string linhas =
        std::string("SELECT CASE WHEN " ORVEX_CONDENADA " THEN SUBSTR(" ORVEX_TEXTO " || '-' || T.DESCRICAO, 1, 18) "
                    "ELSE " ORVEX_TEXTO " END ESPECIE, CASE WHEN " ORVEX_CONDENADA " THEN 1 ELSE 0 END CONDENADO, "
                    "C.ID_TIPIFICACAO_GADO, C.PESO1 + C.PESO2 PESO") +
        kGrupoEJuncoes;
    const std::string grupos =
        "SELECT ESPECIE, CONDENADO, ORDENACAO, ID_TIPIFICACAO_GADO, ROUND(SUM(PESO), 1) PESO, COUNT(*) QUANTIDADE,"
        " ROUND(ROUND(SUM(PESO), 1) / COUNT(*), 1) MEDIA FROM (" +
        linhas + ") GROUP BY ESPECIE, CONDENADO, ORDENACAO, ID_TIPIFICACAO_GADO";
    return "SELECT R.*, COUNT(*) OVER (PARTITION BY R.CONDENADO) TOTAL_LINHA,"
           " SUM(R.PESO) OVER (PARTITION BY R.CONDENADO) PESO_GRUPO,"
           " SUM(R.QUANTIDADE) OVER (PARTITION BY R.CONDENADO) QUANTIDADE_GRUPO,"
           " ROUND(SUM(R.PESO) OVER (PARTITION BY R.CONDENADO) / SUM(R.QUANTIDADE) OVER (PARTITION BY R.CONDENADO), 1)"
           " MEDIA_GRUPO, SUM(R.PESO) OVER () PESO_TOTAL, SUM(R.QUANTIDADE) OVER () QUANTIDADE_TOTAL,"
           " ROUND(SUM(R.PESO) OVER () / SUM(R.QUANTIDADE) OVER (), 1) MEDIA_TOTAL, COUNT(*) OVER () ULTIMA_LINHA"
           " FROM (" +
           grupos + ") R ORDER BY R.CONDENADO, R.ORDENACAO, R.ESPECIE";
}

#undef ORVEX_CONDENADA
#undef ORVEX_NORMAL
#undef ORVEX_TEXTO

class RelatorioG : public RelatorioLote {
public:
    RelatorioG(print::TextPrinter& p, double lote, const char* mascaraQuantidade)
        : RelatorioLote(p, lote), mascaraQuantidade_(mascaraQuantidade) {}

private:
    // Lines 1 to 5; the counter is left on line 6.
    void Cabecalho() override {
        const auto c = faturamento::Le(
            "SELECT O.DATA_ABATE, E.NOME ASSESSOR, P.NOME PECUARISTA, L.NUMERO_LOTE LOTE,"
            " TO_CHAR(L.DATA_INICIO, 'HH24:MI') HORA_INICIO, TO_CHAR(L.DATA_FIM, 'HH24:MI') HORA_FIM"
            " FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.LOTE_ABATE L, ORVEX_VEN.ENTIDADE E, ORVEX_VEN.ENTIDADE P"
            " WHERE O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND E.ID_ENTIDADE (+) = O.ID_ENTIDADE_ACESSOR"
            " AND P.ID_ENTIDADE (+) = O.ID_ENTIDADE_PROPRIETARIO AND L.ID_LOTE_ABATE = :LOTE",
            {{"LOTE", core::Variant(lote_)}});
        const auto v = [&](size_t i) { return c.empty() ? core::Variant() : c[0][i]; };
        p_.ImpF(1, 20, "RELATORIO DE PESAGENS", print::expandido);
        p_.Imp(3, 1, "DATA......:");
        if (!v(0).IsNull()) p_.Imp(3, 14, core::text::FormatDateTime("dd/mm/yyyy", v(0).AsDateTime()));
        p_.Imp(3, 60, "LOTE...:");
        p_.Imp(3, 70, Formata("0000", v(3).IsNull() ? 0 : v(3).AsFloat()));
        p_.Imp(4, 1, "FORNECEDOR:");
        p_.Imp(4, 14, v(1).AsString());
        p_.Imp(4, 60, "INICIO.:");
        // no start of slaughter: midnight, as the other layouts print it
        p_.Imp(4, 70, AparaEspacos(v(4).AsString()).empty() ? "00:00" : v(4).AsString());
        p_.Imp(5, 1, "PECUARISTA:");
        p_.Imp(5, 14, v(2).AsString());
        if (!AparaEspacos(v(5).AsString()).empty()) {
            p_.Imp(5, 60, "TERMINO:");
            p_.Imp(5, 70, v(5).AsString());
        }
        linha_ = 6;
    }

    void QuebraPagina() {
        if (linha_ < 64) return;
        p_.Novapagina();
        contador_ = 1;
        deslocamento_ = 0;
        direita_ = false;
        p_.Imp(1, 1, "");
        linha_ = 2;
        Cabecalho();
    }

    void Carcacas() override {
        db::Query q;
        Abre(q, SqlCarcacas());
        const int n = q.RecordCount();
        // the rows of the last page, two columns of 56 lines before it
        const int ultimaPagina = n - 112 * (static_cast<int>(std::ceil(n / 112.0)) - 1);
        fimLista_ = 9;
        for (q.First(); !q.Eof(); q.Next()) {
            if (contador_ == 1) {
                linha_ = 6;
                p_.Imp(6, deslocamento_ + 1, ReplicaCaractere('=', 40));
                p_.ImpF(7, deslocamento_ + 1, "SEQ  PRODUTO             PESO KGS", print::comp17);
                p_.Imp(8, deslocamento_ + 1, ReplicaCaractere('=', 40));
                linha_ = 9;
            }
            const int numero = q.FieldByName("NUMERO_CARCACA").AsInteger();
            p_.ImpF(linha_, deslocamento_ + 1,
                    Formata("000", numero) + "  " + core::text::Copy(q.FieldByName("Espécie").AsString(), 1, 20) +
                        Formata("000.0", q.FieldByName("Peso").AsFloat()) + " + " +
                        Formata("000.0", q.FieldByName("Peso2").AsFloat()) + " = " +
                        Formata("000.0", q.FieldByName("TOTAL").AsFloat()),
                    print::comp17);
            ++contador_;
            if (!direita_ && (contador_ > n / 2 + n % 2 || linha_ >= 64 || numero == n - ultimaPagina / 2)) {
                fimLista_ = linha_ + 1;
                linha_ = 8;
                contador_ = 1;
                deslocamento_ = 40;
                direita_ = true;
            }
            QuebraPagina();
            ++linha_;
        }
        p_.Imp(fimLista_, 1, ReplicaCaractere('=', 80));
        linha_ = fimLista_;
    }

    void LinhaTotais(const char* rotulo, double quantidade, double peso, double media) {
        p_.ImpF(linha_, 1, rotulo, print::comp17);
        p_.ImpF(linha_, 25, Formata(mascaraQuantidade_, quantidade), print::comp17);
        p_.ImpF(linha_, 41, Formata("00000.0", peso), print::comp17);
        p_.ImpF(linha_, 60, Formata("0000.0", media), print::comp17);
    }

    void Titulo(int coluna, const char* titulo) {
        p_.ImpF(linha_, coluna, titulo, print::expandido);
        ++linha_;
        p_.Imp(linha_, 1, ReplicaCaractere('=', 80));
        ++linha_;
        for (const auto& [c, t] : {std::pair{1, "TIPO"}, {21, "QTD.ANIMAIS"}, {41, "PESO KGS"}, {60, " MEDIA"}})
            p_.ImpF(linha_, c, t, print::comp17);
        ++linha_;
        p_.Imp(linha_, 1, ReplicaCaractere('=', 80));
        ++linha_;
    }

    void Resumo() override {
        db::Query q;
        Abre(q, SqlResumo());
        QuebraPagina();
        ++linha_;
        deslocamento_ = 0;
        int posicao = 0;
        int noGrupo = 0;
        int grupo = -1;
        auto num = [&](const char* campo) { return q.FieldByName(campo).AsFloat(); };
        for (q.First(); !q.Eof(); q.Next()) {
            ++posicao;
            QuebraPagina();
            const int condenado = q.FieldByName("CONDENADO").AsInteger();
            if (condenado != grupo) {
                grupo = condenado;
                noGrupo = 0;
                if (condenado == 0)
                    Titulo(20, "RESUMO DE PESAGENS");
                else
                    Titulo(10, "RESUMO DE ANIMAIS SEQUESTRADOS");
            }
            ++noGrupo;
            p_.ImpF(linha_, 1, q.FieldByName("ESPECIE").AsString(), print::comp17);
            p_.ImpF(linha_, 25, Formata(mascaraQuantidade_, num("QUANTIDADE")), print::comp17);
            p_.ImpF(linha_, 41, Formata("00000.0", num("PESO")), print::comp17);
            p_.ImpF(linha_, 60, Formata("0000.0", num("MEDIA")), print::comp17);
            if (noGrupo == q.FieldByName("TOTAL_LINHA").AsInteger()) {
                ++linha_;
                p_.Imp(linha_, 1, ReplicaCaractere('-', 80));
                ++linha_;
                LinhaTotais("TOTAIS:", num("QUANTIDADE_GRUPO"), num("PESO_GRUPO"), num("MEDIA_GRUPO"));
                ++linha_;
                p_.Imp(linha_, 1, ReplicaCaractere('=', 80));
            }
            if (linha_ + 1 >= 64) {
                linha_ = 64;
                QuebraPagina();
            }
            if (posicao == q.FieldByName("ULTIMA_LINHA").AsInteger()) {
                ++linha_;
                LinhaTotais("TOTAL GERAL:", num("QUANTIDADE_TOTAL"), num("PESO_TOTAL"), num("MEDIA_TOTAL"));
                ++linha_;
                p_.Imp(linha_, 1, ReplicaCaractere('*', 80));
            }
            ++linha_;
        }
    }

    const char* mascaraQuantidade_;
    int deslocamento_ = 0;
    bool direita_ = false;
    int contador_ = 1;
    int fimLista_ = 9;
};

}  // namespace

void ImprimeRomaneioLayoutG(print::TextPrinter& RDprint1, double idLote) {
    RelatorioG(RDprint1, idLote, "0000.0").Imprime();
}

void GeraRomaneioLayoutG(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo, double idLote) {
    RDprint1.SetTamanhoQteLinhas(66);
    RDprint1.SetTamanhoQteColunas(80);
    RDprint1.SetUsaGerenciadorImpr(true);
    RDprint1.SetTamanhoQteLPP(print::TamanhoLPP::Seis);
    ExecutaFechando(RDprint1, [&] {
        RelatorioG(RDprint1, idLote, "0000").Imprime();
        Conclui(RDprint1, imprime, arquivo);
    });
}

}  // namespace abate
