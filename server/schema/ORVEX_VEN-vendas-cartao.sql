-- Why the checkout refused or ended a card payment, as the history shows it.
ALTER TABLE ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO ADD (
  MOTIVO  VARCHAR2(400)
);
