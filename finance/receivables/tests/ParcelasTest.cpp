// The instalments dialog: numbers and due dates of the copies, the duplicate refusal and the
// key the detail window reopens the list on.
#include <gtest/gtest.h>

#include "finance/receivables/GerarParcelasContasReceber.h"
#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/core/Text.h"

namespace {

class DialogoParcelas : public AmbienteReceber {
protected:
    // A source title due on 10/01/2023, opened as the only row of the list.
    void Origem(const std::string& numero) {
        Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
            "CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, "
            "DATA_VENCIMENTO, VALOR, ORIGEM, MANUAL, NUMERO_TITULO_BANCO) VALUES (3380, '" + numero +
            "', 1, 3301, 1, 3301, TO_DATE('05/01/2023','DD/MM/YYYY'), TO_DATE('10/01/2023','DD/MM/YYYY'), "
            "TO_DATE('10/01/2023','DD/MM/YYYY'), 980, 'D', 1, '0099')");
        Lista();
        Abre("S", "S", "S", 3380);
        ASSERT_EQ(Q().RecordCount(), 1);
    }
    TF_GerarParcelasContasReceber& Dialogo() { return *F_GerarParcelasContasReceber; }
    void Gera(int quantas, bool projecao, const std::vector<std::string>& mensagens) {
        Dialogo().FormShow(&Dialogo());
        Dialogo().Edit1->SetText(std::to_string(quantas));
        Dialogo().Edit2->SetText("30");
        Dialogo().AdrockRadioGroup1->SetItemIndex(projecao ? 1 : 0);
        pessoa.ExpectMessage("Confirma a criação das parcelas?", ui::mrYes);
        for (const auto& m : mensagens) pessoa.ExpectMessage(m);
        Dialogo().B_OKClick(Dialogo().B_OK);
        pessoa.Verify();
    }
    std::string Copias() {
        std::string s;
        for (const auto& r : Sql("SELECT NUMERO_TITULO, TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY'), "
                                 "TO_CHAR(DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY'), VALOR, NUMERO_TITULO_BANCO "
                                 "FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 10000 "
                                 "ORDER BY SEQUENCIAL_TITULO_RECEBER").rows)
            s += r[0].AsString() + " " + r[1].AsString() + " " + r[2].AsString() + " " + r[3].AsString() + " " +
                 r[4].AsString() + "\n";
        return s;
    }
};

TEST_F(DialogoParcelas, ProjectedCopiesStepThirtyDaysAndKeepTheTotalPart) {
    Origem("1234-1/3");
    Gera(2, true, {"Parcelas geradas com sucesso !"});
    EXPECT_EQ(Copias(), "1234-2/3 09/02/2023 09/02/2023 980 0099\n1234-3/3 11/03/2023 11/03/2023 980 0099\n");
    EXPECT_EQ(Dialogo().v_numero_titulo, "1234-3/3");
    EXPECT_DOUBLE_EQ(Dialogo().v_new_sequencial,
                     Valor("SELECT MAX(SEQUENCIAL_TITULO_RECEBER) FROM ORVEX_FIN.TITULO_RECEBER").AsFloat());
}

TEST_F(DialogoParcelas, FixedCopiesShareTheDueDateAndANumberWithoutPrefixHasNoDash) {
    Origem("1234");
    Gera(2, false, {"Parcelas geradas com sucesso !"});
    EXPECT_EQ(Copias(), "1235 10/01/2023 10/01/2023 980 0099\n1236 10/01/2023 10/01/2023 980 0099\n");
}

TEST_F(DialogoParcelas, ExistingNumberStopsTheRunAndKeepsTheLastInsertedKey) {
    Origem("AB-X");
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO) VALUES (3381, 'AB-2', 1, 3301, 1, TO_DATE('05/01/2023','DD/MM/YYYY'))");
    Gera(3, true,
         {"Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, espécie "
          "e empresa!"});
    EXPECT_EQ(Copias(), "AB-1 09/02/2023 09/02/2023 980 0099\n");
    EXPECT_DOUBLE_EQ(Dialogo().v_new_sequencial,
                     Valor("SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'AB-1'")
                         .AsFloat());
}

TEST_F(DialogoParcelas, NoAnswerOrZeroCountInsertsNothing) {
    Origem("1234-1");
    Dialogo().FormShow(&Dialogo());
    Dialogo().Edit1->SetText("2");
    pessoa.ExpectMessage("Confirma a criação das parcelas?", ui::mrNo);
    Dialogo().B_OKClick(Dialogo().B_OK);
    pessoa.Verify();
    Gera(0, true, {});
    EXPECT_EQ(Copias(), "");
    EXPECT_DOUBLE_EQ(Dialogo().v_new_sequencial, 0);
}

}  // namespace
