-- Flags of an order category as a manual outgoing invoice reads them (1 set): its NF-e goes
-- out of the system, whether titles are required (2: none allowed), ICMS transfer, a
-- referenced coupon, referenced NF-e and third-party service orders.
ALTER TABLE ORVEX_VEN.CATEGORIA_PEDIDO ADD (
  NFE_TRANSMITIDA_FORA_SISTEMA  NUMBER(1) DEFAULT 0,
  OBRIGATORIO_TITULO_RECEBER    NUMBER(1) DEFAULT 0,
  NOTA_TRANSFERENCIA_ICMS       NUMBER(1) DEFAULT 0,
  CUPOM_FISCAL_REFERENCIADO     NUMBER(1) DEFAULT 0,
  INFORMAR_REF_NFE              NUMBER(1) DEFAULT 0,
  INFORMAR_OS_TERCEIRO          NUMBER(1) DEFAULT 0
);
-- Sales parameters of the manual invoice's editor: the order field shown, and the species
-- and series of a rural producer's NF-e.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  EXIBIR_PEDIDO_NOTA_AVULSA       NUMBER(1) DEFAULT 0,
  SERIE_NFE_SAI_PRODUTOR_RURAL    VARCHAR2(3),
  ESPECIE_NFE_SAI_PRODUTOR_RURAL  VARCHAR2(5)
);
-- The farms of a client: those of the client's entity.
CREATE VIEW ORVEX_VEN.V_PROPRIEDADE_RURAL AS
  SELECT P.ID_PROPRIEDADE_RURAL, P.DESCRICAO, P.INSCRICAO_PRODUTOR INSCRICAO, P.ENDERECO, C.CODIGO_CLIENTE
    FROM ORVEX_PEC.PROPRIEDADE_RURAL P, ORVEX_FIN.CLIENTE C
   WHERE C.ID_ENTIDADE = P.ID_ENTIDADE;
