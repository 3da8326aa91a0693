#include "slaughter/RomaneioLayoutM.h"

#include <exception>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/print/Picture.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "slaughter/ElementosRelatorio.h"
#include "slaughter/Romaneio.h"

namespace abate {

namespace {

const char* const kLayoutM =
    "SELECT X.*, MIN(X.ID_CARCACA_PESAGEM) OVER () PRIMEIRA_CABECA, MAX(X.ID_CARCACA_PESAGEM) OVER () ULTIMA_CABECA, "
    "       SUM(X.TOTAL) OVER () TOTAL_GERAL, SUM(X.TOTAL_ARROBA) OVER () TOTAL_GERAL_ARROBA, "
    "       ROUND(SUM(X.TOTAL_ARROBA) OVER () / COUNT(*) OVER (), 3) TOTAL_MEDIA_ARROBA, "
    "       ROUND(SUM(X.TOTAL) OVER () / COUNT(*) OVER (), 2) TOTAL_GERAL_MEDIA, "
    "       TO_CHAR(COUNT(*) OVER (), 'FM0000.0') QUANTIDADE_CABECA, "
    "       COUNT(*) OVER (PARTITION BY X.ESPECIE) QUANTIDADE_ESPECIE, SUM(X.TOTAL) OVER (PARTITION BY X.ESPECIE) PESO_ESPECIE, "
    "       ROUND(SUM(X.TOTAL) OVER (PARTITION BY X.ESPECIE) / COUNT(*) OVER (PARTITION BY X.ESPECIE), 2) MEDIA_ESPECIE, "
    "       SUM(X.TOTAL_ARROBA) OVER (PARTITION BY X.ESPECIE) ARROBA_ESPECIE, "
    "       ROUND(SUM(X.TOTAL_ARROBA) OVER (PARTITION BY X.ESPECIE) / COUNT(*) OVER (PARTITION BY X.ESPECIE), 3) MEDIA_ARROBA_ESPECIE "
    "  FROM (SELECT C.ID_CARCACA_PESAGEM, SUBSTR(L.OBSERVACOES, 1, 200) OBSERVACOES, D.SIGLA || ' - ' || D.DESCRICAO DESTINO, "
    "               SUBSTR(NVL(ORVEX_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), "
    "                   NVL(ORVEX_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), "
    "                       DECODE(O.ID_ENTIDADE_PROPRIETARIO, NULL, A.NOME, EP.NOME))), 1, 100) PECUARISTA, "
    "               PR.DESCRICAO PROPRIEDADE, PR.ENDERECO, CI.DESCRICAO CIDADE, CI.UF, "
    "               TO_CHAR(L.DATA_INICIO, 'DD/MM/YYYY') DATA_INICIO, TO_CHAR(L.DATA_INICIO, 'HH24:MI') HORA_INICIO, "
    "               O.ID_ORDEM_COMPRA_GADO, ORVEX_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(O.ID_ORDEM_COMPRA_GADO, NULL, L.ID_LOTE_ABATE) ESPECIES, "
    "               C.PESO1 PESO, C.PESO2, NVL(C.PESO1, 0) + NVL(C.PESO2, 0) TOTAL, "
    "               ROUND(TRUNC(NVL(C.PESO1, 0) / 15, 4), 3) PESO_ARROBA, ROUND(TRUNC(NVL(C.PESO2, 0) / 15, 4), 3) PESO_ARROBA2, "
    "               ROUND(TRUNC((NVL(C.PESO1, 0) + NVL(C.PESO2, 0)) / 15, 4), 3) TOTAL_ARROBA, "
    "               L.NUMERO_LOTE, E.DESCRICAO ESPECIE, ROW_NUMBER() OVER (ORDER BY C.ID_CARCACA_PESAGEM) NUMERO_CARCACA "
    "          FROM ORVEX_PEC.CARCACA_PESAGEM C, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, "
    "               ORVEX_VEN.ENTIDADE A, ORVEX_VEN.ENTIDADE EP, ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, "
    "               ORVEX_FIN.CIDADE CI, ORVEX_PEC.DESTINO_ABATE D, ORVEX_PEC.ESPECIE_GADO E "
    "         WHERE C.ID_LOTE_ABATE = :LOTE AND L.ID_LOTE_ABATE = C.ID_LOTE_ABATE "
    "           AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
    "           AND A.ID_ENTIDADE (+) = O.ID_ENTIDADE_ACESSOR AND EP.ID_ENTIDADE (+) = O.ID_ENTIDADE_PROPRIETARIO "
    "           AND PR.ID_PROPRIEDADE_RURAL (+) = O.ID_PROPRIEDADE_RURAL AND CE.CEP (+) = PR.CEP "
    "           AND CI.CODIGO (+) = CE.CODIGO_CIDADE AND D.ID_DESTINO_ABATE (+) = O.ID_DESTINO_ABATE "
    "           AND E.ID_ESPECIE_GADO (+) = C.ID_ESPECIE_GADO) X "
    " ORDER BY X.ID_CARCACA_PESAGEM";

const char* const kTotalGeralClassi =
    "SELECT TO_CHAR(NVL(SUM(P.QUANTIDADE), 0), 'FM0000.0') CABECAS, NVL(SUM(P.PESO), 0) PESO, "
    "       ROUND(NVL(SUM(P.PESO), 0) / 15, 3) ARROBA "
    "  FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O "
    "         WHERE P.ID_LOTE_ABATE = :LOTE AND L.ID_LOTE_ABATE = P.ID_LOTE_ABATE AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
    "           AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END";

const char* const kAnimaisDetalhe =
    "SELECT Y.*, SUM(Y.VALOR) OVER () TOTAL_ROMANEIO "
    "  FROM (SELECT E.DESCRICAO ANIMAL, SUM(ROUND(NVL(P.PESO, 0) / 15 * NVL(P.VALOR_UNITARIO, 0), 3)) VALOR "
    "          FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.ESPECIE_GADO E, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O "
    "         WHERE P.ID_LOTE_ABATE = :LOTE AND L.ID_LOTE_ABATE = P.ID_LOTE_ABATE AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
    "           AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END "
    "           AND E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO "
    "         GROUP BY E.DESCRICAO) Y "
    " ORDER BY Y.ANIMAL";

const char* const kCondenados =
    "SELECT Y.*, SUM(Y.QUANTIDADE) OVER () TOTAL_QUANTIDADE, SUM(Y.PESO) OVER () TOTAL_PESO "
    "  FROM (SELECT CL.DESCRICAO CLASSIFICACAO, E.DESCRICAO ESPECIE, T.DESCRICAO TIPIFICACAO, COUNT(*) QUANTIDADE, "
    "               SUM(NVL(C.PESO1, 0) + NVL(C.PESO2, 0)) PESO, "
    "               ROUND(SUM(NVL(C.PESO1, 0) + NVL(C.PESO2, 0)) / 15 / COUNT(*), 3) MEDIA_ARROBA "
    "          FROM ORVEX_PEC.CARCACA_PESAGEM C, ORVEX_PEC.TIPIFICACAO_GADO T, ORVEX_PEC.ESPECIE_GADO E, "
    "               ORVEX_PEC.CLASSIFICACAO_PESAGEM CL "
    "         WHERE C.ID_LOTE_ABATE = :LOTE AND T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO AND NVL(T.GRAXARIA, 0) = 1 "
    "           AND E.ID_ESPECIE_GADO (+) = C.ID_ESPECIE_GADO AND CL.ID_CLASSIFICACAO_PESAGEM (+) = C.ID_CLASSIFICACAO_PESAGEM "
    "         GROUP BY CL.DESCRICAO, E.DESCRICAO, T.DESCRICAO) Y "
    " ORDER BY Y.CLASSIFICACAO, Y.ESPECIE, Y.TIPIFICACAO";

const char* const kTotalGeral =
    "SELECT Y.ID_ESPECIE_GADO, Y.ESPECIE, Y.PESO, TO_CHAR(Y.CABECAS, 'FM0000.0') CABECAS, ROUND(Y.PESO / Y.CABECAS, 2) MEDIA, "
    "       ROUND(Y.PESO / 15 / Y.CABECAS, 3) MEDIA_ARROBA, ROUND(Y.PESO / 15, 3) ARROBA, "
    "       SUM(Y.PESO) OVER () PESO_TOTAL, TO_CHAR(SUM(Y.CABECAS) OVER (), 'FM0000.0') CABECAS_TOTAL, "
    "       ROUND(SUM(Y.PESO) OVER () / 15, 3) ARROBA_TOTAL "
    "  FROM (SELECT H.ID_ESPECIE_GADO, E.DESCRICAO ESPECIE, SUM(H.PESO) PESO, SUM(H.CABECAS) CABECAS "
    "          FROM (SELECT C.ID_ESPECIE_GADO, NVL(C.PESO1, 0) + NVL(C.PESO2, 0) PESO, 1 CABECAS "
    "                  FROM ORVEX_PEC.CARCACA_PESAGEM C "
    "                 WHERE C.ID_LOTE_ABATE = :LOTE AND C.ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA AND :ULTIMA "
    "                UNION ALL "
    "                SELECT S.ID_ESPECIE_GADO, NVL(S.PESO_MEDIO, 0), 1 FROM ORVEX_PEC.ABATE_SANITARIO S "
    "                 WHERE S.ID_LOTE_ABATE = :LOTE) H, ORVEX_PEC.ESPECIE_GADO E "
    "         WHERE E.ID_ESPECIE_GADO (+) = H.ID_ESPECIE_GADO "
    "         GROUP BY H.ID_ESPECIE_GADO, E.DESCRICAO) Y "
    " ORDER BY Y.ESPECIE";

// A species' price rows of the order's weight type without rendering, by classification and price.
const char* const kClassificacao =
    "SELECT CL.DESCRICAO, SUM(P.QUANTIDADE) CABECAS, SUM(NVL(P.PESO, 0)) PESO, ROUND(SUM(NVL(P.PESO, 0)) / 15, 3) ARROBA, "
    "       DECODE(SUM(P.QUANTIDADE), 0, 0, ROUND(SUM(NVL(P.PESO, 0)) / SUM(P.QUANTIDADE), 2)) MEDIA, "
    "       DECODE(SUM(P.QUANTIDADE), 0, 0, ROUND(SUM(NVL(P.PESO, 0)) / 15 / SUM(P.QUANTIDADE), 3)) MEDIA_ARROBA, "
    "       NVL(P.VALOR_UNITARIO, 0) VALOR, ROUND(SUM(NVL(P.PESO, 0) / 15 * NVL(P.VALOR_UNITARIO, 0)), 3) TOTAL "
    "  FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, "
    "       ORVEX_PEC.CLASSIFICACAO_PESAGEM CL, ORVEX_PEC.TIPIFICACAO_GADO T "
    " WHERE P.ID_LOTE_ABATE = :LOTE AND L.ID_LOTE_ABATE = P.ID_LOTE_ABATE AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
    "   AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END "
    "   AND CL.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM AND CL.ID_ESPECIE_GADO = :ESPECIE "
    "   AND T.ID_TIPIFICACAO_GADO (+) = P.ID_TIPIFICACAO_GADO AND NVL(T.GRAXARIA, 0) <> 1 "
    " GROUP BY CL.DESCRICAO, CL.PESO_INICIAL, NVL(P.VALOR_UNITARIO, 0) "
    " ORDER BY CL.PESO_INICIAL, CL.DESCRICAO";

// A species' half carcasses of the weighing range by typification or quality (:COLUNA), the
// B half under its own when set, and the lot's sanitary slaughters as one head each.
std::string MetadesSql(const std::string& coluna, const std::string& tabela) {
    return "SELECT D.DESCRICAO, SUM(H.CABECAS) CABECAS, SUM(H.PESO) PESO, ROUND(SUM(H.PESO) / 15, 3) ARROBA, "
           "       ROUND(SUM(H.PESO) / SUM(H.CABECAS), 2) MEDIA, ROUND(SUM(H.PESO) / 15 / SUM(H.CABECAS), 3) MEDIA_ARROBA "
           "  FROM (SELECT C." + coluna + " ID, 0.5 CABECAS, NVL(C.PESO1, 0) PESO FROM ORVEX_PEC.CARCACA_PESAGEM C "
           "         WHERE C.ID_LOTE_ABATE = :LOTE AND C.ID_ESPECIE_GADO = :ESPECIE "
           "           AND C.ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA AND :ULTIMA "
           "        UNION ALL "
           "        SELECT NVL(C." + coluna + "_B, C." + coluna + "), 0.5, NVL(C.PESO2, 0) FROM ORVEX_PEC.CARCACA_PESAGEM C "
           "         WHERE C.ID_LOTE_ABATE = :LOTE AND C.ID_ESPECIE_GADO = :ESPECIE "
           "           AND C.ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA AND :ULTIMA "
           "        UNION ALL "
           "        SELECT S." + coluna + ", 1, NVL(S.PESO_MEDIO, 0) FROM ORVEX_PEC.ABATE_SANITARIO S "
           "         WHERE S.ID_LOTE_ABATE = :LOTE AND S.ID_ESPECIE_GADO = :ESPECIE) H, ORVEX_PEC." + tabela + " D "
           " WHERE D." + coluna + " (+) = H.ID "
           " GROUP BY D.DESCRICAO ORDER BY D.DESCRICAO";
}

const char* const kPeso = "#,##0.00";
const char* const kArroba = "#,##0.000";
const char* const kCabecas = "#,##0.0";

// The tables each species of the summary prints under its totals: its name, the title of its
// first column, the columns (field and display format) and the most lines it prints.
struct TabelaEspecie {
    const char* nome;
    const char* titulo;
    std::vector<std::pair<const char*, const char*>> colunas;
    int linhas;
};
const std::vector<std::pair<const char*, const char*>> kColunasMetades = {
    {"CABECAS", kCabecas}, {"PESO", kPeso}, {"ARROBA", kArroba}, {"MEDIA", kPeso}, {"MEDIA_ARROBA", kArroba}};
const TabelaEspecie kTabelasEspecie[] = {
    {"Classificacao", "Class",
     {{"CABECAS", kCabecas}, {"PESO", kPeso}, {"ARROBA", kArroba}, {"MEDIA", kPeso}, {"MEDIA_ARROBA", kArroba},
      {"VALOR", kPeso}, {"TOTAL", kPeso}},
     15},
    {"Tipificacao", "Tipif", kColunasMetades, 15},
    {"Qualidade", "Qualidade", kColunasMetades, 15},
};
const char* const kTitulosColunas[] = {"Qtd", "Peso", "Peso @", "Média", "Média @", "Valor", "Total"};
const double kXTabela[] = {0, 46, 66, 90, 114, 134, 154, 174};
const double kWTabela[] = {45, 18, 22, 22, 18, 18, 18, 23.3};

struct ColunaM {
    const char* titulo;
    const char* campo;
    double x, w;
    bool numero;
};

// A table of the summary: its title and column titles, a line per row and, when given, a
// closing line of totals.
void TabelaM(print::SubReport& s, db::Query& q, const std::string& titulo, const std::vector<ColunaM>& colunas,
             const std::string& rotuloTotal, const std::vector<ColunaM>& totais) {
    s.SetDataSet(&q);
    print::ReportBand& cab = s.Header();
    cab.SetEnabled(true);
    cab.SetHeight(10);
    Rotulo(cab, s.Name() + "Titulo", titulo, 0, 0.5, 120, {8, true});
    for (const ColunaM& c : colunas) {
        const print::Alignment a = c.numero ? print::Alignment::Right : print::Alignment::Left;
        Rotulo(cab, s.Name() + "Lbl" + c.campo, c.titulo, c.x, 5, c.w, {7, true, a});
        Campo(s.Detail(), q, c.campo, c.x, 0.3, c.w, {7, false, a}, s.Name() + c.campo);
    }
    s.Detail().SetHeight(3.8);
    if (rotuloTotal.empty()) return;
    print::ReportBand& rod = s.Footer();
    rod.SetEnabled(true);
    rod.SetHeight(6);
    Rotulo(rod, s.Name() + "LblTotal", rotuloTotal, 0, 1, 50, {8, true});
    for (const ColunaM& c : totais)
        Campo(rod, q, c.campo, c.x, 1, c.w, {8, true, print::Alignment::Right}, s.Name() + "Total" + c.campo);
}

}  // namespace

RomaneioLayoutM::RomaneioLayoutM() {
    for (auto [q, sql] : {std::pair{&Q_LayoutM, kLayoutM}, std::pair{&Q_TotalGeral_Classi, kTotalGeralClassi},
                          std::pair{&Q_Animais_Detalhe, kAnimaisDetalhe}, std::pair{&Q_Condenados, kCondenados},
                          std::pair{&Q_TotalGeral, kTotalGeral}}) {
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
    }
    const std::pair<db::Query*, std::string> tabelas[] = {
        {&Q_Classificacao, kClassificacao},
        {&Q_Tipificacao, MetadesSql("ID_TIPIFICACAO_GADO", "TIPIFICACAO_GADO")},
        {&Q_Qualidade, MetadesSql("ID_QUALIDADE_CARCACA", "QUALIDADE_CARCACA")}};
    for (const auto& [q, sql] : tabelas) {
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
    }
    Monta();
}

bool RomaneioLayoutM::Abre(double idLote) {
    idLote_ = idLote;
    Q_LayoutM.Close();
    Q_LayoutM.ParamByName("LOTE").SetValue(core::Variant(idLote));
    Q_LayoutM.Open();
    if (Q_LayoutM.IsEmpty()) return false;
    for (db::Query* q : {&Q_TotalGeral_Classi, &Q_Animais_Detalhe, &Q_Condenados, &Q_TotalGeral}) {
        q->Close();
        q->ParamByName("LOTE").SetValue(core::Variant(idLote));
        if (q == &Q_TotalGeral) {
            q->ParamByName("PRIMEIRA").SetValue(Q_LayoutM.FieldByName("PRIMEIRA_CABECA").Value());
            q->ParamByName("ULTIMA").SetValue(Q_LayoutM.FieldByName("ULTIMA_CABECA").Value());
        }
        q->Open();
    }
    const std::pair<db::Query*, std::vector<const char*>> kilos[] = {
        {&Q_LayoutM, {"PESO", "PESO2", "TOTAL", "TOTAL_GERAL", "TOTAL_GERAL_MEDIA", "PESO_ESPECIE", "MEDIA_ESPECIE"}},
        {&Q_TotalGeral_Classi, {"PESO"}},
        {&Q_Animais_Detalhe, {"VALOR", "TOTAL_ROMANEIO"}},
        {&Q_Condenados, {"PESO", "TOTAL_PESO"}},
        {&Q_TotalGeral, {"PESO", "MEDIA", "PESO_TOTAL"}}};
    for (const auto& [q, campos] : kilos)
        for (const char* campo : campos) q->FieldByName(campo).SetDisplayFormat(kPeso);
    const std::pair<db::Query*, std::vector<const char*>> arrobas[] = {
        {&Q_LayoutM, {"PESO_ARROBA", "PESO_ARROBA2", "TOTAL_ARROBA", "TOTAL_GERAL_ARROBA", "TOTAL_MEDIA_ARROBA"}},
        {&Q_TotalGeral_Classi, {"ARROBA"}},
        {&Q_Condenados, {"MEDIA_ARROBA"}},
        {&Q_TotalGeral, {"MEDIA_ARROBA", "ARROBA", "ARROBA_TOTAL"}}};
    for (const auto& [q, campos] : arrobas)
        for (const char* campo : campos) q->FieldByName(campo).SetDisplayFormat(kArroba);
    return true;
}

void RomaneioLayoutM::Monta() {
    print::Report& r = ppLayout_M;
    PaginaRomaneio(r, "Romaneio de Abate");
    r.BeforePrint = [this](print::Report& rel, bool&) {
        // the logo is read once per run; a failure to read it leaves the header without it
        auto* logo = dynamic_cast<print::ReportImage*>(rel.FindElement("imgLogo"));
        if (logo && !logoCarregado_) {
            try {
                if (auto figura = LogotipoEmpresa()) logo->SetPicture(figura->Data());
            } catch (const std::exception&) {
            }
            logoCarregado_ = true;
        }
        if (auto* usuario = dynamic_cast<print::ReportLabel*>(rel.FindElement("lblUsuario")))
            usuario->SetCaption("Nome Usuário: " + RetornaUsuario());
        if (auto* emissao = dynamic_cast<print::ReportLabel*>(rel.FindElement("lblEmissao")))
            emissao->SetCaption("Emissão: " + core::text::FormatDateTime("dd/mm/yyyy hh:nn", core::Clock::Now()));
        if (Q_LayoutM.Active()) Q_LayoutM.First();
    };

    print::ReportBand& cab = CabecalhoRomaneio(r, "Romaneio de Abate", 52);
    struct Cabecalho {
        const char* rotulo;
        const char* campo;
        double x, y, w;
    };
    const Cabecalho cabecalhos[] = {
        {"Pecuarista:", "PECUARISTA", 0, 17, 90},    {"Propriedade:", "PROPRIEDADE", 0, 21, 90},
        {"Cidade:", "CIDADE", 0, 25, 60},            {"UF:", "UF", 0, 29, 20},
        {"Espécie:", "ESPECIES", 0, 33, 90},         {"Destino:", "DESTINO", 0, 37, 90},
        {"OBS:", "OBSERVACOES", 0, 41, 170},         {"Quantidade:", "QUANTIDADE_CABECA", 125, 17, 45},
        {"Lote:", "NUMERO_LOTE", 125, 21, 45},        {"OC:", "ID_ORDEM_COMPRA_GADO", 125, 25, 45},
        {"Data:", "DATA_INICIO", 125, 29, 45},       {"Hora:", "HORA_INICIO", 125, 33, 45}};
    for (const Cabecalho& c : cabecalhos) {
        Rotulo(cab, std::string("lbl") + c.campo, c.rotulo, c.x, c.y, 24, {7, true});
        Campo(cab, Q_LayoutM, c.campo, c.x + 25, c.y, c.w, {7});
    }
    Regua(cab, "linCabecalho", 45.5);
    const std::vector<ColunaM> colunas = {
        {"Nº", "NUMERO_CARCACA", 0, 12, true},       {"Espécie", "ESPECIE", 14, 40, false},
        {"Peso 1", "PESO", 56, 20, true},            {"Peso 2", "PESO2", 78, 20, true},
        {"Total", "TOTAL", 100, 22, true},           {"@ 1", "PESO_ARROBA", 124, 22, true},
        {"@ 2", "PESO_ARROBA2", 148, 22, true},      {"@ Total", "TOTAL_ARROBA", 172, 25.3, true}};
    print::SubReport& detalhe = r.AddSubReport("ppDetalhe");
    detalhe.SetDataSet(&Q_LayoutM);
    for (const ColunaM& c : colunas) {
        const print::Alignment a = c.numero ? print::Alignment::Right : print::Alignment::Left;
        Rotulo(cab, std::string("tit") + c.campo, c.titulo, c.x, 47, c.w, {7, true, a});
        Campo(detalhe.Detail(), Q_LayoutM, c.campo, c.x, 0.3, c.w, {7, false, a}, std::string("det") + c.campo);
    }
    Regua(cab, "linColunas", 51);
    detalhe.Detail().SetHeight(3.8);

    print::SubReport& especies = r.AddSubReport("ppEspecies");
    TabelaM(especies, Q_TotalGeral, "Total por Espécie",
            {{"Espécie", "ESPECIE", 0, 50, false},
             {"Qtd", "CABECAS", 52, 22, true},
             {"Peso", "PESO", 76, 28, true},
             {"Média", "MEDIA", 106, 26, true},
             {"Média @", "MEDIA_ARROBA", 134, 26, true},
             {"Peso @", "ARROBA", 162, 35.3, true}},
            "Total Geral:",
            {{"", "CABECAS_TOTAL", 52, 22, true}, {"", "PESO_TOTAL", 76, 28, true}, {"", "ARROBA_TOTAL", 162, 35.3, true}});
    TabelasEspecie(especies);
    TabelaM(r.AddSubReport("ppValores"), Q_Animais_Detalhe, "Valores",
            {{"Animal", "ANIMAL", 0, 60, false}, {"Valor T.", "VALOR", 62, 40, true}}, "Total Romaneio",
            {{"", "TOTAL_ROMANEIO", 62, 40, true}});
    TabelaM(r.AddSubReport("ppCondenados"), Q_Condenados, "Condenados",
            {{"Classificação", "CLASSIFICACAO", 0, 50, false},
             {"Espécie", "ESPECIE", 52, 36, false},
             {"Tipificação", "TIPIFICACAO", 90, 36, false},
             {"Qtd", "QUANTIDADE", 128, 18, true},
             {"Peso", "PESO", 148, 24, true},
             {"Media@", "MEDIA_ARROBA", 174, 23.3, true}},
            "Total Condenados:", {{"", "TOTAL_QUANTIDADE", 128, 18, true}, {"", "TOTAL_PESO", 148, 24, true}});
    // without condemned carcasses their totals still print, as zeros
    print::SubReport& semCondenados = r.AddSubReport("ppSemCondenados");
    print::ReportBand& sc = semCondenados.Detail();
    sc.SetHeight(6);
    Rotulo(sc, "lblSemCondenados", "Total Condenados:", 0, 1, 50, {8, true});
    Rotulo(sc, "lblCondenadosQtd", "0", 128, 1, 18, {8, true, print::Alignment::Right});
    Rotulo(sc, "lblCondenadosPeso", "0,0", 148, 1, 24, {8, true, print::Alignment::Right});
    sc.BeforePrint = [this](print::ReportBand&, bool& imprime) { imprime = Q_Condenados.IsEmpty(); };

    RodapeRomaneio(r, "Nome Usuário: ");
}

// Under each species' line: the title and columns of each of its tables and as many lines as
// the tables may have, laid out when the species prints.
void RomaneioLayoutM::TabelasEspecie(print::SubReport& especies) {
    print::ReportBand& banda = especies.Detail();
    for (const TabelaEspecie& t : kTabelasEspecie) {
        const std::string nome = std::string("pp") + t.nome;
        Rotulo(banda, nome + "Titulo", t.titulo, kXTabela[0], 0, kWTabela[0], {7, true});
        for (size_t c = 0; c < t.colunas.size(); ++c)
            Rotulo(banda, nome + "Lbl" + t.colunas[c].first, kTitulosColunas[c], kXTabela[c + 1], 0, kWTabela[c + 1],
                   {7, true, print::Alignment::Right});
        for (int l = 0; l < t.linhas; ++l) {
            Rotulo(banda, nome + "DESCRICAO" + std::to_string(l), "", kXTabela[0], 0, kWTabela[0], {7});
            for (size_t c = 0; c < t.colunas.size(); ++c)
                Rotulo(banda, nome + t.colunas[c].first + std::to_string(l), "", kXTabela[c + 1], 0, kWTabela[c + 1],
                       {7, false, print::Alignment::Right});
        }
    }
    banda.BeforePrint = [this](print::ReportBand& b, bool&) { PreencheTabelasEspecie(b); };
}

void RomaneioLayoutM::PreencheTabelasEspecie(print::ReportBand& banda) {
    auto posiciona = [&banda](const std::string& elemento, double y, bool ativo, const std::string* texto = nullptr) {
        if (auto* e = dynamic_cast<print::ReportLabel*>(banda.FindElement(elemento))) {
            e->SetTop(y);
            e->SetEnabled(ativo);
            if (texto) e->SetCaption(*texto);
        }
    };
    db::Query* consultas[] = {&Q_Classificacao, &Q_Tipificacao, &Q_Qualidade};
    double y = 4.3;
    for (size_t i = 0; i < std::size(kTabelasEspecie); ++i) {
        const TabelaEspecie& t = kTabelasEspecie[i];
        db::Query& q = *consultas[i];
        q.Close();
        q.ParamByName("LOTE").SetValue(core::Variant(idLote_));
        q.ParamByName("ESPECIE").SetValue(Q_TotalGeral.FieldByName("ID_ESPECIE_GADO").Value());
        if (&q != &Q_Classificacao) {
            q.ParamByName("PRIMEIRA").SetValue(Q_LayoutM.FieldByName("PRIMEIRA_CABECA").Value());
            q.ParamByName("ULTIMA").SetValue(Q_LayoutM.FieldByName("ULTIMA_CABECA").Value());
        }
        q.Open();
        const std::string nome = std::string("pp") + t.nome;
        const bool mostra = !q.IsEmpty();
        posiciona(nome + "Titulo", y, mostra);
        for (const auto& coluna : t.colunas) posiciona(nome + "Lbl" + coluna.first, y, mostra);
        double linhaY = y + 3.8;
        for (int l = 0; l < t.linhas; ++l, linhaY += 3.5) {
            const bool linha = !q.Eof();
            const std::string descricao = linha ? q.FieldByName("DESCRICAO").AsString() : std::string();
            posiciona(nome + "DESCRICAO" + std::to_string(l), linhaY, linha, &descricao);
            for (const auto& [campo, formato] : t.colunas) {
                const std::string texto =
                    linha ? core::text::FormatFloat(formato, q.FieldByName(campo).AsFloat()) : std::string();
                posiciona(nome + campo + std::to_string(l), linhaY, linha, &texto);
            }
            if (linha) q.Next();
        }
        if (mostra) y += 4.3 + 3.5 * std::min<int>(t.linhas, static_cast<int>(q.RecordCount()));
    }
    banda.SetHeight(y + 0.5);
}

void VisualizaRomaneioLayoutM(double idLote, ui::Component* dono) {
    RomaneioLayoutM m;
    if (!m.Abre(idLote)) {
        ui::MessageDlg(kSemDadosRomaneio, ui::MsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    ui::Owned<TF_Preview> visualizador(ui::Create<TF_Preview>(dono));
    visualizador->Execute(m.ppLayout_M);
}

}  // namespace abate
