#include "slaughter/RomaneioLayoutN.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/print/Picture.h"
#include "slaughter/ElementosRelatorio.h"
#include "slaughter/Romaneio.h"

namespace {

const char* const kRelatorio =
    "SELECT O.ID_ORDEM_COMPRA_GADO, L.DATA DATA_ABATE, L.SEQUENCIA, L.NUMERO_LOTE, L.ID_LOTE_ABATE, "
    "TO_CHAR(EF.ID_ENTIDADE, 'FM00000000') CODIGO_FORNECEDOR, "
    "TO_CHAR(EF.ID_ENTIDADE, 'FM00000000') || ' - ' || EF.NOME NOME_FORNECEDOR, "
    "TO_CHAR(EA.ID_ENTIDADE, 'FM00000000') CODIGO_ASSESSOR, "
    "TO_CHAR(EA.ID_ENTIDADE, 'FM00000000') || ' - ' || EA.NOME NOME_ASSESSOR, "
    "SUBSTR(ORVEX_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE), 0, 200) PROCEDENCIA, "
    "ORVEX_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS(L.ID_LOTE_ABATE) NOTAS_PRODUTOR, "
    "ORVEX_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE(O.ID_ORDEM_COMPRA_GADO, L.ID_LOTE_ABATE, 0) GTAS, "
    "R.SEQUENCIA_ABATE, CASE WHEN R.SEXO = 'F' THEN 'FÊMEA' ELSE 'MACHO' END SEXO, "
    "I.CODIGO_IDADE || ' - ' || I.DESCRICAO IDADE, TC.DESCRICAO TIPIFICACAO, "
    "CL.DESCRICAO CLASSIFICACAO_PESAGEM, TG.DESCRICAO DESTINO, "
    "Q.ID_QUALIDADE_CARCACA || ' - ' || Q.DESCRICAO QUALIDADE, "
    "CASE WHEN EXISTS (SELECT 1 FROM ORVEX_PEC.REGISTRO_ABATE_OCORRENCIA RO "
    "WHERE RO.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE) THEN 'Sim' ELSE 'Não' END OCORRENCIA, "
    "CA.CODIGO || ' - ' || CA.DESCRICAO CAMARA, "
    "NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) PESO_CARCACA, "
    "B.PESO_PROPRIEDADE_BRUTO, B.PESO_PROPRIEDADE_LIQUIDO, B.PESO_FRIGORIFICO_BRUTO, B.PESO_FRIGORIFICO_LIQUIDO, "
    "B.QUEBRA, T.CABECAS, T.PESO_CARCACAS, T.PESO_CARCACAS PESO_CARCACAS_LIQUIDO, T.PESO_GRAXARIA, "
    "CASE WHEN NVL(B.PESO_FRIGORIFICO_LIQUIDO, 0) > 0 "
    "THEN ROUND((T.PESO_CARCACAS - T.PESO_GRAXARIA) / B.PESO_FRIGORIFICO_LIQUIDO * 100, 2) ELSE 0 END || ' %' "
    "RENDIMENTO_FRIGORIFICO, "
    "CASE WHEN B.PESO_PROPRIEDADE_BRUTO > 0 "
    "THEN ROUND(T.PESO_CARCACAS / B.PESO_PROPRIEDADE_LIQUIDO * 100, 2) ELSE 0 END || ' %' RENDIMENTO_PROPRIEDADE, "
    "ROUND(B.PESO_PROPRIEDADE_LIQUIDO / T.CABECAS, 2) MEDIA_PROPRIEDADE, "
    "ROUND(B.PESO_FRIGORIFICO_LIQUIDO / T.CABECAS, 2) MEDIA_FRIGORIFICO, "
    "ROUND(T.PESO_CARCACAS / T.CABECAS, 2) MEDIA_ABATE, ROUND(B.QUEBRA / T.CABECAS, 2) MEDIA_QUEBRA, "
    "CASE WHEN B.PESO_PROPRIEDADE_BRUTO > 0 "
    "THEN ROUND(B.QUEBRA / B.PESO_PROPRIEDADE_BRUTO * 100, 2) ELSE 0 END || ' %' PERCENTUAL_QUEBRA "
    "FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.REGISTRO_ABATE R, "
    "ORVEX_PEC.CARCACA_PESAGEM CP, ORVEX_VEN.ENTIDADE EF, ORVEX_VEN.ENTIDADE EA, ORVEX_PEC.IDADE I, "
    "ORVEX_PEC.TIPIFICACAO_CARCACA TC, ORVEX_PEC.TIPIFICACAO_GADO TG, ORVEX_PEC.CLASSIFICACAO_PESAGEM CL, "
    "ORVEX_PEC.QUALIDADE_CARCACA Q, ORVEX_MAT.ENDERECO_ALMOXARIFADO EN, ORVEX_MAT.CAMARA CA, "
    // the balance of the weighing: the same lot figures on every line
    "(SELECT CP2.ID_CARCACA_PESAGEM, NVL(L2.PESO_FAZENDA, 0) PESO_PROPRIEDADE_BRUTO, "
    "NVL(L2.PESO_FAZENDA, 0) - NVL(V.DESCONTO_QUILOS_LOTE, 0) PESO_PROPRIEDADE_LIQUIDO, "
    "V.BALANCAO_LOTE_BRUTO PESO_FRIGORIFICO_BRUTO, V.BALANCAO_LOTE_LIQUIDO PESO_FRIGORIFICO_LIQUIDO, "
    "CASE WHEN NVL(L2.PESO_FAZENDA, 0) > 0 THEN L2.PESO_FAZENDA - NVL(V.BALANCAO_LOTE_BRUTO, 0) ELSE 0 END QUEBRA "
    "FROM ORVEX_PEC.CARCACA_PESAGEM CP2, ORVEX_PEC.LOTE_ABATE L2, ORVEX_PEC.V_CARCACA_PESAGEM_BALANCAO V "
    "WHERE L2.ID_LOTE_ABATE = :ID_LOTE_ABATE AND CP2.ID_LOTE_ABATE = L2.ID_LOTE_ABATE "
    "AND V.ID_CARCACA_PESAGEM (+) = CP2.ID_CARCACA_PESAGEM) B, "
    "(SELECT R2.ID_LOTE_ABATE, COUNT(*) CABECAS, SUM(NVL(P2.PESO1, 0) + NVL(P2.PESO2, 0)) PESO_CARCACAS, "
    "SUM(CASE WHEN G2.GRAXARIA = 1 THEN NVL(P2.PESO1, 0) + NVL(P2.PESO2, 0) ELSE 0 END) PESO_GRAXARIA "
    "FROM ORVEX_PEC.REGISTRO_ABATE R2, ORVEX_PEC.CARCACA_PESAGEM P2, ORVEX_PEC.TIPIFICACAO_GADO G2 "
    "WHERE R2.ID_LOTE_ABATE = :ID_LOTE_ABATE AND P2.ID_CARCACA_PESAGEM (+) = R2.ID_CARCACA_PESAGEM "
    "AND G2.ID_TIPIFICACAO_GADO (+) = R2.ID_TIPIFICACAO GROUP BY R2.ID_LOTE_ABATE) T "
    "WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
    "AND R.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND T.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
    "AND CP.ID_CARCACA_PESAGEM (+) = R.ID_CARCACA_PESAGEM AND B.ID_CARCACA_PESAGEM (+) = R.ID_CARCACA_PESAGEM "
    "AND EF.ID_ENTIDADE (+) = O.ID_ENTIDADE_PROPRIETARIO AND EA.ID_ENTIDADE (+) = O.ID_ENTIDADE_ACESSOR "
    "AND I.ID_IDADE (+) = R.ID_IDADE AND TC.ID_TIPIFICACAO_CARCACA (+) = R.ID_TIPIFICACAO_CARCACA "
    "AND TG.ID_TIPIFICACAO_GADO (+) = R.ID_TIPIFICACAO "
    "AND CL.ID_CLASSIFICACAO_PESAGEM (+) = CP.ID_CLASSIFICACAO_PESAGEM "
    "AND Q.ID_QUALIDADE_CARCACA (+) = R.ID_QUALIDADE "
    "AND EN.ID_ENDERECO_ALMOXARIFADO (+) = R.ID_ENDERECO_ALMOXARIFADO AND CA.ID_CAMARA (+) = EN.ID_CAMARA "
    "ORDER BY R.SEQUENCIA_ABATE";

const char* const kOcorrencias =
    "SELECT R.SEQUENCIA_ABATE, E.DESCRICAO DESCRICAO_ESPECIE, OQ.DESCRICAO, OQ.CODIGO, RO.DESCONTO_QUILOS "
    "FROM ORVEX_PEC.REGISTRO_ABATE R, ORVEX_PEC.REGISTRO_ABATE_OCORRENCIA RO, ORVEX_PEC.OCORRENCIA_QUALIDADE OQ, "
    "ORVEX_PEC.ESPECIE_GADO E WHERE R.ID_LOTE_ABATE = :ID_LOTE_ABATE "
    "AND RO.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE AND OQ.ID_OCORRENCIA_QUALIDADE = RO.ID_OCORRENCIA_QUALIDADE "
    "AND OQ.DESCONTO_QUILO > 0 AND E.ID_ESPECIE_GADO (+) = R.ID_ESPECIE "
    "ORDER BY E.DESCRICAO, R.SEQUENCIA_ABATE, OQ.CODIGO";

const char* const kResumoAbate =
    "SELECT C.ID_ESPECIE_GADO, E.DESCRICAO, I.CODIGO_IDADE, I.DESCRICAO DESCRICAO_IDADE, P.ID_QUALIDADE_CARCACA, "
    "Q.DESCRICAO DESCRICAO_QUALIDADE, P.ID_CLASSIFICACAO_PESAGEM, C.DESCRICAO DESCRICAO_CLASSIFICACAO, "
    "P.ID_TIPIFICACAO_GADO ID_DESTINO, T.DESCRICAO DESCRICAO_DESTINO, P.QUANTIDADE, P.PESO_LIQUIDO "
    "FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.CLASSIFICACAO_PESAGEM C, ORVEX_PEC.ESPECIE_GADO E, "
    "ORVEX_PEC.IDADE I, ORVEX_PEC.QUALIDADE_CARCACA Q, ORVEX_PEC.TIPIFICACAO_GADO T "
    "WHERE P.ID_LOTE_ABATE = :ID_LOTE_ABATE AND P.TIPO_PESO = 'M' "
    "AND C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM AND E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO "
    "AND I.ID_IDADE (+) = P.ID_IDADE AND Q.ID_QUALIDADE_CARCACA (+) = P.ID_QUALIDADE_CARCACA "
    "AND T.ID_TIPIFICACAO_GADO (+) = P.ID_TIPIFICACAO_GADO "
    "ORDER BY E.DESCRICAO, T.DESCRICAO, C.DESCRICAO, I.CODIGO_IDADE, P.ID_QUALIDADE_CARCACA, P.ID_LOTE_ABATE_PRECO";

// Price per kilogram for a purchase unit of KG, else per arroba of 15 kg.
const char* const kNegociacao =
    "SELECT Y.*, ROUND(Y.VALOR_BRUTO * Y.ALIQUOTA / 100, 2) VALOR_FUNRURAL, "
    "Y.QUANTIDADE_CABECA * Y.FUNDESA VALOR_FUNDESA, 'R$ ' || TO_CHAR(Y.FUNDESA, 'FM90.00') FUNDESA_CABECA, "
    "TO_CHAR(Y.ALIQUOTA, 'FM90.00') || '%' ALIQUOTA_FUNRURAL, "
    "Y.VALOR_BRUTO - ROUND(Y.VALOR_BRUTO * Y.ALIQUOTA / 100, 2) - Y.QUANTIDADE_CABECA * Y.FUNDESA VALOR_LIQUIDO "
    "FROM (SELECT X.*, 'Negociação ' || CASE WHEN X.PESO_MORTO = 1 THEN 'Peso de Carcaça (Morto)' "
    "ELSE 'Peso Vivo' END DESCRICAO_NEGOCIACAO, "
    "ORVEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(X.CODIGO_EMPRESA) UNIDADE_COMPRA, "
    "ORVEX_PEC.PKG_PARAMETROS.ALIQUTA_FUNRURAL_PECUARISTA(X.ID_ORDEM_COMPRA_GADO) ALIQUOTA, "
    "ORVEX_PEC.PKG_PARAMETROS.VALOR_FUNDESA_CABECA(X.ID_ORDEM_COMPRA_GADO, X.ID_ESPECIE_GADO_NOTA) FUNDESA "
    "FROM (SELECT O.ID_ORDEM_COMPRA_GADO, O.CODIGO_EMPRESA, O.PESO_MORTO, P.ID_ESPECIE_GADO_NOTA, "
    "E.DESCRICAO DESCRICAO_ESPECIE, T.DESCRICAO DESTINO, P.VALOR_UNITARIO, SUM(P.QUANTIDADE) QUANTIDADE_CABECA, "
    "SUM(P.PESO) PESO_BRUTO, SUM(NVL(P.DESCONTO_PESO, 0)) DESCONTO_PESO, SUM(P.PESO_LIQUIDO) PESO_LIQUIDO, "
    "SUM(CASE WHEN ORVEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(O.CODIGO_EMPRESA) = 'KG' "
    "THEN P.VALOR_UNITARIO * P.PESO_LIQUIDO ELSE P.VALOR_UNITARIO * P.PESO_LIQUIDO / 15 END) VALOR_BRUTO "
    "FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, "
    "ORVEX_PEC.PARAMETROS PA, ORVEX_PEC.ESPECIE_GADO E, ORVEX_PEC.TIPIFICACAO_GADO T "
    "WHERE P.ID_LOTE_ABATE = :ID_LOTE_ABATE AND L.ID_LOTE_ABATE = P.ID_LOTE_ABATE "
    "AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA "
    "AND PA.AGRUPAR_ITENS_VALOR_UNITARIO = 1 AND P.PESO > 0 "
    "AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END "
    "AND E.ID_ESPECIE_GADO (+) = P.ID_ESPECIE_GADO_NOTA AND T.ID_TIPIFICACAO_GADO (+) = P.ID_TIPIFICACAO_GADO "
    "GROUP BY O.ID_ORDEM_COMPRA_GADO, O.CODIGO_EMPRESA, O.PESO_MORTO, P.ID_ESPECIE_GADO_NOTA, E.DESCRICAO, "
    "T.DESCRICAO, P.VALOR_UNITARIO) X) Y ORDER BY Y.DESCRICAO_ESPECIE, Y.DESTINO, Y.VALOR_UNITARIO";

const char* const kPeso = "#,##0.00";
const char* const kPesosEValores[] = {
    "PESO_CARCACA", "PESO_PROPRIEDADE_BRUTO", "PESO_PROPRIEDADE_LIQUIDO", "PESO_FRIGORIFICO_BRUTO",
    "PESO_FRIGORIFICO_LIQUIDO", "QUEBRA", "PESO_CARCACAS", "PESO_CARCACAS_LIQUIDO", "PESO_GRAXARIA",
    "MEDIA_PROPRIEDADE", "MEDIA_FRIGORIFICO", "MEDIA_ABATE", "MEDIA_QUEBRA", "DESCONTO_QUILOS", "PESO_LIQUIDO",
    "PESO_BRUTO", "DESCONTO_PESO", "VALOR_UNITARIO", "VALOR_BRUTO", "VALOR_FUNRURAL", "VALOR_FUNDESA",
    "VALOR_LIQUIDO"};

using abate::Campo;
using abate::Estilo;
using abate::Regua;
using abate::Rotulo;

// A column of a section: its title, its field and, when summed, its total in the footer.
struct Coluna {
    const char* titulo;
    const char* campo;
    double x, w;
    bool numero;
    const char* mascara;  // the total's, nullptr when the column is not summed
};

constexpr Estilo kTituloColuna{7, true};

}  // namespace

// The groups of a section: one per species, closed by a total line under the last row of
// the species (the totals are kept while the rows print).
struct TF_OrdemCompraDetalheRomaneioAbate::Grupo {
    db::Query* q = nullptr;
    std::string especie;
    std::vector<std::pair<print::ReportLabel*, std::string>> totais;  // label, field
    std::map<std::string, double> soma;
    std::vector<const char*> mascaras;
    double alturaLinha = 3.5;
    double alturaTotal = 4.5;

    bool UltimaDaEspecie() {
        const core::Variant atual = q->FieldByName(especie).Value();
        const db::Bookmark aqui = q->GetBookmark();
        q->Next();
        const bool ultima = q->Eof() || q->FieldByName(especie).Value() != atual;
        q->GotoBookmark(aqui);
        return ultima;
    }

    void Linha(print::ReportBand& banda) {
        for (auto& [rotulo, campo] : totais) soma[campo] += q->FieldByName(campo).AsFloat();
        const bool fecha = UltimaDaEspecie();
        for (size_t i = 0; i < totais.size(); ++i) {
            print::ReportLabel& rotulo = *totais[i].first;
            rotulo.SetEnabled(fecha);
            rotulo.SetCaption(abate::Formata(mascaras[i], soma[totais[i].second]));
        }
        if (auto* regua = banda.FindElement(banda.Name() + "Regua")) regua->SetEnabled(fecha);
        banda.SetHeight(fecha ? alturaLinha + alturaTotal : alturaLinha);
        if (fecha) soma.clear();
    }
};

namespace {

// A section over a query: its title and column titles in the header, a line per row and the
// species' totals under its last row.
void Secao(print::SubReport& s, db::Query& q, const std::string& titulo, const std::vector<Coluna>& colunas,
           TF_OrdemCompraDetalheRomaneioAbate::Grupo& g, const std::string& especie) {
    s.SetDataSet(&q);
    print::ReportBand& cab = s.Header();
    cab.SetEnabled(true);
    cab.SetHeight(11);
    Rotulo(cab, s.Name() + "Titulo", titulo, 0, 1.5, 120, {8, true});
    Regua(cab, s.Name() + "ReguaTitulo", 5.5);
    print::ReportBand& det = s.Detail();
    g.q = &q;
    g.especie = especie;
    for (const Coluna& c : colunas) {
        const print::Alignment a = c.numero ? print::Alignment::Right : print::Alignment::Left;
        Rotulo(cab, s.Name() + "Lbl" + c.campo, c.titulo, c.x, 6.5, c.w, {7, true, a});
        Campo(det, q, c.campo, c.x, 0.5, c.w, {6, false, a}, s.Name() + c.campo);
        if (!c.mascara) continue;
        auto& total = Rotulo(det, s.Name() + "Total" + c.campo, "", c.x, g.alturaLinha + 0.8, c.w, {7, true, a});
        g.totais.emplace_back(&total, c.campo);
        g.mascaras.push_back(c.mascara);
    }
    Regua(det, det.Name() + "Regua", g.alturaLinha + 0.3);
    cab.BeforePrint = [&g](print::ReportBand&, bool&) { g.soma.clear(); };
    det.BeforePrint = [&g](print::ReportBand& banda, bool&) { g.Linha(banda); };
}

}  // namespace

TF_OrdemCompraDetalheRomaneioAbate::TF_OrdemCompraDetalheRomaneioAbate(ui::Component* owner) : TF_Print_Form5(owner) {
    SetName("F_OrdemCompraDetalheRomaneioAbate");
    SetCaption("Romaneio Abate");
    for (auto [q, sql] : {std::pair{&QRelatorio, kRelatorio}, std::pair{&Q_Ocorrencias, kOcorrencias},
                          std::pair{&Q_ResumoAbate, kResumoAbate}, std::pair{&Q_Negociacao, kNegociacao}}) {
        q->SetDatabaseName("data_base");
        q->SQL().SetText(sql);
    }
    for (auto& g : grupos_) g = std::make_unique<Grupo>();
    ppRelatorio = &ppReport;
    MontaRelatorio();
}

TF_OrdemCompraDetalheRomaneioAbate::~TF_OrdemCompraDetalheRomaneioAbate() = default;

void TF_OrdemCompraDetalheRomaneioAbate::MontaRelatorio() {
    print::PageSetup& pagina = ppReport.Page();
    pagina.paperSize = print::PaperSize::A4;
    pagina.leftMargin = pagina.topMargin = pagina.rightMargin = pagina.bottomMargin = 6.35;
    ppReport.SetReportTitle("Romaneio Abate");
    ppReport.BeforePrint = [this](print::Report& r, bool& imprime) { ppReportBeforePrint(r, imprime); };

    print::ReportBand& titulo = ppReport.Band(print::BandType::Title);
    titulo.SetHeight(46);
    auto& logo = titulo.Add<print::ReportImage>("ppImage1");
    logo.SetBounds(0, 0, 40, 14);
    logo.SetProportional(true);
    Rotulo(titulo, "ppLabel1", "Romaneio Abate", 97.3, 3, 100, {16, true, print::Alignment::Right});
    Regua(titulo, "ppLine1", 15);
    struct Cabecalho {
        const char* rotulo;
        const char* campo;
        double x, y;
        bool negrito;
    };
    const Cabecalho cab[] = {{"Data Abate", "DATA_ABATE", 0, 17, true},
                             {"Ordem de Compra", "ID_ORDEM_COMPRA_GADO", 0, 21, false},
                             {"Lote", "NUMERO_LOTE", 0, 25, false},
                             {"Sequência", "SEQUENCIA", 0, 29, false},
                             {"Fornecedor", "NOME_FORNECEDOR", 70, 17, false},
                             {"Município", "PROCEDENCIA", 70, 21, false},
                             {"Assessor Pecuário", "NOME_ASSESSOR", 70, 25, false},
                             {"NF Produtor", "NOTAS_PRODUTOR", 70, 29, false},
                             {"GTA", "GTAS", 70, 33, false}};
    for (const Cabecalho& c : cab) {
        Rotulo(titulo, std::string("Lbl") + c.campo, c.rotulo, c.x, c.y, 24, {7, true});
        Campo(titulo, QRelatorio, c.campo, c.x + 25, c.y, c.x ? 102 : 40, {7, c.negrito});
    }
    Regua(titulo, "ppLine2", 38);
    const std::vector<Coluna> linhas = {{"Seq.", "SEQUENCIA_ABATE", 0, 12, false, nullptr},
                                        {"Peso", "PESO_CARCACA", 13, 16, true, nullptr},
                                        {"Sexo", "SEXO", 31, 14, false, nullptr},
                                        {"Idade", "IDADE", 46, 22, false, nullptr},
                                        {"Tipificação", "TIPIFICACAO", 69, 22, false, nullptr},
                                        {"Qualidade", "QUALIDADE", 92, 24, false, nullptr},
                                        {"Classificação", "CLASSIFICACAO_PESAGEM", 117, 26, false, nullptr},
                                        {"Ocorrência", "OCORRENCIA", 144, 14, false, nullptr},
                                        {"Destino", "DESTINO", 159, 20, false, nullptr},
                                        {"Câmara", "CAMARA", 180, 17.3, false, nullptr}};
    print::SubReport& detalhe = ppReport.AddSubReport("ppDetailBand1");
    detalhe.SetDataSet(&QRelatorio);
    for (const Coluna& c : linhas) {
        const bool centro = c.campo == std::string("SEQUENCIA_ABATE") || c.campo == std::string("OCORRENCIA");
        const print::Alignment a =
            centro ? print::Alignment::Center : (c.numero ? print::Alignment::Right : print::Alignment::Left);
        Rotulo(titulo, std::string("Tit") + c.campo, c.titulo, c.x, 40, c.w, {7, true, a});
        Campo(detalhe.Detail(), QRelatorio, c.campo, c.x, 0.3, c.w, {6, false, a});
    }
    Regua(titulo, "ppLine3", 44);
    detalhe.Detail().SetHeight(3.5);

    // the balance of the lot, once after the lines
    print::SubReport& resumo = ppReport.AddSubReport("ppSummaryBand1");
    print::ReportBand& r = resumo.Detail();
    r.SetHeight(36);
    Regua(r, "ppLine4", 0.5);
    Campo(r, QRelatorio, "PESO_CARCACAS", 13, 1.5, 16, {7, true, print::Alignment::Right});
    Rotulo(r, "ppLblResumo", "Resumo", 0, 7, 40, {8, true});
    const char* const colunas[] = {"Propriedade", "Frigorífico", "Quebra", "Peso Carcaça", "Cabeças"};
    for (int i = 0; i < 5; ++i)
        Rotulo(r, std::string("ppLblResumo") + std::to_string(i), colunas[i], 40 + i * 26, 11, 24,
               {7, true, print::Alignment::Right});
    const char* const grade[4][6] = {
        {"Peso Balança", "PESO_PROPRIEDADE_BRUTO", "PESO_FRIGORIFICO_BRUTO", "QUEBRA", "", ""},
        {"Peso Liquido", "PESO_PROPRIEDADE_LIQUIDO", "PESO_FRIGORIFICO_LIQUIDO", "", "PESO_CARCACAS_LIQUIDO", "CABECAS"},
        {"Média Peso Liquido", "MEDIA_PROPRIEDADE", "MEDIA_FRIGORIFICO", "MEDIA_QUEBRA", "MEDIA_ABATE", ""},
        {"Rendimento/Quebra", "RENDIMENTO_PROPRIEDADE", "RENDIMENTO_FRIGORIFICO", "PERCENTUAL_QUEBRA", "", ""}};
    for (int l = 0; l < 4; ++l) {
        const double y = 15 + l * 4.5;
        Rotulo(r, std::string("ppLblLinha") + std::to_string(l), grade[l][0], 0, y, 38, {7, true});
        for (int c = 1; c < 6; ++c) {
            if (!*grade[l][c]) continue;
            const bool cabecas = c == 5;
            Campo(r, QRelatorio, grade[l][c], 40 + (c - 1) * 26, y, 24,
                  {7, cabecas, cabecas ? print::Alignment::Center : print::Alignment::Right});
        }
    }
    r.BeforePrint = [this](print::ReportBand&, bool&) {
        if (QRelatorio.Active() && !QRelatorio.IsEmpty()) QRelatorio.First();
    };

    Secao(ppReport.AddSubReport("pplOcorrencias"), Q_Ocorrencias, "Ocorrências Abate",
          {{"Seq.", "SEQUENCIA_ABATE", 0, 14, false, nullptr},
           {"Espécie", "DESCRICAO_ESPECIE", 16, 40, false, nullptr},
           {"Ocorrência", "CODIGO", 58, 20, false, nullptr},
           {"Descrição", "DESCRICAO", 80, 70, false, nullptr},
           {"Desconto (Kg)", "DESCONTO_QUILOS", 152, 24, true, kPeso}},
          *grupos_[0], "DESCRICAO_ESPECIE");
    Secao(ppReport.AddSubReport("pplResumoAbate"), Q_ResumoAbate, "Resumo do Abate",
          {{"Espécie", "DESCRICAO", 0, 28, false, nullptr},
           {"Destino", "DESCRICAO_DESTINO", 30, 28, false, nullptr},
           {"Classificação", "DESCRICAO_CLASSIFICACAO", 60, 40, false, nullptr},
           {"Idade", "DESCRICAO_IDADE", 102, 24, false, nullptr},
           {"Qualidade", "DESCRICAO_QUALIDADE", 128, 24, false, nullptr},
           {"Cabeças", "QUANTIDADE", 154, 14, true, "#,##0"},
           {"Peso", "PESO_LIQUIDO", 170, 27, true, kPeso}},
          *grupos_[1], "ID_ESPECIE_GADO");
    print::SubReport& negociacao = ppReport.AddSubReport("pplNegociacao");
    Secao(negociacao, Q_Negociacao, "",
          {{"Espécie", "DESCRICAO_ESPECIE", 0, 20, false, nullptr},
           {"Destino", "DESTINO", 21, 20, false, nullptr},
           {"Cabeças", "QUANTIDADE_CABECA", 42, 10, true, "#,##0"},
           {"Peso Bruto", "PESO_BRUTO", 53, 16, true, kPeso},
           {"Ocorrências (Kg)", "DESCONTO_PESO", 70, 16, true, kPeso},
           {"Peso Líquido", "PESO_LIQUIDO", 87, 16, true, kPeso},
           {"Valor", "VALOR_UNITARIO", 104, 14, true, nullptr},
           {"Total Bruto", "VALOR_BRUTO", 119, 19, true, kPeso},
           {"Funrural", "VALOR_FUNRURAL", 139, 18, true, kPeso},
           {"Fundesa", "VALOR_FUNDESA", 158, 18, true, kPeso},
           {"Valor Líquido", "VALOR_LIQUIDO", 177, 20.3, true, kPeso}},
          *grupos_[2], "ID_ESPECIE_GADO_NOTA");
    print::ReportBand& tituloNegociacao = negociacao.Header();
    tituloNegociacao.SetHeight(14);
    Campo(tituloNegociacao, Q_Negociacao, "ALIQUOTA_FUNRURAL", 139, 10.2, 18, {5, false, print::Alignment::Right});
    Campo(tituloNegociacao, Q_Negociacao, "FUNDESA_CABECA", 158, 10.2, 18, {5, false, print::Alignment::Right});
    auto limpa = std::move(tituloNegociacao.BeforePrint);
    tituloNegociacao.BeforePrint = [this, limpa](print::ReportBand& b, bool& imprime) {
        limpa(b, imprime);
        ppTitleBand2BeforePrint(b, imprime);
    };

    print::ReportBand& rodape = ppReport.Band(print::BandType::PageFooter);
    rodape.SetHeight(6);
    Regua(rodape, "ppLine5", 0.5);
    Rotulo(rodape, "ppLabel2", "TERVALIA Software", 0, 1.5, 40, {8});
    Rotulo(rodape, "NomeUsuario", "", 45, 1.5, 50, {8});
    Rotulo(rodape, "ppEmissao", "Emissão:", 100, 1.5, 55, {8});
    auto& pagina2 = rodape.Add<print::ReportSysData>("ppSystemVariable2");
    pagina2.SetData(print::SysDataKind::PageNumber);
    pagina2.SetText("Pag.: ");
    pagina2.SetBounds(160, 1.5, 37.3, 4);
    pagina2.Font().size = 8;
    pagina2.SetAlignment(print::Alignment::Right);
}

void TF_OrdemCompraDetalheRomaneioAbate::ppReportBeforePrint(print::Report& sender, bool&) {
    auto* imagem = dynamic_cast<print::ReportImage*>(sender.FindElement("ppImage1"));
    if (auto figura = LogotipoEmpresa(); imagem && figura) imagem->SetPicture(figura->Data());
    // the footer's user and issue time, which the design left as fixed texts
    if (auto* usuario = dynamic_cast<print::ReportLabel*>(sender.FindElement("NomeUsuario")))
        usuario->SetCaption(RetornaUsuario());
    if (auto* emissao = dynamic_cast<print::ReportLabel*>(sender.FindElement("ppEmissao")))
        emissao->SetCaption("Emissão: " + core::text::FormatDateTime("dd/mm/yyyy h:nn", core::Clock::Now()));
}

void TF_OrdemCompraDetalheRomaneioAbate::ppTitleBand2BeforePrint(print::ReportBand& sender, bool&) {
    if (auto* titulo = dynamic_cast<print::ReportLabel*>(sender.FindElement("pplNegociacaoTitulo")))
        titulo->SetCaption(Q_Negociacao.FieldByName("DESCRICAO_NEGOCIACAO").AsString());
    if (auto* valor = dynamic_cast<print::ReportLabel*>(sender.FindElement("pplNegociacaoLblVALOR_UNITARIO")))
        valor->SetCaption("Valor (" + Q_Negociacao.FieldByName("UNIDADE_COMPRA").AsString() + ")");
}

void TF_OrdemCompraDetalheRomaneioAbate::visualizarRomaneio(double id_lote_abate) {
    for (db::Query* q : {&QRelatorio, &Q_Ocorrencias, &Q_ResumoAbate, &Q_Negociacao}) {
        q->Close();
        q->ParamByName("ID_LOTE_ABATE").SetValue(core::Variant(id_lote_abate));
        q->Open();
        for (const char* campo : kPesosEValores)
            if (db::Field* f = q->FindField(campo)) f->SetDisplayFormat(kPeso);
    }
    ui::Owned<TF_Preview> visualizador(ui::Create<TF_Preview>(this));
    visualizador->Execute(ppReport);
}
