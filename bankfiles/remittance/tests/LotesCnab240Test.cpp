// The CNAB 240 lot loop on the demo generic run cut down to two lots (01 and 17), with
// records that name what they are: where the headers go, what the counters hold, and a
// file that stops half-way.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bankfiles/remittance/LotesCnab240.h"
#include "bankfiles/remittance/tests/AmbienteRemessa.h"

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
            TContextoRemessa{*janela, *senha, janela->Q_Pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime(), {}, {}});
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
}

}  // namespace
