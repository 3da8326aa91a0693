-- Outgoing devolution invoices are numbered apart from raw-material sales in this series.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD SERIE_DEVOLUCAO_ENTRADA VARCHAR2(3);
