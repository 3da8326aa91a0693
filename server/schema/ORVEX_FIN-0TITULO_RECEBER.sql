-- Receivable titles: the columns the title list, its detail and its saving rules read and write.
-- SITUACAO_APROVACAO: 'P' pending, 'N' awaiting approval, 'R' rejected, Null approved.
-- ORIGEM: 'D' various, 'P' forecast, 'F' billing, 'T' contract, 'A' advance, 'O' conversion,
-- 'M' monthly fees; MANUAL is 1 for titles typed in ('D'). SEQUENCIAL_PEDIDO is the sales order a
-- title bills.
-- Receivable titles: what the slip and duplicata printers read and write. NUMERO_TITULO_BANCO
-- is the slip number a printer gives a title; SITUACAO 'I' once its slip was printed;
-- SITUACAO_DUPLICATA 'G' while its duplicata waits to be printed.
ALTER TABLE ORVEX_FIN.TITULO_RECEBER ADD (
  SEQUENCIAL_COBRANCA          NUMBER(10),
  SEQUENCIAL_NOTA_SAIDA        NUMBER(10),
  SEQUENCIAL_PEDIDO            NUMBER(10),
  SEQUENCIAL_TRANSPORTADORA    NUMBER(10),
  CODIGO_EMPENHO               NUMBER(15),
  CODIGO_CLIENTE               NUMBER(10),
  SEQUENCIAL_ESPECIE_TITULO    NUMBER(6),
  CODIGO_TIPO_BAIXA            NUMBER(4),
  CODIGO_REPRESENTANTE         NUMBER(10),
  CODIGO_EMPRESA               NUMBER(4),
  SEQUENCIAL_TITULO_ANTERIOR   NUMBER(10),
  SEQUENCIAL_BORDERO           NUMBER(10),
  DATA_EMISSAO                 DATE,
  DATA_VENCIMENTO_ORIGINAL     DATE,
  DATA_VENCIMENTO              DATE,
  VALOR                        NUMBER(15,2),
  MULTA                        NUMBER(15,4),
  MORA_DIARIA                  NUMBER(15,4),
  DESCONTO                     NUMBER(15,2),
  DATA_DESCONTO                DATE,
  DATA_BAIXA                   DATE,
  VALOR_RECEBIDO               NUMBER(15,2),
  ORIGEM                       VARCHAR2(1),
  JUSTIFICATIVA                VARCHAR2(400),
  USUARIO_BAIXA                VARCHAR2(30),
  COMISSAO                     NUMBER(15,4),
  TERMO_RESPONSABILIDADE       NUMBER(1),
  USUARIO_REABERTURA           VARCHAR2(30),
  DATA_REABERTURA              DATE,
  DATA_COMISSAO                DATE,
  ABATIMENTO                   NUMBER(15,2),
  DESPESAS                     NUMBER(15,2),
  NUMERO_COBRANCA              NUMBER(10),
  NUMERO_RECNO_DATAFLEX        NUMBER(10),
  CODIGO_REPRESENTANTE_BAIXA   NUMBER(10),
  SEQUENCIAL_AD                NUMBER(10),
  CODIGO_INDICE                NUMBER(6),
  DATA_LUCRO_PERDA             DATE,
  CODIGO_INDICE_LUCRO_PERDA    NUMBER(6),
  VALOR_LUCRO_PERDA            NUMBER(15,2),
  ID_CONTRATO                  NUMBER(10),
  CODIGO_EMPRESA_LOCAL         NUMBER(4),
  OBSERVACAO                   VARCHAR2(2000),
  CODIGO_CLIENTE_EMITENTE      NUMBER(10),
  CODIGO_OBJETO_CUSTO          NUMBER(10),
  BANCO_CORRESPONDENTE         NUMBER(4),
  DATA_FECHAMENTO_CAMBIO       DATE,
  VALOR_FECHAMENTO_CAMBIO      NUMBER(15,4),
  SEQUENCIAL_ROMANEIO          NUMBER(10),
  MANUAL                       NUMBER(1),
  NUMERO_TITULO_BANCO          VARCHAR2(30),
  SITUACAO_APROVACAO           VARCHAR2(1),
  DATA_APROVACAO               DATE,
  USUARIO_APROVACAO            VARCHAR2(30),
  DATA_CRIACAO                 DATE,
  USUARIO_CRIACAO              VARCHAR2(30),
  VALOR_CAMBIO_FATURAMENTO     NUMBER(15,6),
  RETORNADO_CARTEIRA_COBRANCA  NUMBER(1),
  VALOR_DESCONTO               NUMBER(15,2),
  MORA                         NUMBER(9,6),
  SITUACAO                     VARCHAR2(1),
  SITUACAO_DUPLICATA           VARCHAR2(1)
);

CREATE SEQUENCE ORVEX_FIN.SQ_TITULO_RECEBER START WITH 10001;
-- The digitable line of the title's latest slip.
ALTER TABLE ORVEX_FIN.TITULO_RECEBER ADD LINHA_DIGITAVEL_BOLETO VARCHAR2(60);
-- A title paid through a supplier's authorisation keeps the slip it was first given.
ALTER TABLE ORVEX_FIN.TITULO_RECEBER ADD SUPPLIER_CODIGO_AUTORIZACAO VARCHAR2(60);
-- The company a title came from, and the interest rates a conversion's new title may carry.
ALTER TABLE ORVEX_FIN.TITULO_RECEBER ADD (
  CODIGO_EMPRESA_ORIGEM  NUMBER(4),
  JUROS                  NUMBER(9,4),
  JUROS_BANCO            NUMBER(9,4),
  JUROS_CHEQUE           NUMBER(9,4),
  JUROS_DINHEIRO         NUMBER(9,4)
);
-- A title whose slip the registration service accepted: the service's identifier, and how the
-- account registered it then.
ALTER TABLE ORVEX_FIN.TITULO_RECEBER ADD (
  ID_INTEGRACAO_PLUGBOLETO  VARCHAR2(60),
  TIPO_REMESSA              VARCHAR2(2)
);
