// The road of one purchase through orvex-host on one fresh data folder, each step a script
// over the windows or a host command, each checked by sql: the order typed and closed,
// received, weighed, closed at the slaughter and released; that order billed, its settlement
// closed, its title listed, given its payee, put in a run, sent, answered by the bank and
// settled by the return.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/testing/RunHost.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LinhaDigitavel.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFonte = fs::path(ORVEX_SOURCE_DIR);

class CaminhoCompra : public DadosHost<CaminhoCompra> {
public:
    static constexpr const char* kRascunho = "orvex_caminho_compra_";

protected:
    std::string Sql(const std::string& sql) {
        auto r = Host({"sql", dados_, sql}, raiz_);
        EXPECT_EQ(r.exitCode, 0) << sql << "\n" << r.err;
        return r.out;
    }
    // cattlebill from ENTRY (or --window NAME ...) driven by a script; its output.
    std::string Janela(std::vector<std::string> entrada, const fs::path& script) {
        std::vector<std::string> args{"run", dados_, "cattlebill"};
        args.insert(args.end(), entrada.begin(), entrada.end());
        args.insert(args.end(), {"--script", script.string()});
        auto r = Host(args, raiz_);
        EXPECT_EQ(r.exitCode, 0) << script << "\n" << r.out << r.err;
        return r.out;
    }
    // The one value a query answers (its second line).
    std::string Valor(const std::string& sql) {
        std::istringstream in(Sql(sql));
        std::string cabecalho, valor;
        std::getline(in, cabecalho);
        std::getline(in, valor);
        return valor;
    }
    std::string Comando(const std::vector<std::string>& args) {
        auto r = Host(args, raiz_);
        EXPECT_EQ(r.exitCode, 0) << args[0] << "\n" << r.out << r.err;
        return r.out;
    }
};

// The record of the remittance whose segment A names ITEM as the company's own number.
std::string CreditoDoItem(const std::string& arquivo, const std::string& item) {
    std::istringstream in(host::testing::ReadFile(arquivo));
    for (std::string l; std::getline(in, l);)
        if (l.size() > 93 && l[13] == 'A' && l.substr(73, 20).find(item) != std::string::npos) return l;
    return {};
}

// Field N (0-based, tab-separated) of a line.
std::string Campo(const std::string& linha, size_t n) {
    size_t inicio = 0;
    for (size_t i = 0; i < n && inicio != std::string::npos; ++i) {
        inicio = linha.find('\t', inicio);
        if (inicio != std::string::npos) ++inicio;
    }
    if (inicio == std::string::npos) return {};
    return linha.substr(inicio, linha.find('\t', inicio) - inicio);
}

TEST_F(CaminhoCompra, OnePurchaseFromTheOrderToThePaidTitle) {
    const fs::path ordens = kFonte / "purchase" / "orders" / "tests" / "scripts";
    const fs::path aqui = kFonte / "modules" / "tests" / "scripts";

    // the order: a Novilha item added to pending order 1001, a cash term, closed
    Janela({"--window", "TF_OrdemCompraDetalhe"}, ordens / "EditaOrdem1001.script");
    Janela({"--window", "TF_OrdemCompraDetalhe", "--window-arg", "1001"}, aqui / "FechaOrdem1001.script");
    EXPECT_EQ(Sql("SELECT O.SITUACAO, O.CABECA, O.VALOR_TOTAL, F.CODIGO_FORMA_PAGAMENTO, F.PORCENTAGEM"
                  " FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA F"
                  " WHERE O.ID_ORDEM_COMPRA_GADO = 1001 AND F.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"),
              "SITUACAO\tCABECA\tVALOR_TOTAL\tCODIGO_FORMA_PAGAMENTO\tPORCENTAGEM\nFE\t45\t234750\t2401\t100\n");

    // received with the seller's invoice: the order's heads penned into a new lot
    Comando({"recebe", dados_, "1001", "--placa", "QRS5T67", "--conferente", "Ana Paula", "--nota", "4711", "--valor",
             "234750", "--icms", "12"});
    EXPECT_EQ(Sql("SELECT L.QUANTIDADE_PREVISTA, O.SITUACAO, (SELECT COUNT(*) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N"
                  " WHERE N.ID_ORDEM_COMPRA_GADO = 1001) NOTAS FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O"
                  " WHERE L.ID_ORDEM_COMPRA_GADO = 1001 AND O.ID_ORDEM_COMPRA_GADO = 1001"),
              "QUANTIDADE_PREVISTA\tSITUACAO\tNOTAS\n45\tRE\t1\n");
    const std::string lote = Valor("SELECT ID_LOTE_ABATE FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = 1001");
    ASSERT_FALSE(lote.empty());

    // weighed head by head and its romaneio printed
    const std::string pesagem = Janela({"--window", "TF_OrdemCompraDetalheFaturamento", "--window-arg", "1001"},
                                       aqui / "PesagemERomaneioOrdem1001.script");
    const std::string marca = "printed: ";
    const auto p = pesagem.find(marca);
    ASSERT_NE(p, std::string::npos) << pesagem;
    const std::string romaneio =
        host::testing::ReadFile(pesagem.substr(p + marca.size(), pesagem.find('\n', p) - p - marca.size()));
    EXPECT_NE(romaneio.find("Joao Batista Ferreira"), std::string::npos) << romaneio;
    EXPECT_NE(romaneio.find("Fazenda Santa Luzia"), std::string::npos) << romaneio;
    EXPECT_EQ(Sql("SELECT COUNT(*) N, MAX(CARCACA2) ULTIMA FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = " + lote),
              "N\tULTIMA\n45\t90\n");

    // No window closes a lot's weighing (the slaughter floor does): the server's routine of it,
    // which gives the closed lot its price rows from the weighings at the order's price.
    Comando({"sql", dados_, "BEGIN ORVEX_PEC.PKG_LOTE_ABATE.ENCERRAR_PESAGEM(" + lote + ", 1); END;"});
    EXPECT_EQ(Sql("SELECT SUM(P.QUANTIDADE) CABECAS, SUM(P.PESO_LIQUIDO) - (SELECT SUM(C.PESO1 + C.PESO2) FROM "
                  "ORVEX_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = " + lote + ") DIFERENCA, MIN(P.VALOR_UNITARIO) "
                  "MENOR, MAX(P.VALOR_UNITARIO) MAIOR FROM ORVEX_PEC.LOTE_ABATE_PRECO P WHERE P.TIPO_PESO = 'V' "
                  "AND P.ID_LOTE_ABATE = " + lote),
              "CABECAS\tDIFERENCA\tMENOR\tMAIOR\n45\t0\t310\t310\n");
    Janela({"--window", "TF_OrdemCompraDetalheFaturamento", "--window-arg", "1001"}, aqui / "LiberaLote1001.script");
    EXPECT_EQ(Sql("SELECT COUNT(*) N FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O WHERE L.ID_LOTE_ABATE = " +
                  lote + " AND L.DATA_ENCERRAMENTO IS NOT NULL AND L.DATA_LIBERACAO_FAT IS NOT NULL"
                  " AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND O.DATA_LIBERACAO_FAT IS NOT NULL"),
              "N\n1\n");

    // billed: the settlement of that lot, its invoice, its one payment line (the cash term) and
    // its title, all of the net value
    Janela({"Ex_F_Faturamento", "--modal"}, aqui / "NovoAcertoOrdem1001.script");
    EXPECT_EQ(Sql("SELECT COUNT(*) LINHAS, SUM(DECODE(A.VALOR_LIQUIDO, N.VALOR_TOTAL, 1, 0)) NOTA,"
                  " SUM(DECODE(A.VALOR_LIQUIDO, T.VALOR, 1, 0)) TITULO, MAX(L.ID_LOTE_ABATE) LOTE"
                  " FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE L, ORVEX_MAT.NOTA_ENTRADA N,"
                  " ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_FIN.TITULO_PAGAR T WHERE A.ID_ORDEM_COMPRA_GADO = 1001"
                  " AND L.ID_ACERTO = A.ID_ACERTO AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA"
                  " AND F.ID_ACERTO = A.ID_ACERTO AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"),
              "LINHAS\tNOTA\tTITULO\tLOTE\n1\t1\t1\t" + lote + "\n");
    Janela({"Ex_F_Faturamento", "--modal"}, aqui / "EncerraAcerto1001.script");
    EXPECT_EQ(Sql("SELECT ENCERRADO FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 1001"), "ENCERRADO\n1\n");

    // the payables list finds the title; it gets its payee in the modality window
    Janela({"--window", "TF_Titulo_Pagar"}, aqui / "TitulosAcerto1001.script");
    Janela({"--window", "TF_Titulo_Pagar"}, aqui / "ModalidadeAcerto1001.script");
    const std::string titulo = Valor(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F,"
        " ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 1001 AND F.ID_ACERTO = A.ID_ACERTO"
        " AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR");
    ASSERT_FALSE(titulo.empty());
    EXPECT_EQ(Sql("SELECT M.CODIGO_BANCO_MODALIDADE B, M.CODIGO_BANCO_FORNECEDOR BF, M.CODIGO_AGENCIA_FORNECEDOR A,"
                  " M.CONTA_CORRENTE_FORNECEDOR C, M.CNPJ_CPF_FAVORECIDO D, DECODE(M.VALOR, T.VALOR, 'title', M.VALOR) VALOR"
                  " FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE M, ORVEX_FIN.TITULO_PAGAR T"
                  " WHERE T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR AND T.SEQUENCIAL_TITULO_PAGAR = " + titulo),
              "B\tBF\tA\tC\tD\tVALOR\n1\t237\t4321\t7654321\t529.982.247-25\ttitle\n");
    const std::string vencimento = Valor("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM ORVEX_FIN.TITULO_PAGAR"
                                         " WHERE SEQUENCIAL_TITULO_PAGAR = " + titulo);

    // a run of that title, its file carrying the payee, the bank's answer, the return processed
    std::istringstream run(Comando({"pagamento", dados_, "brasil", vencimento, "--title", titulo}));
    std::string cabeca, colunas, itemLinha;
    std::getline(run, cabeca);
    std::getline(run, colunas);
    std::getline(run, itemLinha);
    const std::string numero = Campo(cabeca, 1);
    const std::string item = Campo(itemLinha, 0);
    ASSERT_EQ(Campo(itemLinha, 1), titulo) << itemLinha;
    const std::string remessa = UltimaLinha(Comando({"remessa", dados_, "brasil", numero}));
    const std::string credito = CreditoDoItem(remessa, item);
    ASSERT_FALSE(credito.empty()) << host::testing::ReadFile(remessa);
    EXPECT_EQ(credito.substr(20, 22), "23704321 000007654321" "3") << credito;
    const std::string retorno = UltimaLinha(Comando({"banco", dados_, "brasil", remessa}));
    const std::string processado = Comando({"retorno", dados_, "brasil", retorno, "--processa"});
    EXPECT_NE(processado.find("Títulos liquidados: 1, pagamentos rejeitados: 0"), std::string::npos) << processado;
    EXPECT_EQ(Sql("SELECT DECODE(T.VALOR_PAGO, T.VALOR, 'all', T.VALOR_PAGO) VALOR_PAGO, I.RETORNO, ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR,"
                  " T.DATA_BAIXA) ABERTO FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO I"
                  " WHERE T.SEQUENCIAL_TITULO_PAGAR = " + titulo + " AND I.SEQUENCIAL_ITEM_PAGAMENTO = " + item),
              "VALOR_PAGO\tRETORNO\tABERTO\nall\tO\t0\n");

    // the selling side: manual receivable title AV-0031 sent for approval, approved, its slip
    // printed with a payable line whose check digits hold
    const fs::path receber = kFonte / "finance" / "receivables" / "tests" / "scripts";
    const fs::path boletos = kFonte / "finance" / "slips" / "emissao" / "tests" / "scripts";
    Janela({"--window", "TF_Titulo_Receber_Novo"}, receber / "EnviaAprovacaoAV0031.script");
    Comando({"aprova", dados_, "3306"});
    const std::string impresso = Janela({"--window", "TF_Titulo_Receber_Novo"}, boletos / "BoletoTituloManual.script");
    EXPECT_NE(impresso.find("opened: "), std::string::npos) << impresso;
    const std::string d = SoDigitos(Valor(
        "SELECT T.LINHA_DIGITAVEL_BOLETO FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.TITULO_RECEBER_BOLETO B"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = 3306 AND B.SEQUENCIAL_TITULO_RECEBER = 3306 AND B.BOLETO_IMPRESSO IS NOT NULL"));
    ASSERT_EQ(d.size(), 47u) << d;
    const LinhaDigitavel l(d);
    EXPECT_EQ(l.dv1, Modulo10(l.campo1)) << d;
    EXPECT_EQ(l.dv2, Modulo10(l.campo2)) << d;
    EXPECT_EQ(l.dv3, Modulo10(l.campo3)) << d;
    EXPECT_EQ(l.dvGeral, Modulo11(l.CodigoSemDv())) << d;
}

}  // namespace
