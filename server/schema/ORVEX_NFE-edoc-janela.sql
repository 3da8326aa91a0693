-- What the e-document manager window shows of a note beyond its exchange: the category the
-- note was sold under, its cancellation and how its documents print.
ALTER TABLE ORVEX_NFE.NOTA_FISCAL ADD (
  CATEGORIA               VARCHAR2(60),
  PROTOCOLO_CANCELAMENTO  VARCHAR2(20),
  DATA_CANCELAMENTO       DATE,
  USUARIO_CANCELAMENTO    VARCHAR2(30),
  NFE_TARJA_CANCELADA     NUMBER(1),
  IMPRIME_DOCUMENTO_PDF   NUMBER(1)
);
