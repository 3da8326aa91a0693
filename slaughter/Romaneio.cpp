#include "slaughter/Romaneio.h"
#include "slaughter/RomaneioLayoutH.h"
#include "slaughter/RomaneioLayoutM.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/orders/CF_OrdemCompraDetalhe.form.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "slaughter/RomaneioLayoutN.h"

namespace abate {

const char* const kSemDadosRomaneio = "Não há dados para impressão do relatório!";

namespace {

void Prepara(db::Query& q, const char* sql) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
}

// The weighings of the range and the species (0: all), and the lot's condemned animals as one
// head each at their average weight.
constexpr const char* kPesagens =
    "  FROM ORVEX_PEC.CARCACA_PESAGEM C"
    " WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE AND C.ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA"
    "   AND C.ID_ESPECIE_GADO = DECODE(NVL(:ID_ESPECIE_GADO, 0), 0, C.ID_ESPECIE_GADO, :ID_ESPECIE_GADO)";
constexpr const char* kSanitarios =
    " UNION ALL "
    "SELECT S.ID_ESPECIE_GADO, NULL, S.ID_TIPIFICACAO_GADO, S.ID_QUALIDADE_CARCACA, S.PESO_MEDIO, 1"
    "  FROM ORVEX_PEC.ABATE_SANITARIO S"
    " WHERE S.ID_LOTE_ABATE = :ID_LOTE_ABATE"
    "   AND S.ID_ESPECIE_GADO = DECODE(NVL(:ID_ESPECIE_GADO, 0), 0, S.ID_ESPECIE_GADO, :ID_ESPECIE_GADO)";

// Each weighing as one head with its whole weight, typified by side A: the advance
// statement's count.
const std::string kCarcacas = std::string(
                                  "SELECT C.ID_ESPECIE_GADO, C.ID_CLASSIFICACAO_PESAGEM CLASSE, C.ID_TIPIFICACAO_GADO TIPIFICACAO,"
                                  "       C.ID_QUALIDADE_CARCACA QUALIDADE, C.PESO1 + C.PESO2 PESO, 1 QTD") +
                              kPesagens + kSanitarios;

std::string LayoutConfigurado() {
    std::string layout = RetornaConfig("LAYOUT_ROMANEIO_ORDEM_COMPRA").AsString();
    std::transform(layout.begin(), layout.end(), layout.begin(), [](unsigned char c) { return std::toupper(c); });
    return layout;
}

std::string Sobre(const std::string& fonte, const std::string& antes, const std::string& depois) {
    return antes + " FROM (" + fonte + ") X" + depois;
}

// The advance statement's lot: the rancher of the settlement's invoice, else of the receiving,
// and the settlement's farm, else the receiving's; heads as received into the lot's pens.
constexpr const char* kLoteExtrato =
    "SELECT DISTINCT L.ID_LOTE_ABATE \"Lote\", LC.NUMERO_CURRAL \"Curral\", E.ID_ENTIDADE \"Código Pecuarista\","
    "       E.NOME \"Pecuarista\", L.NUMERO_LOTE, P.DESCRICAO \"Propriedade Rural\","
    "       O.ID_ORDEM_COMPRA_GADO \"Ordem Compra\", CI.DESCRICAO \"Cidade\", CI.UF,"
    "       (SELECT NVL(SUM(I.QUANTIDADE), 0) FROM ORVEX_PEC.ITEM_RECEBIMENTO_GADO I, ORVEX_PEC.RECEBIMENTO_GADO RR"
    "         WHERE RR.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO AND RR.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"
    "           AND RR.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL AND I.ID_ITEM_RECEBIMENTO_GADO IN"
    "               (SELECT C.ID_ITEM_RECEBIMENTO_GADO FROM ORVEX_PEC.LOTE_ABATE_CURRAL C"
    "                 WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE)) \"Cabeças\","
    "       TO_CHAR(L.DATA_INICIO, 'DD/MM/YYYY') DATA_INICIO, TO_CHAR(L.DATA_INICIO, 'HH24:MI') HORA_INICIO,"
    "       TO_CHAR(L.DATA_FIM, 'DD/MM/YYYY') DATA_FIM, TO_CHAR(L.DATA_FIM, 'HH24:MI') HORA_FIM, O.DATA_ABATE,"
    "       SUBSTR(ORVEX_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(O.ID_ORDEM_COMPRA_GADO, R.ID_PROPRIEDADE_RURAL,"
    "              L.ID_LOTE_ABATE), 1, 200) \"Espécie\", D.SIGLA ||' - ' || D.DESCRICAO DESCRICAO_DESTINO,"
    "       L.OBSERVACOES, (SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM CP"
    "         WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE) \"Pesadas\""
    "  FROM ORVEX_PEC.LOTE_ABATE L"
    "  JOIN ORVEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
    "  LEFT JOIN ORVEX_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = O.ID_DESTINO_ABATE"
    "  LEFT JOIN ORVEX_PEC.LOTE_ABATE_CURRAL LC ON LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE"
    "  LEFT JOIN ORVEX_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"
    "  LEFT JOIN ORVEX_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO"
    "  LEFT JOIN ORVEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO"
    "  LEFT JOIN ORVEX_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE"
    "  LEFT JOIN ORVEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"
    "  LEFT JOIN ORVEX_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO AND NVL(AN.TIPO_NOTA, ' ') <> 'C'"
    "  LEFT JOIN ORVEX_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA"
    "        AND NVL(N.SITUACAO, ' ') <> 'C'"
    "  LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
    "  LEFT JOIN ORVEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = NVL(F.ID_ENTIDADE, R.ID_ENTIDADE_PROPRIETARIO)"
    "  LEFT JOIN ORVEX_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = NVL(A.ID_PROPRIEDADE_RURAL, R.ID_PROPRIEDADE_RURAL)"
    "  LEFT JOIN ORVEX_FIN.CEP CE ON CE.CEP = P.CEP"
    "  LEFT JOIN ORVEX_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE"
    " WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE"
    " ORDER BY \"Ordem Compra\"";

// The statement's weighings, one row each, oldest first.
constexpr const char* kPesagensExtrato =
    "SELECT DISTINCT E.DESCRICAO \"Espécie\", C.CARCACA1 \"Número Carcaça1\", C.PESO1 \"Peso\","
    "       C.CARCACA2 \"Número Carcaça2\", C.PESO2 \"Peso2\", C.PESO1 + C.PESO2 \"Total\", T.SIGLA,"
    "       T.DESCRICAO \"Tipificação\", Q.DESCRICAO \"Qualidade\", CL.DESCRICAO \"Classificação\","
    "       C.ID_CARCACA_PESAGEM, C.ID_CLASSIFICACAO_PESAGEM, C.ID_QUALIDADE_CARCACA, C.ID_TIPIFICACAO_GADO,"
    "       C.ID_LOTE_ABATE, C.ID_ESPECIE_GADO, E.PESAGEM PESAGEM_UNICA"
    "  FROM ORVEX_PEC.CARCACA_PESAGEM C"
    "  LEFT JOIN ORVEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"
    "  LEFT JOIN ORVEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"
    "  LEFT JOIN ORVEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA"
    "  LEFT JOIN ORVEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO"
    " WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE"
    " ORDER BY C.ID_CARCACA_PESAGEM";

// The order detail window's romaneio queries, made from its description; the advance
// statement makes its own lot, weighing and per-carcass totals.
std::unique_ptr<ui::Component> Declaracoes(DadosRomaneio::Contagem contagem) {
    std::vector<std::string> nomes{"Q_TotalEspecie", "Q_Totalizacao", "Q_CalcTotalClassif"};
    if (contagem == DadosRomaneio::Contagem::PorLado)
        nomes.insert(nomes.end(), {"Q_PesagemCarcaca", "Q_Principal", "Q_TotalTipificacao", "Q_TotalQualidade",
                                   "Q_TotalLayout_D"});
    auto c = std::make_unique<ui::Component>();
    ui::LoadFormObjects(*c, forms::CF_OrdemCompraDetalhe, nomes);
    return c;
}

TF_OrdemCompraDetalhe* Detalhe(ui::Component* janela) { return dynamic_cast<TF_OrdemCompraDetalhe*>(janela); }

db::Query& Consulta(ui::Component& origem, const char* nome) {
    db::Query* q = nullptr;
    ui::Member(origem, q, nome);
    return *q;
}

}  // namespace

DadosRomaneio::DadosRomaneio(double lote, Contagem contagem, ui::Component* janela)
    : declaradas_(janela ? nullptr : Declaracoes(contagem)),
      idLote(lote),
      primeira_cabeca(Detalhe(janela) ? Detalhe(janela)->primeira_cabeca : faixa_[0]),
      ultima_cabeca(Detalhe(janela) ? Detalhe(janela)->ultima_cabeca : faixa_[1]),
      Q_PesagemCarcaca(contagem == Contagem::PorCarcaca ? loteCarcaca_ : Consulta(Origem(janela), "Q_PesagemCarcaca")),
      Q_Principal(contagem == Contagem::PorCarcaca ? pesagensCarcaca_ : Consulta(Origem(janela), "Q_Principal")),
      Q_TotalEspecie(Consulta(Origem(janela), "Q_TotalEspecie")),
      Q_Totalizacao(Consulta(Origem(janela), "Q_Totalizacao")),
      Q_TotalTipificacao(contagem == Contagem::PorCarcaca ? tipificacaoCarcaca_
                                                          : Consulta(Origem(janela), "Q_TotalTipificacao")),
      Q_TotalQualidade(contagem == Contagem::PorCarcaca ? qualidadeCarcaca_ : Consulta(Origem(janela), "Q_TotalQualidade")),
      Q_CalcTotalClassif(Consulta(Origem(janela), "Q_CalcTotalClassif")),
      Q_TotalLayout_D(contagem == Contagem::PorCarcaca ? detalhadoCarcaca_ : Consulta(Origem(janela), "Q_TotalLayout_D")) {
    if (contagem == Contagem::PorCarcaca) {
        Prepara(loteCarcaca_, kLoteExtrato);
        Prepara(pesagensCarcaca_, kPesagensExtrato);
        Prepara(tipificacaoCarcaca_, Sobre(kCarcacas,
            "SELECT T.ID_TIPIFICACAO_GADO, T.DESCRICAO, SUM(X.PESO) \"Peso\", SUM(X.QTD) \"Quantidade\"",
            ", ORVEX_PEC.TIPIFICACAO_GADO T WHERE T.ID_TIPIFICACAO_GADO = X.TIPIFICACAO"
            " GROUP BY T.ID_TIPIFICACAO_GADO, T.DESCRICAO ORDER BY T.DESCRICAO").c_str());
        Prepara(qualidadeCarcaca_, Sobre(kCarcacas,
            "SELECT Q.DESCRICAO, SUM(X.QTD) \"Quantidade\", SUM(X.PESO) \"Peso\","
            "       ROUND(SUM(X.PESO) / SUM(X.QTD), 2) \"Média\"",
            ", ORVEX_PEC.QUALIDADE_CARCACA Q WHERE Q.ID_QUALIDADE_CARCACA = X.QUALIDADE"
            " GROUP BY Q.DESCRICAO ORDER BY Q.DESCRICAO").c_str());
        Prepara(detalhadoCarcaca_, Sobre(kCarcacas,
            "SELECT E.DESCRICAO \"Espécie\", CL.DESCRICAO \"Classificação\", T.DESCRICAO \"Tipificação\","
            "       Q.DESCRICAO \"Qualidade\", SUM(X.QTD) \"Quantidade\", SUM(X.PESO) \"Peso\","
            "       ROUND(SUM(X.PESO) / SUM(X.QTD), 2) \"Média\"",
            " LEFT JOIN ORVEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = X.ID_ESPECIE_GADO"
            " LEFT JOIN ORVEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = X.CLASSE"
            " LEFT JOIN ORVEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = X.TIPIFICACAO"
            " LEFT JOIN ORVEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = X.QUALIDADE"
            " GROUP BY E.DESCRICAO, CL.DESCRICAO, T.DESCRICAO, Q.DESCRICAO"
            " ORDER BY E.DESCRICAO, CL.DESCRICAO, T.DESCRICAO, Q.DESCRICAO").c_str());
    }
    // layout I lists only what the slaughter line registered
    const bool registradas = LayoutConfigurado() == "LAYOUT_I";
    const std::string sql = Q_Principal.SQL().Text();
    const std::string filtro = "AND R.ID_REGISTRO_ABATE IS NOT NULL /*REGISTRADAS*/";
    const bool filtrado = sql.find(filtro) != std::string::npos;
    if (contagem == Contagem::PorLado && registradas != filtrado) {
        Q_Principal.Close();
        Q_Principal.SQL().SetText(registradas ? core::text::StringReplaceAll(sql, "/*REGISTRADAS*/", filtro)
                                              : core::text::StringReplaceAll(sql, filtro, "/*REGISTRADAS*/"));
    }
    // the window keeps its header on the focused lot
    if (!Q_PesagemCarcaca.Active() || Q_PesagemCarcaca.ParamByName("ID_LOTE_ABATE").Value().AsFloat() != idLote) {
        Q_PesagemCarcaca.Close();
        Q_PesagemCarcaca.ParamByName("ID_LOTE_ABATE").SetValue(core::Variant(idLote));
        Q_PesagemCarcaca.Open();
    }
    Q_Principal.Close();
    if (db::Field* empresa = Q_PesagemCarcaca.FindField("CODIGO_EMPRESA")) codigoEmpresa = empresa->AsFloat();
    Q_Principal.ParamByName("ID_LOTE_ABATE").SetValue(core::Variant(idLote));
    Q_Principal.Open();
}

DadosRomaneio::~DadosRomaneio() = default;

void DadosRomaneio::DefineFaixa() {
    if (!Q_Principal.Active()) Q_Principal.Open();
    Q_Principal.First();
    primeira_cabeca = Q_Principal.FieldByName("ID_CARCACA_PESAGEM").AsFloat();
    if (ultima_cabeca == 0) {
        Q_Principal.Last();
        ultima_cabeca = Q_Principal.FieldByName("ID_CARCACA_PESAGEM").AsFloat();
        Q_Principal.First();
    }
}

void DadosRomaneio::AbreTotais(db::Query& q, double especie) {
    q.Close();
    for (const char* nome : {"ID_LOTE_ABATE", "LOTE_ABATE"})
        if (q.GetParams().FindParam(nome)) q.ParamByName(nome).SetValue(core::Variant(idLote));
    if (q.GetParams().FindParam("ID_ESPECIE_GADO")) q.ParamByName("ID_ESPECIE_GADO").SetValue(core::Variant(especie));
    q.ParamByName("PRIMEIRA_CABECA").SetValue(core::Variant(primeira_cabeca));
    q.ParamByName("ULTIMA_CABECA").SetValue(core::Variant(ultima_cabeca));
    q.Open();
}

std::string DadosRomaneio::NomeEmpresa() const {
    return faturamento::Valor("SELECT SUBSTR(RAZAO_SOCIAL, 1, 30) RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA "
                              "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                              {{"CODIGO_EMPRESA", core::Variant(codigoEmpresa)}})
        .AsString();
}

void FolhaRomaneio::Imp(int coluna, const std::string& texto) { p_.Imp(linha, coluna, texto); }

void FolhaRomaneio::VerificaQuebraPagina() {
    if (linha < 64) return;
    p_.Novapagina();
    linha = 1;
    p_.Imp(1, 1, "");
    linha = 2;
}

std::string Formata(const char* mascara, double valor) {
    return core::text::FormatFloat(mascara, valor, ModuleApplication().GetFormatSettings());
}

namespace {

// The romaneio's set-up is the person's print dialog, from which it is printed.
bool DialogoImpressao(print::PrinterSetupRequest& r) {
    ui::PrintDialog dialogo(nullptr);
    dialogo.SetCopies(r.copies);
    if (!dialogo.Execute()) return false;
    r.copies = dialogo.Copies();
    if (!dialogo.PrinterName().empty()) r.printer = dialogo.PrinterName();
    return true;
}

}  // namespace

print::TextPrinter& ImpressoraRomaneio() {
    static print::TextPrinter RDprint1;
    if (!RDprint1.OnSetup) RDprint1.OnSetup = DialogoImpressao;
    return RDprint1;
}

void ImprimeRomaneioLote(double idLote, ui::Component* dono) {
    const std::string layout = LayoutConfigurado();
    // the report designs read their own data
    if (layout == "LAYOUT_H") {
        VisualizaRomaneioLayoutH(idLote, dono);
        return;
    }
    if (layout == "LAYOUT_M") {
        VisualizaRomaneioLayoutM(idLote, dono);
        return;
    }
    // the order detail window, while it is open, lends its queries, range and printer
    TF_OrdemCompraDetalhe* janela = Detalhe(dono) ? Detalhe(dono) : F_OrdemCompraDetalhe;
    if (janela) {
        const db::Field& dia = janela->Ordem().FieldByName("Data Abate");
        janela->data_abate = dia.IsNull() ? core::DateTime() : dia.AsDateTime();
    }
    DadosRomaneio d(idLote, DadosRomaneio::Contagem::PorLado, janela);
    if (d.Q_Principal.IsEmpty()) {
        ui::MessageDlg(kSemDadosRomaneio, ui::MsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    if (layout == "LAYOUT_N") {
        ui::Owned<TF_OrdemCompraDetalheRomaneioAbate> romaneio(ui::Create<TF_OrdemCompraDetalheRomaneioAbate>(dono));
        romaneio->visualizarRomaneio(idLote);
        return;
    }
    d.Q_Principal.Last();
    d.ultima_cabeca = d.Q_Principal.FieldByName("ID_CARCACA_PESAGEM").AsFloat();
    print::TextPrinter& RDprint1 = janela ? janela->RDprint1 : ImpressoraRomaneio();
    if (!RDprint1.OnSetup) RDprint1.OnSetup = DialogoImpressao;
    if (layout == "LAYOUT_I" || layout == "LAYOUT_J") {
        (layout == "LAYOUT_J" ? ImprimeRomaneioLayoutJ : ImprimeRomaneioLayoutI)(RDprint1, true, "", idLote);
        return;
    }
    RDprint1.SetTamanhoQteLinhas(66);
    RDprint1.SetTamanhoQteColunas(layout == "LAYOUT_G" ? 80 : 90);
    RDprint1.SetUsaGerenciadorImpr(true);
    RDprint1.SetTamanhoQteLPP(print::TamanhoLPP::Seis);
    RDprint1.SetTitulo("Romaneio de Abate");
    // as designed, whatever layout I or J left
    RDprint1.SetFonteTamanhoPadrao(print::TamanhoFonte::S10cpp);
    ExecutaFechando(RDprint1, [&] {
        if (layout == "LAYOUT_G")
            ImprimeRomaneioLayoutG(RDprint1, d.Q_Principal.FieldByName("ID_LOTE_ABATE").AsFloat());
        else if (layout == "LAYOUT_K")
            ImprimeRomaneioLayoutK(RDprint1, d);
        else if (layout == "LAYOUT_L")
            ImprimeRomaneioLayoutL(RDprint1, d);
        else
            ImprimeRomaneioPadrao(RDprint1, d);
        RDprint1.Setup();
    });
}

namespace {

// Closed with nothing sent to the printer.
void FechaSemImprimir(print::TextPrinter& RDprint1) {
    const std::function<void(print::TextPrinter&)> previa = std::move(RDprint1.OnPreview);
    const bool emPrevia = RDprint1.Preview();
    RDprint1.OnPreview = nullptr;
    RDprint1.SetPreview(true);
    RDprint1.Fechar();
    RDprint1.SetPreview(emPrevia);
    RDprint1.OnPreview = previa;
}

}  // namespace

void AbreDoLote(db::Query& q, const std::string& sql, double lote) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName("LOTE").SetValue(core::Variant(lote));
    q.Open();
}

void RelatorioLote::Abre(db::Query& q, const std::string& sql) { AbreDoLote(q, sql, lote_); }

std::string NomeArquivoRomaneio(double ordem, double lote) {
    return "ROMANEIO_DE_ABATE_ACERTO_OC" + core::Variant(ordem).AsString() + "LOTE_" + core::Variant(lote).AsString() +
           ".txt";
}

std::vector<std::string> GeraRomaneiosOrdem(print::TextPrinter& RDprint1, double ordem, double codigoEmpresa,
                                            const std::string& pasta, bool filtraLote) {
    const std::string layout = LayoutConfigurado();
    std::vector<std::string> arquivos;
    if (layout == "LAYOUT_H") {
        // one PDF of the statement's lots; its summaries are those of the order's first lot
        const auto lotes = faturamento::Le(
            "SELECT ID_LOTE_ABATE FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :ORDEM AND (:F = 0 OR "
            "ID_LOTE_ABATE IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1)) ORDER BY ID_LOTE_ABATE",
            {{"ORDEM", core::Variant(ordem)}, {"F", core::Variant(filtraLote ? 1.0 : 0.0)}});
        const auto primeiro = faturamento::Le(
            "SELECT MIN(ID_LOTE_ABATE) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :ORDEM",
            {{"ORDEM", core::Variant(ordem)}});
        std::vector<double> ids;
        for (const auto& l : lotes) ids.push_back(l[0].AsFloat());
        RomaneioLayoutH h("Romaneo de Faena");
        if (ids.empty() || !h.Abre(ids, primeiro.at(0).at(0).AsFloat())) return arquivos;
        const std::string arquivo =
            (std::filesystem::path(pasta) / ("ROMANEIO_DE_ABATE_ACERTO_OC" + core::Variant(ordem).AsString() + ".PDF"))
                .string();
        h.rbRelatorioRomaneioAbate.ExportToPdf(arquivo);
        arquivos.push_back(arquivo);
        return arquivos;
    }
    const auto lotes = faturamento::Le(
        "SELECT ID_LOTE_ABATE FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :ORDEM ORDER BY ID_LOTE_ABATE",
        {{"ORDEM", core::Variant(ordem)}});
    for (const auto& l : lotes) {
        const double lote = l[0].AsFloat();
        const std::string arquivo = (std::filesystem::path(pasta) / NomeArquivoRomaneio(ordem, lote)).string();
        if (layout == "LAYOUT_I" || layout == "LAYOUT_J")
            (layout == "LAYOUT_J" ? ImprimeRomaneioLayoutJ : ImprimeRomaneioLayoutI)(RDprint1, false, arquivo, lote);
        else if (layout == "LAYOUT_G")
            GeraRomaneioLayoutG(RDprint1, false, arquivo, lote);
        else
            GeraRomaneioPadrao(RDprint1, false, arquivo, lote, codigoEmpresa);
        arquivos.push_back(arquivo);
    }
    return arquivos;
}

void ExecutaFechando(print::TextPrinter& RDprint1, const std::function<void()>& imprime) {
    RDprint1.Abrir();
    try {
        imprime();
    } catch (...) {
        // closed all the same, but half a romaneio never reaches the printer
        FechaSemImprimir(RDprint1);
        throw;
    }
    if (RDprint1.Aberto()) RDprint1.Fechar();
}

void Conclui(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo) {
    if (imprime) {
        RDprint1.Setup();
        return;
    }
    RDprint1.gerarTXT(arquivo);
    FechaSemImprimir(RDprint1);
}

}  // namespace abate
