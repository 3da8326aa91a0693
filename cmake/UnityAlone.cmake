# Sources that a unity build compiles alone (cmake/Orvex.cmake). A source that leaves this list keeps
# its file-local names in a namespace named after the file, so that no neighbour in a batch meets them.
set(ORVEX_UNITY_ALONE
  # RetornoCnab240.cpp's file-wide `using namespace leiaute::cnab240` makes this reader's layout names ambiguous.
  bankfiles/returns/leitura/RetornoSafra.cpp
  # Defines SQLITE_ENABLE_PREUPDATE_HOOK before sqlite3.h: the header must not come from a neighbour first.
  platform/db/engine/Server.cpp
  # <asm/termbits.h> redefines the termios structures a neighbour takes from <termios.h>.
  platform/os/SerialSpeed.cpp
  # ParametrosAcerto.h's `faturamento::RecusaAdiantamento` (a type) and ChecagensAcerto.h's (a function)
  # cannot meet in one batch: a rename.
  purchase/billing/FaturamentoDetalheDesconto.cpp
  purchase/billing/FaturamentoDetalheSituacao.cpp
  purchase/billing/ItemFaturamentoDetalheSituacaoOcorrencias.cpp
  purchase/billing/ParametrosAcerto.cpp
  # A file-wide `using namespace faturamento` would reach the sources after them in a batch.
  purchase/billing/ItemFaturamentoDetalheAdiantamentos.cpp
  purchase/billing/ItemFaturamentoDetalheDevolucoes.cpp
  purchase/billing/RFaturamentoEntrada.cpp
  # File-local helpers named like functions or types of the enclosing namespace or of the headers
  # (the anonymous namespace picks them now), or not every use qualified yet: each needs a hand's care.
  host/RetornosDemo.cpp
  invoices/incoming/NotaEntradaDetalheItemBovino.cpp
  purchase/billing/DevolucaoAcerto.cpp
  purchase/billing/DocumentosFinanceiros.cpp
  purchase/billing/LotesAcerto.cpp
  purchase/billing/NotaAcerto.cpp
  purchase/orders/LotePrecos.cpp
  purchase/parameters/GrupoIcmsItemBeneficioFiscal.cpp
  server/RoutinesTituloReceber.cpp
  # The item group's golden-file helpers (Esperado, Tem) are also the note's test's, both anonymous.
  fiscal/edoc/tests/NFeTx2ItensTest.cpp
  slaughter/RomaneioLayoutM.cpp
)
