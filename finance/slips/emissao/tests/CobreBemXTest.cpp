// The outside slip component driven for a demo title, against a recording fake: the calls in
// their order, and the cases that stop before anything is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "fakes/AutomacaoFake.h"
#include "finance/slips/emissao/CobreBemX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/MemTable.h"

namespace cobre_bem_x_test {

class CobreBemX : public ModuloCarregadoTest {
public:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        boleto::DefineConfiguracaoComponente({"smtp.local", "u", "s", "http://imagens.local"});
        auto& d = titulo.GetFieldDefs();
        for (const char* texto : {"CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT", "CODIGO_CEDENTE_FORMATADO",
                                  "EMAIL_FINANCEIRO", "NOME_EMPRESA", "NUMERO_DOCUMENTO", "NOME_CLIENTE", "TIPO_INSCRICAO",
                                  "CNPJ_CLIENTE", "ENDERECO", "BAIRRO", "CIDADE", "UF", "CEP"})
            d.Add(texto, db::FieldType::String, 100);
        for (const char* numero : {"SEQUENCIAL_TITULO_RECEBER", "SEQ_CONTA_CORRENTE_DEFAULT", "CODIGO_BANCO", "VALOR",
                                   "MORA_DIARIA", "MULTA", "DESCONTO_ABATIMENTO", "VALOR_MULTA", "PERCENTUAL_MORA_DIARIA",
                                   "VALOR_DESCONTO", "DESCONTO", "DIAS_PROTESTO"})
            d.Add(numero, db::FieldType::Float);
        for (const char* data : {"DATA_VENCIMENTO", "DATA_DESCONTO", "DATA_PROTESTO"}) d.Add(data, db::FieldType::DateTime);
        titulo.CreateDataSet();
        SetUpDeNovo();
    }
    // A fresh recorder, the demo title as it was and no bank observation.
    void SetUpDeNovo() {
        componente.reset();
        componente = std::make_unique<fakes::AutomacaoGravada>("CobreBemX.ContaCorrente", "Conta");
        componente->Predefine("Conta.MascaraNossoNumero", core::Variant(10.0));
        Sql("UPDATE ORVEX_FIN.BANCO SET OBSERVACAO_BOLETO = NULL, HTML_BOLETO_COBREBEMX = NULL WHERE CODIGO_BANCO = 237");
        titulo.EmptyDataSet();
        titulo.Append();
        const std::pair<const char*, core::Variant> valores[] = {
            {"SEQUENCIAL_TITULO_RECEBER", core::Variant(3405.0)}, {"SEQ_CONTA_CORRENTE_DEFAULT", core::Variant(3404.0)},
            {"CODIGO_BANCO", core::Variant(237.0)}, {"CONTA_CORRENTE_DEFAULT", core::Variant(std::string("45678"))},
            {"DIGITO_CONTA_CORRENTE_DEFAULT", core::Variant(std::string("9"))},
            {"CODIGO_CEDENTE_FORMATADO", core::Variant(std::string(" 4455667-1 "))},
            {"EMAIL_FINANCEIRO", core::Variant(std::string("cobranca@orvex.com.br"))},
            {"NOME_EMPRESA", core::Variant(std::string("Frigorífico Orvex"))},
            {"NUMERO_DOCUMENTO", core::Variant(std::string("3405/1"))},
            {"NOME_CLIENTE", core::Variant(std::string("Supermercados Pantanal Ltda"))},
            {"TIPO_INSCRICAO", core::Variant(std::string("J"))}, {"CNPJ_CLIENTE", core::Variant(std::string("12345678000190"))},
            {"ENDERECO", core::Variant(std::string("Avenida Afonso Pena, 2200"))}, {"BAIRRO", core::Variant(std::string("Centro"))},
            {"CIDADE", core::Variant(std::string("Campo Grande"))}, {"UF", core::Variant(std::string("MS"))},
            {"CEP", core::Variant(std::string("79002070"))}, {"VALOR", core::Variant(1500.0)},
            {"MORA_DIARIA", core::Variant(0.5)}, {"MULTA", core::Variant(2.0)}, {"DESCONTO_ABATIMENTO", core::Variant(40.0)},
            {"DATA_VENCIMENTO", core::Variant(core::DateTime::FromDate(2027, 1, 20))}};
        for (const auto& [campo, valor] : valores) titulo.FieldByName(campo).SetValue(valor);
        titulo.Post();
        ctx = boleto::ContextoCobreBemX{};
        ctx.caminhoImagens = core::Variant(std::string("C:\\CobreBemX"));
        ctx.codigoBanco = 237;
        ctx.numeroBoletoTitulo = "00000401";
    }
    void Muda(const char* campo, const core::Variant& valor) {
        titulo.Edit();
        titulo.FieldByName(campo).SetValue(valor);
        titulo.Post();
    }
    void Executa(const std::string& sql) { Sql(sql); }
    // The recorded lines of the document, without its path.
    std::vector<std::string> Documento() const {
        std::vector<std::string> r;
        const std::string prefixo = "Conta.DocumentosCobranca.Add[1].";
        for (const auto& l : componente->Registro())
            if (l.rfind(prefixo, 0) == 0) r.push_back(l.substr(prefixo.size()));
        return r;
    }
    bool Imprimiu() const {
        const auto& r = componente->Registro();
        return std::find(r.begin(), r.end(), "Conta.ImprimeBoletosSemPreview()") != r.end();
    }
    std::unique_ptr<fakes::AutomacaoGravada> componente;
    db::MemTable titulo;
    boleto::ContextoCobreBemX ctx;
};

TEST_F(CobreBemX, ChamadasNaOrdemDaConta) {
    boleto::ImprimirCobreBemX(titulo, ctx);
    const std::string hoje = core::text::FormatDateTime("dd/mm/yyyy", core::Clock::Today());
    const std::vector<std::string> esperado = {
        "CreateOleObject",
        "Conta.CodigoAgencia = \"1206\"",
        "Conta.CodigoAgencia = \"1206-6\"",
        "Conta.NumeroContaCorrente = \"45678-9\"",
        "Conta.CodigoCedente = \"4455667-1\"",
        "Conta.InicioNossoNumero = \"1\"",
        "Conta.FimNossoNumero = \"4\"",
        "Conta.ProximoNossoNumero = \"2\"",
        "Conta.PadroesBoleto.PadroesBoletoEmail.SMTP.Servidor = \"smtp.local\"",
        "Conta.PadroesBoleto.PadroesBoletoEmail.SMTP.Porta = 25",
        "Conta.PadroesBoleto.PadroesBoletoEmail.SMTP.Usuario = \"u\"",
        "Conta.PadroesBoleto.PadroesBoletoEmail.SMTP.Senha = \"s\"",
        "Conta.PadroesBoleto.PadroesBoletoEmail.URLImagensCodigoBarras = \"http://imagens.local/imagenscbe/\"",
        "Conta.PadroesBoleto.PadroesBoletoEmail.URLLogotipo = \"http://imagens.local/banners/BannerCBE.gif\"",
        "Conta.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.Assunto = \"Boleto de Cobrança\"",
        "Conta.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Endereco = \"cobranca@orvex.com.br\"",
        "Conta.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome = \"Frigorífico Orvex\"",
        "Conta.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.FormaEnvio = 0",
        "Conta.PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras = \"C:\\CobreBemX\\\"",
        "Conta.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo = \"C:\\CobreBemX\\BannerCBX.gif\"",
        "Conta.PadroesBoleto.PadroesBoletoImpresso.MargemSuperior = 3",
        "Conta.DocumentosCobranca.Clear()",
        "Conta.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto = \"CarnetReciboTopo\"",
        "Conta.DocumentosCobranca.Add()",
        "Conta.DocumentosCobranca.Add[1].NumeroDocumento = \"3405-1\"",
        "Conta.DocumentosCobranca.Add[1].NomeSacado = \"Supermercados Pantanal Ltda\"",
        "Conta.DocumentosCobranca.Add[1].CNPJSacado = \"12345678000190\"",
        "Conta.DocumentosCobranca.Add[1].EnderecoSacado = \"Avenida Afonso Pena, 2200\"",
        "Conta.DocumentosCobranca.Add[1].BairroSacado = \"Centro\"",
        "Conta.DocumentosCobranca.Add[1].CidadeSacado = \"Campo Grande\"",
        "Conta.DocumentosCobranca.Add[1].EstadoSacado = \"MS\"",
        "Conta.DocumentosCobranca.Add[1].CepSacado = \"79002070\"",
        "Conta.DocumentosCobranca.Add[1].DataDocumento = \"" + hoje + "\"",
        "Conta.DocumentosCobranca.Add[1].DataVencimento = \"20/01/2027\"",
        "Conta.DocumentosCobranca.Add[1].DataProcessamento = \"" + hoje + "\"",
        "Conta.DocumentosCobranca.Add[1].ValorDocumento = 1500",
        "Conta.DocumentosCobranca.Add[1].ValorJurosDiaAtraso = 0.5",
        "Conta.DocumentosCobranca.Add[1].valorMultaAtraso = 2",
        "Conta.DocumentosCobranca.Add[1].ValorDesconto = 0",
        "Conta.DocumentosCobranca.Add[1].PercentualJurosDiaAtraso = 0",
        "Conta.DocumentosCobranca.Add[1].ValorOutrosAcrescimos = 0",
        "Conta.DocumentosCobranca.Add[1].PadroesBoleto.Demonstrativo = \"\"",
        "Conta.DocumentosCobranca.Add[1].PadroesBoleto.InstrucoesCaixa = \"\"",
        "Conta.DocumentosCobranca.Add[1].EnderecosEmailSacado.Add()",
        "Conta.DocumentosCobranca.Add[1].EnderecosEmailSacado.Add[1].Nome = \"Supermercados Pantanal Ltda\"",
        "Conta.DocumentosCobranca.Add[1].EnderecosEmailSacado.Add[1].Endereco = \"\"",
        "Conta.DocumentosCobranca.Add[1].ControleProcessamentoDocumento.Imprime = 0",
        "Conta.DocumentosCobranca.Add[1].ControleProcessamentoDocumento.EnviaEmail = 0",
        "Conta.DocumentosCobranca.Add[1].ControleProcessamentoDocumento.GravaRemessa = 0",
        "Conta.DocumentosCobranca.Add[1].NossoNumero = \"00000401\"",
        "Conta.DocumentosCobranca.Add[1].CalculaDacNossoNumero = true",
        "Conta.ImprimeBoletosSemPreview()",
    };
    EXPECT_EQ(componente->Registro(), esperado);
}

TEST_F(CobreBemX, VariacoesDoTitulo) {
    struct Caso {
        const char* nome;
        std::function<void(CobreBemX&)> prepara;
        std::vector<std::string> contem;   // lines of the document
        std::vector<std::string> naoContem;
    };
    const Caso casos[] = {
        {"PessoaFisicaPeloCpf", [](CobreBemX& t) { t.Muda("TIPO_INSCRICAO", core::Variant(std::string("F"))); },
         {"CPFSacado = \"12345678000190\""}, {"CNPJSacado = \"12345678000190\""}},
        {"SemVencimento", [](CobreBemX& t) { t.Muda("DATA_VENCIMENTO", core::Variant()); }, {}, {"DataVencimento = \"20/01/2027\""}},
        {"MoraPercentualChegaAoComponente", [](CobreBemX& t) { t.ctx.calculoMora = "METODO_C"; },
         {"PercentualJurosDiaAtraso = 0.5"}, {"PercentualJurosDiaAtraso = 0", "ValorJurosDiaAtraso = 0.5"}},
        {"MultaPercentual", [](CobreBemX& t) { t.ctx.calculoMulta = "METODO_A"; }, {"PercentualMultaAtraso = 2"}, {"valorMultaAtraso = 2"}},
        {"AbatimentoDosParametros", [](CobreBemX& t) { t.ctx.descontoAbatimentoBoleto = 1; }, {"ValorDesconto = 40"}, {}},
        {"AbatimentoQueAObservacaoJaDiz",
         [](CobreBemX& t) {
             t.ctx.descontoAbatimentoBoleto = 1;
             t.Executa("UPDATE ORVEX_FIN.BANCO SET OBSERVACAO_BOLETO = 'Abater <valor abatimento>.' WHERE CODIGO_BANCO = 237");
         },
         {"ValorDesconto = 0", "PadroesBoleto.InstrucoesCaixa = \"Abater 40,00.\""}, {"ValorDesconto = 40"}},
        {"NossoNumeroLongoSemDac", [](CobreBemX& t) { t.ctx.numeroBoletoTitulo = "12345678901"; }, {}, {"CalculaDacNossoNumero = true"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUpDeNovo();
        c.prepara(*this);
        boleto::ImprimirCobreBemX(titulo, ctx);
        const auto doc = Documento();
        for (const auto& l : c.contem) EXPECT_NE(std::find(doc.begin(), doc.end(), l), doc.end()) << l;
        for (const auto& l : c.naoContem) EXPECT_EQ(std::find(doc.begin(), doc.end(), l), doc.end()) << l;
        EXPECT_TRUE(Imprimiu());
    }
}

TEST_F(CobreBemX, LayoutProprioDoBanco) {
    Sql("UPDATE ORVEX_FIN.BANCO SET HTML_BOLETO_COBREBEMX = '<html>recibo</html>' WHERE CODIGO_BANCO = 237");
    boleto::ImprimirCobreBemX(titulo, ctx);
    const auto& r = componente->Registro();
    EXPECT_NE(std::find(r.begin(), r.end(), "Conta.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto = \"PadraoReciboPersonalizado\""), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "Conta.PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado = \"<html>recibo</html>\""),
              r.end());
}

TEST_F(CobreBemX, RecusasNaoImprimemNada) {
    struct Caso {
        const char* nome;
        std::function<void(CobreBemX&)> prepara;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"SemPastaDeImagens", [](CobreBemX& t) { t.ctx.caminhoImagens = core::Variant(); },
         "É necessário informar o caminho das imagens nos Parâmetros Financeiro! "},
        {"NossoNumeroDeZeros", [](CobreBemX& t) { t.ctx.numeroBoletoTitulo = "000000"; },
         "Nosso Número em branco ou Inválido (000000)"},
        {"NossoNumeroVazio", [](CobreBemX& t) { t.ctx.numeroBoletoTitulo = ""; }, "Nosso Número em branco ou Inválido ()"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUpDeNovo();
        c.prepara(*this);
        pessoa.ExpectMessage(c.mensagem);
        EXPECT_THROW(boleto::ImprimirCobreBemX(titulo, ctx), core::Abort);
        EXPECT_FALSE(pessoa.Pending());
        EXPECT_FALSE(Imprimiu());
    }
}

TEST_F(CobreBemX, ComponenteNaoRegistrado) {
    os::UnregisterProgID("CobreBemX.ContaCorrente");
    EXPECT_THROW(boleto::ImprimirCobreBemX(titulo, ctx), core::Exception);
}

}  // namespace
