-- The buyer's mailbox of the company, which sends the purchase order to the seller: its servers,
-- whether they ask for a login, and the remembered password (kept encrypted under the
-- installation's mail key, never in the clear).
ALTER TABLE ORVEX_FIS.EMPRESA ADD (
  SMTP                           VARCHAR2(100),
  PORTA                          NUMBER(5),
  POSSUI_CONEXAO_SEGURA_SSL      NUMBER(1) DEFAULT 0,
  POP3                           NUMBER(5),
  PORTA_INTERNET                 NUMBER(5),
  UTILIZA_AUTENTICACAO_SERVIDOR  NUMBER(1) DEFAULT 0,
  GRAVAR_SENHA_AUTENTICACAO      NUMBER(1) DEFAULT 0,
  SENHA_AUTENTICACAO             VARCHAR2(255)
);
