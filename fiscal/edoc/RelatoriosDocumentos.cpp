#include "fiscal/edoc/RelatoriosDocumentos.h"

#include <memory>
#include <string>

#include "framework/ORVEX.h"
#include "platform/core/Extenso.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"

namespace edoc_relatorios {

// A caption over its field, as the pre-printed forms lay them out.
struct Campo {
    const char* rotulo;
    const char* campo;
    double x, y, largura;
};

void Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto, double x, double y,
            double largura, bool negrito = false) {
    auto& r = banda.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(x, y, largura, 4.5);
    r.Font().bold = negrito;
}

template <std::size_t N>
void Campos(print::ReportBand& banda, db::DataSet& dados, const Campo (&campos)[N]) {
    for (const Campo& c : campos) {
        if (*c.rotulo) Rotulo(banda, std::string("Rot") + c.campo, c.rotulo, c.x, c.y, c.largura);
        auto& t = banda.Add<print::ReportDBText>(c.campo);
        t.SetDataSet(&dados);
        t.SetDataField(c.campo);
        t.SetBounds(c.x, c.y + (*c.rotulo ? 4.5 : 0), c.largura, 4.5);
    }
}

void Moeda(db::Query& q, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (db::Field* f = q.FindField(c)) f->SetDisplayFormat("#,0.00");
}

// The company logo once per report; a logo that cannot be read leaves the report without it.
void Logotipo(print::ReportBand& banda, const std::string& nome) {
    auto& imagem = banda.Add<print::ReportImage>(nome);
    imagem.SetBounds(0, 0, 30, 16);
    auto carregado = std::make_shared<bool>(false);
    banda.BeforePrint = [&imagem, carregado](print::ReportBand&, bool&) {
        if (*carregado) return;
        *carregado = true;
        try {
            if (auto logo = LogotipoEmpresa()) imagem.SetPicture(logo->Data());
        } catch (...) {
        }
    };
}

// The amount in words of the value of the current row, into the label before the band prints.
void PorExtenso(print::ReportBand& banda, db::DataSet& dados, const char* campo, print::ReportLabel& rotulo) {
    auto anterior = banda.BeforePrint;
    banda.BeforePrint = [&dados, campo, &rotulo, anterior](print::ReportBand& b, bool& imprime) {
        if (anterior) anterior(b, imprime);
        core::Extenso extenso;
        extenso.SetValor(dados.FieldByName(campo).AsFloat());
        rotulo.SetCaption("( " + extenso.Texto() + " )");
    };
}

std::unique_ptr<print::Report> Novo(const std::string& nome, db::Query& dados) {
    auto r = std::make_unique<print::Report>(nome);
    r->Page().paperSize = print::PaperSize::A4;
    r->SetDataSet(&dados);
    return r;
}

}  // namespace edoc_relatorios

namespace edoc {

void RestringeDuplicatas(db::Query& duplicatas, int chave) {
    duplicatas.SQL().Add("   AND NF.SEQUENCIAL_NOTA_SAIDA IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = " +
                         std::to_string(chave) + ")");
    duplicatas.SQL().Add(" ORDER BY NF.NOTA_SAIDA, NUMERO_TITULO");
}

std::unique_ptr<print::Report> RelatorioDuplicataPadrao(db::Query& duplicatas) {
    namespace r = edoc_relatorios;
    r::Moeda(duplicatas, {"VALOR"});
    auto relatorio = r::Novo("ppDuplicata", duplicatas);
    print::ReportBand& detalhe = relatorio->Band(print::BandType::Detail);
    detalhe.SetHeight(92);
    r::Logotipo(detalhe, "ppImageDuplicata");
    r::Rotulo(detalhe, "ppLabelTitulo", "DUPLICATA", 80, 0, 60, true);
    static constexpr r::Campo kFatura[] = {
        {"Data da Emissão", "DATA_EMISSAO", 150, 0, 40},   {"Fatura Nº", "NOTA_SAIDA", 0, 20, 40},
        {"Valor R$", "VALOR", 45, 20, 40},                 {"Duplicata Nº", "NUMERO_TITULO", 90, 20, 40},
        {"Vencimento", "DATA_VENCIMENTO", 135, 20, 40},
    };
    r::Campos(detalhe, duplicatas, kFatura);
    r::Rotulo(detalhe, "ppLabelSacado", "Sacado", 0, 34, 40, true);
    static constexpr r::Campo kSacado[] = {
        {"Nome", "RAZAO_SOCIAL", 0, 39, 120}, {"Endereço", "ENDERECO", 0, 48, 120}, {"Município", "DESCRICAO", 0, 57, 90},
        {"UF", "UF", 95, 57, 15},             {"CEP", "CEP", 115, 57, 30},          {"CNPJ/CPF", "CGC", 0, 66, 60},
        {"Inscrição Estadual", "INSCRICAO_ESTADUAL", 65, 66, 60},
    };
    r::Campos(detalhe, duplicatas, kSacado);
    r::Rotulo(detalhe, "ppLabelValorExtenso", "Valor por extenso", 0, 76, 60);
    auto& extenso = detalhe.Add<print::ReportLabel>("ppExtenso");
    extenso.SetBounds(0, 80.5, 190, 9);
    extenso.SetWordWrap(true);
    r::PorExtenso(detalhe, duplicatas, "VALOR", extenso);
    return relatorio;
}

const char* const kSqlVoucher =
    "SELECT V.ID_VOUCHER_DEVOLUCAO, V.VALOR, V.DATA_EMISSAO, NF.NUMERO_DOCUMENTO, NF.SERIE, C.RAZAO_SOCIAL, C.CGC,"
    "       E.RAZAO_SOCIAL EMPRESA"
    "  FROM ORVEX_VEN.VOUCHER_DEVOLUCAO V, ORVEX_NFE.NOTA_FISCAL NF, ORVEX_FIN.CLIENTE C, ORVEX_FIS.EMPRESA E"
    " WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND V.OPCAO_CREDITO = 'C' AND V.DATA_UTILIZACAO IS NULL"
    "   AND NF.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE (+) = V.CODIGO_CLIENTE"
    "   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA";

std::unique_ptr<print::Report> RelatorioVoucher(db::Query& voucher) {
    namespace r = edoc_relatorios;
    r::Moeda(voucher, {"VALOR"});
    auto relatorio = r::Novo("ppVoucher", voucher);
    print::ReportBand& detalhe = relatorio->Band(print::BandType::Detail);
    detalhe.SetHeight(60);
    r::Logotipo(detalhe, "ppImageVoucher");
    r::Rotulo(detalhe, "ppLabelTitulo", "VALE CRÉDITO", 80, 0, 60, true);
    static constexpr r::Campo kCampos[] = {
        {"", "EMPRESA", 35, 8, 150},           {"Voucher Nº", "ID_VOUCHER_DEVOLUCAO", 0, 18, 40},
        {"Emissão", "DATA_EMISSAO", 45, 18, 40}, {"Nota de Devolução", "NUMERO_DOCUMENTO", 90, 18, 40},
        {"Série", "SERIE", 135, 18, 20},         {"Cliente", "RAZAO_SOCIAL", 0, 30, 120},
        {"CNPJ/CPF", "CGC", 125, 30, 60},        {"Valor R$", "VALOR", 0, 42, 40},
    };
    r::Campos(detalhe, voucher, kCampos);
    auto& extenso = detalhe.Add<print::ReportLabel>("ppExtenso");
    extenso.SetBounds(45, 46.5, 145, 9);
    extenso.SetWordWrap(true);
    r::PorExtenso(detalhe, voucher, "VALOR", extenso);
    return relatorio;
}

const char* const kSqlCanhotosPendentes =
    "SELECT NS.NOTA_SAIDA, NS.SERIE, NS.DATA_SAIDA, NS.VALOR_TOTAL, C.RAZAO_SOCIAL,"
    "       TRUNC(SYSDATE) - TRUNC(NS.DATA_SAIDA) DIAS"
    "  FROM ORVEX_MAT.NOTA_SAIDA NS, ORVEX_FIN.CLIENTE C, ORVEX_VEN.PARAMETROS PV"
    " WHERE NS.CODIGO_EMPRESA = :CODIGO_EMPRESA"
    "   AND NS.CODIGO_CLIENTE IN (SELECT S.CODIGO_CLIENTE FROM ORVEX_MAT.NOTA_SAIDA S"
    "                              WHERE S.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM ORVEX.CLAUSULA_IN CI WHERE CI.CHAVE = 1))"
    "   AND PV.CODIGO_EMPRESA = NS.CODIGO_EMPRESA AND NVL(PV.IMPRIME_CANHOTO_PENDENTE_FAT, 0) = 1"
    "   AND NS.DATA_RETORNO_CANHOTO IS NULL AND NVL(NS.SITUACAO, ' ') NOT IN ('C', 'R')"
    "   AND TRUNC(NS.DATA_SAIDA) + NVL(PV.CANHOTO_PENDENTE_DIAS, 0) < TRUNC(SYSDATE)"
    "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    " ORDER BY C.RAZAO_SOCIAL, NS.NOTA_SAIDA";

std::unique_ptr<print::Report> RelatorioCanhotosPendentes(db::Query& pendentes) {
    namespace r = edoc_relatorios;
    r::Moeda(pendentes, {"VALOR_TOTAL"});
    auto relatorio = r::Novo("ppCanhotosPendentes", pendentes);
    print::ReportBand& cabecalho = relatorio->Band(print::BandType::PageHeader);
    cabecalho.SetHeight(22);
    r::Logotipo(cabecalho, "ppImageCanhotos");
    r::Rotulo(cabecalho, "ppLabelTitulo", "Canhotos de Notas Fiscais Pendentes", 35, 4, 150, true);
    static constexpr r::Campo kColunas[] = {
        {"Cliente", "RAZAO_SOCIAL", 0, 0, 80}, {"Nota", "NOTA_SAIDA", 82, 0, 22}, {"Série", "SERIE", 106, 0, 12},
        {"Saída", "DATA_SAIDA", 120, 0, 22},    {"Valor", "VALOR_TOTAL", 144, 0, 25}, {"Dias", "DIAS", 171, 0, 15},
    };
    for (const r::Campo& c : kColunas) r::Rotulo(cabecalho, std::string("Tit") + c.campo, c.rotulo, c.x, 17, c.largura);
    print::ReportBand& detalhe = relatorio->Band(print::BandType::Detail);
    detalhe.SetHeight(5);
    static constexpr r::Campo kDetalhe[] = {
        {"", "RAZAO_SOCIAL", 0, 0, 80}, {"", "NOTA_SAIDA", 82, 0, 22}, {"", "SERIE", 106, 0, 12},
        {"", "DATA_SAIDA", 120, 0, 22}, {"", "VALOR_TOTAL", 144, 0, 25}, {"", "DIAS", 171, 0, 15},
    };
    r::Campos(detalhe, pendentes, kDetalhe);
    return relatorio;
}

}  // namespace edoc
