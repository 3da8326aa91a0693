// The homologation of slip settings on the demo accounts: keys written while in homologation,
// and the differences found once approved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <variant>

#include "finance/slips/emissao/HomologacaoBoleto.h"
#include "finance/slips/emissao/Rel_DivergenciaHomologacao.h"
#include "platform/print/Document.h"
#include "framework/Instalacao.h"
#include "framework/ORVEX.h"
#include "finance/slips/emissao/tests/TitulosBoleto.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/MemTable.h"

namespace {

const char* const kColunasTexto[] = {
    "NUMERO_DOCUMENTO_BOLETO", "IMPRESSAO_VENCIMENTO_FAT", "COMPLEMENTO_CEDENTE", "VALOR_MINIMO_BOLETO",
    "NAO_EMITE_BOLETO_FATURAMENTO", "TAXA_ADICIONAL", "PERCENTUAL_MORA_DIARIA", "LOCAL_PAGAMENTO", "CARTEIRA",
    "CARTEIRA_IMPRESSAO", "ESPECIE_BOLETO", "NOME_CEDENTE", "IMPRIME_ENDERECO_CEDENTE", "ENDERECO_CEDENTE",
    "IMPRIME_SACADOR_AVALISTA", "USO_BANCO_COBRANCA", "IMPRIME_DIGITO_VERIFICADOR", "NOSSO_NUMERO_REGRA_PADRAO",
    "ACEITE_COBRANCA", "CODIGO_CEDENTE_FORMATADO", "CODIGO_CEDENTE", "DIGITO_CEDENTE", "CODIGO_EMPRESA_BANCO",
    "IDENTIFICACAO_EMPRESA_COBRANCA", "CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT", "TIPO_CONTA", "MULTA",
    "TIPO_IDENTIFICADOR_BOLETO", "COBRANCA_REGISTRADA", "TIPO_COBRANCA_CARTEIRA", "CIP", "BOLETO_RESPONSABILIDADE",
    "DIAS_PROTESTO", "CODIGO_CONVENIO_PAGAMENTO", "LINHA_DIGITAVEL_RECIB_PAGADOR", "OPERACAO_DAYCOVAL",
    "CODIGO_CEDENTE_DAYCOVAL", "DIGITO_CEDENTE_DAYCOVAL", "NOME_BENEFICIARIO", "BANCO_CORRESPONDENTE", "NOSSO_NUMERO_INI",
    "NOSSO_NUMERO_FIM", "PREFIXO_BOLETO", "QUANTIDADE_RESTA_MSG", "FLAG_MENSAGEM"};

class HomologacaoBoleto : public ModuloCarregadoTest {
public:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        InsereTitulosBoleto([this](const std::string& q) { Sql(q); });
        anterior = Instalacao();
        DefineInstalacao({"", "k3Y-de#teste!com/quarenta+e*sete@caracteres_ok!"});
        auto& d = titulo.GetFieldDefs();
        for (const char* c : kColunasTexto) d.Add(c, db::FieldType::String, 200);
        for (const char* c : {"SEQ_CONTA_CORRENTE_DEFAULT", "SEQ_CONTA_CORRESPONDENTE", "ID_ESPECIE_COBRANCA", "SEQUENCIAL_TITULO_RECEBER"})
            d.Add(c, db::FieldType::Float);
        titulo.CreateDataSet();
        titulo.Append();
        for (const char* c : kColunasTexto) titulo.FieldByName(c).SetAsString(std::string("v-") + c);
        titulo.FieldByName("MULTA").SetAsString("2");
        titulo.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").SetAsFloat(3401);
        titulo.FieldByName("ID_ESPECIE_COBRANCA").SetAsFloat(3301);
        titulo.FieldByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(3401);
        titulo.Post();
        entrada.imprimeComprovanteEntrega = core::Variant(int64_t{1});
        entrada.descontoAbatimentoBoleto = core::Variant(int64_t{0});
        entrada.dadosAgencia = "1203|3||||";
        entrada.postoAgencia = "01";
        entrada.observacao = "Não receber após o vencimento.";
    }
    void TearDown() override {
        DefineInstalacao(anterior);
        ModuloCarregadoTest::TearDown();
    }
    void Muda(const char* campo, const std::string& valor) {
        titulo.Edit();
        titulo.FieldByName(campo).SetAsString(valor);
        titulo.Post();
    }
    void Executa(const std::string& sql) { Sql(sql); }
    // In homologation once, so the account has its key; then approved.
    void Homologa() {
        pessoa.ExpectMessage("ATENÇÃO! Conta Corrente em Homologação!");
        boleto::VerificaHomologacaoBoleto(titulo, entrada);
        Sql("UPDATE ORVEX_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1 WHERE ID_HOMOLOGACAO_BOLETO = 3401");
    }
    std::vector<std::vector<std::string>> Divergencias() {
        std::vector<std::vector<std::string>> r;
        for (const auto& l : Sql("SELECT CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO, SEQUENCIAL_CONTA_CORRENTE"
                                 " FROM ORVEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO ORDER BY CAMPO_ALTERADO")
                                 .rows)
            r.push_back({l[0].AsString(), l[1].AsString(), l[2].AsString(), l[3].AsString()});
        return r;
    }
    db::MemTable titulo;
    boleto::EntradaHomologacao entrada;
    ConfiguracaoInstalacao anterior;
};

TEST_F(HomologacaoBoleto, TextoDas58Pecas) {
    const std::string texto = boleto::MontaTextoHomologacao(titulo, entrada);
    std::vector<std::string> pecas;
    size_t inicio = 0;
    for (size_t barra; (barra = texto.find('|', inicio)) != std::string::npos; inicio = barra + 1)
        pecas.push_back(texto.substr(inicio, barra - inicio));
    pecas.push_back(texto.substr(inicio));
    ASSERT_EQ(pecas.size(), 58u);
    EXPECT_EQ(pecas[0], "v-NUMERO_DOCUMENTO_BOLETO");
    EXPECT_EQ(pecas[28], "2") << "piece 29, the fine";
    EXPECT_EQ(pecas[41], "1") << "piece 42, the delivery receipt of the financial parameters";
    EXPECT_EQ(pecas[42], "Não receber após o vencimento.");
    EXPECT_EQ(pecas[43], "01");
    EXPECT_EQ(pecas[44], "") << "no correspondent account";
    EXPECT_EQ(pecas[46], "1203");
    EXPECT_EQ(pecas[47], "3");
    EXPECT_EQ(pecas[52], "0") << "piece 53, the rebate of the sales parameters";
    EXPECT_EQ(pecas[57], "v-FLAG_MENSAGEM");
}

TEST_F(HomologacaoBoleto, EmHomologacaoCadaBoletoRegravaAChave) {
    Sql("UPDATE ORVEX_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL, VERSAO_CHAVE_BOLETO = NULL WHERE ID_HOMOLOGACAO_BOLETO = 3401");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        pessoa.ExpectMessage("ATENÇÃO! Conta Corrente em Homologação!");
        boleto::VerificaHomologacaoBoleto(titulo, entrada);
        EXPECT_FALSE(pessoa.Pending());
    }
    auto h = Sql("SELECT HOMOLOGADO, CHAVE_BOLETO, USUARIO_CHAVE_BOLETO, VERSAO_CHAVE_BOLETO, DATA_CHAVE_BOLETO"
                 " FROM ORVEX_FIN.HOMOLOGACAO_BOLETO WHERE ID_HOMOLOGACAO_BOLETO = 3401");
    EXPECT_EQ(h.rows[0][0].AsInteger(), 0) << "an empty flag becomes 0";
    EXPECT_EQ(CriptografaTexto("D", h.rows[0][1].AsString(), ""), boleto::MontaTextoHomologacao(titulo, entrada));
    EXPECT_EQ(h.rows[0][2].AsString(), "FATURISTA");
    EXPECT_EQ(h.rows[0][3].AsInteger(), 1);
    EXPECT_FALSE(h.rows[0][4].IsNull());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.HISTORICO_HOMOLOGACAO WHERE SEQUENCIAL_CONTA_CORRENTE = 3401"
                    " AND TIPO = 'B' AND SEQUENCIAL_TITULO_RECEBER = 3401")
                  .AsInteger(),
              2);
    EXPECT_FALSE(boleto::ExisteDivergenciaHomologacao());
}

TEST_F(HomologacaoBoleto, ContaAprovadaComparaPecaAPeca) {
    struct Caso {
        const char* nome;
        std::function<void(HomologacaoBoleto&)> muda;
        std::vector<std::vector<std::string>> divergencias;
        const char* aviso;  // the count warning, or nullptr
    };
    const Caso casos[] = {
        {"SemMudanca", [](HomologacaoBoleto&) {}, {}, nullptr},
        {"MultaDe2Para3", [](HomologacaoBoleto& t) { t.Muda("MULTA", "3"); }, {{"Multa", "2", "3", "3401"}}, nullptr},
        {"ObservacaoSoComQuebraDeLinha", [](HomologacaoBoleto& t) { t.entrada.observacao = "Não receber após\r\n o vencimento."; },
         {{"Observação", "Não receber após o vencimento.", "Não receber após o vencimento.", "3401"}}, nullptr},
        {"BarraNumaConfiguracao", [](HomologacaoBoleto& t) { t.Muda("CIP", "0|0"); },
         {{"ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE", "57", "58", "3401"}},
         "Houve Alteração na quantidade de registro que compõem a chave de homologação!"},
        {"ChaveVazia",
         [](HomologacaoBoleto& t) { t.Executa("UPDATE ORVEX_FIN.HOMOLOGACAO_BOLETO SET CHAVE_BOLETO = NULL WHERE ID_HOMOLOGACAO_BOLETO = 3401"); },
         {{"ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE", "-1", "57", "3401"}},
         "Houve Alteração na quantidade de registro que compõem a chave de homologação!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("UPDATE ORVEX_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 0 WHERE ID_HOMOLOGACAO_BOLETO = 3401");
        Muda("MULTA", "2");
        Muda("CIP", "v-CIP");
        entrada.observacao = "Não receber após o vencimento.";
        Homologa();
        c.muda(*this);
        if (c.aviso) pessoa.ExpectMessage(c.aviso);
        boleto::VerificaHomologacaoBoleto(titulo, entrada);
        EXPECT_FALSE(pessoa.Pending());
        auto esperado = c.divergencias;
        // line breaks are dropped on both sides, so the observation does not differ
        if (std::string(c.nome) == "ObservacaoSoComQuebraDeLinha") esperado.clear();
        EXPECT_EQ(Divergencias(), esperado);
        EXPECT_EQ(boleto::ExisteDivergenciaHomologacao(), !esperado.empty());
    }
}

TEST_F(HomologacaoBoleto, ContaSemHomologacaoOuDeOutraVersao) {
    Muda("MULTA", "9");
    titulo.Edit();
    titulo.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").SetAsFloat(3403);
    titulo.Post();
    boleto::VerificaHomologacaoBoleto(titulo, entrada);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.HISTORICO_HOMOLOGACAO").AsInteger(), 0) << "no row, nothing written";
    EXPECT_FALSE(boleto::ExisteDivergenciaHomologacao());
    // the correspondent account chooses the homologation row
    titulo.Edit();
    titulo.FieldByName("SEQ_CONTA_CORRESPONDENTE").SetAsFloat(3402);
    titulo.Post();
    Sql("UPDATE ORVEX_FIN.HOMOLOGACAO_BOLETO SET VERSAO_CHAVE_BOLETO = '2' WHERE ID_HOMOLOGACAO_BOLETO = 3402");
    pessoa.ExpectMessage("ATENÇÃO! Conta Corrente em Homologação!");
    boleto::VerificaHomologacaoBoleto(titulo, entrada);
    EXPECT_FALSE(pessoa.Pending());
    auto h = Sql("SELECT CHAVE_BOLETO, VERSAO_CHAVE_BOLETO FROM ORVEX_FIN.HOMOLOGACAO_BOLETO WHERE ID_HOMOLOGACAO_BOLETO = 3402");
    EXPECT_TRUE(h.rows[0][0].IsNull()) << "no text of version 2: the key is written empty";
    EXPECT_EQ(h.rows[0][1].AsInteger(), 2);
    Sql("UPDATE ORVEX_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1 WHERE ID_HOMOLOGACAO_BOLETO = 3402");
    boleto::VerificaHomologacaoBoleto(titulo, entrada);
    EXPECT_FALSE(boleto::ExisteDivergenciaHomologacao()) << "an approved version 2 passes without comparison";
}

TEST_F(HomologacaoBoleto, DivergenciasSaoDaSessao) {
    Homologa();
    Muda("MULTA", "3");
    boleto::VerificaHomologacaoBoleto(titulo, entrada);
    ASSERT_TRUE(boleto::ExisteDivergenciaHomologacao());
    EXPECT_EQ(Dono("SELECT COUNT(*) FROM ORVEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO").rows[0][0].AsInteger(), 0)
        << "another session sees none of them";
}

TEST_F(HomologacaoBoleto, RelatorioDasDivergencias) {
    std::vector<std::string> textos;
    VisualizaDivergenciaHomologacao = [&](const print::Document& d) {
        for (const auto& pagina : d.Pages)
            for (const auto& t : pagina.Texts()) textos.push_back(t);
    };
    EXPECT_FALSE(boleto::RecusaPorDivergenciaHomologacao()) << "nothing to refuse before any divergence";
    Homologa();
    Muda("MULTA", "3");
    boleto::VerificaHomologacaoBoleto(titulo, entrada);
    pessoa.ExpectMessage("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
    EXPECT_TRUE(boleto::RecusaPorDivergenciaHomologacao());
    VisualizaDivergenciaHomologacao = nullptr;
    EXPECT_FALSE(pessoa.Pending());
    auto tem = [&](const std::string& t) { return std::find(textos.begin(), textos.end(), t) != textos.end(); };
    for (const char* t : {"Divergências Homologação Boleto", "Multa", "2", "3", "FATURISTA", "TERVALIA Software",
                          "341 - BANCO ITAU S.A.", "12345-6 - COBRANÇA ITAÚ", "3301 - Cobrança simples Itaú"})
        EXPECT_TRUE(tem(t)) << t;
}

}  // namespace
