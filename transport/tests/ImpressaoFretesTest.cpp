// The bill page of the bill job, previewed: a producer's cattle from his farm to a receiver with
// a typed delivery address, and several bills in list order.
#include <gtest/gtest.h>

#include <map>

#include "platform/core/Text.h"
#include "transport/tests/AmbienteFretes.h"

namespace impressao_fretes_test {

class ImpressaoFretes : public AmbienteFretes {
protected:
    // The bills dated 05/03/2027 and the list on that day.
    void NoDia() {
        Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET DATA_EMISSAO = TO_DATE('05/03/2027', 'DD/MM/YYYY') WHERE CODIGO_EMPRESA = 2");
        TF_Fretes_CTRC& l = Lista();
        l.DataInicial->SetDate(core::DateTime::FromDate(2027, 3, 5));
        l.DataFinal->SetDate(core::DateTime::FromDate(2027, 3, 5));
        l.FiltrarTipo();
    }
    std::vector<std::string> Visualiza(const std::vector<int>& numeros, int pagina = 0) {
        Marca(numeros);
        EXPECT_TRUE(Clica(Lista().B_Visualiza));
        return Lista().RDprint.PageText(pagina);
    }
};

// Bill 102: rural sender (the farm's name, town and producer registration, the owner's CPF),
// a receiver with a typed address, paid by others (QUEMPAGA 3: the X at column 26), no ICMS
// rate (base, rate and ICMS left off) and insurance data after the observation.
TEST_F(ImpressaoFretes, PaginaDoFreteDoProdutorRural) {
    NoDia();
    const std::map<int, std::string> esperadas = {
        {3, std::string(76, ' ') + "000102"},
        {6, std::string(78, ' ') + "0"},
        {7, std::string(56, ' ') + "Araguaína        05  03 2027"},
        {9, std::string(12, ' ') + "JOAO FERREIRA LIMA"},
        {10, std::string(12, ' ') + "FAZENDA SANTA RITA"},
        {11, std::string(12, ' ') + "GURUPI" + std::string(46, ' ') + "TO"},
        {12, std::string(12, ' ') + "123.456.789-09" + std::string(34, ' ') + "29.777.888-0"},
        {14, std::string(12, ' ') + "SUPERMERCADOS GURUPI LTDA"},
        {15, std::string(12, ' ') + "RODOVIA BR-153 KM 660 GALPAO 4"},
        {16, std::string(12, ' ') + "GURUPI" + std::string(46, ' ') + "TO"},
        {17, std::string(12, ' ') + "22.333.444/0001-05" + std::string(30, ' ') + "29.300.400-2"},
        {19, std::string(7, ' ') + "ATACADO TOCANTINS CARNES LTDA"},
        {21, std::string(8, ' ') + "-"},
        {22, std::string(25, ' ') + "X"},
        {23, std::string(17, ' ') + "CNPJ:11.222.333/0001-81 I.E.:29.100.200-1" + std::string(18, ' ') + "000102"},
        {27, "    CARNE BOVINA   18       CABECAS           8100,00        000000        64800,00"},
        {31, "    SCANIA              MWT4E56                  GURUPI                      TO"},
        {35, "    8,10       972,00    0,00,00,00,00     972,00"},
        {38, "     GURUPI                                  ARAGUAINA"},
        {40, std::string(58, ' ') + "GADO EM PE RNTRC 45123987 SEGURADORA SEGURADORA CERRAD"},
        {41, std::string(56, ' ') + "O APOLICE AP-2026-0045 RESPONSAVEL SEGURO REMETENTE"},
    };
    const auto linhas = Visualiza({102});
    ASSERT_EQ(linhas.size(), 48u);
    for (size_t i = 0; i < linhas.size(); ++i) {
        const auto e = esperadas.find(static_cast<int>(i + 1));
        EXPECT_EQ(linhas[i], e == esperadas.end() ? std::string() : e->second) << "linha " << i + 1;
    }
    // the observation lines at eight lines per inch, the rest at six
    const print::TextPrinter& job = Lista().RDprint;
    for (int l : {39, 40, 46, 47})
        EXPECT_EQ(job.LPPDaLinha(0, l), l >= 40 && l <= 46 ? print::TamanhoLPP::Oito : print::TamanhoLPP::Seis) << l;
    // a preview: no title dialog, nothing on the server, the print button off and the set-up on
    EXPECT_TRUE(dialogos.empty());
    EXPECT_EQ(Situacao(7700), "P");
    EXPECT_FALSE(job.BotoesPreview().imprime);
    EXPECT_TRUE(job.BotoesPreview().setup);
    EXPECT_EQ(previsualizacoes, 1);
}

TEST_F(ImpressaoFretes, ObservacaoCortadaEm390) {
    NoDia();
    std::string longa;
    for (int i = 0; i < 40; ++i) longa += std::string(1, static_cast<char>('A' + i % 26)) + "234567890";
    Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET OBSERVACAO = '" + longa + "' WHERE ID_FRETE_CTRC = 7700");
    Lista().FiltrarTipo();
    const auto linhas = Visualiza({101});
    EXPECT_EQ(linhas[39], std::string(58, ' ') + longa.substr(0, 54));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(linhas[40 + i], std::string(56, ' ') + longa.substr(54 + 56 * i, 56)) << "linha " << 41 + i;
    EXPECT_EQ(linhas[46], "");
}

TEST_F(ImpressaoFretes, TresFretesTresPaginasNaOrdemDaLista) {
    NoDia();
    Marca({103, 101, 102});
    ASSERT_TRUE(Clica(Lista().B_Visualiza));
    const print::TextPrinter& job = Lista().RDprint;
    ASSERT_EQ(job.PageCount(), 3);
    const char* numeros[] = {"000101", "000102", "000103"};
    for (int p = 0; p < 3; ++p) EXPECT_EQ(core::text::Trim(job.PageText(p)[2]), numeros[p]) << p;
    // bill 101 has a 12 % rate: base, rate and ICMS on its page
    EXPECT_EQ(job.PageText(0)[34].substr(58), "1960,40  12,0       235,25");
}

TEST_F(ImpressaoFretes, SemSelecaoAvisa) {
    Lista().DBGrid1->SelectedRows().Clear();
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) frete(s) !");
    EXPECT_FALSE(Clica(Lista().B_Visualiza));
    EXPECT_EQ(previsualizacoes, 0);
}

}  // namespace impressao_fretes_test
