-- Ready-made subjects and messages of e-mails, per notification process.
CREATE TABLE ORVEX.AUTO_TEXTO (
  ID_AUTO_TEXTO            NUMBER(10) NOT NULL,
  ID_PROCESSO_NOTIFICACAO  NUMBER(6),
  ASSUNTO                  VARCHAR2(400),
  MENSAGEM                 VARCHAR2(4000),
  CONSTRAINT PK_AUTO_TEXTO PRIMARY KEY (ID_AUTO_TEXTO)
);
CREATE SEQUENCE ORVEX.SQ_AUTO_TEXTO START WITH 10001;
-- The text's own name, as the e-mail set-up lists it.
ALTER TABLE ORVEX.AUTO_TEXTO ADD NOME VARCHAR2(100);
