// A whole run through the frame, with a small CNAB 240 writer of the test's own.
#include <algorithm>

#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "platform/core/Errors.h"

namespace {

std::string Cnab240(char tipo, const std::string& resto = "") {
    return Completa_Brancos("3410000" + std::string(1, tipo) + resto, 240);
}

class ExecucaoRemessa : public AmbienteRemessa {
protected:
    // One lot, one detail per item, amounts through CalculaValorPagamento.
    TOpcoesRemessa Opcoes() {
        TOpcoesRemessa o;
        o.EscreveRegistros = [this](TContextoRemessa& c) {
            auto& s = c.Senha;
            auto& itens = c.Pagamento.Q_Arquivo;
            s.QtdeRegistros = 0;
            s.QtdeRegistrosControle = 0;
            s.ValorGerado = 0;
            QtdeDetalhes = 0;
            s.ValorTotalRemessa = itens.FieldByName("VALOR_TOTAL").AsFloat();
            auto controle = [&](char tipo) {
                c.Escreve(Cnab240(tipo));
                ++s.QtdeRegistros;
                ++s.QtdeRegistrosControle;
            };
            controle('0');
            controle('1');
            for (itens.First(); !itens.Eof(); itens.Next()) {
                auto v = CalculaValorPagamento(itens, c.DataPagamento);
                c.Escreve(Cnab240('3', ValorCentavos(v.ValorPagamento, 15) + itens.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString()));
                ++s.QtdeRegistros;
                ++QtdeDetalhes;
                s.ValorGerado += v.ValorPagamento;
            }
            controle('5');
            controle('9');
            if (depoisDeEscrever) depoisDeEscrever();
        };
        return o;
    }
    void Executa(const TOpcoesRemessa& o) { ExecutaRemessa(*janela, *senha, o); }
    std::string NomeArquivo(int run) {
        return Valor("SELECT NOME_ARQUIVO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                     std::to_string(run))
            .AsString();
    }
    int64_t Contador(int conta) {
        return Valor("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                     "WHERE CODIGO_EMPRESA = 1 AND SEQUENCIAL_CONTA_CORRENTE = " + std::to_string(conta))
            .AsInteger();
    }
    // PG171200.REM is taken (holding texto): the run asks for another name, writes PG1712XX and
    // leaves the taken file as it was.
    void OutroNomeGera(const std::string& texto) {
        const auto outro = pasta / "PG1712XX.REM";
        pessoa.ExpectMessage("O arquivo " + Pasta() + "PG171200.REM já existe no diretório! Por favor, digite outro nome!");
        pessoa.ExpectFileDialog(outro.string());
        pessoa.ExpectMessage("Arquivo " + outro.string() + " gerado !");
        Executa(Opcoes());
        pessoa.Verify();
        EXPECT_EQ(Bytes(pasta / "PG171200.REM"), texto);
        EXPECT_EQ(Linhas(outro).size(), 8u);
        EXPECT_EQ(NomeArquivo(kRunItau), "PG1712XX");
    }
    std::function<void()> depoisDeEscrever;
};

TEST_F(ExecucaoRemessa, GravaNomeiaValidaEMarcaEnviado) {
    // The same account of another company keeps its counter.
    Sql("INSERT INTO ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, "
        "SEQUENCIAL_PAGA_ELETRONICO) VALUES (2, 103, 70)");
    ASSERT_TRUE(Abre(kRunItau));
    const auto caminho = pasta / "PG171200.REM";
    pessoa.ExpectMessage("Arquivo " + caminho.string() + " gerado !");
    Executa(Opcoes());
    pessoa.Verify();

    const std::string bytes = Bytes(caminho);
    ASSERT_EQ(bytes.size(), 8u * 242u);  // 4 items + 4 control records, CR LF each
    EXPECT_EQ(bytes.substr(240, 2), "\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Windows-1252 on disk: "á" is one byte.
    EXPECT_NE(bytes.find("Agropecu\xe1ria"), std::string::npos);
    EXPECT_EQ(Situacao(kRunItau), "E");
    EXPECT_EQ(NomeArquivo(kRunItau), "PG171200");
    EXPECT_EQ(Contador(103), 31);
    EXPECT_EQ(Valor("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                    "WHERE CODIGO_EMPRESA = 2 AND SEQUENCIAL_CONTA_CORRENTE = 103")
                  .AsInteger(),
              70);
    EXPECT_EQ(Contador(104), 40);
    EXPECT_EQ(ErroRemessa, 0);

    // The next file of the same payment date takes the next number (the HSBC run, here on an
    // account of bank 341 so that the test's writer passes its validation).
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET CODIGO_BANCO = 341 WHERE SEQUENCIAL_CONTA_CORRENTE = 108");
    ASSERT_TRUE(Abre(kRunHsbc));
    pessoa.ExpectMessage("Arquivo " + (pasta / "PG171201.REM").string() + " gerado !");
    Executa(Opcoes());
    pessoa.Verify();
    EXPECT_EQ(NomeArquivo(kRunHsbc), "PG171201");
}

TEST_F(ExecucaoRemessa, ArquivoExistentePedeOutroNome) {
    ASSERT_TRUE(Abre(kRunItau));
    std::ofstream(pasta / "PG171200.REM") << "antigo";
    OutroNomeGera("antigo");
    EXPECT_EQ(senha->OpenDialog1->DefaultExt(), "REM");
}

TEST_F(ExecucaoRemessa, CancelarOutroNomeTerminaSemNada) {
    ASSERT_TRUE(Abre(kRunItau));
    std::ofstream(pasta / "PG171200.REM") << "antigo";
    pessoa.ExpectMessageContaining("já existe no diretório!");
    pessoa.ExpectFileDialog(std::nullopt);
    EXPECT_THROW(Executa(Opcoes()), core::Abort);
    pessoa.Verify();
    EXPECT_EQ(Situacao(kRunItau), "A");
    EXPECT_EQ(Contador(103), 30);
}

// Another run of the same date writes its file while this one is being written: the sent
// file stays as it is, and this run asks for another name or ends without a trace.
TEST_F(ExecucaoRemessa, ArquivoGravadoPorOutraExecucaoNaoESubstituido) {
    ASSERT_TRUE(Abre(kRunItau));
    depoisDeEscrever = [&] { std::ofstream(pasta / "PG171200.REM") << "enviado"; };
    OutroNomeGera("enviado");
    EXPECT_EQ(Situacao(kRunItau), "E");
}

TEST_F(ExecucaoRemessa, ArquivoGravadoPorOutraExecucaoSemOutroNomeTerminaSemNada) {
    ASSERT_TRUE(Abre(kRunItau));
    const auto nome = pasta / "PG171200.REM";
    depoisDeEscrever = [&] { std::ofstream(nome) << "enviado"; };
    pessoa.ExpectMessageContaining("já existe no diretório!");
    pessoa.ExpectFileDialog(std::nullopt);
    EXPECT_THROW(Executa(Opcoes()), core::Abort);
    pessoa.Verify();
    EXPECT_EQ(Bytes(nome), "enviado");
    EXPECT_EQ(Arquivos(), std::vector<std::filesystem::path>{nome}) << "the temporary file is gone";
    EXPECT_EQ(Situacao(kRunItau), "A");
    EXPECT_EQ(Contador(103), 30);
}

TEST_F(ExecucaoRemessa, SemDiretorioNaoGrava) {
    for (const std::string pastaGravada : {"NULL", "'   '"}) {
        Sql("UPDATE ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = " + pastaGravada);
        ASSERT_TRUE(Abre(kRunItau));
        pessoa.ExpectMessage("É necessário parametrizar o diretório do arquivo de remessa!");
        EXPECT_THROW(Executa(Opcoes()), core::Abort);
        pessoa.Verify();
    }
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
    EXPECT_EQ(Situacao(kRunItau), "A");
}

TEST_F(ExecucaoRemessa, InconsistenciasVaoAoRelatorioEAbortam) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('16/12/2026', 'DD/MM/YYYY') "
        "WHERE SEQUENCIAL_TITULO_PAGAR = (SELECT MIN(SEQUENCIAL_TITULO_PAGAR) FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO "
        "WHERE SEQUENCIAL_PAGAMENTO = 3)");
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CGC = '33.445.566/0001-87' WHERE CODIGO_FORNECEDOR = 103");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = ' ' WHERE SEQUENCIAL_MODALIDADE = "
        "(SELECT MAX(SEQUENCIAL_MODALIDADE) FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 3)");
    ASSERT_TRUE(Abre(kRunItau));
    pessoa.ExpectMessage("Envio do arquivo cancelado !");
    EXPECT_THROW(Executa(Opcoes()), core::Abort);
    pessoa.Verify();
    EXPECT_EQ(relatoriosMostrados, 1);
    auto log = Sql("SELECT OBSERVACAO, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR FROM ORVEX_FIN.LOG_REMESSA_PAGFOR "
                   "ORDER BY SEQUENCIAL_TITULO_PAGAR, OBSERVACAO");
    std::vector<std::string> observacoes;
    for (const auto& r : log.rows) observacoes.push_back(r[0].AsString());
    EXPECT_EQ(observacoes, (std::vector<std::string>{"Título já está liquidado!", "CNPJ 33.445.566/0001-87 está inválido!",
                                                     "CNPJ 33.445.566/0001-87 está inválido!",
                                                     "Modalidade de pagamento inválida ou não preenchida!"}));
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
    EXPECT_EQ(Situacao(kRunItau), "A");
}

TEST_F(ExecucaoRemessa, SemValidarCnpjCpfPelaConfiguracao) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET VALIDAR_CNPJ_CPF = 0");
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CGC = '529.982.247-26' WHERE CODIGO_FORNECEDOR = 102");
    ASSERT_TRUE(Abre(kRunItau));
    pessoa.ExpectMessageContaining(" gerado !");
    Executa(Opcoes());
    pessoa.Verify();
    EXPECT_EQ(Situacao(kRunItau), "E");
}

TEST_F(ExecucaoRemessa, LogDeOutraExecucaoNaoCancelaEsta) {
    Sql("INSERT INTO ORVEX_FIN.LOG_REMESSA_PAGFOR VALUES (999, 1, 'de ontem')");
    ASSERT_TRUE(Abre(kRunItau));
    pessoa.ExpectMessageContaining(" gerado !");
    Executa(Opcoes());
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT COUNT(1) FROM ORVEX_FIN.LOG_REMESSA_PAGFOR").AsInteger(), 0);
}

TEST_F(ExecucaoRemessa, ValidacaoReprovadaNaoDeixaArquivoENaoMarca) {
    ASSERT_TRUE(Abre(kRunItau));
    depoisDeEscrever = [this] { senha->ValorGerado += 1; };
    pessoa.ExpectMessage("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    Executa(Opcoes());
    pessoa.Verify();
    EXPECT_EQ(ErroRemessa, 1);
    EXPECT_FALSE(pessoa.arquivoVisto.empty());  // written and validated under a temporary name
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Situacao(kRunItau), "A");
    EXPECT_EQ(NomeArquivo(kRunItau), "");
}

TEST_F(ExecucaoRemessa, ErroDeGravacaoNaoMarcaEnviado) {
    // A folder that does not exist: the file cannot be created.
    Sql("UPDATE ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" + Pasta() + "nao/existe/'");
    ASSERT_TRUE(Abre(kRunItau));
    EXPECT_THROW(Executa(Opcoes()), core::Exception);
    EXPECT_EQ(Situacao(kRunItau), "A");
    // A writer that fails half-way leaves the run as it was.
    Sql("UPDATE ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" + Pasta() + "'");
    ASSERT_TRUE(Abre(kRunItau));
    depoisDeEscrever = [] { throw core::Exception("I/O error 112"); };
    EXPECT_THROW(Executa(Opcoes()), core::Exception);
    EXPECT_EQ(Situacao(kRunItau), "A");
    EXPECT_EQ(Contador(103), 30);
}

TEST_F(ExecucaoRemessa, RunSemItensPorOpcao) {
    Sql("DELETE ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 3");
    ASSERT_TRUE(Abre(kRunItau));
    auto o = Opcoes();
    // Tested before numbering: no folder message even without a folder.
    Sql("UPDATE ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    ASSERT_TRUE(Abre(kRunItau));
    o.SemItens = TTesteSemItens::AntesDoNumero;
    Executa(o);
    EXPECT_EQ(Situacao(kRunItau), "A");
    // Tested after the folder step: the existing-file question comes first.
    Sql("UPDATE ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" + Pasta() + "'");
    ASSERT_TRUE(Abre(kRunItau));
    std::ofstream(pasta / "PG171200.REM") << "antigo";
    pessoa.ExpectMessageContaining("já existe no diretório!");
    pessoa.ExpectFileDialog((pasta / "OUTRO.REM").string());
    o.SemItens = TTesteSemItens::AntesDoArquivo;
    Executa(o);
    pessoa.Verify();
    EXPECT_FALSE(std::filesystem::exists(pasta / "OUTRO.REM"));
    EXPECT_EQ(Situacao(kRunItau), "A");
}

}  // namespace

namespace {

// A hidden temporary file or the final one: what a run left in its folder.
std::vector<std::string> Nomes(const std::vector<std::filesystem::path>& arquivos) {
    std::vector<std::string> r;
    for (const auto& a : arquivos) r.push_back(a.filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

TEST_F(ExecucaoRemessa, RunJaEnviadaERecusadaAntesDeTudo) {
    Sql("UPDATE ORVEX_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E', NOME_ARQUIVO = 'PG101200' WHERE SEQUENCIAL_PAGAMENTO = 3");
    Sql("INSERT INTO ORVEX_FIN.LOG_REMESSA_PAGFOR VALUES (999, 1, 'de ontem')");
    ASSERT_TRUE(Abre(kRunItau));
    pessoa.ExpectMessage("O pagamento 3 já foi enviado ao banco (arquivo PG101200)!");
    EXPECT_THROW(Executa(Opcoes()), core::Abort);
    pessoa.Verify();
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Contador(103), 30);
    EXPECT_EQ(Valor("SELECT COUNT(1) FROM ORVEX_FIN.LOG_REMESSA_PAGFOR").AsInteger(), 1);
}

// The window still shows the run pending after it was sent: the second send finds the run
// sent under its lock and writes nothing.
TEST_F(ExecucaoRemessa, SegundoEnvioDaMesmaRunERecusado) {
    ASSERT_TRUE(Abre(kRunItau));
    pessoa.ExpectMessageContaining(" gerado !");
    Executa(Opcoes());
    pessoa.ExpectMessage("O pagamento 3 já foi enviado ao banco (arquivo PG171200)!");
    EXPECT_THROW(Executa(Opcoes()), core::Abort);
    pessoa.Verify();
    EXPECT_EQ(Nomes(Arquivos()), std::vector<std::string>{"PG171200.REM"});
    EXPECT_EQ(Contador(103), 31);
    EXPECT_FALSE(host.session->InTransaction());
}

// A failure after the file was written: no file under either name, and neither the
// counter, the name nor the state moved.
TEST_F(ExecucaoRemessa, FalhaDepoisDeEscreverNaoDeixaArquivoNemMarca) {
    ASSERT_TRUE(Abre(kRunItau));
    depoisDeEscrever = [] { throw core::Exception("I/O error 112: disco cheio"); };
    EXPECT_THROW(Executa(Opcoes()), core::Exception);
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Situacao(kRunItau), "A");
    EXPECT_EQ(NomeArquivo(kRunItau), "");
    EXPECT_EQ(Contador(103), 30);
    EXPECT_FALSE(host.session->InTransaction());
}

// The name does not fit its column, after the counter was already raised: the three closing
// updates are one transaction, so the counter goes back and the file is removed.
TEST_F(ExecucaoRemessa, FalhaNaGravacaoDoNomeDesfazOContadorERemoveOArquivo) {
    ASSERT_TRUE(Abre(kRunItau));
    std::ofstream(pasta / "PG171200.REM") << "antigo";
    const auto longo = pasta / (std::string(61, 'X') + ".REM");
    pessoa.ExpectMessageContaining("já existe no diretório!");
    pessoa.ExpectFileDialog(longo.string());
    EXPECT_THROW(Executa(Opcoes()), core::DatabaseError);
    pessoa.Verify();
    EXPECT_EQ(Nomes(Arquivos()), std::vector<std::string>{"PG171200.REM"});
    EXPECT_EQ(Bytes(pasta / "PG171200.REM"), "antigo");
    EXPECT_EQ(Contador(103), 30);
    EXPECT_EQ(Situacao(kRunItau), "A");
    EXPECT_FALSE(host.session->InTransaction());
}

// While the records are written the file exists only under a hidden temporary name beside
// the final one, and the run's row is locked in an open transaction.
TEST_F(ExecucaoRemessa, EscreveSobNomeTemporarioDentroDeUmaTransacao) {
    ASSERT_TRUE(Abre(kRunItau));
    std::vector<std::string> durante;
    bool emTransacao = false;
    depoisDeEscrever = [&] {
        durante = Nomes(Arquivos());
        emTransacao = host.session->InTransaction();
    };
    pessoa.ExpectMessageContaining(" gerado !");
    Executa(Opcoes());
    ASSERT_EQ(durante.size(), 1u);
    EXPECT_EQ(durante[0].rfind(".PG171200.REM.", 0), 0u) << durante[0];
    EXPECT_TRUE(emTransacao);
    EXPECT_EQ(Nomes(Arquivos()), std::vector<std::string>{"PG171200.REM"});
    EXPECT_FALSE(host.session->InTransaction());
}

}  // namespace
