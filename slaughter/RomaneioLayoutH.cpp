#include "slaughter/RomaneioLayoutH.h"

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

const char* const kRomaneioAbate =
    "SELECT X.*, SUM(X.PESO) OVER () SOMA_PESO, SUM(X.PESO2) OVER () SOMA_PESO2, SUM(X.TOTAL) OVER () SOMA_TOTAL, "
    "       MAX(X.NUMERO_CARCACA) OVER () QUANTIDADE_CABECA, "
    "       TO_CHAR(2 * X.NUMERO_CARCACA - 1, 'FM0000') SEQBANDA1, TO_CHAR(2 * X.NUMERO_CARCACA, 'FM0000') SEQBANDA2 "
    "  FROM (SELECT DECODE(O.CODIGO_EMPRESA, 50, 'CENTRAL', 54, 'PLANTA 4', 55, 'PLANTA 5', 56, 'PLANTA 35', '') ESTABELECIMENTO, "
    "               SUBSTR(NVL(ORVEX_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), "
    "                   NVL(ORVEX_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), "
    "                       DECODE(O.ID_ENTIDADE_PROPRIETARIO, NULL, A.NOME, EP.NOME))), 1, 100) PECUARISTA, "
    "               PR.DESCRICAO PROPRIEDADE, PR.ENDERECO, CI.DESCRICAO CIDADE, TO_CHAR(L.DATA, 'DD/MM/YYYY') DATA_ABATE, "
    "               TO_CHAR(L.DATA_FIM, 'HH24:MI') HORA_FIM, O.DATA_COMPRA, O.ID_ORDEM_COMPRA_GADO, IX.DESCRICAO MOEDA, "
    "               (NVL(PR.DISTANCIA_ASFALTO, 0) + NVL(PR.DISTANCIA_TERRA, 0)) || 'Km' DISTANCIA, "
    "               RPAD(E.DESCRICAO, 20) || CASE WHEN NVL(T.CONDENACAO, 0) = 1 AND NVL(T.DESCONTO, 0) > 0 "
    "                                             THEN T.DESCRICAO END ESPECIE, "
    "               C.PESO1 PESO, C.PESO2, NVL(C.PESO1, 0) + NVL(C.PESO2, 0) TOTAL, T.SIGLA, T.DESCRICAO TIPIFICACAO, "
    "               CL.PESO_INICIAL, CASE WHEN CL.PESO_FINAL > 999.98 THEN 0 ELSE CL.PESO_FINAL END PESO_FINAL, "
    "               Q.DESCRICAO QUALIDADE, CL.DESCRICAO CLASSIFICACAO, L.NUMERO_LOTE, L.ID_LOTE_ABATE, "
    "               ORVEX_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE, 1) CURRAL, "
    "               DECODE(UPPER(E.DESCRICAO), 'NOVILLOS', 1, 'TOROS', 2, 'VAQUILLAS', 3, 'VACAS', 4, 5) ORDEM_ESPECIE, "
    "               ROW_NUMBER() OVER (ORDER BY C.ID_CARCACA_PESAGEM, C.CARCACA1) NUMERO_CARCACA "
    "          FROM ORVEX_PEC.CARCACA_PESAGEM C, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, "
    "               ORVEX_VEN.ENTIDADE A, ORVEX_VEN.ENTIDADE EP, ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, "
    "               ORVEX_FIN.CIDADE CI, ORVEX_FIN.INDICE IX, ORVEX_PEC.ESPECIE_GADO E, ORVEX_PEC.TIPIFICACAO_GADO T, "
    "               ORVEX_PEC.QUALIDADE_CARCACA Q, ORVEX_PEC.CLASSIFICACAO_PESAGEM CL "
    "         WHERE INSTR(',' || :LOTES || ',', ',' || C.ID_LOTE_ABATE || ',') > 0 "
    "           AND L.ID_LOTE_ABATE = C.ID_LOTE_ABATE AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
    "           AND A.ID_ENTIDADE (+) = O.ID_ENTIDADE_ACESSOR AND EP.ID_ENTIDADE (+) = O.ID_ENTIDADE_PROPRIETARIO "
    "           AND PR.ID_PROPRIEDADE_RURAL (+) = O.ID_PROPRIEDADE_RURAL AND CE.CEP (+) = PR.CEP "
    "           AND CI.CODIGO (+) = CE.CODIGO_CIDADE AND IX.CODIGO_INDICE (+) = O.CODIGO_INDICE "
    "           AND E.ID_ESPECIE_GADO (+) = C.ID_ESPECIE_GADO AND T.ID_TIPIFICACAO_GADO (+) = C.ID_TIPIFICACAO_GADO "
    "           AND Q.ID_QUALIDADE_CARCACA (+) = C.ID_QUALIDADE_CARCACA "
    "           AND CL.ID_CLASSIFICACAO_PESAGEM (+) = C.ID_CLASSIFICACAO_PESAGEM) X "
    " ORDER BY X.NUMERO_CARCACA";

const char* const kResumoRomaneioAbate =
    "SELECT Y.*, ROUND(Y.PESO / Y.QUANTIDADE, 2) MEDIA, "
    "       SUM(Y.QUANTIDADE) OVER (PARTITION BY Y.ESPECIE) QUANTIDADE_ESPECIE, SUM(Y.PESO) OVER (PARTITION BY Y.ESPECIE) PESO_ESPECIE, "
    "       ROUND(SUM(Y.PESO) OVER (PARTITION BY Y.ESPECIE) / SUM(Y.QUANTIDADE) OVER (PARTITION BY Y.ESPECIE), 2) MEDIA_ESPECIE, "
    "       SUM(Y.QUANTIDADE) OVER () QUANTIDADE_TOTAL, SUM(Y.PESO) OVER () PESO_TOTAL, "
    "       ROUND(SUM(Y.PESO) OVER () / SUM(Y.QUANTIDADE) OVER (), 2) MEDIA_TOTAL "
    "  FROM (SELECT E.DESCRICAO ESPECIE, CL.DESCRICAO CLASSIFICACAO, CL.PESO_INICIAL, T.SIGLA, T.DESCRICAO TIPIFICACAO, "
    "               Q.DESCRICAO QUALIDADE, SUM(H.CABECAS) QUANTIDADE, SUM(H.PESO) PESO, "
    "               DECODE(UPPER(E.DESCRICAO), 'NOVILLOS', 1, 'TOROS', 2, 'VAQUILLAS', 3, 'VACAS', 4, 5) ORDEM_ESPECIE "
    "          FROM (SELECT C.ID_ESPECIE_GADO, C.ID_CLASSIFICACAO_PESAGEM, C.ID_TIPIFICACAO_GADO ID_TIPIFICACAO, "
    "               C.ID_QUALIDADE_CARCACA ID_QUALIDADE, CASE WHEN :BANDA = 1 THEN 0.5 ELSE 1 END CABECAS, "
    "               CASE WHEN :BANDA = 1 THEN NVL(C.PESO1, 0) ELSE NVL(C.PESO1, 0) + NVL(C.PESO2, 0) END PESO "
    "          FROM ORVEX_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = :LOTE "
    "        UNION ALL "
    "        SELECT C.ID_ESPECIE_GADO, C.ID_CLASSIFICACAO_PESAGEM, NVL(C.ID_TIPIFICACAO_GADO_B, C.ID_TIPIFICACAO_GADO), "
    "               NVL(C.ID_QUALIDADE_CARCACA_B, C.ID_QUALIDADE_CARCACA), 0.5, NVL(C.PESO2, 0) "
    "          FROM ORVEX_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = :LOTE AND :BANDA = 1) H, ORVEX_PEC.ESPECIE_GADO E, ORVEX_PEC.CLASSIFICACAO_PESAGEM CL, "
    "               ORVEX_PEC.TIPIFICACAO_GADO T, ORVEX_PEC.QUALIDADE_CARCACA Q "
    "         WHERE E.ID_ESPECIE_GADO (+) = H.ID_ESPECIE_GADO AND CL.ID_CLASSIFICACAO_PESAGEM (+) = H.ID_CLASSIFICACAO_PESAGEM "
    "           AND T.ID_TIPIFICACAO_GADO (+) = H.ID_TIPIFICACAO AND Q.ID_QUALIDADE_CARCACA (+) = H.ID_QUALIDADE "
    "         GROUP BY E.DESCRICAO, CL.DESCRICAO, CL.PESO_INICIAL, T.SIGLA, T.DESCRICAO, Q.DESCRICAO) Y "
    " ORDER BY Y.ORDEM_ESPECIE, Y.SIGLA, Y.PESO_INICIAL DESC";

const char* const kResumoRomaneioAbate2 =
    "SELECT Y.*, ROUND(Y.PESO / Y.QUANTIDADE, 2) MEDIA, SUM(Y.QUANTIDADE) OVER () QUANTIDADE_TOTAL, "
    "       SUM(Y.PESO) OVER () PESO_TOTAL, ROUND(SUM(Y.PESO) OVER () / SUM(Y.QUANTIDADE) OVER (), 2) MEDIA_TOTAL "
    "  FROM (SELECT E.DESCRICAO ESPECIE, COUNT(*) QUANTIDADE, SUM(NVL(C.PESO1, 0) + NVL(C.PESO2, 0)) PESO, "
    "               DECODE(UPPER(E.DESCRICAO), 'NOVILLOS', 1, 'TOROS', 2, 'VAQUILLAS', 3, 'VACAS', 4, 5) ORDEM_ESPECIE "
    "          FROM ORVEX_PEC.CARCACA_PESAGEM C, ORVEX_PEC.ESPECIE_GADO E "
    "         WHERE C.ID_LOTE_ABATE = :LOTE AND E.ID_ESPECIE_GADO (+) = C.ID_ESPECIE_GADO "
    "         GROUP BY E.DESCRICAO) Y "
    " ORDER BY Y.ORDEM_ESPECIE, Y.ESPECIE";

const char* const kPeso = "#,##0.00";

// The lots as the text the weighings query looks its lots up in.
std::string ListaLotes(const std::vector<double>& lotes) {
    std::string s;
    for (double l : lotes) s += (s.empty() ? "" : ",") + core::Variant(l).AsString();
    return s;
}

// A column of a table of the report: its title and field.
struct ColunaH {
    const char* titulo;
    const char* campo;
    double x, w;
    bool numero;
};

void Tabela(print::SubReport& s, db::Query& q, const std::string& titulo, const std::vector<ColunaH>& colunas) {
    s.SetDataSet(&q);
    print::ReportBand& cab = s.Header();
    cab.SetEnabled(true);
    cab.SetHeight(titulo.empty() ? 6 : 10);
    double y = 0.5;
    if (!titulo.empty()) {
        Rotulo(cab, s.Name() + "Titulo", titulo, 0, 0.5, 120, {8, true});
        y = 4.5;
    }
    for (const ColunaH& c : colunas) {
        const print::Alignment a = c.numero ? print::Alignment::Right : print::Alignment::Left;
        Rotulo(cab, s.Name() + "Lbl" + c.campo, c.titulo, c.x, y, c.w, {7, true, a});
        Campo(s.Detail(), q, c.campo, c.x, 0.3, c.w, {7, false, a}, s.Name() + c.campo);
    }
    s.Detail().SetHeight(3.8);
}

}  // namespace

RomaneioLayoutH::RomaneioLayoutH(const std::string& titulo) {
    for (auto [q, sql] : {std::pair{&Q_RomaneioAbate, kRomaneioAbate}, std::pair{&Q_ResumoRomaneioAbate, kResumoRomaneioAbate},
                          std::pair{&Q_ResumoRomaneioAbate2, kResumoRomaneioAbate2}}) {
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
    }
    Monta(titulo);
}

bool RomaneioLayoutH::Abre(const std::vector<double>& lotes, double loteResumo) {
    Q_RomaneioAbate.Close();
    Q_RomaneioAbate.ParamByName("LOTES").SetValue(core::Variant(ListaLotes(lotes)));
    Q_RomaneioAbate.Open();
    if (Q_RomaneioAbate.IsEmpty()) return false;
    for (const char* campo : {"PESO", "PESO2", "TOTAL", "SOMA_PESO", "SOMA_PESO2", "SOMA_TOTAL", "PESO_INICIAL", "PESO_FINAL"})
        Q_RomaneioAbate.FieldByName(campo).SetDisplayFormat(kPeso);
    // after the weighings, both summaries of the lot
    db::Query banda;
    AbreDoLote(banda,
               "SELECT NVL(P.UTILIZA_DESCLASSIFICACAO_BANDA, 0) FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, "
               "ORVEX_PEC.PARAMETROS P WHERE L.ID_LOTE_ABATE = :LOTE AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
               "AND P.CODIGO_EMPRESA = O.CODIGO_EMPRESA",
               loteResumo);
    const double porBanda = banda.IsEmpty() ? 0 : banda.Fields(0).AsFloat();
    Q_ResumoRomaneioAbate.Close();
    Q_ResumoRomaneioAbate.ParamByName("BANDA").SetValue(core::Variant(porBanda));
    Q_ResumoRomaneioAbate.ParamByName("LOTE").SetValue(core::Variant(loteResumo));
    Q_ResumoRomaneioAbate.Open();
    Q_ResumoRomaneioAbate2.Close();
    Q_ResumoRomaneioAbate2.ParamByName("LOTE").SetValue(core::Variant(loteResumo));
    Q_ResumoRomaneioAbate2.Open();
    for (db::Query* q : {&Q_ResumoRomaneioAbate, &Q_ResumoRomaneioAbate2})
        for (const char* campo : {"PESO", "MEDIA", "PESO_TOTAL", "MEDIA_TOTAL"}) q->FieldByName(campo).SetDisplayFormat(kPeso);
    return true;
}

void RomaneioLayoutH::Monta(const std::string& titulo) {
    print::Report& r = rbRelatorioRomaneioAbate;
    PaginaRomaneio(r, titulo);
    r.BeforePrint = [this](print::Report& rel, bool&) {
        if (auto* usuario = dynamic_cast<print::ReportLabel*>(rel.FindElement("lblUsuario")))
            usuario->SetCaption("Usuário: " + RetornaUsuario());
        if (auto* emissao = dynamic_cast<print::ReportLabel*>(rel.FindElement("lblEmissao")))
            emissao->SetCaption("Emissão: " + core::text::FormatDateTime("dd/mm/yyyy hh:nn", core::Clock::Now()));
        if (Q_RomaneioAbate.Active()) Q_RomaneioAbate.First();
    };

    // the header with the company's logo, the lot and the column titles
    print::ReportBand& cab = CabecalhoRomaneio(r, titulo, 52);
    cab.BeforePrint = [](print::ReportBand& banda, bool&) {
        if (auto figura = LogotipoEmpresa())
            static_cast<print::ReportImage*>(banda.FindElement("imgLogo"))->SetPicture(figura->Data());
    };
    struct Cabecalho {
        const char* rotulo;
        const char* campo;
        double x, y;
    };
    const Cabecalho cabecalhos[] = {
        {"Estabelecimento:", "ESTABELECIMENTO", 0, 17}, {"Pecuarista:", "PECUARISTA", 0, 21},
        {"Propriedade:", "PROPRIEDADE", 0, 25},         {"Endereço:", "ENDERECO", 0, 29},
        {"Cidade:", "CIDADE", 0, 33},                   {"Data de Abate:", "DATA_ABATE", 120, 17},
        {"Lote:", "NUMERO_LOTE", 120, 21},              {"OC:", "ID_ORDEM_COMPRA_GADO", 120, 25},
        {"Moeda:", "MOEDA", 120, 29},                   {"Quantidade:", "QUANTIDADE_CABECA", 120, 33},
        {"Curral:", "CURRAL", 120, 37}};
    for (const Cabecalho& c : cabecalhos) {
        Rotulo(cab, std::string("lbl") + c.campo, c.rotulo, c.x, c.y, 24, {7, true});
        Campo(cab, Q_RomaneioAbate, c.campo, c.x + 25, c.y, c.x ? 52 : 90, {7});
    }
    Regua(cab, "linCabecalho", 42);
    const std::vector<ColunaH> colunas = {{"Categoria", "ESPECIE", 0, 46, false},    {"CG", "SIGLA", 47, 12, false},
                                          {"Banda Um", "SEQBANDA1", 60, 18, false},  {"Kilos", "PESO", 79, 18, true},
                                          {"Banda Dois", "SEQBANDA2", 99, 18, false}, {"Kilos", "PESO2", 118, 18, true},
                                          {"Total", "TOTAL", 137, 20, true},          {"Desde", "PESO_INICIAL", 158, 19, true},
                                          {"Até", "PESO_FINAL", 178, 19.3, true}};
    print::SubReport& detalhe = r.AddSubReport("ppDetalhe");
    detalhe.SetDataSet(&Q_RomaneioAbate);
    for (const ColunaH& c : colunas) {
        const print::Alignment a = c.numero ? print::Alignment::Right : print::Alignment::Left;
        Rotulo(cab, std::string("tit") + c.campo, c.titulo, c.x, 44, c.w, {7, true, a});
        Campo(detalhe.Detail(), Q_RomaneioAbate, c.campo, c.x, 0.3, c.w, {7, false, a}, std::string("det") + c.campo);
    }
    Regua(cab, "linColunas", 48.5);
    detalhe.Detail().SetHeight(3.8);

    // the sums under the carcasses, once
    print::SubReport& total = r.AddSubReport("ppTotal");
    print::ReportBand& t = total.Detail();
    t.SetHeight(7);
    Regua(t, "linTotal", 0.5);
    Rotulo(t, "lblTotal", "TOTAL", 0, 1.5, 40, {8, true});
    for (auto [campo, x, w] : {std::tuple{"SOMA_PESO", 79.0, 18.0}, std::tuple{"SOMA_PESO2", 118.0, 18.0},
                               std::tuple{"SOMA_TOTAL", 137.0, 20.0}})
        Campo(t, Q_RomaneioAbate, campo, x, 1.5, w, {8, true, print::Alignment::Right});

    Tabela(r.AddSubReport("ppResumo"), Q_ResumoRomaneioAbate, "Resumo",
           {{"Espécie", "ESPECIE", 0, 40, false},
            {"CG", "SIGLA", 41, 14, false},
            {"Classificação Kg", "CLASSIFICACAO", 56, 50, false},
            {"Quantidade", "QUANTIDADE", 107, 22, true},
            {"Peso", "PESO", 130, 30, true},
            {"Média", "MEDIA", 161, 30, true}});
    print::SubReport& geral = r.AddSubReport("ppTotalGeral");
    print::ReportBand& g = geral.Detail();
    g.SetHeight(6);
    Rotulo(g, "lblTotalGeral", "Total Geral", 0, 1, 50, {8, true});
    for (auto [campo, x, w] : {std::tuple{"QUANTIDADE_TOTAL", 107.0, 22.0}, std::tuple{"PESO_TOTAL", 130.0, 30.0},
                               std::tuple{"MEDIA_TOTAL", 161.0, 30.0}})
        Campo(g, Q_ResumoRomaneioAbate, campo, x, 1, w, {8, true, print::Alignment::Right}, std::string("ger") + campo);
    Tabela(r.AddSubReport("ppResumo2"), Q_ResumoRomaneioAbate2, "Resumo",
           {{"Espécie", "ESPECIE", 0, 40, false},
            {"Quantidade de Animais", "QUANTIDADE", 60, 40, true},
            {"Total", "PESO", 105, 40, true},
            {"Média", "MEDIA", 150, 30, true}});
    print::SubReport& geral2 = r.AddSubReport("ppTotalGeral2");
    print::ReportBand& g2 = geral2.Detail();
    g2.SetHeight(6);
    Rotulo(g2, "lblKg", "Kg", 185, 1, 10, {8, true});
    for (auto [campo, x, w] : {std::tuple{"QUANTIDADE_TOTAL", 60.0, 40.0}, std::tuple{"PESO_TOTAL", 105.0, 40.0},
                               std::tuple{"MEDIA_TOTAL", 150.0, 30.0}})
        Campo(g2, Q_ResumoRomaneioAbate2, campo, x, 1, w, {8, true, print::Alignment::Right}, std::string("ger2") + campo);

    RodapeRomaneio(r, "Usuário: ");
}

void VisualizaRomaneioLayoutH(double idLote, ui::Component* dono) {
    RomaneioLayoutH h("Romaneio de Abate");
    if (!h.Abre({idLote}, idLote)) {
        ui::MessageDlg(kSemDadosRomaneio, ui::MsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    ui::Owned<TF_Preview> visualizador(ui::Create<TF_Preview>(dono));
    visualizador->Execute(h.rbRelatorioRomaneioAbate);
}

}  // namespace abate
