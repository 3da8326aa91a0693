#pragma once
// The demo orders are dated from the day the demo was built; the golden documents of order
// 2001 were taken on fixed days, which these statements give it back.
constexpr const char* kDatasGolden2001[] = {
    "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_COMPRA = TO_DATE('2026-12-11', 'YYYY-MM-DD'), "
    "DATA_EMISSAO = TO_DATE('2026-12-11', 'YYYY-MM-DD'), DATA_EMBARQUE = TO_DATE('2026-12-15', 'YYYY-MM-DD'), "
    "DATA_ABATE = TO_DATE('2026-12-16', 'YYYY-MM-DD') WHERE ID_ORDEM_COMPRA_GADO = 2001",
    "UPDATE ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA SET DATA = TO_DATE('2026-12-16', 'YYYY-MM-DD') "
    "WHERE ID_FORMA_PAGAMENTO_ORDEM_COMPRA = 2201",
    "UPDATE ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA SET DATA = TO_DATE('2027-01-15', 'YYYY-MM-DD') "
    "WHERE ID_FORMA_PAGAMENTO_ORDEM_COMPRA = 2202",
    "COMMIT"};
