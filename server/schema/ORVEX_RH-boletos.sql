-- How each user gets the documents the modules make: "V" views them instead of printing.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD MODO_EMISSAO_DOCUMENTO_EDOC VARCHAR2(1);
