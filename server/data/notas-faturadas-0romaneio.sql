-- Billed outgoing invoices of two romaneios (ids 7400-7439), as the outgoing billing left them.
--
-- Company 1 is an "other" business (OUTR), with NF-e in the test environment and numbered
-- invoice forms; company 2 is a meat plant (FRIG) without NF-e.
UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR' WHERE CODIGO_EMPRESA = 1;
UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 2;

-- Romaneio 7401 of company 1: orders 7401-7406 billed as invoices 7401-7406; 7401 to 7403
-- are generated (G), 7404 and 7405 printed (I), 7406 cancelled (C). Invoice 7402's items are
-- the ones with weighings.

-- Romaneio 7402 of company 2, a distribution romaneio: orders 7407-7408 billed as invoices
-- 7407-7408, generated, one of them with distributed batches.

-- Who may do what in the billed-invoice list: the billing clerk adds, modifies, deletes and
-- cancels; the inquiry user only looks.
