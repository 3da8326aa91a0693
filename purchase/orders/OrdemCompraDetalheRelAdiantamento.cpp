#include "purchase/orders/OrdemCompraDetalheRelAdiantamento.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Picture.h"
#include "platform/print/Render.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/NotificacaoAcerto.h"
#include "purchase/orders/OrdemCompraDetalheRelAdiantamento.form.h"

namespace ordem_compra_detalhe_rel_adiantamento {

using print::Alignment;
using print::BandType;

const char* const kValor = "#,0.00;(#,0.00)";

// Design "B": every priced line of the statement's lots with a typification and a quality,
// of orders whose farm owner sells cattle.
const char* const kRelatorioB =
    "SELECT DECODE(:UNICO, 1, 0, L.SEQUENCIA) SEQUENCIA, "
    "DECODE(:UNICO, 1, TO_CHAR(L.NUMERO_LOTE), L.NUMERO_LOTE || ' / ' || L.SEQUENCIA) LOTE, L.ID_LOTE_ABATE, "
    "O.ID_ORDEM_COMPRA_GADO, EA.NOME ASSESSOR, EP.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, CI.DESCRICAO CIDADE, "
    "CI.UF, O.DATA_ABATE, TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA, E.DESCRICAO ESPECIE, C.DESCRICAO CLASSIFICACAO, "
    "T.DESCRICAO TIPIFICACAO, Q.DESCRICAO QUALIDADE, I.DESCRICAO ID_IDADE, P.QUANTIDADE, P.PESO_LIQUIDO, "
    "ROUND(P.PESO_LIQUIDO / 15, 2) ARROBA, "
    "DECODE(NVL(P.QUANTIDADE, 0), 0, 0, ROUND(P.PESO_LIQUIDO / 15 / P.QUANTIDADE, 2)) ARROBA_MEDIA, "
    "P.VALOR_UNITARIO, ROUND(P.PESO_LIQUIDO / 15 * P.VALOR_UNITARIO, 4) VALOR_TOTAL, "
    "L.OBSERVACOES_ACERTO OBSERVACAO "
    "FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, "
    "ORVEX_VEN.ENTIDADE EA, ORVEX_VEN.ENTIDADE EP, ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, "
    "ORVEX_FIN.CIDADE CI, ORVEX_PEC.ESPECIE_GADO E, ORVEX_PEC.CLASSIFICACAO_PESAGEM C, ORVEX_PEC.TIPIFICACAO_GADO T, "
    "ORVEX_PEC.QUALIDADE_CARCACA Q, ORVEX_PEC.IDADE I "
    "WHERE L.ID_ORDEM_COMPRA_GADO = :O AND P.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
    "AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
    "AND (:F = 0 OR L.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1)) "
    "AND P.ID_TIPIFICACAO_GADO IS NOT NULL AND P.ID_QUALIDADE_CARCACA IS NOT NULL "
    "AND (:G = 1 OR NVL(T.GRAXARIA, 0) <> 1) "
    "AND PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL "
    "AND EXISTS (SELECT 1 FROM ORVEX_PEC.PECUARISTA S WHERE S.ID_ENTIDADE = PR.ID_ENTIDADE) "
    "AND EA.ID_ENTIDADE (+) = O.ID_ENTIDADE_ACESSOR AND EP.ID_ENTIDADE (+) = O.ID_ENTIDADE_PROPRIETARIO "
    "AND CE.CEP (+) = PR.CEP AND CI.CODIGO (+) = CE.CODIGO_CIDADE "
    "AND E.ID_ESPECIE_GADO (+) = P.ESPECIE_PAUTA AND C.ID_CLASSIFICACAO_PESAGEM (+) = P.ID_CLASSIFICACAO_PESAGEM "
    "AND T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO AND Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA "
    "AND I.ID_IDADE (+) = P.ID_IDADE "
    "ORDER BY 2, E.DESCRICAO, C.PESO_INICIAL DESC, Q.DESCRICAO";

// The Funrural of each lot by its settlements that are not cancelled, on its lines of the
// order's weight type, in arrobas.
const char* const kFunruralLotesB =
    "SELECT AL.ID_LOTE_ABATE, ROUND(SUM(P.PESO_LIQUIDO / 15 * P.VALOR_UNITARIO * A.ALIQUOTA_FUNRURAL) / 100, 2) "
    "FUNRURAL FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.LOTE_ABATE_PRECO P, "
    "ORVEX_PEC.ORDEM_COMPRA_GADO O WHERE A.ID_ORDEM_COMPRA_GADO = :O AND A.CANCELADO = 0 AND A.VALOR_FUNRURAL > 0 "
    "AND AL.ID_ACERTO = A.ID_ACERTO AND P.ID_LOTE_ABATE = AL.ID_LOTE_ABATE "
    "AND O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO "
    "AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END GROUP BY AL.ID_LOTE_ABATE";

// Design "B"'s summaries of a group (:S its sequence, 0 for every lot): the priced head by
// carcass quality without rendering, and the slaughtered head by age band.
const char* const kResumoQualidadeB =
    "SELECT Q.DESCRICAO, SUM(P.QUANTIDADE) QUANTIDADE, SUM(P.PESO_LIQUIDO) LIQUIDO "
    "FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.QUALIDADE_CARCACA Q, "
    "ORVEX_PEC.TIPIFICACAO_GADO T WHERE L.ID_ORDEM_COMPRA_GADO = :O AND P.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
    "AND (:S = 0 OR L.SEQUENCIA = :S) AND Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA "
    "AND T.ID_TIPIFICACAO_GADO (+) = P.ID_TIPIFICACAO_GADO AND NVL(T.GRAXARIA, 0) <> 1 "
    "GROUP BY Q.DESCRICAO ORDER BY Q.DESCRICAO";
const char* const kResumoIdadeB =
    "SELECT I.DESCRICAO, COUNT(*) QUANTIDADE, SUM(NVL(C.PESO1, 0)) + SUM(NVL(C.PESO2, 0)) LIQUIDO "
    "FROM ORVEX_PEC.REGISTRO_ABATE R, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.IDADE I, ORVEX_PEC.CARCACA_PESAGEM C "
    "WHERE L.ID_ORDEM_COMPRA_GADO = :O AND R.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND (:S = 0 OR L.SEQUENCIA = :S) "
    "AND I.ID_IDADE = R.ID_IDADE AND C.ID_CARCACA_PESAGEM (+) = R.ID_CARCACA_PESAGEM "
    "GROUP BY I.MESES_INICIO, I.CODIGO_IDADE, I.DESCRICAO ORDER BY I.MESES_INICIO, I.CODIGO_IDADE";

struct Coluna {
    const char* titulo;
    const char* campo;
    double x, w;
    const char* formato;  // nullptr: text
};

// The small tables of both designs: fetus weighings, payee accounts, design "B"'s summaries.
struct Tabela {
    const char* nome;
    const char* titulo;
    std::vector<Coluna> colunas;
};
const char* const kPesoFeto = "#,0.000;-#,0.000";
const char* const kQtde = "#,0.0;-#,0.0";
const char* const kDecimal = "#,0.00;-#,0.00";
const Tabela kPesagemFeto = {"PesagemFeto", "Pesagem Feto",
                             {{"Sequência Carcaça", "SEQUENCIA", 0, 30, nullptr},
                              {"Peso Líquido", "PESO_LIQUIDO", 32, 26, kPesoFeto},
                              {"Tara", "TARA", 60, 26, kPesoFeto},
                              {"Peso Bruto", "PESO_BRUTO", 88, 26, kPesoFeto}}};
const Tabela kContas = {"Contas", "Contas Bancárias:",
                        {{"Banco", "BANCO", 0, 40, nullptr},
                         {"Agência", "AGENCIA", 41, 14, nullptr},
                         {"DV", "DIGITO_AGENCIA", 56, 6, nullptr},
                         {"Conta", "CONTA", 63, 20, nullptr},
                         {"DV", "DIGITO_CONTA", 84, 6, nullptr},
                         {"Tipo", "TIPO", 91, 16, nullptr},
                         {"Favorecido", "FAVORECIDO", 108, 50, nullptr},
                         {"CNPJ/CPF", "CNPJ_CPF", 159, 31, nullptr}}};
// design "B"'s tables under each group's footer
const Tabela kTabelasB[] = {
    kPesagemFeto,
    {"ResumoQualidade", "Resumo por Acabamento de Carcaça",
     {{"Qualidade", "QUALIDADE", 0, 38, nullptr}, {"Qtde.", "QUANTIDADE", 40, 14, kQtde},
      {"%", "PERCENTUAL", 55, 9, "0"}, {"Líquido", "LIQUIDO", 65, 24, kDecimal},
      {"Média kg", "MEDIA_KG", 90, 19, kDecimal}, {"Média @", "MEDIA_ARROBA", 110, 19, kDecimal}}},
    {"ResumoIdade", "Resumo por Idade do Animal",
     {{"Idade", "IDADE", 0, 38, nullptr}, {"Qtde.", "QUANTIDADE", 40, 14, kQtde},
      {"", "PERCENTUAL", 55, 9, "0"}, {"Líquido", "LIQUIDO", 65, 24, kDecimal},
      {"Média kg", "MEDIA_KG", 90, 19, kDecimal}, {"Média @", "MEDIA_ARROBA", 110, 19, kDecimal}}},
};

// Design "A", 190 mm of printable width.
const Coluna kColunasA[] = {
    {"Espécie", "ESPECIE", 0, 18, nullptr},
    {"Classificação", "CLASSIFICACAO", 18, 24, nullptr},
    {"Tipificação", "TIPIFICACAO", 42, 22, nullptr},
    {"Qualidade", "QUALIDADE", 64, 16, nullptr},
    {"Idade", "IDADE", 80, 12, nullptr},
    {"Qtde.", "QUANTIDADE", 92, 12, "#,0.0;-#,0.0"},
    {"Desconto(%)", "DESCONTO", 104, 18, "##,###,###,##0.00"},
    {"Bruto", "PESO", 122, 17, "##,###,##0.00"},
    {"Líquido", "PESO_LIQUIDO", 139, 17, "##,###,###,##0.00"},
    {"Unitário", "VALOR_UNITARIO", 156, 15, "#,0.00;(#,0.00)"},
    {"Total", "TOTAL", 171, 19, ",#0.00##"},
};

const Coluna kColunasB[] = {
    {"Espécie", "ESPECIE", 0, 20, nullptr},
    {"Classificação", "CLASSIFICACAO", 20, 24, nullptr},
    {"Tipificação", "TIPIFICACAO", 44, 22, nullptr},
    {"Qualidade", "QUALIDADE", 66, 16, nullptr},
    {"Idade", "ID_IDADE", 82, 14, nullptr},
    {"Qtde.", "QUANTIDADE", 96, 12, "#,0.0;-#,0.0"},
    {"Líquido", "PESO_LIQUIDO", 108, 16, "#,0.00;-#,0.00"},
    {"@ Total", "ARROBA", 124, 15, "#,0.00;-#,0.00"},
    {"@ Média", "ARROBA_MEDIA", 139, 15, "#,0.00;-#,0.00"},
    {"Unitário", "VALOR_UNITARIO", 154, 16, "#,0.0000;-#,0.0000"},
    {"Total", "VALOR_TOTAL", 170, 20, "#,0.00;-#,0.00"},
};

print::ReportLabel& Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto, double x,
                           double y, double w, bool negrito = false, Alignment a = Alignment::Left) {
    auto& r = banda.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(x, y, w, 4);
    r.Font().size = 7;
    r.Font().bold = negrito;
    r.SetAlignment(a);
    return r;
}

void Colunas(print::ReportBand& titulos, print::ReportBand& detalhe, db::DataSet& ds, const Coluna* colunas,
             size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const Coluna& c = colunas[i];
        const Alignment a = c.formato ? Alignment::Right : Alignment::Left;
        Rotulo(titulos, std::string("lbl") + c.campo, c.titulo, c.x, 1, c.w, true, a);
        auto& t = detalhe.Add<print::ReportDBText>(c.campo);
        t.SetDataSet(&ds);
        t.SetDataField(c.campo);
        t.SetBounds(c.x, 0.5, c.w, 4);
        t.Font().size = 7;
        t.SetAlignment(a);
    }
    titulos.SetHeight(6);
    detalhe.SetHeight(4.5);
}

// The footer; the emission's date and time in the design's own format.
void Rodape(print::Report& r, const char* formatoEmissao) {
    auto& b = r.Band(BandType::PageFooter);
    b.SetHeight(6);
    Rotulo(b, "lblTervalia", "TERVALIA Software", 0, 1, 40);
    Rotulo(b, "lblUsuario", RetornaUsuario(), 45, 1, 40);
    Rotulo(b, "sdEmissao", "Emissão: " + core::text::FormatDateTime(formatoEmissao, core::Clock::Now()), 95, 1, 55);
    auto& p = b.Add<print::ReportSysData>("sdPagina");
    p.SetData(print::SysDataKind::PageNumber);
    p.SetText("Pag.: ");
    p.SetBounds(160, 1, 30, 4);
    p.Font().size = 7;
    p.SetAlignment(Alignment::Right);
}

void Logotipo(print::ReportBand& banda, double x) {
    std::unique_ptr<print::Picture> logo;
    try {
        logo = LogotipoEmpresa();
    } catch (const std::exception&) {
        // a logo that cannot be read leaves the header without it
    }
    if (!logo) return;
    auto& img = banda.Add<print::ReportImage>("imgLogotipo");
    img.SetPicture(logo->Data());
    img.SetProportional(true);
    img.SetBounds(x, 0, 30, 14);
}

std::string Valor(double v) { return core::text::FormatFloat(kValor, v); }

std::string NumeroCurto(double v) { return core::text::FormatFloat("0.##########", v); }

// How a table's line names its fields: design "A" by table, column and line (PesagemFetoTARA0),
// design "B" by table, line and column number (PesagemFeto0_2).
std::string CampoLinhaA(const Tabela& t, size_t coluna, int linha) {
    return t.nome + std::string(t.colunas[coluna].campo) + std::to_string(linha);
}
std::string CampoLinhaB(const Tabela& t, size_t coluna, int linha) {
    return t.nome + std::to_string(linha) + "_" + std::to_string(coluna);
}

// A table printed by a sub-report over its lines (text columns C0, C1, ...): its title and
// column titles head the lines, again on each page they continue on, and 2 mm follow them; a
// table without lines prints nothing.
void MontaTabela(print::SubReport& s, db::MemTable& linhas, const Tabela& t,
                 std::string (*nomeCampo)(const Tabela&, size_t, int)) {
    linhas.Close();
    linhas.GetFieldDefs().Clear();
    for (size_t c = 0; c < t.colunas.size(); ++c)
        linhas.GetFieldDefs().Add("C" + std::to_string(c), db::FieldType::String, 200);
    linhas.CreateDataSet();
    s.SetDataSet(&linhas);
    s.SetReprintHeader(true);
    print::ReportBand& cab = s.Header();
    cab.SetEnabled(true);
    cab.SetHeight(8);
    Rotulo(cab, std::string("lbl") + t.nome, t.titulo, 0, 0, 100, true);
    print::ReportBand& detalhe = s.Detail();
    detalhe.SetHeight(4);
    for (size_t c = 0; c < t.colunas.size(); ++c) {
        const Coluna& col = t.colunas[c];
        const Alignment a = col.formato ? Alignment::Right : Alignment::Left;
        Rotulo(cab, std::string("lbl") + t.nome + col.campo, col.titulo, col.x, 4, col.w, true, a);
        auto& campo = detalhe.Add<print::ReportDBText>(t.nome);
        campo.SetDataSet(&linhas);
        campo.SetDataField("C" + std::to_string(c));
        campo.SetBounds(col.x, 0, col.w, 4);
        campo.Font().size = 7;
        campo.SetAlignment(a);
    }
    detalhe.BeforePrint = [&linhas, &t, nomeCampo](print::ReportBand& b, bool&) {
        const int linha = linhas.RecNo() - 1;
        for (size_t c = 0; c < b.Elements().size(); ++c) b.Elements()[c]->SetName(nomeCampo(t, c, linha));
    };
    s.Footer().SetEnabled(true);
    s.Footer().SetHeight(2);
}

void PreencheTabela(db::MemTable& tabela, const std::vector<std::vector<std::string>>& linhas) {
    tabela.EmptyDataSet();
    for (const auto& l : linhas) tabela.AppendRecord(std::vector<core::Variant>(l.begin(), l.end()));
}

// The fetus weighings one by one, then the totals of net and gross.
std::vector<std::vector<std::string>> LinhasPesagemFeto(const std::vector<PesagemFetoAcerto>& fetos) {
    std::vector<std::vector<std::string>> linhas;
    double liquido = 0, bruto = 0;
    for (const PesagemFetoAcerto& f : fetos) {
        linhas.push_back({NumeroCurto(f.sequencia), core::text::FormatFloat(kPesoFeto, f.liquido),
                          core::text::FormatFloat(kPesoFeto, f.tara), core::text::FormatFloat(kPesoFeto, f.bruto)});
        liquido += f.liquido;
        bruto += f.bruto;
    }
    if (!linhas.empty())
        linhas.push_back({"", core::text::FormatFloat(kPesoFeto, liquido), "", core::text::FormatFloat(kPesoFeto, bruto)});
    return linhas;
}

std::vector<std::vector<std::string>> LinhasContas(const std::vector<ContaAcerto>& contas) {
    std::vector<std::vector<std::string>> linhas;
    for (const ContaAcerto& c : contas)
        linhas.push_back({c.banco, c.agencia, c.digitoAgencia, c.conta, c.digitoConta, c.tipo, c.favorecido, c.cnpjCpf});
    return linhas;
}

std::vector<unsigned char> LeArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}


}  // namespace

struct TF_OrdemCompraDetalheRelAdiantamento::Estado {
    // the group sums of design "B", kept while its lines print
    double quantidade = 0, liquido = 0, arroba = 0, total = 0;
    // of every line of the statement
    double totalGeral = 0, totalArroba = 0, mediaValorUnitario = 0;
    std::map<double, double> funruralLote;
    FundosAcertoB fundos;
    // the lines of design "B"'s tables of the group printing
    db::MemTable tabelasB[std::size(ordem_compra_detalhe_rel_adiantamento::kTabelasB)];
    // design "A"'s fetus weighings and payee accounts
    db::MemTable fetosA, contasA;
};

const ui::HandlerTable& TF_OrdemCompraDetalheRelAdiantamento::Handlers() {
    return forms::OrdemCompraDetalheRelAdiantamentoHandlers<TF_OrdemCompraDetalheRelAdiantamento>(&TF_Print_FormBase::Handlers());
}

TF_OrdemCompraDetalheRelAdiantamento::TF_OrdemCompraDetalheRelAdiantamento(ui::Component* owner)
    : TF_Print_Form5(owner), estado_(std::make_unique<Estado>()) {
    forms::LoadOrdemCompraDetalheRelAdiantamento(*this, &Handlers());
}

TF_OrdemCompraDetalheRelAdiantamento::~TF_OrdemCompraDetalheRelAdiantamento() = default;

void TF_OrdemCompraDetalheRelAdiantamento::FormShow(ui::Component* Sender) {
    TF_Print_Form5::FormShow(Sender);
    ckbInformaValorAdiantamento->SetChecked(true);
    ckbInformaValorAdiantamentoClick(ckbInformaValorAdiantamento);
    ckbImprimirGraxaria->SetChecked(false);
    edtValorAdiantamento->SetValue(AdiantamentoAcertos(vORDEM_COMPRA));
    edtValorAdiantamentoChange(edtValorAdiantamento);
    nomeArquivoRomaneio.clear();
    nomeArquivoRomaneioLotes.clear();
}

void TF_OrdemCompraDetalheRelAdiantamento::ckbInformaValorAdiantamentoClick(ui::Component*) {
    const bool informa = ckbInformaValorAdiantamento->Checked();
    if (!informa) edtValorAdiantamento->SetValue(0);
    edtValorAdiantamento->SetReadOnly(!informa);
    edtValorAdiantamento->SetColor(informa ? ui::clWindow : ui::clBtnFace);
    vINFORMA_ADTO = informa ? 1 : 0;
}

void TF_OrdemCompraDetalheRelAdiantamento::edtValorAdiantamentoChange(ui::Component*) {
    vVALOR_ADIANTAMENTO = edtValorAdiantamento->Value();
}

bool TF_OrdemCompraDetalheRelAdiantamento::AcertoPorIdadeAnimal() { return parametros_.acertoPorIdade == 1; }

void TF_OrdemCompraDetalheRelAdiantamento::AbreDadosAcerto(double graxaria, double reciboUnico, double informaAdto,
                                                           double filtraLote, double adiantamento, double ordem) {
    parametros_ = LeParametrosAcerto(ordem);
    FiltroAcerto f;
    f.ordem = ordem;
    f.filtraLote = filtraLote == 1;
    f.informaAdiantamento = informaAdto == 1;
    f.valorAdiantamento = adiantamento;
    f.graxaria = graxaria == 1;
    f.reciboUnico = reciboUnico == 1;
    if (parametros_.layout == 'B') {
        MontaRelatorioB();
        auto q = AbreConsulta(ordem_compra_detalhe_rel_adiantamento::kRelatorioB, {{"O", ordem}, {"F", f.filtraLote ? 1.0 : 0.0},
                                            {"G", f.graxaria ? 1.0 : 0.0}, {"UNICO", f.reciboUnico ? 1.0 : 0.0}});
        Q_RelatorioB.CopyFrom(*q);
        for (const ordem_compra_detalhe_rel_adiantamento::Coluna& c : ordem_compra_detalhe_rel_adiantamento::kColunasB)
            if (c.formato) Q_RelatorioB.FieldByName(c.campo).SetDisplayFormat(c.formato);
        double total = 0, liquido = 0, quantidade = 0;
        for (Q_RelatorioB.First(); !Q_RelatorioB.Eof(); Q_RelatorioB.Next()) {
            total += Q_RelatorioB.FieldByName("VALOR_TOTAL").AsFloat();
            liquido += Q_RelatorioB.FieldByName("PESO_LIQUIDO").AsFloat();
            quantidade += Q_RelatorioB.FieldByName("QUANTIDADE").AsFloat();
        }
        Q_RelatorioB.First();
        estado_->totalGeral = total;
        estado_->totalArroba = quantidade == 0 ? 0 : ArredondaBanco(liquido / quantidade / 15, 2);
        estado_->mediaValorUnitario = liquido == 0 ? 0 : ArredondaBanco(total / (liquido / 15), 4);
        estado_->fundos = FundosNotasAcertos(ordem);
        estado_->funruralLote.clear();
        auto fr = AbreConsulta(ordem_compra_detalhe_rel_adiantamento::kFunruralLotesB, {{"O", ordem}});
        for (; !fr->Eof(); fr->Next())
            estado_->funruralLote[fr->FieldByName("ID_LOTE_ABATE").AsFloat()] = fr->FieldByName("FUNRURAL").AsFloat();
        // what the e-mail reads of the statement
        dadosA_ = CalculaAcertoA(f, parametros_);
        return;
    }
    dadosA_ = CalculaAcertoA(f, parametros_);
    Q_RelatorioA.Close();
    Q_RelatorioA.GetFieldDefs().Clear();
    for (const ordem_compra_detalhe_rel_adiantamento::Coluna& c : ordem_compra_detalhe_rel_adiantamento::kColunasA)
        Q_RelatorioA.GetFieldDefs().Add(c.campo, c.formato ? db::FieldType::Float : db::FieldType::String,
                                        c.formato ? 0 : 100);
    Q_RelatorioA.CreateDataSet();
    for (const ordem_compra_detalhe_rel_adiantamento::Coluna& c : ordem_compra_detalhe_rel_adiantamento::kColunasA)
        if (c.formato) Q_RelatorioA.FieldByName(c.campo).SetDisplayFormat(c.formato);
    for (const LinhaAcertoA& l : dadosA_.linhas)
        Q_RelatorioA.AppendRecord({core::Variant(l.especie), core::Variant(l.classificacao),
                                   core::Variant(l.tipificacao), core::Variant(l.qualidade), core::Variant(l.idade),
                                   core::Variant(l.quantidade), core::Variant(l.desconto), core::Variant(l.peso),
                                   core::Variant(l.pesoLiquido), core::Variant(l.unitario), core::Variant(l.total)});
    Q_RelatorioA.First();
    MontaRelatorioA();
}

print::Report& TF_OrdemCompraDetalheRelAdiantamento::Relatorio() {
    return parametros_.layout == 'B' ? *ppRelatorioB : *ppRelatorioA;
}

void TF_OrdemCompraDetalheRelAdiantamento::MontaRelatorioA() {
    ppRelatorioA = std::make_unique<print::Report>("ppRelatorioA");
    print::Report& r = *ppRelatorioA;
    r.SetReportTitle("Acerto");
    r.SetDataSet(&Q_RelatorioA);
    const AcertoA& d = dadosA_;
    const ParametrosAcerto& p = parametros_;

    // the title and logo head every page, above the order's data
    auto& cab = r.Band(ordem_compra_detalhe_rel_adiantamento::BandType::PageHeader);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(cab, "lblTitulo", "Acerto", 60, 2, 70, true, ordem_compra_detalhe_rel_adiantamento::Alignment::Center).Font().size = 14;
    ordem_compra_detalhe_rel_adiantamento::Logotipo(cab, 0);
    const std::string inicio = d.dataInicio.IsNull()
                                   ? std::string()
                                   : core::text::FormatDateTime("dd/mm/yyyy hh:nn:ss", d.dataInicio.AsDateTime());
    const std::pair<const char*, std::pair<const char*, std::string>> cabecalho[] = {
        {"Ordem Compra:", {"ORDEM_COMPRA", ordem_compra_detalhe_rel_adiantamento::NumeroCurto(vORDEM_COMPRA)}},
        {"Assessor Pecuário:", {"ASSESSOR", d.assessor}},
        {"Pecuarista:", {"PECUARISTA", d.pecuarista}},
        {"Propriedade:", {"PROPRIEDADE_RURAL", d.propriedade}},
        {"Cidade:", {"CIDADE", d.cidade}},
        {"UF:", {"NOMEUF", d.nomeUf}},
        {"Lote:", {"NUMERO_LOTE", d.numeroLote}},
        {"Data:", {"DATA_INICIO", inicio.substr(0, 10)}},
        {"Hora:", {"HORA_INICIO", inicio.size() > 11 ? inicio.substr(11) : std::string()}},
    };
    double y = 16;
    for (const auto& [texto, valor] : cabecalho) {
        ordem_compra_detalhe_rel_adiantamento::Rotulo(cab, std::string("lbl") + valor.first, texto, 0, y, 30, true);
        ordem_compra_detalhe_rel_adiantamento::Rotulo(cab, valor.first, valor.second, 31, y, 120);
        y += 4;
    }
    if (p.mostraMoeda) {
        ordem_compra_detalhe_rel_adiantamento::Rotulo(cab, "lblMoeda", "Moneda:", 0, y, 30, true);
        ordem_compra_detalhe_rel_adiantamento::Rotulo(cab, "DESCRICAO_MOEDA", d.descricaoMoeda, 31, y, 60);
        y += 4;
    }
    cab.SetHeight(y + 1);

    ordem_compra_detalhe_rel_adiantamento::Colunas(r.Band(ordem_compra_detalhe_rel_adiantamento::BandType::ColumnHeader), r.Band(ordem_compra_detalhe_rel_adiantamento::BandType::Detail), Q_RelatorioA, ordem_compra_detalhe_rel_adiantamento::kColunasA, std::size(ordem_compra_detalhe_rel_adiantamento::kColunasA));
    const bool idade = AcertoPorIdadeAnimal();
    for (const char* nome : {"lblIDADE", "IDADE"})
        if (auto* e = r.FindElement(nome)) e->SetEnabled(idade);

    auto& s = r.Band(ordem_compra_detalhe_rel_adiantamento::BandType::Summary);
    y = 1;
    const LinhaAcertoA ultima = d.Vazio() ? LinhaAcertoA{} : d.Ultima();
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "lblTotais", "Totais", 0, y, 30, true);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "QUANTIDADE_TOTAL", core::text::FormatFloat("#,0.0;-#,0.0", d.quantidadeTotal), 92, y, 12, true,
           ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "PESO_TOTAL", core::text::FormatFloat(",#0.00##", d.pesoTotal), 122, y, 17, true, ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "PESO_LIQUIDO_TOTAL", core::text::FormatFloat(",#0.00##", d.pesoLiquidoTotal), 139, y, 17, true,
           ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "VALOR_UNITARIO_MEDIO", core::text::FormatFloat(",#0.00##", d.valorUnitarioMedio), 156, y, 15, true,
           ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "TOTAL_GERAL", core::text::FormatFloat(FormatoTotalGeral(d.descricaoMoeda), d.totalGeral), 171, y, 19,
           true, ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
    y += 6;
    // caption, name, value, shown
    struct Item {
        std::string texto;
        const char* nome;
        double valor;
        bool mostra;
    };
    const bool bonus = p.programaBonus == 1;
    const bool inss = p.imprimeInss == 1;
    const bool frete = p.imprimeFreteComissao == 1;
    const bool fundesa = ultima.valorFundesa > 0;
    const std::vector<Item> itens = {
        {"Bônus Fidelidade " + ordem_compra_detalhe_rel_adiantamento::Valor(ultima.bonusFidelidadePerc) + " %", "BONUS_FIDELIDADE", d.bonusFidelidade, bonus},
        {"Bônus U.E. " + ordem_compra_detalhe_rel_adiantamento::Valor(ultima.bonusUePerc) + " %", "BONUS_UE", d.bonusUe, bonus},
        {"Bônus Qualidade " + ordem_compra_detalhe_rel_adiantamento::Valor(ultima.bonusQualidadePerc) + " %", "BONUS_QUALIDADE", d.bonusQualidade, bonus},
        {"IRRF", "VALOR_IRRF", ultima.irrf, true},
        {"CSLL", "VALOR_CSLL", ultima.csll, true},
        {p.digitaFunrural == 1 ? "Descontos" : "Despesas", "DESPESAS", ultima.despesas, true},
        {"Adiantamento", "VALOR_ADIANTAMENTO", ultima.adiantamento, true},
        {p.descricaoFunrural, "VALOR_FUNRURAL", ultima.valorFunrural + d.descontoTfsa, inss},
        {fundesa ? "Fundesa" : p.descricaoFundepec, "VALOR_FUNDEPEC", fundesa ? ultima.valorFundesa : d.valorFundepec,
         true},
        {"Fundeinfra", "VALOR_FUNDEINFRA", d.valorFundeinfra, true},
        {"Valor Frete", "VALOR_FRETE", ultima.frete, frete},
        {"Valor GTA", "VALOR_GTA", ultima.gta, frete},
        {"Valor Comissão", "VALOR_COMISSAO", ultima.comissao, frete},
    };
    for (const Item& i : itens) {
        if (!i.mostra) continue;
        ordem_compra_detalhe_rel_adiantamento::Rotulo(s, std::string("lbl") + i.nome, i.texto, 100, y, 50);
        ordem_compra_detalhe_rel_adiantamento::Rotulo(s, i.nome, ordem_compra_detalhe_rel_adiantamento::Valor(i.valor), 150, y, 40, false, ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
        y += 4;
    }
    if (bonus) {
        auto& linha = s.Add<print::ReportShape>("shpTotalGeral");
        linha.SetBounds(100, y + 0.5, 90, 0.3);
        ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "lblVALOR_TOTAL_GERAL", "Total Geral", 100, y + 1, 50, true);
    }
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "VALOR_TOTAL_GERAL", ordem_compra_detalhe_rel_adiantamento::Valor(ultima.valorTotalGeral), 150, y + 1, 40, true, ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
    y += 7;
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "lblVencimentos", "Vencimento(s):", 0, y, 30, true);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "VENCIMENTOS", d.vencimentos, 31, y, 159).SetWordWrap(true);
    y += 5;
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "lblObservacoes", "Observações:", 0, y, 30, true);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "OBSERVACOES_ACERTO", ultima.observacoes, 31, y, 159).SetWordWrap(true);
    y += 6;
    s.SetHeight(y);
    // lists of any length, after the summary and across pages
    ordem_compra_detalhe_rel_adiantamento::MontaTabela(r.AddSummarySubReport("ppPesagemFeto"), estado_->fetosA, ordem_compra_detalhe_rel_adiantamento::kPesagemFeto, ordem_compra_detalhe_rel_adiantamento::CampoLinhaA);
    ordem_compra_detalhe_rel_adiantamento::PreencheTabela(estado_->fetosA, ordem_compra_detalhe_rel_adiantamento::LinhasPesagemFeto(d.fetos));
    MontaTabela(r.AddSummarySubReport("ppContas"), estado_->contasA, ordem_compra_detalhe_rel_adiantamento::kContas, ordem_compra_detalhe_rel_adiantamento::CampoLinhaA);
    ordem_compra_detalhe_rel_adiantamento::PreencheTabela(estado_->contasA, ordem_compra_detalhe_rel_adiantamento::LinhasContas(d.contas));
    ordem_compra_detalhe_rel_adiantamento::Rodape(r, "dd/mm/yyyy hh:nn:ss");
}

void TF_OrdemCompraDetalheRelAdiantamento::MontaRelatorioB() {
    ppRelatorioB = std::make_unique<print::Report>("ppRelatorioB");
    print::Report& r = *ppRelatorioB;
    r.SetReportTitle("Acerto");
    r.SetDataSet(&Q_RelatorioB);
    auto& titulo = r.Band(ordem_compra_detalhe_rel_adiantamento::BandType::Title);
    titulo.SetHeight(16);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(titulo, "lblTitulo", "Acerto", 60, 2, 70, true, ordem_compra_detalhe_rel_adiantamento::Alignment::Center).Font().size = 14;
    ordem_compra_detalhe_rel_adiantamento::Logotipo(titulo, 0);

    auto& g = r.AddGroup("ppGroupSequencia");
    g.SetExpressionField("SEQUENCIA");
    g.SetForceNewPage(true);
    auto& cab = g.Header();
    const std::pair<const char*, const char*> campos[] = {
        {"Ordem Compra:", "ID_ORDEM_COMPRA_GADO"}, {"Assessor Pecuário:", "ASSESSOR"}, {"Pecuarista:", "PECUARISTA"},
        {"Propriedade:", "PROPRIEDADE"},           {"Cidade:", "CIDADE"},              {"Data:", "DATA_ABATE"},
        {"Lote / Sequencia:", "LOTE"},             {"UF:", "UF"},                      {"Hora:", "HORA"}};
    double y = 0;
    for (const auto& [texto, campo] : campos) {
        ordem_compra_detalhe_rel_adiantamento::Rotulo(cab, std::string("lbl") + campo, texto, 0, y, 30, true);
        auto& t = cab.Add<print::ReportDBText>(campo);
        t.SetDataSet(&Q_RelatorioB);
        t.SetDataField(campo);
        t.SetBounds(31, y, 120, 4);
        t.Font().size = 7;
        y += 4;
    }
    // the columns under the group's header
    auto& detalhe = r.Band(ordem_compra_detalhe_rel_adiantamento::BandType::Detail);
    print::ReportBand titulos("ppTitulosB", ordem_compra_detalhe_rel_adiantamento::BandType::ColumnHeader);
    ordem_compra_detalhe_rel_adiantamento::Colunas(titulos, detalhe, Q_RelatorioB, ordem_compra_detalhe_rel_adiantamento::kColunasB, std::size(ordem_compra_detalhe_rel_adiantamento::kColunasB));
    for (const auto& e : titulos.Elements()) {
        const auto& l = static_cast<const print::ReportLabel&>(*e);
        ordem_compra_detalhe_rel_adiantamento::Rotulo(cab, l.Name(), l.Caption(), l.Left(), y + 1, l.Width(), true, l.Alignment());
    }
    cab.SetHeight(y + 7);
    const bool idade = AcertoPorIdadeAnimal();
    for (const char* nome : {"lblID_IDADE", "ID_IDADE"})
        if (auto* e = r.FindElement(nome)) e->SetEnabled(idade);

    Estado& e = *estado_;
    detalhe.BeforePrint = [&e, this](print::ReportBand&, bool&) {
        e.quantidade += Q_RelatorioB.FieldByName("QUANTIDADE").AsFloat();
        e.liquido += Q_RelatorioB.FieldByName("PESO_LIQUIDO").AsFloat();
        e.arroba += Q_RelatorioB.FieldByName("ARROBA").AsFloat();
        e.total += Q_RelatorioB.FieldByName("VALOR_TOTAL").AsFloat();
    };
    auto& rod = g.Footer();
    rod.SetEnabled(true);
    const char* const somas[] = {"SOMA_QUANTIDADE", "SOMA_PESO_LIQUIDO", "SOMA_ARROBA", "SOMA_VALOR_TOTAL"};
    const double xs[] = {96, 108, 124, 170};
    const double ws[] = {12, 16, 15, 20};
    for (size_t i = 0; i < std::size(somas); ++i) ordem_compra_detalhe_rel_adiantamento::Rotulo(rod, somas[i], "", xs[i], 1, ws[i], true, ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
    const char* const regiao[] = {"Adiantamento", "Funrural:", "FundePec:", "FundeInfra", "Valor Líquido:"};
    const char* const nomes[] = {"ADIANTAMENTO", "FUNRURAL", "VALOR_FUNDEPEC", "VALOR_FUNDEINFRA", "VALOR_LIQUIDO"};
    for (size_t i = 0; i < std::size(regiao); ++i) {
        ordem_compra_detalhe_rel_adiantamento::Rotulo(rod, std::string("lbl") + nomes[i], regiao[i], 110, 7 + 4.0 * i, 40, i == 4);
        ordem_compra_detalhe_rel_adiantamento::Rotulo(rod, nomes[i], "", 150, 7 + 4.0 * i, 40, i == 4, ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
    }
    ordem_compra_detalhe_rel_adiantamento::Rotulo(rod, "TOTAL_ARROBA", "", 139, 1, 15, true, ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(rod, "MEDIA_VALOR_UNITARIO", "", 154, 1, 16, true, ordem_compra_detalhe_rel_adiantamento::Alignment::Right);
    // the region ends 29 mm down; the tables follow it
    rod.SetHeight(29);
    TabelasGrupoB(g);
    rod.BeforePrint = [&e, this, &rod](print::ReportBand&, bool&) {
        auto define = [&rod](const char* nome, const std::string& texto) {
            static_cast<print::ReportLabel*>(rod.FindElement(nome))->SetCaption(texto);
        };
        define("SOMA_QUANTIDADE", core::text::FormatFloat("#,0.0;-#,0.0", e.quantidade));
        define("SOMA_PESO_LIQUIDO", core::text::FormatFloat("#,0.00;-#,0.00", e.liquido));
        define("SOMA_ARROBA", core::text::FormatFloat("#,0.00;-#,0.00", e.arroba));
        define("SOMA_VALOR_TOTAL", core::text::FormatFloat("#,0.00;-#,0.00", e.total));
        define("TOTAL_ARROBA", core::text::FormatFloat("#,0.00;-#,0.00", e.totalArroba));
        define("MEDIA_VALOR_UNITARIO", core::text::FormatFloat("#,0.0000;-#,0.0000", e.mediaValorUnitario));
        // the region shows the values of the group's last line
        const double lote = Q_RelatorioB.FieldByName("ID_LOTE_ABATE").AsFloat();
        const auto f = e.funruralLote.find(lote);
        const double funrural = f == e.funruralLote.end() ? 0 : f->second;
        const double totalGeral = e.totalGeral;
        const double adiantamento = vINFORMA_ADTO == 1 ? vVALOR_ADIANTAMENTO : AdiantamentoAcertos(vORDEM_COMPRA);
        define("ADIANTAMENTO", core::text::FormatFloat("#,0.00;-#,0.00", adiantamento));
        define("FUNRURAL", core::text::FormatFloat("#,0.00;-#,0.00", funrural));
        // the lot's Fundesa when it has one, else the order's Fundepec; and its Fundeinfra
        double fundesa = 0;
        for (const LinhaAcertoA& l : dadosA_.linhas)
            if (l.idLote == lote && l.valorFundesa > 0) fundesa = l.valorFundesa;
        const double fundepec = fundesa > 0 ? fundesa : e.fundos.fundepec;
        define("lblVALOR_FUNDEPEC", fundesa > 0 ? "Fundesa" : "FundePec:");
        define("VALOR_FUNDEPEC", core::text::FormatFloat("#,0.00;-#,0.00", fundepec));
        define("VALOR_FUNDEINFRA", core::text::FormatFloat("#,0.00;-#,0.00", e.fundos.fundeinfra));
        define("VALOR_LIQUIDO",
               core::text::FormatFloat("#,0.00;-#,0.00", totalGeral - funrural - adiantamento - e.fundos.fundepec -
                                                             fundesa - e.fundos.fundeinfra));
        e.quantidade = e.liquido = e.arroba = e.total = 0;
    };
    r.BeforePrint = [&e](print::Report&, bool&) { e.quantidade = e.liquido = e.arroba = e.total = 0; };
    // the latest due date of the order's payment lines and the last line's note
    auto& s = r.Band(ordem_compra_detalhe_rel_adiantamento::BandType::Summary);
    s.SetHeight(10);
    const core::Variant vencimento = PrimeiroValor(
        "SELECT MAX(DATA) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = :O",
        {{"O", vORDEM_COMPRA}});
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "lblVENCIMENTO", "Vencimento:", 0, 1, 30, true);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "VENCIMENTO",
           vencimento.IsNull() ? std::string() : core::text::FormatDateTime("dd/mm/yyyy", vencimento.AsDateTime()), 31,
           1, 60);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "lblOBSERVACAO", "Observações:", 0, 5, 30, true);
    ordem_compra_detalhe_rel_adiantamento::Rotulo(s, "OBSERVACAO", "", 31, 5, 159).SetWordWrap(true);
    s.BeforePrint = [this](print::ReportBand& b, bool&) {
        static_cast<print::ReportLabel*>(b.FindElement("OBSERVACAO"))
            ->SetCaption(Q_RelatorioB.FieldByName("OBSERVACAO").AsString());
    };
    ordem_compra_detalhe_rel_adiantamento::Rodape(r, "dd/mm/yyyy hh:nn");
}

// The lines of a summary of design "B" (:S the group's sequence, 0 for every lot).
std::vector<std::vector<std::string>> TF_OrdemCompraDetalheRelAdiantamento::LinhasResumoB(const char* sql,
                                                                                        double sequencia,
                                                                                        bool percentual) {
    auto q = AbreConsulta(sql, {{"O", vORDEM_COMPRA}, {"S", sequencia}});
    double total = 0;
    for (q->First(); !q->Eof(); q->Next()) total += q->FieldByName("QUANTIDADE").AsFloat();
    std::vector<std::vector<std::string>> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        const double qtde = q->FieldByName("QUANTIDADE").AsFloat();
        const double liquido = q->FieldByName("LIQUIDO").AsFloat();
        linhas.push_back(
            {q->FieldByName("DESCRICAO").AsString(), core::text::FormatFloat("#,0.0;-#,0.0", qtde),
             percentual ? core::text::FormatFloat("0", total == 0 ? 0 : ArredondaBanco(qtde / total * 100, 0)) : "",
             core::text::FormatFloat("#,0.00;-#,0.00", liquido),
             core::text::FormatFloat("#,0.00;-#,0.00", qtde == 0 ? 0 : ArredondaBanco(liquido / qtde, 2)),
             core::text::FormatFloat("#,0.00;-#,0.00", qtde == 0 ? 0 : ArredondaBanco(liquido / 15 / qtde, 2))});
    }
    return linhas;
}

std::vector<std::vector<std::string>> TF_OrdemCompraDetalheRelAdiantamento::LinhasTabelaB(size_t t, double sequencia,
                                                                                        double lote) {
    if (t == 0) return ordem_compra_detalhe_rel_adiantamento::LinhasPesagemFeto(PesagensFeto(lote));
    return LinhasResumoB(t == 1 ? ordem_compra_detalhe_rel_adiantamento::kResumoQualidadeB : ordem_compra_detalhe_rel_adiantamento::kResumoIdadeB, sequencia, t == 1);
}

// Each group's tables, filled for the group closing.
void TF_OrdemCompraDetalheRelAdiantamento::TabelasGrupoB(print::ReportGroup& grupo) {
    for (size_t t = 0; t < std::size(ordem_compra_detalhe_rel_adiantamento::kTabelasB); ++t) {
        db::MemTable& linhas = estado_->tabelasB[t];
        print::SubReport& s = grupo.AddSubReport(std::string("pp") + ordem_compra_detalhe_rel_adiantamento::kTabelasB[t].nome);
        ordem_compra_detalhe_rel_adiantamento::MontaTabela(s, linhas, ordem_compra_detalhe_rel_adiantamento::kTabelasB[t], ordem_compra_detalhe_rel_adiantamento::CampoLinhaB);
        s.BeforePrint = [this, t, &linhas](print::SubReport&, bool&) {
            ordem_compra_detalhe_rel_adiantamento::PreencheTabela(linhas, LinhasTabelaB(t, Q_RelatorioB.FieldByName("SEQUENCIA").AsFloat(),
                                                 Q_RelatorioB.FieldByName("ID_LOTE_ABATE").AsFloat()));
        };
    }
    // the group's close ends 1 mm under its last table
    grupo.AddSubReport("ppFimGrupo").Detail().SetHeight(1);
}

print::Document TF_OrdemCompraDetalheRelAdiantamento::DocumentoAcerto() {
    AbreDadosAcerto(vIMPRIME_GRAXARIA, vIMPRIME_RECIBO_UNICO, vINFORMA_ADTO, vFILTRA_LOTE_ABATE, vVALOR_ADIANTAMENTO,
                    vORDEM_COMPRA);
    return Relatorio().Prepare();
}

void TF_OrdemCompraDetalheRelAdiantamento::B_VisualizaClick(ui::Component* Sender) {
    vVALOR_ADIANTAMENTO = edtValorAdiantamento->Value();
    vIMPRIME_GRAXARIA = ckbImprimirGraxaria->Checked() ? 1 : 0;
    const print::Document documento = DocumentoAcerto();
    if (Sender == B_Imprime) {
        print::PrintDocument(documento);
        return;
    }
    F_Preview = ui::Create<TF_Preview>(GetApplication());
    ui::Owned<TF_Preview> viewer(F_Preview);
    viewer->Execute(documento);
}

void TF_OrdemCompraDetalheRelAdiantamento::B_EnviaClick(ui::Component*) {
    vVALOR_ADIANTAMENTO = edtValorAdiantamento->Value();
    vIMPRIME_GRAXARIA = ckbImprimirGraxaria->Checked() ? 1 : 0;
    EnviarEmail();
}

void TF_OrdemCompraDetalheRelAdiantamento::GeraArquivosRomaneio() {
    const core::Variant primeiro =
        PrimeiroValor("SELECT MIN(ID_LOTE_ABATE) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :O",
                      {{"O", vORDEM_COMPRA}});
    vLote_Abate = primeiro.IsNull() ? 0 : primeiro.AsFloat();
    if (!romaneiosAcerto) return;
    arquivosRomaneio_ = romaneiosAcerto(vORDEM_COMPRA, parametros_.empresa, vFILTRA_LOTE_ABATE == 1);
    // the report design writes one PDF of the lots; the text layouts a file per lot
    for (const std::string& a : arquivosRomaneio_) {
        if (std::filesystem::path(a).extension() == ".PDF")
            nomeArquivoRomaneio = a;
        else
            nomeArquivoRomaneioLotes = a;
    }
}

// The attachments the romaneio box adds: the report's PDF, else the text file of each lot
// under key 1 of the IN-list, in ascending order.
std::vector<std::string> TF_OrdemCompraDetalheRelAdiantamento::AnexosRomaneio() {
    nomeArquivoRomaneio.clear();
    arquivosRomaneio_.clear();
    GeraArquivosRomaneio();
    if (!nomeArquivoRomaneio.empty()) return {nomeArquivoRomaneio};
    std::vector<std::string> anexos;
    if (nomeArquivoRomaneioLotes.empty()) return anexos;
    auto lotes = AbreConsulta("SELECT DISTINCT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO", {});
    for (; !lotes->Eof(); lotes->Next()) {
        const std::string nome = "ROMANEIO_DE_ABATE_ACERTO_OC" + ordem_compra_detalhe_rel_adiantamento::NumeroCurto(vORDEM_COMPRA) + "LOTE_" +
                                 ordem_compra_detalhe_rel_adiantamento::NumeroCurto(lotes->Fields(0).AsFloat()) + ".txt";
        if (std::filesystem::exists(nome)) anexos.push_back(nome);
    }
    return anexos;
}

void TF_OrdemCompraDetalheRelAdiantamento::EnviarEmail() {
    if (GetApplication()->MessageBox("Deseja enviar o acerto para o email do Pecuarista?", "Atenção",
                                     ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    AbreDadosAcerto(vIMPRIME_GRAXARIA, vIMPRIME_RECIBO_UNICO, vINFORMA_ADTO, vFILTRA_LOTE_ABATE, vVALOR_ADIANTAMENTO,
                    vORDEM_COMPRA);
    EmailAcerto email = PreparaEmailAcerto(dadosA_);
    if (!email.erro.empty()) {
        ui::MessageDlg(email.erro, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        return;
    }
    const std::string pdf = "ACERTO_OC" + ordem_compra_detalhe_rel_adiantamento::NumeroCurto(vORDEM_COMPRA) + ".PDF";
    print::RenderPdf(Relatorio().Prepare(), pdf);
    email.anexos.push_back({pdf, ordem_compra_detalhe_rel_adiantamento::LeArquivo(pdf)});
    // every romaneio file written goes once stored, those of lots not sent too
    struct Apaga {
        const std::vector<std::string>& arquivos;
        ~Apaga() {
            std::error_code ignora;
            for (const std::string& a : arquivos) std::filesystem::remove(a, ignora);
        }
    } apaga{arquivosRomaneio_};
    if (chkRomaneioDoAbate->Checked())
        for (const std::string& a : AnexosRomaneio())
            email.anexos.push_back({std::filesystem::path(a).filename().string(), ordem_compra_detalhe_rel_adiantamento::LeArquivo(a)});
    email.empresa = parametros_.empresa;
    try {
        GravaNotificacaoAcerto(email);
    } catch (const core::Exception& e) {
        ui::MessageDlg("Erro ao gerar Notificação. Erro: " + std::string(e.what()), ui::MsgDlgType::mtError, ui::mbOK,
                       GetApplication());
    }
}

void AbreAcertoPrimeiraOrdemAcertada() {
    EscopoModulo escopo;
    const core::Variant ordem = PrimeiroValor(
        "SELECT MIN(O.ID_ORDEM_COMPRA_GADO) FROM ORVEX_PEC.ORDEM_COMPRA_GADO O WHERE O.CODIGO_EMPRESA = :E "
        "AND EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO "
        "AND A.CANCELADO = 0)",
        {{"E", RetornaEmpresa()}});
    if (ordem.IsNull()) throw core::Exception("Nenhuma ordem de compra da empresa tem acerto.");
    AbreAcertoDaOrdem(ordem.AsFloat());
}

void AbreAcertoDaOrdem(double ordem) {
    EscopoModulo escopo;
    ui::Owned<TF_OrdemCompraDetalheRelAdiantamento> janela(
        ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(&ModuleApplication()));
    janela->vORDEM_COMPRA = ordem;
    janela->vFILTRA_LOTE_ABATE = 0;
    janela->ShowModal();
}
