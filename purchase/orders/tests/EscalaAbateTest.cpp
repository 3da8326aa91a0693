// The day's slaughter schedule: a new lot takes the day's next sequence of its order's company
// and line when it is written (also when another clerk's session added one meanwhile), and a
// lot moves one place earlier or later.
#include <gtest/gtest.h>

#include <string>

#include "framework/DataModuleLibrary.h"
#include "platform/core/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "purchase/orders/EscalaAbate.h"
#include "purchase/orders/tests/AmbienteOrdens.h"

namespace {

// a day no demo lot uses
core::DateTime Dia() { return core::DateTime(core::Clock::Today().Value() + 40); }

class EscalaAbate : public AmbienteOrdens {
protected:
    db::Database& Modulo() { return DataModule_Library->Database1; }
    double Sequencia(double lote) {
        return Valor("SELECT SEQUENCIA FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
                     std::to_string(static_cast<long long>(lote)))
            .AsFloat();
    }
};

TEST_F(EscalaAbate, AnEmptyDayStartsAtOneAndEachLotTakesTheNext) {
    const double a = IncluiLoteEscala(Modulo(), 1001, Dia());
    const double b = IncluiLoteEscala(Modulo(), 1003, Dia());
    EXPECT_EQ(Sequencia(a), 1);
    EXPECT_EQ(Sequencia(b), 2);
    EXPECT_EQ(Valor("SELECT TRUNC(DATA) - TRUNC(SYSDATE) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
                    std::to_string(static_cast<long long>(b)))
                  .AsFloat(),
              40);
    // another company's line keeps its own numbering
    EXPECT_EQ(Sequencia(IncluiLoteEscala(Modulo(), 2001, Dia())), 1);
}

TEST_F(EscalaAbate, TwoSessionsAddingToTheSameDayGetConsecutiveNumbers) {
    db::Database outra;
    outra.Params().Add("USER NAME=FATURISTA");
    outra.Params().Add("PASSWORD=fatura");
    outra.Open();
    // the role the module's own connection enables
    outra.GetConnection().Execute("SET ROLE ORVEX_USER IDENTIFIED BY " + host.settings.rolePassword);
    // both clerks have the day open before either adds a lot
    const double a = IncluiLoteEscala(Modulo(), 1001, Dia());
    const double b = IncluiLoteEscala(outra, 1003, Dia());
    const double c = IncluiLoteEscala(Modulo(), 1002, Dia());
    EXPECT_EQ(Sequencia(a), 1);
    EXPECT_EQ(Sequencia(b), 2);
    EXPECT_EQ(Sequencia(c), 3);
    outra.Close();
}

TEST_F(EscalaAbate, AFailedInsertLeavesNoLotAndNoOpenTransaction) {
    const double antes = Valor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE").AsFloat();
    Dono("DROP SEQUENCE ORVEX_PEC.SQ_LOTE_ABATE");
    EXPECT_ANY_THROW(IncluiLoteEscala(Modulo(), 1001, Dia()));
    EXPECT_FALSE(Modulo().InTransaction());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE").AsFloat(), antes);
}

TEST_F(EscalaAbate, ALotMovesOnePlaceAndTheEndsStay) {
    const double a = IncluiLoteEscala(Modulo(), 1001, Dia());
    const double b = IncluiLoteEscala(Modulo(), 1003, Dia());
    const double c = IncluiLoteEscala(Modulo(), 1002, Dia());
    MoveLoteEscala(Modulo(), c, Dia(), 1, 1, true);
    EXPECT_EQ(Sequencia(c), 2);
    EXPECT_EQ(Sequencia(b), 3);
    MoveLoteEscala(Modulo(), a, Dia(), 1, 1, true);  // already first
    EXPECT_EQ(Sequencia(a), 1);
    MoveLoteEscala(Modulo(), b, Dia(), 1, 1, false);  // already last
    EXPECT_EQ(Sequencia(b), 3);
    MoveLoteEscala(Modulo(), a, Dia(), 1, 1, false);
    EXPECT_EQ(Sequencia(a), 2);
    EXPECT_EQ(Sequencia(c), 1);
}

}  // namespace
