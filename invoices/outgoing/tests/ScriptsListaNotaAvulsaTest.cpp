// The acceptance script of the manual invoice list, run in the test process on the list as the
// host opens it: the same file orvex-host run --script reads.
#include "invoices/outgoing/tests/ScriptsNotaSaida.h"

namespace scripts_lista_nota_avulsa_test {

TEST_F(ScriptsNotaSaida, TheListByStatusAndTheManagerOfAnInvoiceWithoutDocument) {
    EXPECT_EQ(Roda("ListaNotasAvulsas.script"),
              "message: Information: Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente! -> Ok\n");
}

}  // namespace scripts_lista_nota_avulsa_test
