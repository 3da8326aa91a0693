// The e-document manager's server routines and the demo notes they work on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Errors.h"
#include "server/Routines.h"
#include "server/Settings.h"
#include "server/testing/FreshServer.h"

namespace routines_edoc_test {

using server::testing::FreshServer;

core::Variant Um(db::Connection& c, const std::string& sql) {
    auto rs = c.Execute(sql);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

std::string Texto(db::Connection& c, const std::string& sql) {
    const core::Variant v = Um(c, sql);
    return v.IsNull() ? "<null>" : v.AsString();
}

// The check digit of an access key: weights 2 to 9 from the right, modulo 11.
int Digito(const std::string& chave43) {
    int soma = 0, peso = 2;
    for (auto it = chave43.rbegin(); it != chave43.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

TEST(RoutinesEDoc, TheDemoKeysAgreeWithTheirNotes) {
    auto t = FreshServer();
    auto rs = t.session->Execute(
        "SELECT ID_NOTA_FISCAL, CHAVE_ACESSO, SERIE, NUMERO_DOCUMENTO, FORMA_EMISSAO, NVL(MODELO, '55') FROM ORVEX_NFE.NOTA_FISCAL"
        " WHERE ID_NOTA_FISCAL BETWEEN 7101 AND 7107 OR ID_NOTA_FISCAL = 2480 ORDER BY ID_NOTA_FISCAL");
    ASSERT_EQ(rs.rows.size(), 8u);
    for (const auto& r : rs.rows) {
        const std::string chave = r[1].AsString();
        ASSERT_EQ(chave.size(), 44u) << r[0].AsString();
        auto pad = [](std::string s, size_t n) { return std::string(n - s.size(), '0') + s; };
        EXPECT_EQ(chave.substr(20, 2), r[5].AsString()) << r[0].AsString();
        EXPECT_EQ(chave.substr(22, 3), pad(r[2].AsString(), 3)) << r[0].AsString();
        EXPECT_EQ(chave.substr(25, 9), pad(r[3].AsString(), 9)) << r[0].AsString();
        EXPECT_EQ(chave.substr(34, 1), r[4].AsString()) << r[0].AsString();
        EXPECT_EQ(chave.back() - '0', Digito(chave.substr(0, 43))) << r[0].AsString();
    }
    EXPECT_EQ(Texto(*t.session, "SELECT SUBSTR(CHAVE_ACESSO, 35, 1) FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7106"), "4");
}

TEST(RoutinesEDoc, ACarrierIsRequiredOnlyForFreightSomeonePays) {
    auto t = FreshServer();
    auto valida = [&](int nota) {
        try {
            t.session->Execute("BEGIN ORVEX_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(" + std::to_string(nota) + "); END;");
            return std::string("ok");
        } catch (const core::DatabaseError& e) {
            return std::string(e.what());
        }
    };
    EXPECT_EQ(valida(7101), "ok");  // freight 0 with its carrier
    EXPECT_EQ(valida(7103), "ok");  // no transport
    const struct {
        int modalidade;
        bool recusa;
    } casos[] = {{0, true}, {1, true}, {2, true}, {3, false}, {4, false}, {9, false}};
    for (const auto& c : casos) {
        t.session->Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET MODALIDADE_FRETE = " + std::to_string(c.modalidade) +
                           " WHERE ID_NOTA_FISCAL = 7103");
        const std::string r = valida(7103);
        if (c.recusa)
            EXPECT_NE(r.find("A nota fiscal 7103 precisa de uma transportadora para a modalidade de frete " +
                             std::to_string(c.modalidade)),
                      std::string::npos)
                << r;
        else
            EXPECT_EQ(r, "ok") << c.modalidade;
    }
}

TEST(RoutinesEDoc, ModeDenialSituationAndTechnicalNotes) {
    auto t = FreshServer();
    auto& s = *t.session;
    s.Execute("BEGIN ORVEX_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(7103, 4, 'Falha de comunicação com a SEFAZ'); END;");
    EXPECT_EQ(Texto(s, "SELECT FORMA_EMISSAO || '/' || JUSTIFICATIVA_CONTINGENCIA FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7103"),
              "4/Falha de comunicação com a SEFAZ");
    EXPECT_FALSE(Um(s, "SELECT DATA_CONTINGENCIA FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7103").IsNull());
    s.Execute("BEGIN ORVEX_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(7103, 1, 'Falha'); END;");
    EXPECT_EQ(Texto(s, "SELECT FORMA_EMISSAO || '/' || NVL(JUSTIFICATIVA_CONTINGENCIA, '-') || '/' ||"
                       " NVL(TO_CHAR(DATA_CONTINGENCIA, 'YYYY'), '-') FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7103"),
              "1/-/-");

    s.Execute("BEGIN ORVEX_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(7104); END;");
    EXPECT_EQ(Texto(s, "SELECT SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7104"), "G");
    EXPECT_EQ(Texto(s, "SELECT ORVEX_NFE.DESCRICAO_SITUACAO('A') FROM DUAL"), "Autorizada");
    EXPECT_EQ(Texto(s, "SELECT ORVEX_NFE.DESCRICAO_SITUACAO('G') FROM DUAL"), "Denegada");
    EXPECT_EQ(Texto(s, "SELECT ORVEX_NFE.DESCRICAO_SITUACAO('X') FROM DUAL"), "X");

    EXPECT_EQ(Texto(s, "SELECT TO_CHAR(ORVEX_PDV.DATAVIGENCIANOTATECNICA(1, '55', 2, '2020.005', '1.20'), 'YYYY-MM-DD') FROM DUAL"),
              "2021-06-01");
    EXPECT_EQ(Texto(s, "SELECT ORVEX_PDV.DATAVIGENCIANOTATECNICA(1, '55', 1, '2020.005', '1.20') FROM DUAL"), "<null>");
    EXPECT_EQ(Texto(s, "SELECT ORVEX_PDV.DATAVIGENCIANOTATECNICA(2, '55', 2, '2020.005', '1.20') FROM DUAL"), "<null>");
}

TEST(RoutinesEDoc, TheDigitableLineIsThatOfTheNotesSlip) {
    auto t = FreshServer();
    auto& s = *t.session;
    const std::string linha = "SELECT ORVEX_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(7101) FROM DUAL";
    EXPECT_EQ(Texto(s, linha), "<null>");
    s.Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA_SAIDA = 990101 WHERE ID_NOTA_FISCAL = 7101");
    s.Execute("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (990101, 990101)");
    s.Execute("INSERT INTO ORVEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, LINHA_DIGITAVEL)"
              " VALUES (990101, 990101, '00190.00009 01234.567891 23456.789012 3 90120000600000')");
    EXPECT_EQ(Texto(s, linha), "00190.00009 01234.567891 23456.789012 3 90120000600000");
}

TEST(RoutinesEDoc, TheCsrtHashAndItsSetting) {
    // the digest of this CSRT and key was worked out apart from this code
    EXPECT_EQ(server::HashCsrt("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", "50261247231085000182550010000071011000071019"),
              "aJ/XwXKpn57lEZEeXaCXbzohTKM=");

    const auto dir = std::filesystem::temp_directory_path() / ("orvex_csrt_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    server::Settings s = server::DefaultSettings();
    s.csrt[1] = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
    server::SaveSettings(dir.string(), s);
    EXPECT_EQ(server::LoadSettings(dir.string()).csrt, s.csrt);
    s.csrt[2] = "ABC\nrole_password=outra";
    EXPECT_THROW(server::SaveSettings(dir.string(), s), core::Exception);
    std::filesystem::remove_all(dir);

    auto t = FreshServer();  // a server without CSRTs signs nothing
    EXPECT_EQ(Texto(*t.session, "SELECT ORVEX_NFE.HASH_CSRT(1, CHAVE_ACESSO) FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7101"),
              "<null>");
}

}  // namespace routines_edoc_test
