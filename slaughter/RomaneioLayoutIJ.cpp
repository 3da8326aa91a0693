// Layouts I and J: a lot's weighings in slaughter order and a summary per species, weight class,
// typification and discount, 90 columns at 12 characters an inch; J shows the discounted
// weights and the breakage, I is the narrow variant with arrobas. Both take their header from
// the lot printed.
#include <string>
#include <vector>

#include "framework/Funcoes.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "slaughter/Romaneio.h"

namespace abate {

namespace romaneio_layout_ij {

constexpr const char* kJuncoes =
    " FROM ORVEX_PEC.CARCACA_PESAGEM C, ORVEX_PEC.ESPECIE_GADO E, ORVEX_PEC.CLASSIFICACAO_PESAGEM CL,"
    " ORVEX_PEC.QUALIDADE_CARCACA Q, ORVEX_PEC.TIPIFICACAO_GADO T, ORVEX_PEC.REGISTRO_ABATE R, ORVEX_PEC.PARAMETROS P,"
    " ORVEX_PEC.LOTE_ABATE LO, ORVEX_PEC.ORDEM_COMPRA_GADO OC"
    " WHERE R.ID_CARCACA_PESAGEM (+) = C.ID_CARCACA_PESAGEM AND E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"
    " AND CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM AND Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA"
    " AND T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO AND P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"
    " AND LO.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND LO.ID_LOTE_ABATE = C.ID_LOTE_ABATE"
    " AND C.ID_LOTE_ABATE = :LOTE";

std::string SqlCarcacas() {
    return std::string(
               "SELECT TMP.*, ROUND(TMP.PESO_TOTAL_DESCONTADO / 15, 2) PESO_ARROBA FROM ("
               "SELECT R.SEQUENCIA_ABATE, E.DESCRICAO ESPECIE, C.PESO1, C.PESO2, C.PESO2 + C.PESO1 PESO_TOTAL,"
               " C.PESO1 - ROUND(((C.PESO1 * C.PERCENTUAL_DESCONTO_PESO) / 100), 2) PESO1_DESCONTADO,"
               " C.PESO2 - ROUND(((C.PESO2 * C.PERCENTUAL_DESCONTO_PESO) / 100), 2) PESO2_DESCONTADO,"
               " (C.PESO1 + C.PESO2) - ROUND((((C.PESO1 + C.PESO2) * C.PERCENTUAL_DESCONTO_PESO) / 100), 2)"
               " PESO_TOTAL_DESCONTADO, T.DESCRICAO CLASSIFICACAO, CL.DESCRICAO FAIXA_PESO") +
           kJuncoes + ") TMP ORDER BY TMP.SEQUENCIA_ABATE";
}

std::string SqlResumo() {
    return std::string(
               "SELECT TMP.*, SUM(TMP.QTDE_CABECAS) OVER () QTDE_CABECAS_TOTAL,"
               " SUM(TMP.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,"
               " SUM(TMP.PESO_BRUTO) OVER () - SUM(TMP.PESO_LIQUIDO) OVER () QUEBRA_PESO_TOTAL,"
               " SUM(TMP.PESO_LIQUIDO) OVER () PESO_LIQUIDO_TOTAL,"
               " ROUND(SUM(TMP.PESO_LIQUIDO) OVER () / SUM(TMP.QTDE_CABECAS) OVER (), 2) MEDIA_KG_TOTAL FROM ("
               "SELECT G.*, ROUND(G.MEDIA_KG / 15, 2) MEDIA_KG_ARROBA FROM ("
               "SELECT V.*, ROUND(V.PESO_LIQUIDO / V.QTDE_CABECAS, 2) MEDIA_KG FROM ("
               "SELECT T.ESPECIE, T.CLASSIFICACAO, T.DESTINO, T.DESCONTO, COUNT(*) QTDE_CABECAS,"
               " SUM(T.PESO_TOTAL) PESO_BRUTO, ROUND(((SUM(T.PESO_TOTAL) * T.DESCONTO) / 100), 2) QUEBRA_PESO,"
               " SUM(T.PESO_TOTAL) - NVL(ROUND(((SUM(T.PESO_TOTAL) * T.DESCONTO) / 100), 2), 0) PESO_LIQUIDO FROM ("
               "SELECT R.SEQUENCIA_ABATE, E.DESCRICAO ESPECIE, C.PESO1, C.PESO2, C.PESO1 + C.PESO2 PESO_TOTAL,"
               " T.DESCRICAO DESTINO, CL.DESCRICAO CLASSIFICACAO, C.PERCENTUAL_DESCONTO_PESO DESCONTO") +
           kJuncoes +
           ") T GROUP BY T.ESPECIE, T.CLASSIFICACAO, T.DESTINO, T.DESCONTO) V) G) TMP ORDER BY TMP.ESPECIE";
}

struct Coluna {
    int coluna;
    const char* titulo;
    const char* campo;
    const char* mascara;  // nullptr: text cut to largura
    int largura;
    print::Fontes fonte;
};

class RomaneioIJ : public RelatorioLote {
public:
    RomaneioIJ(print::TextPrinter& p, double lote, bool j) : RelatorioLote(p, lote), j_(j) {}

private:
    std::string Valor(db::Query& q, const Coluna& c) {
        const db::Field& f = q.FieldByName(c.campo);
        return c.mascara ? Formata(c.mascara, f.AsFloat()) : core::text::Copy(f.AsString(), 1, c.largura);
    }

    // Lines 1 to 7; the counter is left on line 8.
    void Cabecalho() override {
        db::Query q;
        Abre(q,
             "SELECT EMP.RAZAO_SOCIAL RAZAO_EMPRESA, L.NUMERO_LOTE LOTE, TRUNC(SYSDATE) DATA_IMPRESSA, O.DATA_ABATE,"
             " P.NOME PECUARISTA, TRIM(USER) USUARIO, E.NOME ASSESSOR, PR.DESCRICAO FAZENDA, CI.DESCRICAO CIDADE,"
             " O.ID_ORDEM_COMPRA_GADO CONTRATO"
             " FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.LOTE_ABATE L, ORVEX_VEN.ENTIDADE E, ORVEX_VEN.ENTIDADE P,"
             " ORVEX_FIS.EMPRESA EMP, ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CIDADE CI, ORVEX_FIN.CEP CEP"
             " WHERE CEP.CODIGO_CIDADE = CI.CODIGO (+) AND CEP.CEP (+) = PR.CEP"
             " AND PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL AND EMP.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
             " AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND E.ID_ENTIDADE (+) = O.ID_ENTIDADE_ACESSOR"
             " AND O.ID_ENTIDADE_PROPRIETARIO = P.ID_ENTIDADE (+) AND L.ID_LOTE_ABATE = :LOTE");
        const auto texto = [&](const char* campo, int n) { return core::text::Copy(q.FieldByName(campo).AsString(), 1, n); };
        const auto data = [&](const char* campo) {
            const db::Field& f = q.FieldByName(campo);
            return f.IsNull() ? std::string() : core::text::FormatDateTime("dd/mm/yyyy", f.AsDateTime());
        };
        p_.ImpF(1, 2, q.FieldByName("RAZAO_EMPRESA").AsString(), print::expandido);
        p_.ImpF(2, 25, "ROMANEIO DE ABATE", print::expandido);
        p_.Imp(3, 1, "LOTE......:");
        p_.Imp(3, 13, Formata("00000", q.FieldByName("LOTE").AsFloat()));
        p_.Imp(3, 20, "DATA:");
        p_.Imp(3, 27, data("DATA_ABATE"));
        p_.Imp(3, 50, "IMPRESSO EM:");
        p_.Imp(3, 63, data("DATA_IMPRESSA"));
        p_.Imp(4, 1, "PECUARISTA:");
        p_.Imp(4, 13, texto("PECUARISTA", 36));
        p_.Imp(4, 50, "USUARIO....:");
        p_.Imp(4, 63, q.FieldByName("USUARIO").AsString());
        p_.Imp(5, 1, "FAZENDA...:");
        p_.Imp(5, 13, texto("FAZENDA", 36));
        p_.Imp(5, 50, "CIDADE.....:");
        p_.Imp(5, 63, texto("CIDADE", 24));
        p_.Imp(6, 1, "COMPRADOR.:");
        p_.Imp(6, 13, texto("ASSESSOR", 36));
        p_.Imp(6, 50, "CONTRATO...:");
        p_.Imp(6, 63, q.FieldByName("CONTRATO").AsString());
        p_.Imp(7, 1, ReplicaCaractere('-', 90));
        linha_ = 8;
    }

    void QuebraPagina() {
        if (linha_ < 64) return;
        p_.Novapagina();
        linha_ = 1;
        p_.Imp(1, 1, "");
        linha_ = 2;
        Cabecalho();
    }

    void Linha(db::Query* q, const std::vector<Coluna>& colunas) {
        for (const Coluna& c : colunas) p_.ImpF(linha_, c.coluna, q ? Valor(*q, c) : c.titulo, c.fonte);
    }

    // The carcass columns: J adds the discounted weights in bold and the typification.
    std::vector<Coluna> ColunasCarcaca() const {
        std::vector<Coluna> c = {{1, "SEQ", "SEQUENCIA_ABATE", "000", 0, print::normal},
                                 {5, "DESCRICAO", "ESPECIE", nullptr, 10, print::normal},
                                 {15, "BANDA1", "PESO1", "000.00", 0, print::normal},
                                 {22, "BANDA2", "PESO2", "000.00", 0, print::normal},
                                 {29, "PESO", "PESO_TOTAL", "000.00", 0, print::normal}};
        if (j_)
            c.insert(c.end(), {{36, "BANDA1", "PESO1_DESCONTADO", "000.00", 0, print::negrito},
                               {43, "BANDA2", "PESO2_DESCONTADO", "000.00", 0, print::negrito},
                               {50, "PESO", "PESO_TOTAL_DESCONTADO", "000.00", 0, print::negrito},
                               {57, "@/CAB", "PESO_ARROBA", "00.00", 0, print::normal},
                               {63, "DESTINO", "CLASSIFICACAO", nullptr, 9, print::normal},
                               {73, "CLASSIFICACAO", "FAIXA_PESO", nullptr, 17, print::normal}});
        else
            c.insert(c.end(), {{36, "@/CAB", "PESO_ARROBA", "00.00", 0, print::normal},
                               {44, "CLASSIFICACAO", "FAIXA_PESO", nullptr, 17, print::normal}});
        return c;
    }

    void Carcacas() override {
        const std::vector<Coluna> colunas = ColunasCarcaca();
        linha_ = 8;
        Linha(nullptr, colunas);
        p_.Imp(9, 1, ReplicaCaractere('-', 90));
        linha_ = 10;
        db::Query q;
        Abre(q, SqlCarcacas());
        for (q.First(); !q.Eof(); q.Next()) {
            Linha(&q, colunas);
            ++linha_;
            QuebraPagina();
        }
        p_.Imp(linha_, 1, ReplicaCaractere('-', 90));
        ++linha_;
    }

    void Resumo() override {
        static const std::vector<Coluna> colunasJ = {
            {1, "ESPECIE", "ESPECIE", nullptr, 8, print::normal},
            {9, "DESTINO", "DESTINO", nullptr, 9, print::normal},
            {19, "CLASSIFICACAO", "CLASSIFICACAO", nullptr, 17, print::normal},
            {37, "CBCS", "QTDE_CABECAS", "0000", 0, print::normal},
            {42, "PESO BRUTO", "PESO_BRUTO", "0000.00", 0, print::normal},
            {54, "QUEBRA", "QUEBRA_PESO", "000.00", 0, print::normal},
            {62, "PESO LIQUIDO", "PESO_LIQUIDO", "0000.00", 0, print::normal},
            {76, "MED. KG", "MEDIA_KG", "000.00", 0, print::normal},
            {84, "MED. @", "MEDIA_KG_ARROBA", "00.00", 0, print::normal}};
        static const std::vector<Coluna> colunasI = {
            {1, "ESPECIE", "ESPECIE", nullptr, 8, print::normal},
            {9, "CLASSIFICACAO", "CLASSIFICACAO", nullptr, 17, print::normal},
            {27, "CBCS", "QTDE_CABECAS", "0000", 0, print::normal},
            {32, "PESO BRUTO", "PESO_BRUTO", "0000.00", 0, print::normal},
            {54, "MED. KG", "MEDIA_KG", "000.00", 0, print::normal},
            {62, "MED. @", "MEDIA_KG_ARROBA", "00.00", 0, print::normal}};
        db::Query q;
        Abre(q, SqlResumo());
        QuebraPagina();
        ++linha_;
        p_.ImpF(linha_, 36, "RESUMO DO ROMANEIO", print::negrito);
        ++linha_;
        Linha(nullptr, j_ ? colunasJ : colunasI);
        if (!j_) p_.Imp(linha_, 46, "@");
        ++linha_;
        double cabecas = 0, bruto = 0, quebra = 0, liquido = 0, media = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            QuebraPagina();
            Linha(&q, j_ ? colunasJ : colunasI);
            if (!j_) p_.Imp(linha_, 46, Formata("00.00", q.FieldByName("PESO_BRUTO").AsFloat() / 15));
            cabecas = q.FieldByName("QTDE_CABECAS_TOTAL").AsFloat();
            bruto = q.FieldByName("PESO_BRUTO_TOTAL").AsFloat();
            quebra = q.FieldByName("QUEBRA_PESO_TOTAL").AsFloat();
            liquido = q.FieldByName("PESO_LIQUIDO_TOTAL").AsFloat();
            media = q.FieldByName("MEDIA_KG_TOTAL").AsFloat();
            ++linha_;
        }
        p_.Imp(linha_, 1, ReplicaCaractere('-', 90));
        ++linha_;
        QuebraPagina();
        if (j_) {
            p_.ImpF(linha_, 19, "TOTAL:", print::negrito);
            p_.Imp(linha_, 37, Formata("0000", cabecas));
            p_.Imp(linha_, 42, Formata("0000.00", bruto));
            p_.Imp(linha_, 54, Formata("000.00", quebra));
            p_.Imp(linha_, 62, Formata("0000.00", liquido));
            p_.Imp(linha_, 76, Formata("000.00", media));
        } else {
            p_.ImpF(linha_, 9, "TOTAL:", print::negrito);
            p_.Imp(linha_, 27, Formata("0000", cabecas));
            p_.Imp(linha_, 32, Formata("0000.00", bruto));
            p_.Imp(linha_, 46, Formata("00.00", bruto / 15));
            p_.Imp(linha_, 54, Formata("000.00", media));
            p_.Imp(linha_, 62, Formata("00.00", media / 15));
        }
    }

    bool j_;
};

void RomaneioIouJ(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo, double idLote, bool j) {
    RDprint1.SetTamanhoQteLinhas(66);
    RDprint1.SetTamanhoQteColunas(90);
    RDprint1.SetUsaGerenciadorImpr(true);
    RDprint1.SetTamanhoQteLPP(print::TamanhoLPP::Seis);
    RDprint1.SetFonteTamanhoPadrao(print::TamanhoFonte::S12cpp);
    ExecutaFechando(RDprint1, [&] {
        RomaneioIJ(RDprint1, idLote, j).Imprime();
        Conclui(RDprint1, imprime, arquivo);
    });
}

}  // namespace

void ImprimeRomaneioLayoutJ(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo, double idLote) {
    romaneio_layout_ij::RomaneioIouJ(RDprint1, imprime, arquivo, idLote, true);
}

void ImprimeRomaneioLayoutI(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo, double idLote) {
    romaneio_layout_ij::RomaneioIouJ(RDprint1, imprime, arquivo, idLote, false);
}

}  // namespace abate
