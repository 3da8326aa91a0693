-- The carrier's trip 7800 takes loading list 7360: order 7800 of the trip carries the plant's
-- order 7361, order 7801 its order 7362. The romaneio tab of 7360 then shows the trip's CT-e.
UPDATE ORVEX_FIS.CTE_VIAGEM_PEDIDO SET SEQUENCIAL_PEDIDO = 7361 WHERE ID_CTE_VIAGEM_PEDIDO = 7800;
UPDATE ORVEX_FIS.CTE_VIAGEM_PEDIDO SET SEQUENCIAL_PEDIDO = 7362 WHERE ID_CTE_VIAGEM_PEDIDO = 7801;
