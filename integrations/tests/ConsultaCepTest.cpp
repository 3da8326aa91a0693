#include <gtest/gtest.h>

#include "fakes/CepFake.h"
#include "integrations/CEP.h"
#include "integrations/ConfiguracaoCep.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"

namespace {

// The service's key of the demo installation: the database name and company 1's CNPJ digits.
const char* const kChave = "ORVEX47231085000182";

const fakes::EnderecoCep kDistrito{"5002704", "79114000", "RODOVIA BR-163", "MS", "CAMPO GRANDE", "DISTRITO INDUSTRIAL"};

class ConsultaCepTest : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        original_ = ConfiguracaoServicoCep();
        fake.Start();
        DefineConfiguracaoCep({fake.BaseUrl(), "4", "Qz", "Rt5Xy9K"});
        fake.SetEnderecos("79114000", {kDistrito, {"5002704", "79114000", "RUA OUTRA", "MS", "CAMPO GRANDE", "X"}});
        cep = ui::Create<TF_CEP>(&ModuleApplication());
    }
    void TearDown() override {
        cep->Free();
        DefineConfiguracaoCep(original_);
        AmbienteIntegracao::TearDown();
    }
    int64_t Conta(const std::string& sql) { return Valor(sql).AsInteger(); }

    fakes::CepFake fake{kChave, "4", "Qz", "Rt5Xy9K"};
    ConfiguracaoCep original_;
    TF_CEP* cep = nullptr;
};

TEST_F(ConsultaCepTest, FirstAddressInsertsTheCityAndTheCepOnce) {
    // The demo's NF-e needs the plant's own postal code and city; here they must be unknown.
    Sql("DELETE FROM ORVEX_FIN.CEP WHERE CEP = '79114-000'");
    Sql("DELETE FROM ORVEX_FIN.CIDADE WHERE DESCRICAO = 'CAMPO GRANDE'");
    EXPECT_EQ(cep->Consulta("79114-000"), 0);
    EXPECT_EQ(cep->Dados.CEP, "79114-000");
    EXPECT_EQ(cep->Dados.Endereco, "RODOVIA BR-163");
    EXPECT_EQ(cep->Dados.Municipio, "CAMPO GRANDE");
    EXPECT_GT(cep->Dados.IDCidade, 10000);
    auto cidade = Sql("SELECT ID_CIDADE, CODIGO, UF, CODIGO_MUNICIPIO_IBGE FROM ORVEX_FIN.CIDADE WHERE DESCRICAO = 'CAMPO GRANDE'");
    ASSERT_EQ(cidade.rows.size(), 1u);
    EXPECT_EQ(cidade.rows[0][0].AsFloat(), cep->Dados.IDCidade);
    EXPECT_EQ(cidade.rows[0][1].AsFloat(), cep->Dados.IDCidade);
    EXPECT_EQ(cidade.rows[0][3].AsInteger(), 5002704);
    auto linha = Sql("SELECT LOGRADOURO, CODIGO_CIDADE, BAIRRO FROM ORVEX_FIN.CEP WHERE CEP = '79114-000'");
    ASSERT_EQ(linha.rows.size(), 1u);
    EXPECT_EQ(linha.rows[0][0].AsString(), "RODOVIA BR-163");
    EXPECT_EQ(linha.rows[0][2].AsString(), "DISTRITO INDUSTRIAL");

    // asked again, with the service now giving another street: nothing is added or changed
    fake.SetEnderecos("79114000", {{"5002704", "79114000", "AVENIDA NOVA", "MS", "CAMPO GRANDE", "Y"}});
    EXPECT_EQ(cep->Consulta("79114000"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_FIN.CIDADE WHERE DESCRICAO = 'CAMPO GRANDE'"), 1);
    EXPECT_EQ(Valor("SELECT LOGRADOURO FROM ORVEX_FIN.CEP WHERE CEP = '79114-000'").AsString(), "RODOVIA BR-163");
}

TEST_F(ConsultaCepTest, ExistingCityIsReusedWithoutTouchingItsCode) {
    fake.SetEnderecos("77813300", {{"9999999", "77813300", "AV FILADELFIA", "TO", "ARAGUAINA", "SETOR INDUSTRIAL"}});
    EXPECT_EQ(cep->Consulta("77813-300"), 0);
    EXPECT_EQ(cep->Dados.IDCidade, 2101);
    EXPECT_EQ(Valor("SELECT CODIGO_MUNICIPIO_IBGE FROM ORVEX_FIN.CIDADE WHERE ID_CIDADE = 2101").AsInteger(), 1702109);
    EXPECT_EQ(Valor("SELECT CODIGO_CIDADE FROM ORVEX_FIN.CEP WHERE CEP = '77813-300'").AsInteger(), 2101);
}

struct CasoHifen {
    const char* nome;
    const char* digitado;
    const char* enviado;
};
class HifenTest : public ConsultaCepTest, public ::testing::WithParamInterface<CasoHifen> {};
TEST_P(HifenTest, OnlyTheSixthCharacterHyphenIsRemoved) {
    cep->Consulta(GetParam().digitado);
    ASSERT_EQ(fake.RequestCount(), 1u);
    EXPECT_EQ(fakes::CepFake::Argumento(fake.Requests()[0], "cep"), GetParam().enviado);
}
INSTANTIATE_TEST_SUITE_P(Hifens, HifenTest,
                         ::testing::Values(CasoHifen{"ComHifen", "79114-000", "79114000"},
                                           CasoHifen{"SemHifen", "79114000", "79114000"},
                                           CasoHifen{"HifenForaDoLugar", "7911-4000", "7911-4000"},
                                           CasoHifen{"DezCaracteres", "79114-0000", "79114-0000"}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoResultado {
    const char* nome;
    const char* cep;
    const char* sufixo;  // the installation's suffix; the fake expects "Rt5Xy9K"
    int resultado;
};
class ResultadoTest : public ConsultaCepTest, public ::testing::WithParamInterface<CasoResultado> {};
TEST_P(ResultadoTest, NeverRaises) {
    DefineConfiguracaoCep({fake.BaseUrl(), "4", "Qz", GetParam().sufixo});
    fake.SetEnderecos("01000000", {{"NAO-NUMERO", "01000000", "PRACA DA SE", "SP", "SAO PAULO", "SE"}});
    EXPECT_EQ(cep->Consulta(GetParam().cep), GetParam().resultado);
}
INSTANTIATE_TEST_SUITE_P(Resultados, ResultadoTest,
                         ::testing::Values(CasoResultado{"Achado", "79114-000", "Rt5Xy9K", 0},
                                           CasoResultado{"NaoAchado", "99999-999", "Rt5Xy9K", -1},
                                           CasoResultado{"DigestErradoFalha", "79114-000", "Rt5Xy9L", 9},
                                           CasoResultado{"CodigoMunicipioNaoNumerico", "01000-000", "Rt5Xy9K", 9}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ConsultaCepTest, ServiceDownIsNine) {
    fake.Stop();
    EXPECT_EQ(cep->Consulta("79114-000"), 9);
}

TEST_F(ConsultaCepTest, InfoNamesTheStationAndTheUser) {
    cep->Consulta("79114-000");
    ASSERT_EQ(fake.RequestCount(), 1u);
    const std::string info = fakes::CepFake::Argumento(fake.Requests()[0], "pInfo");
    EXPECT_EQ(info.rfind("SR:", 0), 0u) << info;
    EXPECT_NE(info.find(" DB:ORVEX U:"), std::string::npos) << info;
    EXPECT_NE(info.find(" UC:FATURISTA"), std::string::npos) << info;
    EXPECT_EQ(info.find("SR: "), std::string::npos) << "the server host is named: " << info;
}

TEST_F(ConsultaCepTest, AddressSearchFillsTheGrid) {
    cep->edtMunic->SetText("CAMPO");
    cep->edtUf->SetText("MS");
    cep->edtEnd->SetText("");
    cep->edtBairro->SetText("");
    cep->spnLimite->SetText("1");
    cep->B_LocalizaClick(cep->B_Localiza);
    ASSERT_EQ(cep->CDS->RecordCount(), 1);
    EXPECT_EQ(cep->CDS->FieldByName("Cep").AsString(), "79114-000");
    EXPECT_EQ(fakes::CepFake::Argumento(fake.Requests()[0], "limit"), "1");
}

}  // namespace

namespace {

// The state's field is made for its two letters, not for a name.
TEST_F(ConsultaCepTest, TheStateFieldIsAsWideAsItsTwoLetters) {
    ui::LayOut(*cep);
    EXPECT_GE(cep->edtUf->Width(), ui::CaptionWidth(*cep->edtUf, "MS"));
    EXPECT_LE(cep->edtUf->Width(), 60);
    EXPECT_GT(cep->edtMunic->Width(), 2 * cep->edtUf->Width()) << "a city's name takes more";
}

}  // namespace
