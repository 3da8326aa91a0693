// The CNAB 240 lot loop on the demo generic run cut down to two lots (01 and 17), with
// records that name what they are: where the headers go, what the counters hold, and a
// file that stops half-way.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bankfiles/remittance/LotesCnab240.h"
#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "platform/db/Query.h"

namespace {

using cnab240::TMomentoHeaderLote;

class LotesCnab240 : public AmbienteRemessa {
protected:
    void SetUp() override {
        AmbienteRemessa::SetUp();
        Sql("DELETE FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 11 "
            "AND SEQUENCIAL_TITULO_PAGAR NOT IN (1038, 1041)");
        Sql("DELETE FROM ORVEX_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = 11");
        ASSERT_TRUE(Abre(kRunCnab240));
        run = std::make_unique<TContextoRemessa>(
            TContextoRemessa{*janela, *senha, janela->Q_Pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime(), {}, {}, {}, {}, {}});
        ArquivoRemessa.AssignFile(Pasta() + "LOTES.REM");
        ArquivoRemessa.Rewrite();
        senha->QtdeRegistrosArquivo = 0;
        senha->QtdeRegistrosEsperados = 0;
        QtdeDetalhesRemessa = 0;
        ErroRemessa = 0;
    }

    // Records that show the lot's modality and the counters as the loop leaves them.
    cnab240::TRegistrosCnab240 Registros() {
        cnab240::TRegistrosCnab240 r;
        auto mod = [this] { return janela->Q_Lote.FieldByName("MODALIDADE_PAGAMENTO").AsString(); };
        auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
        r.HeaderArquivo = [] { return std::string("HA"); };
        r.HeaderLote = [mod] { return "HL" + mod(); };
        r.TrailerLote = [this, mod, n] { return "TL" + mod() + " " + n(contadores.QtdeRegistrosLote) + " " + n(contadores.SomaLote); };
        r.TrailerArquivo = [this, n] { return "TA " + n(senha->QtdeRegistrosArquivo) + " " + n(senha->QtdeRegistrosEsperados); };
        r.AceitaItem = [mod] { return mod() != "17"; };
        r.EscreveItem = [this, n](cnab240::TLotesCnab240& lotes) {
            lotes.Segmento("S" + n(contadores.Sequencia), false);
            lotes.Segmento("S" + n(contadores.Sequencia), true);
            contadores.SomaLote += janela->Q_Arquivo.FieldByName("VALOR_BRUTO").AsFloat();
        };
        return r;
    }

    std::vector<std::string> Fecha() {
        ArquivoRemessa.CloseFile();
        return Linhas(Pasta() + "LOTES.REM");
    }

    std::unique_ptr<TContextoRemessa> run;
    cnab240::TContadoresLote contadores;
};

struct CasoMomento {
    const char* nome;
    TMomentoHeaderLote momento;
    std::vector<std::string> linhas;
};

class LotesCnab240Momento : public LotesCnab240, public ::testing::WithParamInterface<CasoMomento> {};

TEST_P(LotesCnab240Momento, HeadersAndCountersFollowWhenTheLotHeaderIsWritten) {
    auto r = Registros();
    r.MomentoHeaderLote = GetParam().momento;
    EXPECT_TRUE(cnab240::TLotesCnab240(*run, contadores, std::move(r)).Escreve());
    EXPECT_EQ(Fecha(), GetParam().linhas);
    EXPECT_DOUBLE_EQ(QtdeDetalhesRemessa, 2);
    EXPECT_EQ(ErroRemessa, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lotes, LotesCnab240Momento,
    ::testing::Values(
        CasoMomento{"AoAbrirLote", TMomentoHeaderLote::AoAbrirLote,
                    {"HA", "HL01", "S1", "S2", "TL01 4 1500", "HL17", "TL17 2 0", "TA 8 6"}},
        // a lot whose items are all refused gets no header and counts none
        CasoMomento{"NoPrimeiroItem", TMomentoHeaderLote::NoPrimeiroItem,
                    {"HA", "HL01", "S1", "S2", "TL01 4 1500", "TL17 1 0", "TA 7 5"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(LotesCnab240, AnErrorWhileWritingStopsTheFileAndMarksTheRunFailed) {
    auto r = Registros();
    r.EscreveItem = [](cnab240::TLotesCnab240& lotes) {
        lotes.Segmento("S", false);
        throw std::runtime_error("conversão");
    };
    EXPECT_FALSE(cnab240::TLotesCnab240(*run, contadores, std::move(r)).Escreve());
    EXPECT_EQ(ErroRemessa, 1);
    EXPECT_EQ(Fecha(), (std::vector<std::string>{"HA", "HL01", "S"}));
    // the lot stopped half-way gives its item back: the run's read is whole, with its own totals
    RecolheItens(*run);
    ASSERT_TRUE(run->Itens);
    auto& itens = janela->Q_Arquivo;
    itens.OpenOn(std::move(*run->Itens));
    EXPECT_EQ(itens.RecordCount(), 2);
    for (itens.First(); !itens.Eof(); itens.Next()) EXPECT_EQ(itens.FieldByName("QTD_PAGAMENTOS").AsInteger(), 2);
}

// The lots take the checks' read of the run while no row changed since it, and read the run
// again once one did: they write what the run holds when it is sent.
TEST_F(LotesCnab240, TheLotsReadTheRunAgainWhenARowChangedAfterTheChecks) {
    const auto coluna = [](const db::ResultSet& rs, const std::string& nome) {
        for (size_t c = 0; c < rs.columns.size(); ++c)
            if (rs.columns[c].name == nome) return c;
        throw std::runtime_error("no column " + nome);
    };
    for (const bool muda : {false, true}) {
        SCOPED_TRACE(muda ? "a value changed after the checks" : "nothing changed");
        auto& itens = janela->Q_Arquivo;
        itens.Close();
        itens.SQL().Clear();
        itens.SetSQLText(janela->SQLArquivoOriginal);
        itens.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(kRunCnab240);
        itens.ParamByName("DATA_PAGAMENTO").SetAsDate(run->DataPagamento);
        run->MarcaConferidos = itens.GetDatabase().GetConnection().Mark();
        itens.Open();
        if (muda) Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET VALOR = 4321.5 WHERE SEQUENCIAL_MODALIDADE = 1038");
        const double valor = Sql("SELECT VALOR FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_MODALIDADE = 1038")
                                 .rows.at(0).at(0).AsFloat();
        LeItensDoEnvio(*run);
        ASSERT_TRUE(run->Itens);
        const auto& lidos = *run->Itens;
        const size_t titulo = coluna(lidos, "SEQUENCIAL_TITULO_PAGAR"), bruto = coluna(lidos, "VALOR_BRUTO");
        ASSERT_EQ(lidos.rows.size(), 2u);
        size_t achados = 0;
        for (const auto& linha : lidos.rows) {
            if (linha[titulo].AsFloat() != 1038) continue;
            ++achados;
            EXPECT_DOUBLE_EQ(linha[bruto].AsFloat(), valor);
        }
        EXPECT_EQ(achados, 1u);
        if (muda) {
            EXPECT_DOUBLE_EQ(valor, 4321.5);
        }
    }
}

// A lot's items taken from one read of its run are the rows the lot's own statement reads,
// in that order, with the statement's count and total over the lot: every lot of the demo
// runs written in lots, each run with a lot of several items of different values.
class ItensDoLote : public AmbienteRemessa {
protected:
    // The run's items through Q_Arquivo's statement, with the lines given after it.
    db::ResultSet Le(const std::vector<std::string>& linhas, const std::vector<std::pair<std::string, std::string>>& textos) {
        auto& itens = janela->Q_Arquivo;
        itens.Close();
        itens.SQL().Clear();
        itens.SetSQLText(janela->SQLBaseArquivo);
        for (const auto& l : linhas) itens.SQL().Add(l);
        itens.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(janela->Q_Pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
        itens.ParamByName("DATA_PAGAMENTO").SetAsDateTime(janela->Q_Pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime());
        for (const auto& [nome, texto] : textos) itens.ParamByName(nome).SetAsString(texto);
        return itens.Read();
    }
};

TEST_F(ItensDoLote, ALotsItemsFromTheRunsReadAreWhatItsOwnStatementReads) {
    // a second copy of every item, so that each lot holds several
    Sql("INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MODALIDADE) SELECT SEQUENCIAL_ITEM_PAGAMENTO + 90000, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MODALIDADE FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO");
    for (const int run : {kRunBrasil, kRunSantander, kRunHsbc, kRunBradescoCnab240, kRunCnab240}) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_TRUE(Abre(run));
        const db::ResultSet todos = Le({}, {});
        db::ResultSet envio = todos;
        const cnab240::TGruposDoEnvio grupos(envio);
        auto& lote = janela->Q_Lote;
        lote.Close();
        lote.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(run);
        lote.Open();
        size_t lidos = 0;
        for (lote.First(); !lote.Eof(); lote.Next()) {
            const std::string finalidade = lote.FieldByName("FINALIDADE_DOC").AsString();
            const std::string modalidade = lote.FieldByName("MODALIDADE_PAGAMENTO").AsString();
            SCOPED_TRACE("lot " + finalidade + "/" + modalidade);
            const auto esperado = Le({"WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC", "  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO"},
                                     {{"FINALIDADE_DOC", finalidade}, {"MODALIDADE_PAGAMENTO", modalidade}});
            const cnab240::TChaveLote chave(lote);
            const auto soLeChaves = [&](const cnab240::TItemLido& item) { return cnab240::FiltroFinalidadeModalidade(item, chave); };
            // a filter that reads a column besides the keys is asked about every item
            const auto leOutra = [&](const cnab240::TItemLido& item) {
                return cnab240::FiltroModalidadeFinalidade(item, chave) && !item.Nulo("SEQUENCIAL_ITEM_PAGAMENTO");
            };
            for (const auto& filtro : std::vector<std::function<bool(const cnab240::TItemLido&)>>{soLeChaves, leOutra}) {
                cnab240::TItensDoLote itens(envio, grupos.Linhas(filtro));
                auto lido = itens.Empresta();
                ASSERT_EQ(lido.rows.size(), esperado.rows.size());
                for (size_t i = 0; i < lido.rows.size(); ++i)
                    for (size_t c = 0; c < lido.columns.size(); ++c)
                        EXPECT_TRUE(lido.rows[i][c] == esperado.rows[i][c])
                            << lido.columns[c].name << " of item " << i << ": " << lido.rows[i][c].AsString() << " against "
                            << esperado.rows[i][c].AsString();
                EXPECT_TRUE(itens.Devolve(std::move(lido)));
            }
            lidos += esperado.rows.size();
        }
        EXPECT_EQ(lidos, todos.rows.size());
        // every lot given back: the run's read as it was read, totals and all
        ASSERT_EQ(envio.rows.size(), todos.rows.size());
        for (size_t i = 0; i < envio.rows.size(); ++i) EXPECT_TRUE(envio.rows[i] == todos.rows[i]) << "item " << i;
    }
}

// A lot given back otherwise than as it was lent is refused, the run's read left as it stands.
TEST_F(ItensDoLote, ALotGivenBackOtherwiseThanLentIsRefused) {
    ASSERT_TRUE(Abre(kRunCnab240));
    const db::ResultSet todos = Le({}, {});
    ASSERT_GE(todos.rows.size(), 2u);
    db::ResultSet envio = todos;
    cnab240::TItensDoLote itens(envio, {0, 1});
    const db::ResultSet lote = itens.Empresta();
    auto curto = lote;
    curto.rows.pop_back();
    EXPECT_FALSE(itens.Devolve(curto));
    auto outro = lote;
    outro.columns[0].name = "OUTRA";
    EXPECT_FALSE(itens.Devolve(outro));
    EXPECT_TRUE(envio.rows[0].empty());
    EXPECT_TRUE(itens.Devolve(lote));
    for (size_t i = 0; i < envio.rows.size(); ++i) EXPECT_TRUE(envio.rows[i] == todos.rows[i]) << "item " << i;
}

}  // namespace
