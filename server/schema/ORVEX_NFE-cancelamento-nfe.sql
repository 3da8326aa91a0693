-- The authority's cancellation event of an NF-e as the e-document server gives it.
ALTER TABLE ORVEX_NFE.NOTA_FISCAL ADD XML_CANCELAMENTO CLOB;
