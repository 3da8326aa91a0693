-- The processes that send e-mail notifications (1 slips to clients, 2 purchases) and the
-- address a notification of each goes out from unless the user picks another.
CREATE TABLE ORVEX.PROCESSO_NOTIFICACAO (
  ID_PROCESSO_NOTIFICACAO  NUMBER(6) NOT NULL,
  DESCRICAO                VARCHAR2(100),
  REMETENTE_DEFAULT        VARCHAR2(200),
  CONSTRAINT PK_PROCESSO_NOTIFICACAO PRIMARY KEY (ID_PROCESSO_NOTIFICACAO)
);
