#include "finance/payables/ReciboTituloPagar.h"

#include <cmath>
#include <iterator>

#include "finance/payables/TituloPagarDataPagamento.h"
#include "framework/ORVEX.h"
#include "framework/Relatorio_Default.h"
#include "platform/core/Extenso.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"

namespace pagar {

EscolhaRecibo EscolheLayoutRecibo(const std::string& configurado) {
    // Compared in this order; the first equal value wins.
    static const EscolhaRecibo kLayouts[] = {{LayoutRecibo::B, "ppReport1", false},
                                             {LayoutRecibo::F, "ppRLayout_F", false},
                                             {LayoutRecibo::E, "ppReport5", false},
                                             {LayoutRecibo::C, "ppReport2", true},
                                             {LayoutRecibo::D, "ppReport3", true}};
    static const char* const kNomes[] = {"LAYOUT_B", "LAYOUT_F", "LAYOUT_E", "LAYOUT_C", "LAYOUT_D"};
    for (size_t i = 0; i < std::size(kNomes); ++i)
        if (configurado == kNomes[i]) return kLayouts[i];
    return {LayoutRecibo::Padrao, "ppReport4", false};
}

}  // namespace pagar

namespace {

// Titles of the receipt: the keys under IN-list key 0.
constexpr const char* kMarcados = "SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 0";

const char* const kEmpresa =
    "SELECT /*PRG #4043*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF, E.ENDERECO || ', ' || E.NUMERO FILIAL,\n"
    "       E.CIDADE || '-' || E.CEP ENDERECO, E.CIDADE, E.CIDADE || ' - ' || E.UF CIDADE_UF, E.FONE FAX, E.CGC,\n"
    "       E.INSCRICAO_ESTADUAL\n"
    "  FROM ORVEX_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Per title: additions once past the original due date (fine and daily interest), interest,
// and the rebate with the agreed discount; the net value follows from them.
const std::string kRecibo = std::string(
    "SELECT /*PRG #4043*/ R.*, R.VALOR_TOTAL + R.ACRESCIMOS - R.DESCONTOS VALOR_LIQUIDO,\n"
    "       TO_CHAR(NVL(:DATA, TRUNC(SYSDATE)), 'DD/MM/YYYY') ATUAL_EMISSAO,\n"
    "       (SELECT LISTAGG(NVL(TB.DESCRICAO, 'Pagamento') || ' ' || TO_CHAR(P.DATA, 'DD/MM/YYYY') || ' R$ ' ||\n"
    "                       TO_CHAR(P.VALOR_LIQUIDO, 'FM999G999G990D00'), '; ') WITHIN GROUP (ORDER BY P.DATA)\n"
    "          FROM ORVEX_FIN.PAGAMENTO_TITULO P\n"
    "          JOIN ORVEX_FIN.TITULO_PAGAR T2 ON T2.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
    "          LEFT JOIN ORVEX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
    "         WHERE T2.SEQUENCIAL_TITULO_PAGAR IN (") + kMarcados + ")\n"
    "           AND NVL(T2.CODIGO_CLIENTE, T2.CODIGO_FORNECEDOR) = R.CODIGO_FORNECEDOR\n"
    "           AND (:DATA IS NULL OR TRUNC(P.DATA) = :DATA)) FORMAS_PAGAMENTO\n"
    "  FROM (SELECT X.CODIGO_EMPRESA, X.CODIGO_FORNECEDOR, X.BAIXA_LIQUIDADA, MAX(X.NOME) NOME,\n"
    "               MAX(X.ENDERECO) ENDERECO, MAX(X.CIDADE) CIDADE, MAX(X.UF) UF, MAX(X.CGC) CGC, MAX(X.FONE) FONE,\n"
    "               MAX(X.BANCO) BANCO, MAX(X.AGENCIA) AGENCIA, MAX(X.CONTA) CONTA, MAX(X.EMPRESA) EMPRESA,\n"
    "               MAX(X.CIDADE_EMPRESA) CIDADE_EMPRESA, SUM(X.VALOR) VALOR_TOTAL, SUM(X.ACRESCIMOS) ACRESCIMOS,\n"
    "               SUM(X.DESCONTOS) DESCONTOS,\n"
    "               LISTAGG(X.NUMERO_TITULO, ', ') WITHIN GROUP (ORDER BY X.NUMERO_TITULO) NUMERO_TITULO,\n"
    "               LISTAGG(TO_CHAR(X.DATA_EMISSAO, 'DD/MM/YYYY'), ', ') WITHIN GROUP (ORDER BY X.NUMERO_TITULO) EMISSAO,\n"
    "               LISTAGG(TO_CHAR(X.DATA_VENCIMENTO, 'DD/MM/YYYY'), ', ') WITHIN GROUP (ORDER BY X.NUMERO_TITULO) VENCIMENTO,\n"
    "               LISTAGG(X.OBSERVACAO, '; ') WITHIN GROUP (ORDER BY X.NUMERO_TITULO) OBSERVACAO\n"
    "          FROM (SELECT T.CODIGO_EMPRESA, NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) CODIGO_FORNECEDOR,\n"
    "                       CASE WHEN T.DATA_BAIXA IS NULL THEN 0 ELSE 1 END BAIXA_LIQUIDADA,\n"
    "                       NVL2(T.CODIGO_CLIENTE, L.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME,\n"
    "                       NVL2(T.CODIGO_CLIENTE, L.ENDERECO, F.ENDERECO) ENDERECO,\n"
    "                       NVL2(T.CODIGO_CLIENTE, L.CIDADE, F.CIDADE) CIDADE, F.UF,\n"
    "                       NVL2(T.CODIGO_CLIENTE, L.CGC, F.CGC) CGC, F.FONE, F.CODIGO_BANCO BANCO,\n"
    "                       F.CODIGO_AGENCIA || NVL2(F.DIGITO_AGENCIA, '-' || F.DIGITO_AGENCIA, '') AGENCIA,\n"
    "                       F.CONTA_CORRENTE || NVL2(F.DIGITO_CONTA, '-' || F.DIGITO_CONTA, '') CONTA,\n"
    "                       P.RAZAO_SOCIAL EMPRESA, P.CIDADE CIDADE_EMPRESA, T.VALOR, T.NUMERO_TITULO,\n"
    "                       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.OBSERVACAO,\n"
    "                       NVL(T.VALOR_JUROS, 0) +\n"
    "                       CASE WHEN TRUNC(NVL(T.DATA_BAIXA, SYSDATE)) > TRUNC(NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO))\n"
    "                            THEN NVL(T.MULTA, 0) + NVL(T.MORA_DIARIA, 0) *\n"
    "                                 (TRUNC(NVL(T.DATA_BAIXA, SYSDATE)) - TRUNC(NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)))\n"
    "                            ELSE 0 END ACRESCIMOS,\n"
    "                       NVL(T.ABATIMENTO, 0) + DECODE(T.TIPO_DESCONTO, 'P', NVL(T.VALOR, 0) * NVL(T.DESCONTO, 0) / 100,\n"
    "                                                     NVL(T.DESCONTO, 0)) DESCONTOS\n"
    "                  FROM ORVEX_FIN.TITULO_PAGAR T\n"
    "                  JOIN ORVEX_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "                  LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
    "                  LEFT JOIN ORVEX_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "                 WHERE T.SEQUENCIAL_TITULO_PAGAR IN (" + kMarcados + ")\n"
    "                   AND T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ORVEX.EMPRESAS_PERMITIDAS EP)\n"
    "                   AND (:DATA IS NULL OR EXISTS (SELECT 1 FROM ORVEX_FIN.PAGAMENTO_TITULO PD\n"
    "                         WHERE PD.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(PD.DATA) = :DATA))) X\n"
    "         GROUP BY X.CODIGO_EMPRESA, X.CODIGO_FORNECEDOR, X.BAIXA_LIQUIDADA) R\n"
    " ORDER BY R.NOME, R.BAIXA_LIQUIDADA";

// Payments, compensations and reversals of the payee's marked titles; "S" counts only the
// movements of the payment transactions under IN-list key 12.
const std::string kPagamento = std::string(
    "SELECT /*PRG #4043*/ NVL(SUM(V.VALOR), 0) VALOR_PAGO FROM (\n"
    "  SELECT P.VALOR_LIQUIDO VALOR FROM ORVEX_FIN.PAGAMENTO_TITULO P\n"
    "    JOIN ORVEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
    "   WHERE T.SEQUENCIAL_TITULO_PAGAR IN (") + kMarcados + ")\n"
    "     AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR\n"
    "     AND (NVL(:LISTA_VALOR_LIQUIDADO, 'N') <> 'S' OR P.SEQUENCIAL_MOVIMENTO_BANCARIO IN\n"
    "          (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 12))\n"
    "  UNION ALL\n"
    "  SELECT F.VALOR_LIQUIDO FROM ORVEX_FIN.PAGAMENTO_FATURA F\n"
    "    JOIN ORVEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
    "   WHERE T.SEQUENCIAL_TITULO_PAGAR IN (" + kMarcados + ")\n"
    "     AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR\n"
    "     AND NVL(:LISTA_VALOR_LIQUIDADO, 'N') <> 'S'\n"
    "  UNION ALL\n"
    "  SELECT -E.VALOR_LIQUIDO FROM ORVEX_FIN.ESTORNO_PAGAMENTO_TITULO E\n"
    "    JOIN ORVEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = E.SEQUENCIAL_TITULO_PAGAR\n"
    "   WHERE T.SEQUENCIAL_TITULO_PAGAR IN (" + kMarcados + ")\n"
    "     AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR\n"
    "     AND NVL(:LISTA_VALOR_LIQUIDADO, 'N') <> 'S') V";

const std::string kReciboLayoutA = std::string(
    "SELECT /*PRG #4043*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.VALOR,\n"
    "       NVL(T.MULTA, 0) + NVL(T.VALOR_JUROS, 0) + NVL(T.MORA_DIARIA, 0) *\n"
    "         GREATEST(0, TRUNC(NVL(T.DATA_BAIXA, SYSDATE)) - TRUNC(T.DATA_VENCIMENTO)) ACRESCIMOS,\n"
    "       NVL(T.ABATIMENTO, 0) + DECODE(T.TIPO_DESCONTO, 'P', NVL(T.VALOR, 0) * NVL(T.DESCONTO, 0) / 100,\n"
    "                                     NVL(T.DESCONTO, 0)) DESCONTOS,\n"
    "       GREATEST(0, TRUNC(NVL(T.DATA_BAIXA, SYSDATE)) - TRUNC(T.DATA_VENCIMENTO)) DIAS,\n"
    "       F.RAZAO_SOCIAL NOME, F.ENDERECO, F.CIDADE, F.UF, F.CGC, F.FONE, F.CODIGO_BANCO BANCO,\n"
    "       F.CODIGO_AGENCIA || NVL2(F.DIGITO_AGENCIA, '-' || F.DIGITO_AGENCIA, '') AGENCIA,\n"
    "       F.CONTA_CORRENTE || NVL2(F.DIGITO_CONTA, '-' || F.DIGITO_CONTA, '') CONTA,\n"
    "       P.RAZAO_SOCIAL EMPRESA, P.CIDADE CIDADE_EMPRESA, 'Recebemos de ' || P.RAZAO_SOCIAL RECEBEMOS\n"
    "  FROM ORVEX_FIN.V_TITULO_PAGAR V\n"
    "  JOIN ORVEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
    "  JOIN ORVEX_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "  LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
    " WHERE V.SEQUENCIAL_TITULO_PAGAR IN (") + kMarcados + ")\n"
    " ORDER BY T.NUMERO_TITULO";

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

constexpr double kLinha = 5;

print::ReportLabel& Rotulo(print::ReportBand& b, const std::string& nome, const std::string& texto, double x, double y,
                           double largura) {
    auto& r = b.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(x, y, largura, kLinha);
    return r;
}

print::ReportDBText& Campo(print::ReportBand& b, const std::string& nome, db::DataSet* ds, const std::string& campo,
                           double x, double y, double largura) {
    auto& r = b.Add<print::ReportDBText>(nome);
    r.SetDataSet(ds);
    r.SetDataField(campo);
    r.SetBounds(x, y, largura, kLinha);
    return r;
}

std::string Moeda(double v) { return core::text::FormatFloat("#,##0.00", v); }

std::string PorExtenso(double v) {
    core::Extenso e;
    e.SetValor(v);
    return "(" + e.Texto() + ")";
}

}  // namespace

// The receipt reports: a per-title "R E C I B O", or a declaration per payee in one or two
// copies whose lines differ by layout.
class TRelatorioRecibo : public TF_Relatorio_Default5 {
public:
    TRelatorioRecibo(const pagar::EscolhaRecibo& escolha, TReciboTituloPagar& dados) : TF_Relatorio_Default5() {
        Page().topMargin = Page().bottomMargin = 6.35;
        Page().leftMargin = Page().rightMargin = 6.35;
        QRLabelTitulo.SetCaption(escolha.layout == pagar::LayoutRecibo::Padrao ? "R E C I B O" : "Recibo");
        auto& detalhe = Band(print::BandType::Detail);
        if (escolha.layout == pagar::LayoutRecibo::Padrao) PorTitulo(detalhe, *dados.Q_Recibo_layoutA);
        else Declaracao(detalhe, escolha.layout, dados);
    }

private:
    void PorTitulo(print::ReportBand& b, db::Query& q) {
        SetDataSet(&q);
        struct Linha {
            const char* rotulo;
            const char* campo;
        };
        const Linha valores[] = {{"VALOR .....................", "VALOR"},
                                 {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                 {"DESCONTOS...........", "DESCONTOS"},
                                 {"LÍQUIDO...................", "LIQUIDO"}};
        double y = 2;
        for (const Linha& l : valores) {
            Rotulo(b, std::string("lbl") + l.campo, l.rotulo, 0, y, 45);
            Rotulo(b, std::string("rs") + l.campo, "R$", 46, y, 8);
            Rotulo(b, l.campo, "", 55, y, 35).SetAlignment(print::Alignment::Right);
            y += kLinha;
        }
        Rotulo(b, "lblImportancia", "A Importância de :", 0, y, 40);
        Rotulo(b, "Extenso", "", 41, y, 150).SetWordWrap(true);
        y += 2 * kLinha;
        Rotulo(b, "lblReferente", "Referente a:", 0, y, 40);
        Campo(b, "NUMERO_TITULO", &q, "NUMERO_TITULO", 41, y, 60);
        y += kLinha;
        const std::pair<const char*, const char*> banco[] = {{"BANCO", "BANCO"}, {"AGENCIA", "AGENCIA"}, {"C/ CORRENTE", "CONTA"}};
        double x = 0;
        for (const auto& [rotulo, campo] : banco) {
            Rotulo(b, std::string("lbl") + campo, rotulo, x, y, 25);
            Campo(b, campo, &q, campo, x, y + kLinha, 40);
            x += 45;
        }
        y += 2 * kLinha + 2;
        for (const char* c : {"NOME", "ENDERECO", "CIDADE", "UF"}) {
            Campo(b, c, &q, c, 0, y, 150);
            y += kLinha;
        }
        Rotulo(b, "lblCGC", "CNPJ/CPF:", 0, y, 20);
        Campo(b, "CGC", &q, "CGC", 21, y, 50);
        Rotulo(b, "lblFone", "FONE:", 75, y, 15);
        Campo(b, "FONE", &q, "FONE", 91, y, 40);
        y += kLinha + 2;
        Campo(b, "RECEBEMOS", &q, "RECEBEMOS", 0, y, 190);
        y += kLinha;
        Rotulo(b, "Cidade", "", 0, y, 190);
        b.SetHeight(y + kLinha + 6);
        b.BeforePrint = [&q](print::ReportBand& band, bool&) {
            auto texto = [&band](const char* nome, const std::string& t) {
                if (auto* l = dynamic_cast<print::ReportLabel*>(band.FindElement(nome))) l->SetCaption(t);
            };
            const double valor = q.FieldByName("VALOR").AsFloat();
            const double liquido = valor + q.FieldByName("ACRESCIMOS").AsFloat() - q.FieldByName("DESCONTOS").AsFloat();
            texto("VALOR", Moeda(valor));
            texto("ACRESCIMOS", Moeda(q.FieldByName("ACRESCIMOS").AsFloat()));
            texto("DESCONTOS", Moeda(q.FieldByName("DESCONTOS").AsFloat()));
            texto("LIQUIDO", Moeda(liquido));
            texto("Extenso", PorExtenso(valor));
            texto("Cidade", q.FieldByName("CIDADE_EMPRESA").AsString() + ", " +
                                core::text::FormatDateTime("dd/mm/yyyy", DataServidor()));
        };
        b.SetForceNewPage(true);
    }

    void Declaracao(print::ReportBand& b, pagar::LayoutRecibo layout, TReciboTituloPagar& dados) {
        db::Query& q = *dados.Q_Recibo;
        db::Query* firma = dados.Q_Firma;
        SetDataSet(&q);
        const bool umaVia = layout == pagar::LayoutRecibo::D;
        const bool formas = layout == pagar::LayoutRecibo::C || layout == pagar::LayoutRecibo::D ||
                            layout == pagar::LayoutRecibo::F;
        const std::string firmaTexto = layout == pagar::LayoutRecibo::F
                                           ? "DECLARO, para os devidos fins de direito, ter recebido da empresa"
                                           : "DECLARO, para os devidos fins de direito, ter recebido da firma";
        double y = 0;
        for (int via = 1; via <= (umaVia ? 1 : 2); ++via) {
            const std::string s = std::to_string(via);
            if (!umaVia) Rotulo(b, "Via" + s, s + "ª Via", 170, y, 20);
            Campo(b, "Empresa" + s, firma, "RAZAO_SOCIAL", 0, y, 150);
            Campo(b, "CNPJ" + s, firma, "CGC", 0, y + kLinha, 60);
            y += 2 * kLinha + 1;
            Rotulo(b, "lblValorRecebido" + s, "Valor Recebido R$", 120, y, 35);
            Rotulo(b, "ValorRecebido" + s, "", 156, y, 34).SetAlignment(print::Alignment::Right);
            y += kLinha + 1;
            Rotulo(b, "lblDeclaro" + s, firmaTexto, 0, y, 120);
            Campo(b, "Firma" + s, &q, "EMPRESA", 121, y, 70);
            y += kLinha;
            Rotulo(b, "lblImportancia" + s, "a importância líquida de R$", 0, y, 50);
            Rotulo(b, "Liquido" + s, "", 51, y, 30);
            Rotulo(b, "Extenso" + s, "", 82, y, 108).SetWordWrap(true);
            y += 2 * kLinha;
            Rotulo(b, "Referente" + s, "referente ao pagamento do(s):", 0, y, 90);
            y += kLinha;
            Rotulo(b, "lblTitulos" + s, "Título(s):", 0, y, 25);
            Campo(b, "Titulos" + s, &q, "NUMERO_TITULO", 26, y, 165);
            y += kLinha;
            Rotulo(b, "lblEmissoes" + s, "Emissão(ões):", 0, y, 25);
            Campo(b, "Emissoes" + s, &q, "EMISSAO", 26, y, 165);
            y += kLinha;
            if (layout == pagar::LayoutRecibo::E) {
                Rotulo(b, "lblVencimentos" + s, "Vencimento(s):", 0, y, 25);
                Campo(b, "Vencimentos" + s, &q, "VENCIMENTO", 26, y, 165);
                y += kLinha;
            }
            if (formas) {
                Rotulo(b, "lblFormas" + s, "Através das formas de pagamento:", 0, y, 60);
                Campo(b, "Formas" + s, &q, "FORMAS_PAGAMENTO", 61, y, 130).SetWordWrap(true);
                y += 2 * kLinha;
            }
            if (layout == pagar::LayoutRecibo::F) {
                Rotulo(b, "lblObservacao" + s, "Observação:", 0, y, 25);
                Campo(b, "Observacao" + s, &q, "OBSERVACAO", 26, y, 165);
                y += kLinha;
            }
            Rotulo(b, "Quitacao" + s, "", 0, y, 190).SetWordWrap(true);
            y += 2 * kLinha;
            Rotulo(b, "Data" + s, "", 0, y, 120);
            y += 2 * kLinha;
            Rotulo(b, "Assinatura" + s, "Assinatura", 0, y, 60);
            y += kLinha;
            for (const char* c : {"NOME", "ENDERECO", "CIDADE"}) {
                Campo(b, c + s, &q, c, 0, y, 150);
                y += kLinha;
            }
            Rotulo(b, "lblCPF" + s, "CPF/CNPJ:", 0, y, 20);
            Campo(b, "CGC" + s, &q, "CGC", 21, y, 60);
            y += kLinha + 8;
        }
        b.SetHeight(y);
        b.SetForceNewPage(true);
        const int vias = umaVia ? 1 : 2;
        b.BeforePrint = [&q, layout, vias](print::ReportBand& band, bool&) {
            auto texto = [&band](const std::string& nome, const std::string& t) {
                if (auto* l = dynamic_cast<print::ReportLabel*>(band.FindElement(nome))) l->SetCaption(t);
            };
            const double liquido = q.FieldByName("VALOR_LIQUIDO").AsFloat();
            const bool liquidada = q.FieldByName("BAIXA_LIQUIDADA").AsFloat() != 0;
            const std::string quitacao =
                layout != pagar::LayoutRecibo::F || liquidada
                    ? "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais "
                      "tendo a receber. "
                    : "Por ser verdade, firmo o presente recibo. ";
            for (int via = 1; via <= vias; ++via) {
                const std::string s = std::to_string(via);
                texto("ValorRecebido" + s, Moeda(liquido));
                texto("Liquido" + s, Moeda(liquido));
                texto("Extenso" + s, PorExtenso(liquido));
                texto("Quitacao" + s, quitacao);
                texto("Data" + s, q.FieldByName("CIDADE_EMPRESA").AsString() + ", " + q.FieldByName("ATUAL_EMISSAO").AsString());
            }
        };
    }
};

TReciboTituloPagar::TReciboTituloPagar() {
    consultas_[0] = Consulta(kEmpresa);
    consultas_[1] = Consulta(kEmpresa);
    consultas_[2] = Consulta(kRecibo);
    consultas_[3] = Consulta(kPagamento);
    consultas_[4] = Consulta(kReciboLayoutA);
    Q_Empresa_Report = consultas_[0].get();
    Q_Firma = consultas_[1].get();
    Q_Recibo = consultas_[2].get();
    Q_Pagamento = consultas_[3].get();
    Q_Recibo_layoutA = consultas_[4].get();
}

TReciboTituloPagar::~TReciboTituloPagar() = default;

void TReciboTituloPagar::AbreEmpresa(const core::Variant& codigoEmpresa) {
    Q_Empresa_Report->Close();
    Q_Empresa_Report->ParamByName("CODIGO_EMPRESA").SetValue(codigoEmpresa);
    Q_Empresa_Report->Open();
    Q_Firma->Close();
    Q_Firma->ParamByName("CODIGO_EMPRESA")
        .SetValue(Q_Empresa_Report->IsEmpty() ? core::Variant() : Q_Empresa_Report->FieldByName("CODIGO_EMPRESA").Value());
    Q_Firma->Open();
}

void TReciboTituloPagar::AbreRecibo(const core::Variant& data) {
    core::Variant dia;
    if (!data.IsNull() && pagar::DataReciboValida(data.AsDateTime(), DataServidor()))
        dia = core::Variant(core::DateTime(std::floor(data.AsDateTime().Value())));
    Q_Recibo->Close();
    Q_Recibo->ParamByName("DATA").SetValue(dia);
    Q_Recibo->Open();
}

double TReciboTituloPagar::ValorPago(const std::string& listaValorLiquidado) {
    Q_Pagamento->Close();
    Q_Pagamento->ParamByName("CODIGO_FORNECEDOR")
        .SetValue(Q_Recibo->IsEmpty() ? core::Variant() : Q_Recibo->FieldByName("CODIGO_FORNECEDOR").Value());
    Q_Pagamento->ParamByName("LISTA_VALOR_LIQUIDADO").SetAsString(listaValorLiquidado);
    Q_Pagamento->Open();
    return Q_Pagamento->FieldByName("VALOR_PAGO").AsFloat();
}

void TReciboTituloPagar::AbreLayoutA() {
    Q_Recibo_layoutA->Close();
    Q_Recibo_layoutA->Open();
}

print::Report& TReciboTituloPagar::Relatorio(const pagar::EscolhaRecibo& escolha) {
    relatorio_ = std::make_unique<TRelatorioRecibo>(escolha, *this);
    return *relatorio_;
}
