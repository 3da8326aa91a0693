#include "purchase/orders/RelatorioOrdemCompra.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"
#include "purchase/orders/ConsultaOrdem.h"

namespace {

using print::Alignment;
using print::BandType;

// One row per item of the order, with the order, its parties, its farm and its company.
const char* const kDados =
    "SELECT EM.RAZAO_SOCIAL FORNECEDOR, EM.RAZAO_SOCIAL, EM.ENDERECO || ' ' || EM.NUMERO ENDERECOEMPRESA, "
    "EM.CIDADE CIDADEEMPRESA, EM.FONE || ' / ' || EM.FAX FONEFAX, "
    "ORVEX.FORMATA_CNPJ(ORVEX.SO_NUMERO(EM.CGC)) || ' / ' || EM.INSCRICAO_ESTADUAL CNPJ_INSCRICAO, "
    "EM.SMTP HOST_SMTP, EM.PORTA PORTA_SMTP, EM.POSSUI_CONEXAO_SEGURA_SSL, EM.SMTP HOST_POP3, EM.POP3 PORTA_POP3, "
    "EM.PORTA_INTERNET, EM.UTILIZA_AUTENTICACAO_SERVIDOR, EM.GRAVAR_SENHA_AUTENTICACAO, EM.SENHA_AUTENTICACAO, "
    "EM.E_MAIL_COMPRADOR, TRIM(USER) USUARIO, O.ID_ORDEM_COMPRA_GADO, O.DATA_EMISSAO, O.DATA_COMPRA, "
    "O.DATA_EMBARQUE, O.DATA_ABATE, O.OBSERVACAO, O.OBSERVACAO_RECEBIMENTO, O.QUANTIDADE_CAMINHAO, "
    "O.JUSTIFICATIVA_ACIMA_TABELA, "
    "NVL(ORVEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(O.ID_PROPRIEDADE_RURAL, "
    "O.CODIGO_EMPRESA, 'T'), 0) + NVL(ORVEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL("
    "O.ID_PROPRIEDADE_RURAL, O.CODIGO_EMPRESA, 'A'), 0) KM_FRETE, "
    "TRIM(TO_CHAR(O.ID_ENTIDADE_ACESSOR, '00000000')) ID_ENTIDADE_ACESSOR, "
    "TRIM(TO_CHAR(O.ID_ENTIDADE_PROPRIETARIO, '00000000')) ID_ENTIDADE_PROPRIETARIO, "
    "TRIM(TO_CHAR(O.ID_PROPRIEDADE_RURAL, '00000000')) ID_PROPRIEDADE_RURAL, "
    "TRIM(TO_CHAR(O.SEQUENCIAL_TRANSPORTADORA, '00000000')) SEQUENCIAL_TRANSPORTADORA, "
    "A.NOME NOME_ASSESSOR, E.NOME NOME_PECUARISTA, E.E_MAIL E_MAIL_PECUARISTA, E.FONE, E.FAX, "
    "PR.DESCRICAO DESCRICAO_PROPRIEDADE_RURAL, PR.INSCRICAO_PRODUTOR, PR.ENDERECO || ' ' || PR.NUMERO ENDERECO, "
    "PR.CEP, CI.DESCRICAO DESCRICAO_CIDADE, CI.UF, "
    "CASE WHEN PR.CNPJ_PROPRIEDADE IS NOT NULL THEN PR.CNPJ_PROPRIEDADE "
    "     WHEN E.TIPO_ENTIDADE = 'F' AND NVL(PC.POSSUI_CNPJ, 0) = 1 THEN PC.CNPJ "
    "     ELSE NVL(PC.CPF_CNPJ, E.CPF_CNPJ) END CPF_CNPJ, "
    "DECODE(O.PESO_MORTO, 1, 'Morto', 'Vivo') TIPOPESO, T.RAZAO_SOCIAL RAZAO_TRANSPORTADORA, "
    "DECODE(O.TIPO_FRETE, 'C', 'A Cargo do Comprador', 'A Cargo do Produtor') TIPOFRETE, "
    "ES.DESCRICAO DESCRICAO_ESPECIE, I.QUANTIDADE, I.PESO_MEDIO, I.VALOR_PAUTA, I.VALOR_ARROBA, "
    "I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE VALORITEM, "
    "(SELECT SUM(I2.PESO_MEDIO * I2.VALOR_ARROBA * I2.QUANTIDADE) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I2 "
    "  WHERE I2.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) VALOR_TOTAL, "
    "(SELECT SUM(I2.QUANTIDADE) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I2 "
    "  WHERE I2.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) QUANTIDADE_CABECAS, "
    "PA.APROVACAO_ORDEM_COMPRA, PI.VALOR_BASE VALOR_TABELA_PRECO, PI.VALOR_MARGEM_NEGOCIACAO VALOR_TABELA_TOLERANCIA, "
    "PP.TERMO_DE_ACEITE "
    "FROM ORVEX_PEC.ORDEM_COMPRA_GADO O "
    "JOIN ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO "
    "JOIN ORVEX_PEC.ESPECIE_GADO ES ON ES.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO "
    "JOIN ORVEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO "
    "JOIN ORVEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL "
    "JOIN ORVEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA "
    "JOIN ORVEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA "
    "LEFT JOIN ORVEX_VEN.ENTIDADE A ON A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR "
    "LEFT JOIN ORVEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = O.SEQUENCIAL_TRANSPORTADORA "
    "LEFT JOIN ORVEX_FIN.CEP CE ON CE.CEP = PR.CEP "
    "LEFT JOIN ORVEX_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE "
    "LEFT JOIN ORVEX_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO "
    "LEFT JOIN ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO PP ON PP.CODIGO_EMPRESA = O.CODIGO_EMPRESA "
    "LEFT JOIN ORVEX_PEC.PRECO_ORIGINACAO_ITEM PI ON PI.ID_PRECO_ORIGINACAO = O.ID_PRECO_ORIGINACAO "
    "  AND PI.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO "
    "WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO "
    "ORDER BY O.ID_ORDEM_COMPRA_GADO, I.ID_ITEM_ORDEM_COMPRA_GADO";

// The order's advances with their payment date, payee and the payee's bank account, as the
// advance stores them (an advance whose bank is not registered is listed without its name).
const char* const kAdiantamentos =
    "SELECT /*PRG# 3362*/ A.DATA_PAGAMENTO, A.TIPO, A.FAVORECIDO, A.CODIGO_BANCO, B.NOME NOME_BANCO, A.AGENCIA, "
    "A.CONTA_CORRENTE, A.VALOR, DECODE(NVL(A.DEDUZ_ACERTO_FINAL, 0), 0, 'Não', 'Sim') DEDUZIR "
    "FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO A "
    "LEFT JOIN ORVEX_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO "
    "WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO "
    "ORDER BY A.DATA_PAGAMENTO, A.ID_ADIANTAMENTO_COMPRA_GADO";

const char* const kNumero = "#,##0.00";

print::ReportLabel& Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto, double x,
                           double y, double w, bool negrito = false, Alignment a = Alignment::Left) {
    auto& r = banda.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(x, y, w, 4);
    r.Font().size = 8;
    r.Font().bold = negrito;
    r.SetAlignment(a);
    return r;
}

print::ReportDBText& Campo(print::ReportBand& banda, db::Query& dados, const std::string& campo, double x, double y,
                           double w, Alignment a = Alignment::Left) {
    auto& t = banda.Add<print::ReportDBText>(campo);
    t.SetDataSet(&dados);
    t.SetDataField(campo);
    t.SetBounds(x, y, w, 4);
    t.Font().size = 8;
    t.SetAlignment(a);
    return t;
}

std::string Texto(db::Query& q, const char* campo) { return q.IsEmpty() ? "" : q.FieldByName(campo).AsString(); }

std::string Valor(double v) { return core::text::FormatFloat(kNumero, v); }

// A framed text with its caption above; returns the height used.
double Quadro(print::ReportBand& banda, const std::string& nome, const std::string& titulo, const std::string& texto,
              double y) {
    Rotulo(banda, "lbl" + nome, titulo, 0, y, 190, true);
    auto& caixa = banda.Add<print::ReportShape>("shp" + nome);
    caixa.SetShape(print::ShapeKind::Rectangle);
    caixa.SetBounds(0, y + 4.5, 190, 13);
    auto& t = Rotulo(banda, nome, texto, 1, y + 5, 188);
    t.SetWordWrap(true);
    t.SetHeight(12);
    return 19;
}

struct ColunaItem {
    const char* titulo;
    const char* campo;
    double x, w;
};

const ColunaItem kItensFornecedor[] = {
    {"Espécie do Gado", "DESCRICAO_ESPECIE", 0, 50},  {"Quantidade", "QUANTIDADE", 50, 25},
    {"Média de Peso", "PESO_MEDIO", 75, 25},          {"Valor Pauta", "VALOR_PAUTA", 100, 28},
    {"Valor Arroba", "VALOR_ARROBA", 128, 28},        {"Valor Item", "VALORITEM", 156, 34},
};

const ColunaItem kItensAnexo[] = {
    {"Espécie do Gado", "DESCRICAO_ESPECIE", 0, 34}, {"Quantidade", "QUANTIDADE", 36, 20},
    {"Média de Peso", "PESO_MEDIO", 60, 24},         {"Valor Unitário", "VALOR_ARROBA", 86, 24},
    {"Valor Item", "VALORITEM", 112, 28},            {"Valor Tabela", "VALOR_TABELA_PRECO", 142, 24},
    {"Tolerância", "VALOR_TABELA_TOLERANCIA", 168, 22},
};

// The order's parties, farm, carrier and notes: caption, field, x, y.
struct CampoCabecalho {
    const char* titulo;
    const char* campo;
    double x, y, w;
};

const CampoCabecalho kCabecalhoGrupo[] = {
    {"Emissão:", "DATA_EMISSAO", 0, 0, 40},
    {"Assessor:", "ASSESSOR", 0, 4.5, 90},
    {"Pecuarista:", "PECUARISTA", 0, 9, 90},
    {"Propriedade:", "PROPRIEDADE", 0, 13.5, 90},
    {"Endereço:", "ENDERECO", 0, 18, 90},
    {"CNPJ:", "CPF_CNPJ", 0, 22.5, 50},
    {"I.E.:", "INSCRICAO_PRODUTOR", 100, 22.5, 60},
    {"Cidade:", "CIDADE", 0, 27, 70},
    {"Cep:", "CEP", 100, 27, 40},
    {"Fone:", "FONE", 0, 31.5, 50},
    {"Fax:", "FAX", 100, 31.5, 50},
    {"Transportadora:", "TRANSPORTADORA", 0, 36, 90},
    {"Qtde. Veículos:", "QUANTIDADE_CAMINHAO", 0, 40.5, 20},
    {"Frete:", "TIPOFRETE", 60, 40.5, 50},
    {"KM Total:", "KM_FRETE", 140, 40.5, 25},
};

std::string ComCodigo(const std::string& codigo, const std::string& nome) {
    if (codigo.empty()) return nome;
    return codigo + " - " + nome;
}

}  // namespace

RelatorioOrdemCompra::RelatorioOrdemCompra(const core::Variant& ordem, LayoutOrdem layout) {
    dados_ = AbreConsulta(kDados, {{"ID_ORDEM_COMPRA_GADO", ordem}});
    adiantamentos_ = AbreConsulta(kAdiantamentos, {{"ID_ORDEM_COMPRA_GADO", ordem}});
    for (const char* campo : {"QUANTIDADE", "PESO_MEDIO", "VALOR_PAUTA", "VALOR_ARROBA", "VALORITEM",
                              "VALOR_TABELA_PRECO", "VALOR_TABELA_TOLERANCIA"})
        dados_->FieldByName(campo).SetDisplayFormat(kNumero);
    Monta(layout);
}

RelatorioOrdemCompra::~RelatorioOrdemCompra() = default;

std::vector<unsigned char> RelatorioOrdemCompra::Pdf(const std::string& caminho) {
    relatorio_->ExportToPdf(caminho);
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void RelatorioOrdemCompra::Monta(LayoutOrdem layout) {
    const bool anexo = layout == LayoutOrdem::Anexo;
    db::Query& d = *dados_;
    const std::string numero =
        d.IsEmpty() ? "" : core::text::FormatFloat("0", d.FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat());
    relatorio_ = std::make_unique<print::Report>(anexo ? "ppReportAnexo" : "ppReport1");
    print::Report& r = *relatorio_;
    r.SetDataSet(&d);
    r.SetReportTitle("Ordem de Compra " + numero);

    // Page header: the company's logo and its data, or the attachment's title.
    auto& cab = r.Band(BandType::PageHeader);
    try {
        if (std::unique_ptr<print::Picture> logo = LogotipoEmpresa()) {
            auto& img = cab.Add<print::ReportImage>("imgLogotipo");
            img.SetPicture(logo->Data());
            img.SetProportional(true);
            img.SetBounds(0, 0, 30, 14);
        }
    } catch (const std::exception&) {
        // a logo that cannot be read leaves the header without it
    }
    if (anexo) {
        Rotulo(cab, "lblTitulo", "Ordem de Compra Nº " + numero, 40, 4, 150, true, Alignment::Center).Font().size =
            12;
        cab.SetHeight(16);
    } else {
        Rotulo(cab, "lblTitulo", "Ordem de Compra " + numero, 40, 0, 150, true, Alignment::Center).Font().size = 12;
        Rotulo(cab, "lblNomeEmpresa", Texto(d, "RAZAO_SOCIAL"), 40, 6, 150, true, Alignment::Center);
        const std::pair<const char*, const char*> empresa[] = {{"Empresa:", "FORNECEDOR"},
                                                               {"Endereço:", "ENDERECOEMPRESA"},
                                                               {"Município:", "CIDADEEMPRESA"},
                                                               {"Fone/Fax:", "FONEFAX"},
                                                               {"CNPJ / I.E.", "CNPJ_INSCRICAO"}};
        double y = 12;
        for (const auto& [titulo, campo] : empresa) {
            Rotulo(cab, std::string("lbl") + campo, titulo, 40, y, 22, true);
            Rotulo(cab, campo, Texto(d, campo), 62, y, 128);
            y += 4;
        }
        cab.SetHeight(y + 2);
    }

    // One group per order: its parties, notes and the item heads.
    auto& grupo = r.AddGroup("ppGroupOrdem");
    grupo.SetExpressionField("ID_ORDEM_COMPRA_GADO");
    grupo.SetForceNewPage(true);
    grupo.SetResetPageNumber(true);
    auto& g = grupo.Header();
    const std::pair<const char*, std::string> composto[] = {
        {"ASSESSOR", ComCodigo(Texto(d, "ID_ENTIDADE_ACESSOR"), Texto(d, "NOME_ASSESSOR"))},
        {"PECUARISTA", ComCodigo(Texto(d, "ID_ENTIDADE_PROPRIETARIO"), Texto(d, "NOME_PECUARISTA"))},
        {"PROPRIEDADE", ComCodigo(Texto(d, "ID_PROPRIEDADE_RURAL"), Texto(d, "DESCRICAO_PROPRIEDADE_RURAL"))},
        {"CIDADE", Texto(d, "UF").empty() ? Texto(d, "DESCRICAO_CIDADE")
                                          : Texto(d, "DESCRICAO_CIDADE") + " - " + Texto(d, "UF")},
        {"TRANSPORTADORA", ComCodigo(Texto(d, "SEQUENCIAL_TRANSPORTADORA"), Texto(d, "RAZAO_TRANSPORTADORA"))}};
    for (const CampoCabecalho& c : kCabecalhoGrupo) {
        Rotulo(g, std::string("lbl") + c.campo, c.titulo, c.x, c.y, 26, true);
        const auto* junto = std::find_if(std::begin(composto), std::end(composto),
                                         [&](const auto& p) { return std::string(p.first) == c.campo; });
        if (junto != std::end(composto))
            Rotulo(g, c.campo, junto->second, c.x + 27, c.y, c.w);
        else
            Campo(g, d, c.campo, c.x + 27, c.y, c.w);
    }
    double y = 46;
    y += Quadro(g, "OBSERVACAO", "Observações Gerais", Texto(d, "OBSERVACAO"), y);
    y += Quadro(g, "OBSERVACAO_RECEBIMENTO", "Observações Recebimento", Texto(d, "OBSERVACAO_RECEBIMENTO"), y);
    const ColunaItem* colunas = anexo ? kItensAnexo : kItensFornecedor;
    const size_t n = anexo ? std::size(kItensAnexo) : std::size(kItensFornecedor);
    auto& detalhe = r.Band(BandType::Detail);
    for (size_t i = 0; i < n; ++i) {
        const ColunaItem& c = colunas[i];
        const Alignment a = i == 0 ? Alignment::Left : Alignment::Right;
        Rotulo(g, std::string("lbl") + c.campo, c.titulo, c.x, y + 1, c.w, true, a);
        Campo(detalhe, d, c.campo, c.x, 0.5, c.w, a);
    }
    g.SetHeight(y + 6);
    detalhe.SetHeight(5);

    // Group footer: the justification (attachment), the totals and the advances.
    auto& rodapeGrupo = grupo.Footer();
    rodapeGrupo.SetEnabled(true);
    y = 1;
    const std::string justificativa = Texto(d, "JUSTIFICATIVA_ACIMA_TABELA");
    if (anexo && !justificativa.empty())
        y += Quadro(rodapeGrupo, "JUSTIFICATIVA_ACIMA_TABELA",
                    "Justificativa Negociação Acima da Tolerância da Tabela de Preços", justificativa, y);
    const double total = d.IsEmpty() ? 0 : d.FieldByName("VALOR_TOTAL").AsFloat();
    const double cabecas = d.IsEmpty() ? 0 : d.FieldByName("QUANTIDADE_CABECAS").AsFloat();
    Rotulo(rodapeGrupo, "lblTotais", "Totais", 0, y, 40, true);
    Rotulo(rodapeGrupo, "QUANTIDADE_CABECAS", Valor(cabecas), colunas[1].x, y, colunas[1].w, true, Alignment::Right);
    const ColunaItem& item = *std::find_if(colunas, colunas + n,
                                           [](const ColunaItem& c) { return std::string(c.campo) == "VALORITEM"; });
    Rotulo(rodapeGrupo, "VALOR_TOTAL", Valor(total), item.x, y, item.w, true, Alignment::Right);
    y += 7;
    db::Query& a = *adiantamentos_;
    // The seller's copy lists advances only when there are some; the attachment always.
    if (anexo || !a.IsEmpty()) {
        Rotulo(rodapeGrupo, "lblAdiantamentos", "Adiantamentos", 0, y, 60, true);
        y += 5;
        const ColunaItem cols[] = {{"Data", "DATA_PAGAMENTO", 0, 20},     {"Tipo", "TIPO", 20, 25},
                                   {"Favorecido", "FAVORECIDO", 45, 50},   {"Banco", "NOME_BANCO", 95, 30},
                                   {"Agência", "AGENCIA", 125, 15},       {"Conta Corrente", "CONTA_CORRENTE", 140, 25},
                                   {"Valor", "VALOR", 165, 25}};
        for (const ColunaItem& c : cols)
            Rotulo(rodapeGrupo, std::string("lbl") + c.campo, c.titulo, c.x, y, c.w, true,
                   std::string(c.campo) == "VALOR" ? Alignment::Right : Alignment::Left);
        y += 4.5;
        double soma = 0;
        int linha = 0;
        for (a.First(); !a.Eof(); a.Next(), ++linha) {
            for (const ColunaItem& c : cols) {
                const db::Field& f = a.FieldByName(c.campo);
                const bool valor = std::string(c.campo) == "VALOR";
                const std::string texto =
                    valor ? Valor(f.AsFloat())
                          : (std::string(c.campo) == "DATA_PAGAMENTO" && !f.IsNull()
                                 ? core::text::FormatDateTime("dd/mm/yyyy", f.AsDateTime())
                                 : f.AsString());
                Rotulo(rodapeGrupo, std::string(c.campo) + std::to_string(linha), texto, c.x, y, c.w, false,
                       valor ? Alignment::Right : Alignment::Left);
            }
            soma += a.FieldByName("VALOR").AsFloat();
            y += 4.5;
        }
        Rotulo(rodapeGrupo, "lblTotalAdiantamento", "Total Adiantamento", 120, y, 45, true);
        Rotulo(rodapeGrupo, "TOTAL_ADIANTAMENTO", Valor(soma), 165, y, 25, true, Alignment::Right);
        y += 5;
    }
    rodapeGrupo.SetHeight(y + 1);

    // The seller's copy closes with the acceptance term.
    if (!anexo) {
        auto& resumo = r.Band(BandType::Summary);
        auto& termo = Rotulo(resumo, "TERMO_DE_ACEITE", Texto(d, "TERMO_DE_ACEITE"), 0, 2, 190);
        termo.SetWordWrap(true);
        termo.SetHeight(16);
        resumo.SetHeight(20);
    }

    auto& rodape = r.Band(BandType::PageFooter);
    rodape.SetHeight(6);
    Rotulo(rodape, "lblTervalia", "TERVALIA Software", 0, 1, 40);
    auto& pagina = rodape.Add<print::ReportSysData>("sdPagina");
    pagina.SetData(print::SysDataKind::PageNumber);
    pagina.SetText("Página ");
    pagina.SetBounds(45, 1, 20, 4);
    pagina.Font().size = 8;
    auto& paginas = rodape.Add<print::ReportSysData>("sdPaginas");
    paginas.SetData(print::SysDataKind::PageCount);
    paginas.SetText("de ");
    paginas.SetBounds(65, 1, 15, 4);
    paginas.Font().size = 8;
    Rotulo(rodape, "lblDataHora", core::text::FormatDateTime("mm/dd/yyyy h:nn", core::Clock::Now()), 85, 1, 30);
    Rotulo(rodape, "lblUsuario", Texto(d, "USUARIO"), 120, 1, 40);
    Rotulo(rodape, "lblEmissao", "Emissão", 165, 1, 25, false, Alignment::Right);
}
