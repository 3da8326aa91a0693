-- The check and approval marks of a title's collection instructions share the payable
-- approvals' table (runs after it).
ALTER TABLE ORVEX_FIN.TITULO_PAGAR_APROVACAO ADD SEQUENCIAL_INSTRUCAO_RECEBER NUMBER(10);
