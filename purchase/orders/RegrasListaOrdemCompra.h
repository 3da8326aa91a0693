#pragma once
// Rules of the purchase-order list: whether the current order may still be changed, its
// state buttons and the text of its item on the day planner.
#include <optional>
#include <string>

#include "purchase/orders/RegrasOrdemCompra.h"

// The refusal of a change to the order in its stored situation, "" when it may be changed.
// habilitaInclui is the detail window's answer for approved or received orders.
std::string RecusaSituacao(const std::string& situacao, double idModificaOc, bool validarRecebimento,
                           bool habilitaInclui);

// "&Fechar", "&Cancelar", "C&alcular", "A&provar" of the list; an empty calculation state
// leaves the button as it is (it starts disabled and no state enables it).
enum class ImagemLista { Fechar, Cancelar, Calcular, Aprovar, Retorna };
struct EstadoBotaoLista {
    std::optional<bool> ligado;
    ImagemLista imagem = ImagemLista::Fechar;
    std::string dica;
};
struct EstadoBotoesLista {
    bool conhecida = false;
    EstadoBotaoLista fechar, cancelar, calcular, aprovar;
};
EstadoBotoesLista BotoesLista(const std::string& situacao, bool aprovacaoPermitida);

// What the planner shows of an order.
struct ItemPlanejador {
    std::string numero;
    std::string pecuarista, assessor;
    std::string cabecas;
    std::string statusMonitoramento;  // "Liberado", "Bloqueado", "Em Análise" or anything else
    bool mercadoFuturo = false;
    std::string situacaoMercadoFuturo;  // 'A', 'R', 'P' or empty
};
// Lines in the planner's HTML subset, joined by carriage return and line feed.
std::string TextoPlanejador(const ItemPlanejador& item);
